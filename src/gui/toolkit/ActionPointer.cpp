// Goal pointers: the bobbing arrow and the task list's fading plate. GL
// thread only.
#include "gui/toolkit/ActionPointer.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr char const* kArrowRight = "static/data/gui/follow/actionRight.png";
constexpr char const* kArrowBottom = "static/data/gui/follow/actionBottom.png";
constexpr char const* kArrowBottomSelected = "static/data/gui/follow/actionBottomSelected.png";
constexpr engine::Color3B kTouchedTint{192, 192, 192};
constexpr engine::Color3B kWhite{255, 255, 255};

void loadScaled(GUILazySprite& image, std::string const& name, float scale) {
    image.loadImage(name, 0);
    image.setImageScale(scale);
}

std::shared_ptr<GUILazySprite> scaledSprite(std::string const& name, float scale) {
    auto image = GUILazySprite::lazySprite(name, 0);
    image->setImageScale(scale);
    return image;
}

// b when the span is 0, else the point t of `span` between a and b.
float interpolate(float a, float b, float t, float span) {
    // Otherwise t = 0 gives a and t = span gives b; the early return avoids a division by zero.
    if (span == 0) return b;
    return (b * t + (span - t) * a) / span;
}

} // namespace

// ---- ActionPointer ---------------------------------------------------------

ActionPointer::ActionPointer(int direction, float scale) : direction_(direction), scale_(scale) {}

void ActionPointer::init_construct() {
    GUIFrame::init_construct();
    setIsTransparent(false);
    std::string image;
    // Two pictures serve four directions: Left and Up reuse the Right and Down art, flipped in the
    // switch below.
    if (direction_ == Right || direction_ == Left) image = kArrowRight;
    if (direction_ == Down || direction_ == Up) image = kArrowBottom;
    arrow_ = scaledSprite(image, scale_);
    setWidthAndHeight(arrow_->getWidth(), arrow_->getHeight());
    addWidget(arrow_);

    icon_ = scaledSprite("", scale_);
    // The icon is a child of the arrow, not of the frame, so it follows the bobbing without being
    // moved itself.
    arrow_->addChild(icon_, 2);

    int const w = arrow_->getWidth(), h = arrow_->getHeight();
    switch (direction_) {
    case Right:
        // Offsets grow with the scale: at scale 2 the icon starts 8 from the left edge, and for
        // Left it ends 8 before the right edge.
        icon_->setPosition(int(scale_ * 4), h / 2, AnchorLeft | AnchorCenterY);
        break;
    case Down:
        // Down and Up shift the icon from the middle by the same amount in opposite directions, to
        // match the flipped art. With a height of 60 and scale 1 they give 35 and 25.
        icon_->setPosition(w / 2, int(scale_ * 5 + float(h / 2)), AnchorCenterX | AnchorCenterY);
        break;
    case Left:
        arrow_->setSpriteFlipX(true);
        icon_->setPosition(int(float(w) - scale_ * 4), h / 2, AnchorRight | AnchorCenterY);
        break;
    case Up:
        arrow_->setSpriteFlipY(true);
        icon_->setPosition(w / 2, int(float(h / 2) - scale_ * 5), AnchorCenterX | AnchorCenterY);
        break;
    default:
        break;
    }
}

// Has an effect only after init_construct has made the icon; an earlier name is not kept.
void ActionPointer::setIcon(std::string const& name) {
    if (icon_) loadScaled(*icon_, name, scale_);
}

void ActionPointer::setIsHilight(bool highlighted) {
    highlighted_ = highlighted;
    // The flag is stored for every direction, but only Down has a selected picture. Up must stay
    // out of this although it uses the same base art.
    if (!arrow_ || direction_ != Down) return;
    loadScaled(*arrow_, highlighted ? kArrowBottomSelected : kArrowBottom, scale_);
}

void ActionPointer::setOpacity(std::uint8_t opacity) {
    GUIFrame::setOpacity(opacity);
    // Opacity, like the touch tint below, is handed to the arrow and the icon separately, and
    // either may not exist before init_construct.
    if (arrow_) arrow_->setOpacity(opacity);
    if (icon_) icon_->setOpacity(opacity);
}

void ActionPointer::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    engine::Color3B const tint = touched ? kTouchedTint : kWhite;
    if (arrow_) arrow_->setColor(tint);
    if (icon_) icon_->setColor(tint);
}

void ActionPointer::clientUpdate(float dt) {
    // The phase stands still while the pointer is hidden, so the motion resumes where it stopped.
    if (animating_ && arrow_ && getIsVisible() && !getIsHidden()) {
        phase_ += speed_ * dt;
        // The phase is in degrees: 350 plus a step of 20 wraps to 10. A step longer than a turn
        // leaves a remainder above 360, which the sine treats the same.
        if (phase_ > 360) phase_ -= 360;
        float const v = amplitude_ * std::sin(phase_ * std::numbers::pi_v<float> / 180);
        // The swing is shifted to one side of the rest position. With an amplitude of 10, a
        // horizontal arrow moves between -20 and 0 and a vertical one between 0 and 20; at phase
        // 90 they stand at 0 and 20.
        if (direction_ == Right || direction_ == Left)
            arrow_->setPosition(int(float(int(v)) - amplitude_), 0, AnchorDefault);
        else if (direction_ == Down || direction_ == Up)
            arrow_->setPosition(0, int(amplitude_ + v), AnchorDefault);
    }
    GUIFrame::clientUpdate(dt);
}

