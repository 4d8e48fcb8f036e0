// GUISimpleCell. GL thread only.
#include "gui/windows/inventory/GUISimpleCell.h"

#include "app/platform/XY.h"
#include "app/text/AbbreviateNumber.h"

#include <algorithm>

namespace {

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kTouched{196, 196, 196};

} // namespace

// The string is a function-local static, so the returned reference stays valid and does not depend
// on the order in which other files' globals are set up.
std::string const& GUISimpleCell::defaultOverlayImageFileName() {
    static std::string const name = "static/data/gui/userInfo/item_info_overlay.png";
    return name;
}

GUISimpleCell::GUISimpleCell(std::string const& background, int paddingX, int paddingY,
                             std::string overlayImageFileName)
    : overlayImageFileName_(std::move(overlayImageFileName)), paddingX_(paddingX),
      paddingY_(paddingY) {
    auto back = GUISprite::spriteWithName(background);
    // The background has to exist first because it gives the size: 100 wide with a paddingX of 6
    // makes a cell 112 wide.
    setWidthAndHeight(int(back->getWidth()) + 2 * paddingX_,
                      int(back->getHeight()) + 2 * paddingY_);
    back->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    // The second argument sets the stacking: background 0, icon 1, count 2, check 3, glow 4 and
    // overlay 9, so the overlay tints what lies below it.
    addWidget(back, 0);
    // Comes after the size is set, since build_ centres the icon by the cell's width and height.
    build_();
}

GUISimpleCell::GUISimpleCell(int width, int height, std::string overlayImageFileName)
    : overlayImageFileName_(std::move(overlayImageFileName)) {
    setWidthAndHeight(width, height);
    build_();
}

GUISimpleCell::~GUISimpleCell() {
    // getIcon hands out shared pointers, so the icon can outlive the cell; without this it would
    // go on sending events to a destroyed listener.
    if (awaitsIcon_) icon_->removeEventListener(EvtSpriteImageSet, this);
}

void GUISimpleCell::build_() {
    int const w = getWidth(), h = getHeight();
    icon_ = GUILazySprite::lazySprite(std::string(), 0);
    icon_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    addWidget(icon_, 1);
}

std::shared_ptr<GUILabel> const& GUISimpleCell::getCountLabel() {
    if (!countLabel_) {
        static std::string const font = "static/data/font/normal_bold.fnt";
        countLabel_ = GUILabel::labelWithString(std::string(), font, 0, 0, false);
        countLabel_->setPosition(getWidth() - int(XY(8)), int(XY(8)), AnchorRight | AnchorBottom);
        addWidget(countLabel_, 2);
    }
    return countLabel_;
}

std::shared_ptr<GUISprite> const& GUISimpleCell::getCheckSprite() {
    if (!checkSprite_) {
        static std::string const picture = "static/data/gui/greenCheckCircle.png";
        checkSprite_ = GUISprite::spriteWithName(picture);
        checkSprite_->setPosition(int(XY(6)) + paddingX_, int(XY(6)) + paddingY_,
                                  AnchorLeft | AnchorBottom);
        // Starts hidden, so that merely asking for the sprite does not mark the cell as selected.
        checkSprite_->setIsVisible(false);
        addWidget(checkSprite_, 3);
    }
    return checkSprite_;
}

std::shared_ptr<GUISprite> const& GUISimpleCell::getGlowFrame() {
    if (!glowFrame_) {
        static std::string const picture = "static/data/gui/quests/cellSelectedFrame.png";
        int const w = getWidth(), h = getHeight();
        glowFrame_ = GUISprite::spriteWithName(picture);
        glowFrame_->setAnimHilight(true);
        float const gw = glowFrame_->getSpriteWidth(), gh = glowFrame_->getSpriteHeight();
        // The smaller ratio keeps the whole frame inside the cell: in a 100 by 100 cell a 50 by 80
        // frame gets min(2, 1.25) = 1.25. Unlike fitScale_, this measures the full cell, padding
        // included.
        if (gw > 0 && gh > 0) glowFrame_->setSpriteScale(std::min(w / gw, h / gh));
        glowFrame_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
        glowFrame_->setIsVisible(false);
        addWidget(glowFrame_, 4);
    }
    return glowFrame_;
}

// A cell 112 by 112 with a padding of 6 has 100 by 100 inside, so a picture of 50 by 200 gets
// min(2, 0.5) = 0.5. Callers take 0 to mean "leave the scale alone".
float GUISimpleCell::fitScale_(float width, float height) const {
    if (width <= 0 || height <= 0) return 0;
    return std::min((getWidth() - 2 * paddingX_) / width, (getHeight() - 2 * paddingY_) / height);
}

