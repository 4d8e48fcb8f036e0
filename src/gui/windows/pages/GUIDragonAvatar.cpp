// GUIDragonAvatar. GL thread only.
#include "gui/windows/pages/GUIDragonAvatar.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"

// Shows a bot record as a round portrait. init_construct stacks the layers, initWithBotTpl fills
// them from a record and starts loading the picture, and the portrait's EvtSpriteImageSet leads
// through onEvent to applyMask, which cuts it. The portrait stays hidden from the start of the
// load until that cut. initWithBotTpl uses the layers unchecked, so init_construct must have run
// before it.
std::shared_ptr<GUIDragonAvatar> GUIDragonAvatar::dragonAvatar(BotTpl const& record,
                                                               bool withGenderMark) {
    auto avatar = dragonAvatar(withGenderMark);
    avatar->initWithBotTpl(record, false);
    return avatar;
}

GUIDragonAvatar::GUIDragonAvatar(bool withGenderMark) : withGenderMark_(withGenderMark) {}

GUIDragonAvatar::~GUIDragonAvatar() = default;

void GUIDragonAvatar::init_construct() {
    GUIFrame::init_construct();
    auto background = GUISprite::spriteWithName("static/data/gui/toppanel/avatarCircle.png");
    int const w = int(background->getWidth()), h = int(background->getHeight());
    // The circle picture gives the widget its size; the layers below are placed from it.
    setWidthAndHeight(w, h);
    background->setIsPined(true);
    background->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    addWidget(background, 0);

    portrait_ = Morvik::create<GUILazySprite>();
    portrait_->setIsPined(true);
    portrait_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    addWidget(portrait_, 1);

    if (withGenderMark_) {
        genderMark_ = GUISprite::spriteWithName("");
        genderMark_->setIsPined(true);
        genderMark_->setPosition(w + int(XY(4)), -int(XY(2)), AnchorRight | AnchorBottom);
        addWidget(genderMark_, 3);
    }
    ring_ = GUISprite::spriteWithName("");
    ring_->setIsPined(true);
    ring_->setPosition(w / 2 + int(XY(5)), h / 2 - int(XY(2)), AnchorCenterX | AnchorCenterY);
    ring_->setImageScale(1.18f);
    ring_->setIsVisible(false);
    // Layer 2 puts the ring between the portrait (1) and the gender mark (3), although it is added
    // last.
    addWidget(ring_, 2);
}

void GUIDragonAvatar::initWithBotTpl(BotTpl const& record, bool large) {
    record_ = record;
    // Stored before the load starts, because applyMask reads it and may run inside loadImage.
    large_ = large;
    setId(record_.get<"id">());
    // Gender 1 selects the male pictures, any other value the female ones.
    bool const male = record_.get<"gender">() == 1;
    if (genderMark_)
        genderMark_->setSprite(male ? "static/data/gui/userInfo/genderMale.png"
                                    : "static/data/gui/userInfo/genderFemale.png",
                               false);
    ring_->setSprite(male ? "static/data/gui/userInfo/selectGenderMale.png"
                          : "static/data/gui/userInfo/selectGenderFemale.png",
                     false);
    ring_->setPosition(getWidth() / 2 + int(XY(5)), getHeight() / 2 - int(XY(2)),
                       AnchorCenterX | AnchorCenterY);
    portrait_->setIsVisible(false);
    // Registered before loadImage: a cached picture raises the event during that call, and a
    // missed event would leave the portrait hidden.
    portrait_->addEventListener(EvtSpriteImageSet, this);
    // Its 325 comes at once for a picture in the caches, later otherwise.
    portrait_->loadImage(record_.get<"avatar">(), 0);
}

void GUIDragonAvatar::applyMask() {
    if (!portrait_) return;
    // The listener comes off first, so one load is cut once and setting the merged texture cannot
    // lead back here.
    portrait_->removeEventListener(EvtSpriteImageSet, this);
    portrait_->setIsVisible(true);
    // A portrait used before is still flipped from its last cut, so the flip is undone before
    // merging.
    portrait_->setSpriteFlipY(false);
    auto mask = GUISprite::spriteWithName("static/data/gui/toppanel/avatar_mask.png");
    // The blend multiplies the picture by the mask's alpha: alpha 1 keeps a pixel, 0.5 halves it,
    // 0 removes it.
    mask->setSpriteScale(1);
    portrait_->setSpriteScale(large_ ? 1.8f : 1.5f);
    // Only the mask's opaque disc of the picture remains.
    if (auto merged = GUISprite::mergeSprites(mask.get(), portrait_.get(), {GL_DST_ALPHA, GL_ZERO}))
        portrait_->setSpriteWithTexture(merged, true);
    // A rendered texture comes out upside down.
    portrait_->setSpriteFlipY(true);
    portrait_->setImageScale(0.5f);
    portrait_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIDragonAvatar::refreshColors() {
    if (!portrait_) return;
    // Touch wins over hover: a widget both touched and hovered gets 164, not 192.
    std::uint8_t const tone = getIsTouched() ? 164 : getIsMouseOver() ? 192 : 255;
    portrait_->setColor({tone, tone, tone});
}

void GUIDragonAvatar::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && portrait_ && sender == portrait_.get()) applyMask();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIDragonAvatar::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    if (ring_) ring_->setIsVisible(selected);
}

void GUIDragonAvatar::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    refreshColors();
}

void GUIDragonAvatar::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    refreshColors();
}
