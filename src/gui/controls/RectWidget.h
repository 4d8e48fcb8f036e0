// Gui::Rect::Widget<B>: a widget that draws nothing but one rectangle filling
// its whole size in one colour and alpha (a shade behind a panel). It blends
// by alpha while it draws and puts back the blending it found. GL thread only.
#pragma once

#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"

namespace Gui::Rect {

template <class B> class Widget : public B {
public:
    Widget(int red, int green, int blue, float alpha)
        : red_(red / 255.0f), green_(green / 255.0f), blue_(blue / 255.0f), alpha_(alpha) {}
    ~Widget() override = default;

    void draw() override {
        engine::BlendFunc const before = engine::GLState::getBlendFunc();
        engine::DrawPrimitives::setDrawColor4F(red_, green_, blue_, alpha_);
        engine::GLState::blendFunc(engine::kBlendAlpha);
        engine::DrawPrimitives::drawSolidRect(
            {0, 0}, {static_cast<float>(this->getWidth()), static_cast<float>(this->getHeight())});
        engine::GLState::blendFunc(before);
    }

    float getAlpha() const { return alpha_; }

private:
    float red_, green_, blue_, alpha_;
};

} // namespace Gui::Rect