void GUISimpleCell::setIcon(std::string const& name) {
    iconName_ = name;
    if (icon_->loadImage(name, 0)) {
        refreshIcon();
        return;
    }
    // Hidden until the new picture arrives, so the tile does not show one that no longer matches
    // iconName_.
    icon_->setIsVisible(false);
    // A picture found at once needs no listener; one read later tells when
    // it is there.
    if (!awaitsIcon_) {
        // Added once and kept until the destructor. Later calls of setIcon rely on the same
        // listener, and the flag stops a second registration.
        icon_->addEventListener(EvtSpriteImageSet, this);
        awaitsIcon_ = true;
    }
}

void GUISimpleCell::refreshIcon() {
    icon_->setIsVisible(true);
    // Pictures differ in size, so the scale is worked out anew for each one; one of no size keeps
    // the scale set before.
    if (float const scale = fitScale_(icon_->getSpriteWidth(), icon_->getSpriteHeight()); scale > 0)
        icon_->setSpriteScale(scale);
    icon_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUISimpleCell::setCount(int count, bool hideZero) {
    auto const& label = getCountLabel();
    label->setString(Morvik::abbreviateNumber(count, 1, true, false));
    // Only an exact 0 with hideZero hides the label. A later count other than 0 shows it again,
    // since visibility is set on each call.
    label->setIsVisible(!(count == 0 && hideZero));
}

void GUISimpleCell::setIsAvailable(bool available) {
    isAvailable_ = available;
    // Uses opacity and leaves the colour to updateTint_, so an unavailable cell can still darken
    // under a touch.
    icon_->setOpacity(available ? 255 : 128);
}

void GUISimpleCell::setGlow(bool on) {
    // Turning the glow off on a cell that never had one creates nothing.
    if (on || glowFrame_) getGlowFrame()->setIsVisible(on);
}

// The first call makes and fits the sprite; further calls only change its colour until hideOverlay
// drops it.
void GUISimpleCell::showOverlay(engine::Color3B const& color) {
    if (!overlay_) {
        overlay_ = GUISprite::spriteWithName(overlayImageFileName_);
        addWidget(overlay_, 9);
        if (float const scale = fitScale_(overlay_->getSpriteWidth(), overlay_->getSpriteHeight());
            scale > 0) {
            overlay_->setSpriteScale(scale);
            overlay_->setPosition(paddingX_, paddingY_, AnchorLeft | AnchorBottom);
        }
    }
    overlay_->setColor(color);
}

void GUISimpleCell::hideOverlay() {
    if (!overlay_) return;
    removeWidget(overlay_);
    // Forgetting the pointer as well lets the next showOverlay build a new sprite instead of
    // colouring a removed one.
    overlay_.reset();
}

void GUISimpleCell::setCustomData(EventData data) {
    static std::string const type = "simpleCell";
    // The hint's payload holds the data: moved in, not copied for the hint.
    altData_.clear();
    altData_.emplace("type", type);
    altData_.emplace("customData", std::move(data));
    setIsAltEnabled(true);
}

// The reference points into the cell's hint data or to one shared empty value, so do not hold it
// across setCustomData, which clears that data. The pointer form of any_cast gives null on another
// type instead of throwing.
EventData const& GUISimpleCell::getCustomData() const {
    static EventData const none;
    auto const found = getAltData().find("customData");
    if (found == getAltData().end()) return none;
    auto const* data = boost::any_cast<EventData>(&found->second);
    return data ? *data : none;
}

void GUISimpleCell::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The sender is compared because a cell may hear the same event from another sprite; the base
    // class gets the event either way.
    if (evt == EvtSpriteImageSet && sender == icon_.get()) refreshIcon();
    GUIFrame::onEvent(evt, sender, data);
}

// Reads both states through the getters, so the setters below must call the base class first.
// Releasing a touch while the mouse is still over the cell keeps it dark.
void GUISimpleCell::updateTint_() {
    icon_->setColor(getIsTouched() || getIsMouseOver() ? kTouched : kWhite);
}

void GUISimpleCell::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    // Asks for the state again after the base class has set it. The check is made on the first
    // selection; deselecting a cell that has none makes nothing.
    if (getIsSelected() || checkSprite_) getCheckSprite()->setIsVisible(getIsSelected());
}

void GUISimpleCell::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    updateTint_();
}

void GUISimpleCell::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    updateTint_();
}
