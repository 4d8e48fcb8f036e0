// GUITextEdit: the text field widget. GL thread only.
#include "gui/controls/GUITextEdit.h"

#include "app/platform/MorvikPlatforms.h"
#include "gui/core/Defaults.h"

GUITextEdit::GUITextEdit(engine::Size const& size, TextDecoration decoration)
    : GUIFrame(size), decoration_(std::move(decoration)) {}

void GUITextEdit::init_construct() {
    FontInfo const info = FontConfig(decoration_.font).getFontInfo();
    if (MorvikPlatforms::useTtfFonts())
        field_ = engine::TextField::createWithTrueType("", info.fontName, info.size / 2);
    else
        field_ = engine::TextField::createWithBitmapFont("", decoration_.font);
    if (!field_) return;
    field_->setAnchorPoint({0, 0.5f});
    field_->setPosition({0, float(getHeight()) / 2});
    addChild(field_);
}

std::wstring GUITextEdit::getWString() const {
    return field_ ? field_->getWString() : std::wstring();
}

void GUITextEdit::setString(std::string const& text) {
    if (field_) field_->setString(text);
}
