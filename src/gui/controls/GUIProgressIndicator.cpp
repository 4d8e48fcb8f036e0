// GUIProgressIndicator and GUICircleProgressBar. GL thread only.
#include "gui/controls/GUIProgressIndicator.h"

#include "app/platform/XY.h"
#include "platform/gl/DrawPrimitives.h"

#include <cmath>
#include <numbers>

namespace {

// Draws two round progress displays whose coloured sector starts at the top of the circle.
// GUIProgressIndicator layers three sprites around its sector and turns the gear on each visible
// update; GUICircleProgressBar paints its sector on a black disc and can move a marker along it.
// In both, progress_ is a fraction where 1 is a full turn, and draw works out the angles anew from
// it. Angles are in radians and grow counter-clockwise, so kPi / 2 points up.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCentre = AnchorCenterX | AnchorCenterY;

// Sets the draw colour just before drawing, always fully opaque.
void fillSector(engine::Color3B const& color, engine::Point centre, float radius, int segments,
                float from, float to) {
    engine::DrawPrimitives::setDrawColor4B(color.r, color.g, color.b, 255);
    engine::DrawPrimitives::drawSolidSector(centre, radius, segments, from, to);
}

} // namespace

// ---- GUIProgressIndicator ----

std::shared_ptr<GUIProgressIndicator> GUIProgressIndicator::create(std::string const& gearName,
                                                                   std::string const& emptyName,
                                                                   std::string const& topName,
                                                                   engine::Color3B const& color) {
    auto indicator = Morvik::create<GUIProgressIndicator>();
    indicator->init(gearName, emptyName, topName, color);
    return indicator;
}

std::shared_ptr<GUIProgressIndicator> GUIProgressIndicator::loginIndicator() {
    auto indicator = Morvik::create<GUIProgressIndicator>();
    indicator->initLogin();
    return indicator;
}

bool GUIProgressIndicator::init(std::string const& gearName, std::string const& emptyName,
                                std::string const& topName, engine::Color3B const& color) {
    gear_ = GUISprite::spriteWithName(gearName, false);
    empty_ = GUISprite::spriteWithName(emptyName, false);
    top_ = GUISprite::spriteWithName(topName, false);
    sectorColor_ = color;
    addChild(gear_, -2);
    addChild(empty_, -1);
    addChild(top_, 1);
    // The gear's size becomes the widget's size, so this must come before the sprites are centred
    // on it.
    setWidthAndHeight(gear_->getWidth(), gear_->getHeight());
    for (auto const& sprite : {gear_, empty_, top_})
        sprite->setPosition(getWidth() / 2, getHeight() / 2, kCentre);
    return true;
}

bool GUIProgressIndicator::initLogin() {
    init("static/data/gui/loader/loader_gear.png", "static/data/gui/loader/loader_empty.png",
         "static/data/gui/loader/loader_top.png", {143, 184, 43});
    // Speed counts turns per unit of dt: with dt in seconds, 0.2 is 72 degrees a second, or one
    // turn in five seconds.
    speed_ = 0.2f;
    return true;
}

void GUIProgressIndicator::draw() {
    // Half the mean of width and height: a 60 by 60 empty_ sprite gives 120 / 4 = 30. Without the
    // sprite the radius is 0.
    int const radius = empty_ ? (empty_->getWidth() + empty_->getHeight()) / 4 : 0;
    // The sector ends at the top and its start moves back clockwise: at 0.25 it spans 0 to kPi /
    // 2, the upper right quarter.
    fillSector(sectorColor_, {float(getWidth() / 2), float(getHeight() / 2)}, float(radius),
               segments_, kPi / 2 - 2 * kPi * progress_, kPi / 2);
}

void GUIProgressIndicator::clientUpdate(float dt) {
    // A hidden indicator keeps its gear angle and goes on from there when shown; the base update
    // runs either way.
    if (getIsVisible() && !getIsHidden() && gear_)
        gear_->setSpriteRotation(gear_->getSpriteRotation() - speed_ * dt * 360);
    GUIWidget::clientUpdate(dt);
}

