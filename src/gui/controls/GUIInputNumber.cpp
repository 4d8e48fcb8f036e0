// The number field. GL thread only.
#include "gui/controls/GUIInputNumber.h"

#include "gui/core/Tileset.h"
#include "resources/cache/Image.h"

#include <cstdlib>

namespace {
constexpr char const* kEditSkin = "static/data/gui/tilesets/general/edit_fields/edit_small_normal_";
}

std::shared_ptr<GUIInputNumber> GUIInputNumber::inputNumber(engine::Size const& size,
                                                            std::string const& font,
                                                            engine::Color3B const& color,
                                                            bool framed) {
    return Morvik::create<GUIInputNumber>(size, font, color, framed);
}

std::shared_ptr<GUIInputNumber> GUIInputNumber::inputNumber(std::string const& value,
                                                            std::string const& font,
                                                            engine::Color3B const& color,
                                                            bool framed) {
    return Morvik::create<GUIInputNumber>(value, font, color, framed);
}

// A field made from a size starts with an empty text and keeps its size until autosize is switched
// on; one made from a value takes its first size from that text.
GUIInputNumber::GUIInputNumber(engine::Size const& size, std::string font, engine::Color3B color,
                               bool framed)
    : fixedSize_(true), size_(size), font_(std::move(font)), color_(color), framed_(framed) {}

GUIInputNumber::GUIInputNumber(std::string value, std::string font, engine::Color3B color,
                               bool framed)
    : fixedSize_(false), font_(std::move(font)), color_(color), value_(std::move(value)),
      framed_(framed) {}

void GUIInputNumber::init_construct() {
    GUIWidget::init_construct();
    // The size goes through setWidthAndHeight, so that the node and the skin
    // take it: a skin added to a field of no size stays its corners' square.
    if (fixedSize_) setWidthAndHeight(int(size_.width), int(size_.height));
    if (framed_) {
        auto skin = Tileset::tilesetWithPattern(0, kEditSkin, 8);
        if (skin) {
            // The skin decides the height, so of the size asked for only the width lasts in a
            // framed field.
            setHeight(skin->getTilesetHeight());
            // The mean of the two side borders: 9 and 11 give 10. Without a frame or a skin it
            // stays 0.
            inset_ = (skin->getTilesetLeft() + skin->getTilesetRight()) / 2;
            addTileset(skin);
        }
    }
    label_ = GUILabel::labelWithString(value_, font_, 0, 0, false);
    label_->setColor(color_);
    addChild(label_, 1);
    if (framed_) {
        // A framed field made from a value does not become narrower than it starts. With an inset
        // of 10 and a first text 30 wide the minimum is 40 and refreshSize() makes the field 50
        // wide; a later text 12 wide still gives 50, one 60 wide gives 70.
        minimumWidth_ = fixedSize_ ? label_->getWidth() : inset_ + label_->getWidth();
        setIsForceWheel(true);
    }
    refreshSize(!fixedSize_);
}

// Needs the label made in init_construct(). Without autosize the field keeps its width, even if it
// was made from a value, and the new text is only centred again.
void GUIInputNumber::setValue(std::string const& text) {
    value_ = text;
    label_->setString(text);
    refreshSize(autosize_);
}

int GUIInputNumber::getIntValue() const {
    // An empty text gives 0 and "12a" gives 12, so a result of 0 does not prove that the text
    // holds a number.
    return std::atoi(value_.c_str());
}

float GUIInputNumber::getFloatValue() const {
    return float(std::atof(value_.c_str()));
}

void GUIInputNumber::setIsAutosize(bool on) {
    // Switching autosize off leaves the field at its present size.
    autosize_ = on;
    if (on) refreshSize(true);
}

void GUIInputNumber::refreshSize(bool resize) {
    if (resize) {
        int const width = inset_ + std::max(minimumWidth_, label_->getWidth());
        // A framed field keeps the height its skin gave it; an unframed one takes the label's.
        if (framed_)
            setWidthAndHeight(width, height_);
        else
            setWidthAndHeight(width, label_->getHeight());
    }
    // Done on every call, since a new text changes the label's width even when the field keeps its
    // own.
    label_->setPosition(width_ / 2, height_ / 2, AnchorCenterX | AnchorCenterY);
}

void GUIInputNumber::setIsValueVisible(bool visible) {
    label_->setIsVisible(visible);
}

bool GUIInputNumber::getIsValueVisible() const {
    return label_->getIsVisible();
}

void GUIInputNumber::setFontColor(engine::Color3B const& color) {
    color_ = color;
    label_->setColor(color);
}

void GUIInputNumber::setFontOpacity(int opacity) {
    // Clamped before it is narrowed, so 300 becomes 255 and -5 becomes 0 instead of wrapping.
    label_->setOpacity(std::uint8_t(std::clamp(opacity, 0, 255)));
}

std::uint8_t GUIInputNumber::getFontOpacity() const {
    return label_->getOpacity();
}

void GUIInputNumber::visit() {
    if (!getIsVisible()) return;
    // Only a framed field of fixed size can have a text wider than itself that must be cut; the
    // others are drawn without a clip.
    if (autosize_ || !framed_) {
        GUIWidget::visit();
        return;
    }
    if (width_ <= 0 || height_ <= 0) return;
    // The clip rectangle is given in world coordinates, so the field's own origin is converted
    // first. The push must be matched by the pop after the drawing, or the clip would go on to cut
    // whatever is drawn next.
    engine::Point const corner = convertToWorldSpace({0, 0});
    Image::pushClipRect(corner.x, corner.y, float(width_), float(height_));
    GUIWidget::visit();
    Image::popClipRect();
}

void GUIInputNumber::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    if (!framed_) return;
    if (auto skin = getTileset(0))
        skin->setColor(touched ? engine::Color3B{192, 192, 192} : engine::Color3B{255, 255, 255});
}