// ---- TaskListActionPointer -------------------------------------------------

void TaskListActionPointer::init_construct() {
    GUIWidget::init_construct();
    setDelaydOpenAfterFight(true);
}

void TaskListActionPointer::dropPlate_() {
    // The sprite draws from plateTexture_, so it is detached and released before the texture.
    // Calling this without a plate does nothing.
    if (plate_) removeChild(plate_);
    plate_.reset();
    plateTexture_.reset();
}

void TaskListActionPointer::showPointer(int taskId, std::string const& icon,
                                        std::string const& text, float duration) {
    // A second call replaces the first: the pointer closes and the old plate goes before the new
    // task, picture and time are set.
    close();
    taskId_ = taskId;
    dropPlate_();

    // These parts are never added to the pointer. They are only drawn into the texture below and
    // are released when the method returns.
    auto left = scaledSprite("static/data/gui/follow/actionLeft.png", 1);
    auto centre = scaledSprite("static/data/gui/follow/taskPanelCenter.png", 1);
    auto right = scaledSprite("static/data/gui/follow/taskPanelRight.png", 1);
    std::shared_ptr<GUILazySprite> iconSprite;
    if (!icon.empty()) iconSprite = scaledSprite(icon, 1);
    auto label = GUILabel::labelWithString(text, "static/data/font/normal.fnt", 0, 0, false);

    int const leftWidth = left->getWidth();
    // The label's width decides the length: parts of 40, 100 and 10 make 150. The size must be set
    // before the half height and the texture, which both read it back.
    setWidthAndHeight(leftWidth + label->getWidth() + right->getWidth(), left->getHeight());
    int const h2 = getHeight() / 2;
    if (iconSprite)
        iconSprite->setPosition(leftWidth - int(XY(10)), h2, AnchorRight | AnchorCenterY);
    centre->setPosition(leftWidth, h2, AnchorLeft | AnchorCenterY);
    // Missing art has no width to stretch: it stays as it is.
    if (centre->getWidth() > 0)
        centre->setImageScaleX(float(label->getWidth()) / float(centre->getWidth()));
    right->setPosition(leftWidth + centre->getWidth() - int(XY(4)), h2, AnchorLeft | AnchorCenterY);
    label->setPosition(leftWidth, h2, AnchorLeft | AnchorCenterY);
    label->setColor({32, 16, 8});

    // Drawn into one texture, the overlapping parts fade and take the touch tint as a single
    // sprite.
    plateTexture_ = engine::RenderTexture::create("QUESTPOINTER", getWidth(), getHeight());
    if (plateTexture_ && plateTexture_->beginWithClear(0, 0, 0, 0)) {
        // The order of the visits is the painting order: the label comes last so that the centre
        // does not cover it.
        left->visit();
        if (iconSprite) iconSprite->visit();
        centre->visit();
        right->visit();
        label->visit();
        plateTexture_->end();
        plate_ = engine::Sprite::createWithTexture(plateTexture_->getTexture());
        // Anchored at the middle of its left edge and placed at half height, the plate covers the
        // pointer's own area.
        plate_->setAnchorPoint({0, 0.5f});
        plate_->setPosition({0, float(h2)});
        // The texture holds the drawing upside down.
        plate_->setFlipY(true);
        addChild(plate_, 0);
    } else {
        // Reached when the texture could not be made or begun; end() is then not called, and the
        // pointer opens without a plate.
        plateTexture_.reset();
    }
    // `remaining_` counts down while `duration_` keeps the full time, from which the fading spans
    // are taken.
    duration_ = remaining_ = duration;
    // Opened here: nothing else opens the pointer, and the fading runs only
    // while it is open. In a fight the opening waits for its end.
    open();
}

void TaskListActionPointer::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    if (plate_) plate_->setColor(touched ? kTouchedTint : kWhite);
}

void TaskListActionPointer::clientUpdate(float dt) {
    // The time runs out with or without a plate: a pointer whose art could
    // not be drawn still closes when its time is over.
    if (isOpen()) {
        // The first and last tenth of the time fade in and out. With a duration of 10, the opacity
        // is 0 at 10 left, 127 at 9.5, 255 from 9 down to 1, and 127 again at 0.5.
        float const d = duration_, r = remaining_;
        int opacity = 255;
        if (r > d * 0.9f)
            opacity = int(interpolate(0, 1, d - r, d * 0.1f) * 255);
        else if (r < d * 0.1f)
            opacity = int(interpolate(1, 0, d * 0.1f - r, d * 0.1f) * 255);
        // Clamped before the cast, because a value outside 0 to 255 would wrap around in eight
        // bits.
        if (plate_) plate_->setOpacity(std::uint8_t(std::clamp(opacity, 0, 255)));
        remaining_ -= dt;
        // Zero itself does not close the pointer; the time has to fall below it. A duration of 0
        // therefore shows at full opacity until the first update with a positive step.
        if (remaining_ < 0) {
            remaining_ = 0;
            dropPlate_();
            close();
        }
    }
    GUIWidget::clientUpdate(dt);
}
