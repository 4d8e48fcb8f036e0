// GUIFilledRect, GUIFlyPanel and GUISimpleGear. GL thread only.
#include "gui/controls/GUISmallFrames.h"

#include "app/platform/XY.h"
#include "gui/core/Tileset.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"

namespace {
// Builds three small frames: a rectangle filled directly with the widget's colour and opacity, a
// closed box that carries an arrow and one content widget, and a ring that turns around a still
// centre. The box sizes itself to its content and places its arrow on opening. The ring's angle
// advances with the frame time in clientUpdate.
constexpr int kCentre = AnchorCenterX | AnchorCenterY;
} // namespace

// ---- GUIFilledRect ----

std::shared_ptr<GUIFilledRect> GUIFilledRect::fillRect(engine::Color3B const& color,
                                                       std::uint8_t opacity) {
    auto rect = Morvik::create<GUIFilledRect>();
    rect->setColor(color);
    rect->setOpacity(opacity);
    return rect;
}

std::shared_ptr<GUIFilledRect> GUIFilledRect::fillRect(int width, int height) {
    auto rect = fillRect(engine::Color3B{0, 0, 0}, 216);
    rect->setWidthAndHeight(width, height);
    return rect;
}

void GUIFilledRect::draw() {
    engine::GLState::blendFunc(engine::kBlendAlpha);
    auto const color = getColor();
    engine::DrawPrimitives::setDrawColor4B(color.r, color.g, color.b, getOpacity());
    // The rectangle is in the frame's local coordinates, so it runs from the origin to the full
    // width and height.
    engine::DrawPrimitives::drawSolidRect({0, 0}, {float(getWidth()), float(getHeight())});
    engine::GLState::blendFunc(engine::kBlendAlpha);
}

// ---- GUIFlyPanel ----

std::shared_ptr<GUIFlyPanel> GUIFlyPanel::flyPanel() {
    return Morvik::create<GUIFlyPanel>();
}

void GUIFlyPanel::init_construct() {
    GUIFrame::init_construct();
    setIsMovable(false);
    setIsMoveTopSelected(true);
    setIsTransparent(false);
    unsetBits(FlagOpen);
    setIsVisible(false);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    setLayout(LayoutColumn, 0);
    arrow_ = GUISprite::spriteWithName("static/data/gui/map/back_teleport_arrow_up.png", false);
    arrow_->setIsPined(true);
    addWidget(arrow_, 0, 0);
    addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
}

void GUIFlyPanel::setContent(std::shared_ptr<GUIWidget> content) {
    // The former content must leave before content_ is overwritten, as that pointer is what
    // identifies it.
    if (content_) removeWidget(content_, false);
    content_ = std::move(content);
    if (content_) addWidget(content_, 0, 0);
}

void GUIFlyPanel::onOpen() {
    GUIFrame::onOpen();
    // Placed on opening because the automatic size depends on the content. In a panel 200 by 80
    // the arrow's bottom centre lands at (100, 77), overlapping the top edge by 3.
    if (arrow_) arrow_->setPosition(getWidth() / 2, getHeight() - 3, AnchorCenterX | AnchorBottom);
}

// ---- GUISimpleGear ----

std::shared_ptr<GUISimpleGear> GUISimpleGear::simpleGear(float speed) {
    return Morvik::create<GUISimpleGear>(speed);
}

GUISimpleGear::GUISimpleGear(float speed) : speed_(speed) {
    ring_ = GUISprite::spriteWithName("static/data/gui/loader/loader_small_back.png", false);
    // The gear takes the ring's size, so the ring is loaded first and both pictures are centred
    // afterwards.
    setWidthAndHeight(ring_->getWidth(), ring_->getHeight());
    ring_->setPosition(getWidth() / 2, getHeight() / 2, kCentre);
    addWidget(ring_, 0, 0);
    centre_ = GUISprite::spriteWithName("static/data/gui/loader/loader_small_center.png", false);
    centre_->setPosition(getWidth() / 2, getHeight() / 2, kCentre);
    addWidget(centre_, 0, 0);
}

void GUISimpleGear::clientUpdate(float dt) {
    if (getIsEnabled() && getIsVisible() && !getIsHidden() && ring_) {
        // At 90 degrees per second a step of 0.5 s adds 45, so 350 becomes 395 and wraps to 35. A
        // single subtraction is enough while one step stays below a full turn.
        angle_ += speed_ * dt;
        if (angle_ > 360) angle_ -= 360;
        ring_->setSpriteRotation(angle_);
    }
    GUIWidget::clientUpdate(dt);
}
