// GUISeparator and GUIHideButton. GL thread only.
#include "gui/controls/GUISeparator.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"

namespace {

// Draws a dividing line as one stretched tile of a skin, and a framed button whose icon and hint
// switch between hiding and showing. For the line, the skin gives the thickness, while the long
// side comes from the caller or, at length 0, from the parent's layout pass. The button keeps the
// state it is given and repaints its icon through refreshColors when its touched or pointer-over
// state is set.
constexpr char const* kHideIcon = "static/data/gui/icons/guihide.png";
constexpr char const* kShowIcon = "static/data/gui/icons/guishow.png";
constexpr std::size_t kSkinCapacity = 8;

} // namespace

// ---- GUISeparator ----

std::shared_ptr<GUISeparator> GUISeparator::createWithImage(std::string const& imageName,
                                                            int length, bool vertical) {
    auto separator = Morvik::create<GUISeparator>();
    separator->initWithImage(imageName, length, vertical);
    return separator;
}

GUISeparator::GUISeparator() : tileset_(Tileset::tileset(0, kSkinCapacity)) {}

void GUISeparator::init_construct() {
    GUIWidget::init_construct();
    addTileset(tileset_);
}

// The skin's own size is applied first for the sake of the thickness, then setSeparatorLength
// replaces the long side: a horizontal line of length 300 on a skin 6 high ends as 300 by 6.
// Colour and opacity come from the stored members, so values set earlier carry over.
bool GUISeparator::initWithImage(std::string const& imageName, int length, bool vertical) {
    length_ = length;
    vertical_ = vertical;
    if (tileset_) {
        // B stretches along the width, L along the height.
        tileset_->setTile(2, vertical ? std::string() : imageName, true);
        tileset_->setTile(4, vertical ? imageName : std::string(), true);
        tileset_->setColor(lineColor_);
        tileset_->setOpacity(lineOpacity_, false);
        setWidthAndHeight(tileset_->getTilesetWidth(), tileset_->getTilesetHeight());
    }
    setSeparatorLength(length);
    return true;
}

void GUISeparator::setSeparatorLength(int length) {
    length_ = length;
    // Length 0 leaves the present size alone until onParentClientSize supplies one.
    if (length == 0) return;
    if (vertical_)
        setWidthAndHeight(getWidth(), length);
    else
        setWidthAndHeight(length, getHeight());
}

void GUISeparator::setColor(engine::Color3B const& color) {
    lineColor_ = color;
    if (tileset_) tileset_->setColor(color);
}

void GUISeparator::setOpacity(std::uint8_t opacity) {
    lineOpacity_ = opacity;
    if (tileset_) tileset_->setOpacity(opacity, false);
}

void GUISeparator::onParentClientSize(int width, int height) {
    if (length_ != 0) return;
    if (vertical_)
        setWidthAndHeight(getWidth(), height);
    else
        setWidthAndHeight(width, getHeight());
}

// ---- GUIHideButton ----

std::shared_ptr<GUIHideButton> GUIHideButton::hideButton() {
    return Morvik::create<GUIHideButton>();
}

void GUIHideButton::init_construct() {
    GUIFrame::init_construct();
    icon_ = GUISprite::spriteWithName(kHideIcon, false);
    addWidget(icon_, 0);
    int const m = int(XY(40));
    setClientMargin(m, m, m, m);
    // The margin goes on both sides of the icon: a margin of 40 and an icon 64 wide give a width
    // of 144, with the icon centred at 72.
    setWidthAndHeight(2 * m + icon_->getWidth(), 2 * m + icon_->getHeight());
    icon_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", kSkinCapacity)) {
        skin->setColor({0, 0, 0});
        skin->setOpacity(128, false);
        addTileset(skin);
    }
    setTextAlt(Morvik::translate("Спрятать интерфейс"), true);
}

void GUIHideButton::setHideState(bool hidden) {
    // Stored before the icon check, so getHideState answers even without an icon.
    hidden_ = hidden;
    if (!icon_) return;
    icon_->setSprite(hidden ? kShowIcon : kHideIcon, false);
    setTextAlt(Morvik::translate(hidden ? "Показать интерфейс" : "Спрятать интерфейс"), true);
}

void GUIHideButton::refreshColors() {
    if (!icon_) return;
    if (getIsTouched())
        icon_->setColor({164, 164, 164});
    else if (getIsMouseOver())
        icon_->setColor({192, 192, 192});
    else
        icon_->setColor({255, 255, 255});
}

void GUIHideButton::setIsTouched(bool touched) {
    // The base call comes first because refreshColors reads the new state back.
    GUIWidget::setIsTouched(touched);
    refreshColors();
}

void GUIHideButton::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    refreshColors();
}
