// GUISignButton. GL thread.
#include "gui/windows/arena/GUISignButton.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"

// Builds a rich-text button whose colour name picks the skin and text style in init_construct,
// which must run before setLabel because it creates the label that setLabel fills.
GUISignButton::GUISignButton(std::string colour, int width)
    : colour_(std::move(colour)), requestedWidth_(width) {}

GUISignButton::~GUISignButton() = default;

void GUISignButton::init_construct() {
    GUIFrame::init_construct();
    skin_ = Tileset::tilesetWithPattern(0, tilesetForButton(colour_), 8);
    int const skinHeight = skin_ ? skin_->getTilesetHeight() : 0;
    setWidthAndHeight(requestedWidth_, skinHeight);
    setLayout(LayoutRow, 0);
    TextDecoration look;
    if (colour_ == "Red") {
        look.fontFace = "static/data/font/small_gradient.fnt";
        look.color = {255, 255, 255};
    } else {
        look.fontFace = "static/data/font/normal.fnt";
        look.color = Gui::Default::Color("title");
    }
    look.align = 2;
    label_ = GUICustomRichTextView::customRichText(engine::Size(float(getClientWidth()), 0));
    label_->pushDecoration(look);
    // With width 0 the button grows with its label, so the skin's left and right parts become
    // margins that keep the text off the edges.
    if (requestedWidth_ == 0) {
        setIsAutoWidth(true);
        if (skin_) setClientMargin(skin_->getTilesetLeft(), 0, skin_->getTilesetRight(), 0);
        label_->setIsAutoWidth(true);
    }
    addWidget(label_);
    if (skin_) addTileset(skin_);
}

void GUISignButton::setLabel(std::string const& text) {
    label_->setText(text, 0, false);
    // A new text can change the label's size, and with it an auto-width button.
    updateLayout();
}

void GUISignButton::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    // 192 of 255 draws the skin at about 75% brightness.
    if (skin_) skin_->setColor(touched ? engine::Color3B{192, 192, 192} : engine::Color3B{255, 255, 255});
}