// Tints the sprites but leaves sectorColor_ alone. The null check allows a call before init has
// made them.
void GUIProgressIndicator::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    for (auto const& sprite : {gear_, empty_, top_})
        if (sprite) sprite->setColor(color);
}

void GUIProgressIndicator::setIsEnabled(bool enabled) {
    GUIWidget::setIsEnabled(enabled);
    // Goes by the state read back from the widget, not the argument. Enabling sets white, so a
    // tint given earlier through setColor is lost.
    setColor(getIsEnabled() ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128});
}

// ---- GUICircleProgressBar ----

std::shared_ptr<GUICircleProgressBar>
GUICircleProgressBar::circleProgressBar(std::string const& backgroundName,
                                        std::string const& iconName, std::string const& markerName,
                                        engine::Color3B const& color) {
    return Morvik::create<GUICircleProgressBar>(backgroundName, iconName, markerName, color);
}

GUICircleProgressBar::GUICircleProgressBar(std::string const& backgroundName,
                                           std::string const& iconName,
                                           std::string const& markerName,
                                           engine::Color3B const& color)
    : color_(color) {
    auto background = GUISprite::spriteWithName(backgroundName, false);
    // The background is required, because its size becomes the widget's; an empty icon or marker
    // name leaves that part out.
    setWidthAndHeight(background->getWidth(), background->getHeight());
    background->setPosition(getWidth() / 2, getHeight() / 2, kCentre);
    addWidget(background, 1);
    if (!iconName.empty()) {
        auto icon = GUISprite::spriteWithName(iconName, false);
        icon->setPosition(getWidth() / 2, getHeight() / 2, kCentre);
        addWidget(icon, 2);
    }
    if (!markerName.empty()) {
        marker_ = GUISprite::spriteWithName(markerName, false);
        addWidget(marker_, 3);
    }
    // Last, because placing the marker needs both the widget's size and marker_; at 0 it sits at
    // the top.
    setProgress(0, false);
}

// A quarter of progress ends at 0, the right side, when clockwise, and at kPi, the left side,
// otherwise.
float GUICircleProgressBar::endAngle() const {
    return clockwise_ ? kPi / 2 - 2 * kPi * progress_ : kPi / 2 + 2 * kPi * progress_;
}

// Stores the fraction without clamping it. The marker is placed here, while the sector follows at
// the next draw.
void GUICircleProgressBar::setProgress(float progress, bool clockwise) {
    progress_ = progress;
    clockwise_ = clockwise;
    if (!marker_) return;
    int const w = getWidth(), h = getHeight();
    // If XY returned its argument unchanged, a 100 by 100 widget would give q = (96 + 96) / 4 = 48
    // and a marker path of radius 40. draw uses the same q, so change both together.
    int const q = (int(float(w) - XY(4)) + int(float(h) - XY(4))) / 4;
    float const rm = float(q) - XY(8);
    float const a = endAngle();
    marker_->setPosition(int(rm * std::cos(a) + float(w / 2)), int(rm * std::sin(a) + float(h / 2)),
                         kCentre);
    // The factor is -180 / pi: it turns radians into degrees and reverses the sign, so a marker at
    // the top gets -90.
    marker_->setSpriteRotation(a * -57.29578f);
}

void GUICircleProgressBar::draw() {
    int const w = getWidth(), h = getHeight();
    int const q = (int(float(w) - XY(4)) + int(float(h) - XY(4))) / 4;
    float const radius = float(int(float(q) - XY(2)));
    engine::Point const centre{float(w / 2), float(h / 2)};
    // The black disc goes first, so the coloured sector covers it and the remaining part stays
    // black.
    fillSector({0, 0, 0}, centre, radius, segments_, 0, 2 * kPi);
    // When clockwise, the end angle is smaller than the start, so the sector is drawn in either
    // direction from the top.
    fillSector(color_, centre, radius, segments_, kPi / 2, endAngle());
}
