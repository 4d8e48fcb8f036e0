// GUISignButton: the text button with which the battleground instance and
// bid blocks join and leave a queue: a rich-text label (so a money tag in the
// label draws as an amount) on a coloured skin that darkens while touched.
// Width 0 sizes it to its label. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class Tileset;

class GUISignButton : public GUIFrame {
public:
    static std::shared_ptr<GUISignButton> signButton(std::string const& colour, int width) {
        return Morvik::create<GUISignButton>(colour, width);
    }
    GUISignButton(std::string colour, int width);
    ~GUISignButton() override;
    void init_construct() override;

    void setLabel(std::string const& text);
    void setIsTouched(bool touched) override;

    std::shared_ptr<GUICustomRichTextView> const& getLabel() const { return label_; }
    std::shared_ptr<Tileset> const& getSkin() const { return skin_; }

private:
    std::string colour_;
    int requestedWidth_;
    std::shared_ptr<GUICustomRichTextView> label_;
    std::shared_ptr<Tileset> skin_;
};
