// GUILabel: the text widget over the engine's bitmap-font and TrueType
// labels. GL thread only.
#include "gui/controls/GUILabel.h"

#include "app/platform/MorvikPlatforms.h"
#include "platform/text/BitmapFontLabel.h"
#include "platform/text/TrueTypeLabel.h"

#include <cmath>

std::shared_ptr<GUILabel> GUILabel::labelWithString(std::string const& text,
                                                    std::string const& font, int width,
                                                    int alignment, bool flag) {
    return Morvik::create<GUILabel>(text, font, width, alignment, flag);
}

GUILabel::GUILabel(std::string text, std::string font, int width, int alignment, bool flag)
    : text_(std::move(text)), font_(std::move(font)), wrapWidth_(width), alignment_(alignment),
      flag_(flag), info_(FontConfig(font_).getFontInfo()) {}

void GUILabel::init_construct() {
    trueType_ = MorvikPlatforms::useTtfFonts();
    if (trueType_) {
        node_ =
            engine::TrueTypeLabel::create(text_, {float(wrapWidth_), 0}, alignment_, info_.fontName,
                                          info_.size, info_.color, info_.outline);
    } else if (auto label =
                   engine::BitmapFontLabel::create(text_, font_, 0, alignment_, wrapWidth_ == 0)) {
        label->setString(text_, wrapWidth_, alignment_, wrapWidth_ == 0);
        label->setScale(info_.size);
        node_ = label;
    }
    if (node_) {
        node_->setAnchorPoint({0, 0});
        addChild(node_);
    }
    relayout_();
}

void GUILabel::relayout_() {
    if (!node_) {
        setWidthAndHeight(0, 0);
        return;
    }
    float const scale = trueType_ ? 1.0f : info_.size;
    engine::Size const s = node_->getContentSize();
    setWidthAndHeight(int(std::ceil(s.width * scale)), int(std::ceil(s.height * scale)));
    node_->setPosition({0, 0});
}

void GUILabel::setString(std::string const& text) {
    setStringWithAlign(text, wrapWidth_, alignment_, flag_);
}

void GUILabel::setStringWithAlign(std::string const& text, int width, int alignment, bool flag) {
    text_ = text;
    wrapWidth_ = width;
    alignment_ = alignment;
    flag_ = flag;
    if (auto b = std::dynamic_pointer_cast<engine::BitmapFontLabel>(node_))
        b->setString(text_, width, alignment, width == 0);
    else if (auto t = std::dynamic_pointer_cast<engine::TrueTypeLabel>(node_))
        t->setString(text_, width, alignment, width == 0);
    relayout_();
}

void GUILabel::setLineSpacing(int pixels) {
    if (auto b = std::dynamic_pointer_cast<engine::BitmapFontLabel>(node_))
        b->setLineSpacing(pixels);
    else if (auto t = std::dynamic_pointer_cast<engine::TrueTypeLabel>(node_))
        t->setLineSpacing(float(pixels));
    relayout_();
}

void GUILabel::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    if (auto b = std::dynamic_pointer_cast<engine::BitmapFontLabel>(node_))
        b->setColor(color);
    else if (auto t = std::dynamic_pointer_cast<engine::TrueTypeLabel>(node_))
        t->setColor(color);
}

void GUILabel::setOpacity(std::uint8_t opacity) {
    GUIWidget::setOpacity(opacity);
    if (auto b = std::dynamic_pointer_cast<engine::BitmapFontLabel>(node_))
        b->setOpacity(opacity);
    else if (auto t = std::dynamic_pointer_cast<engine::TrueTypeLabel>(node_))
        t->setOpacity(opacity);
}
