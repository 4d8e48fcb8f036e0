// GUIArcBar. GL thread only.
#include "gui/main/hud/GUIArcBar.h"

#include "gui/controls/GUISprite.h"
#include "platform/gl/DrawPrimitives.h"

namespace {
// The bar keeps its angles in degrees, while the sector call takes radians.
constexpr float kDegToRad = 0.01745329f;
}

GUIArcBar::GUIArcBar() {
    auto background = GUISprite::spriteWithName("static/data/gui/bagbutton/bottom_btn_bag_back.png");
    // The picture gives the bar its size, from which draw takes the sector's centre and radius
    // (half the width).
    setWidthAndHeight(background->getWidth(), background->getHeight());
    background->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addChild(background, -1);
}

GUIArcBar::~GUIArcBar() = default;

void GUIArcBar::draw() {
    if (progress_ > 0) {
        engine::DrawPrimitives::setDrawColor4B(fillColor_.r, fillColor_.g, fillColor_.b, 255);
        // At 25 % the end is 90 + 25 * 360 / 100 = 180 degrees, a quarter turn.
        float const to = startAngle_ + progress_ * (endAngle_ - startAngle_) / 100;
        engine::DrawPrimitives::drawSolidSector(
            {float(getWidth() / 2), float(getHeight() / 2)}, float(getWidth()) / 2, kSegments,
            startAngle_ * kDegToRad, to * kDegToRad);
    }
    GUIWidget::draw();
}
