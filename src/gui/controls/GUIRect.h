// Gui::Rect::Widget<F>: a widget (a frame, as a rule) that fills its own
// rectangle with a flat colour under its children: the translucent panel of
// a form laid over a screen. The fill has its own colour and alpha, apart
// from the colour and opacity the frame hands on to its children. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <utility>

namespace Gui::Rect {

// Colour channels and alpha, each 0 to 1.
struct FillColor {
    float r = 0, g = 0, b = 0, a = 1;
};

namespace Detail {
void drawFill(int width, int height, FillColor const& color);
// A channel of 0 to 1 as the fill draws it, 0 to 255.
std::uint8_t byte(float channel);
} // namespace Detail

template <class F = GUIFrame> class Widget : public F {
public:
    template <class... Args>
    explicit Widget(FillColor const& fill, Args&&... args)
        : F(std::forward<Args>(args)...), fill_(fill) {}

    FillColor const& getFillColor() const { return fill_; }
    void setFillColor(FillColor const& fill) { fill_ = fill; }

    void draw() override {
        Detail::drawFill(this->getWidth(), this->getHeight(), fill_);
        F::draw();
    }
    bool hashContent(engine::ContentHash& hash) const override {
        for (float value : {fill_.r, fill_.g, fill_.b, fill_.a}) hash.add(value);
        return F::hashContent(hash);
    }

private:
    FillColor fill_;
};

} // namespace Gui::Rect
