/*
 * Shows a portrait over a background and slides each to its replacement independently. Each layer
 * has two sprites: a new choice loads into the hidden incoming one, the load event starts the
 * slide, and the end of the slide swaps the two roles. Frame updates drive the movement through
 * one countdown per layer, where zero means no slide is running. The thumbnails never call the
 * viewer: a push schedules an event on Model, which the viewer listens to and turns into a
 * selection.
 */
#include "gui/windows/character/GUIFashionPictureViewer.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/windows/character/DressRoomEvents.h"
#include "templates/LookTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <utility>

namespace {
// The size the portraits and backgrounds are drawn for.
constexpr float kReferenceWidth = 896;
// The two reference sizes are only divisors for the scales worked out in init_construct.
constexpr float kReferenceHeight = 624;
// The sign is the way the old picture moves along x: -1 for left, 1 for right. The new picture
// starts on the opposite side.
constexpr float kBackgroundDirection = -1;
constexpr float kPortraitDirection = 1;
} // namespace

// ---- GUIFashionPictureViewer ----

GUIFashionPictureViewer::GUIFashionPictureViewer(int width, int height) : GUIFrame(width, height) {}

// Pairs with the registration at the end of init_construct, so Model does not keep a listener that
// is gone.
GUIFashionPictureViewer::~GUIFashionPictureViewer() {
    Model::sharedInstance()->removeEventListener(EvtFashionChosen, this);
}

// Each sprite starts empty, hidden and centred, and reports its load results to the viewer. It
// stays hidden until play_ shows it.
std::shared_ptr<GUILazySprite> GUIFashionPictureViewer::picture_(float scale, float z) {
    auto sprite = GUILazySprite::lazySprite("", 0);
    sprite->setSpriteScale(scale);
    sprite->setIsPined(true);
    sprite->setIsVisible(false);
    sprite->addEventListener(EvtSpriteImageSet, this);
    addWidget(sprite, z);
    centre_(*sprite, float(getWidth()) / 2);
    return sprite;
}

void GUIFashionPictureViewer::init_construct() {
    GUIFrame::init_construct();
    float const byHeight = float(getClientHeight()) / kReferenceHeight;
    float const byWidth = float(getWidth() - getClientLeft() - getClientRight()) / kReferenceWidth;
    // The larger ratio fills the client area and may overflow it, while the smaller keeps the
    // whole picture inside. For a client area of 896 by 312 the ratios are 1 and 0.5, so
    // backgrounds are drawn at 1 and portraits at 0.5.
    cover_ = std::max(byHeight, byWidth);
    fit_ = std::min(byHeight, byWidth);
    // In drawing order: backgrounds under portraits.
    backgrounds_.shown = picture_(cover_, 0);
    backgrounds_.incoming = picture_(cover_, 0);
    portraits_.incoming = picture_(fit_, 1);
    portraits_.shown = picture_(fit_, 1);
    // Needed because a covering background can be larger than the viewer and sliding pictures
    // start or end beside the centre.
    setIsClipChildren(true, true);
    Model::sharedInstance()->addEventListener(EvtFashionChosen, this);
}

void GUIFashionPictureViewer::centre_(GUILazySprite& sprite, float x) {
    sprite.setPosition(int(x), getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIFashionPictureViewer::selectFashion(int fashionId, int backgroundId) {
    World& world = World::sharedInstance();
    // An id equal to the current one is skipped, so choosing the same picture again neither
    // reloads it nor slides it.
    bool const portraitChanges = fashionId != 0 && fashionId != fashionId_;
    if (portraitChanges) fashionId_ = fashionId;
    if (backgroundId != 0 && backgroundId != backgroundId_) {
        backgroundId_ = backgroundId;
        // Finish a running slide before loading, because stopping swaps the sprites. If B is
        // replacing A when C is chosen, B becomes the shown one and the emptied sprite of A takes
        // C; loading first would put C into the sprite about to become the shown one.
        if (bgTimeLeft_ > 0) picStop();
        if (FashionBgTpl const* bg = world.getFashionBgTplById(backgroundId))
            backgrounds_.incoming->loadImage(bg->get<"picture">(), 0);
    }
    if (portraitChanges) {
        if (picTimeLeft_ > 0) fashionStop();
        if (FashionTpl const* pic = world.getFashionTplById(fashionId))
            portraits_.incoming->loadImage(pic->get<"picture">(), 0);
    }
}

void GUIFashionPictureViewer::setData() {
    selectFashion(fashionId_, backgroundId_);
}

void GUIFashionPictureViewer::clearData() {
    // With the ids at zero, a picture chosen earlier counts as new and loads again.
    fashionId_ = backgroundId_ = 0;
    bgTimeLeft_ = picTimeLeft_ = 0;
    for (auto const& sprite :
         {backgrounds_.shown, backgrounds_.incoming, portraits_.incoming, portraits_.shown}) {
        // Hiding the shown sprites also makes the next picture appear in place, since play_ takes
        // a hidden one to mean there is nothing to slide away.
        sprite->loadImage("", 0);
        sprite->setIsVisible(false);
    }
}

// Backgrounds leave to the left (the new one waits on the right), portraits
// to the right (the new one waits on the left).
void GUIFashionPictureViewer::play_(Pair& pair, float& timeLeft, float direction) {
    pair.incoming->setIsVisible(true);
    // With nothing on display the slide is skipped: stop_ centres the new picture and makes it the
    // shown one at once.
    if (!pair.shown->getIsVisible()) {
        stop_(pair, timeLeft);
        return;
    }
    // The new picture starts one shown-picture width from the centre. With a width of 800 and
    // direction -1 it waits 800 to the right.
    centre_(*pair.incoming, float(getWidth()) / 2 - direction * float(pair.shown->getWidth()));
    timeLeft = kSlideTime;
}

// Ends a slide at any point, or stands in for one. The old picture is emptied and hidden before
// the swap, so the pair is left with a centred shown sprite and a blank incoming one ready for the
// next load.
void GUIFashionPictureViewer::stop_(Pair& pair, float& timeLeft) {
    centre_(*pair.incoming, float(getWidth()) / 2);
    pair.shown->loadImage("", 0);
    pair.shown->setIsVisible(false);
    std::swap(pair.shown, pair.incoming);
    timeLeft = 0;
}

void GUIFashionPictureViewer::advance_(Pair& pair, float& timeLeft, float direction, float dt) {
    if (timeLeft <= 0) return;
    timeLeft -= dt;
    // The last step goes through stop_, so a long frame cannot carry the pictures past their final
    // places.
    if (timeLeft <= 0) {
        stop_(pair, timeLeft);
        return;
    }
    float const middle = float(getWidth()) / 2;
    float const width = float(pair.shown->getWidth());
    // The offset grows from 0 to one full width. With width 800, direction -1 and 0.125 s of 0.25
    // s left it is -400, which puts the old picture 400 left of the centre and the new one 400
    // right of it.
    float const offset = direction * width * (kSlideTime - timeLeft) / kSlideTime;
    centre_(*pair.shown, middle + offset);
    centre_(*pair.incoming, middle - direction * width + offset);
}

void GUIFashionPictureViewer::picPlay() {
    play_(backgrounds_, bgTimeLeft_, kBackgroundDirection);
}

void GUIFashionPictureViewer::picStop() {
    stop_(backgrounds_, bgTimeLeft_);
}

void GUIFashionPictureViewer::fashionPlay() {
    play_(portraits_, picTimeLeft_, kPortraitDirection);
}

void GUIFashionPictureViewer::fashionStop() {
    stop_(portraits_, picTimeLeft_);
}

void GUIFashionPictureViewer::clientUpdate(float dt) {
    advance_(backgrounds_, bgTimeLeft_, kBackgroundDirection, dt);
    advance_(portraits_, picTimeLeft_, kPortraitDirection, dt);
    GUIFrame::clientUpdate(dt);
}

void GUIFashionPictureViewer::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // A picture that failed to load (or an emptied one) never slides in
    // over the one shown.
    bool const loaded = evt == EvtSpriteImageSet && getEventData<bool>(data, "success", false);
    // The comparison uses the current roles, which change with each swap, so a result from the
    // shown sprite starts nothing.
    if (loaded && sender == backgrounds_.incoming.get())
        picPlay();
    else if (loaded && sender == portraits_.incoming.get())
        fashionPlay();
    else if (evt == EvtFashionChosen)
        selectFashion(getEventData<int>(data, "fashionId", 0),
                      getEventData<int>(data, "fashionBgId", 0));
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUIFashionIcon ----

GUIFashionIcon::GUIFashionIcon(bool background, int id, std::string image, bool owned)
    : background_(background), id_(id), imageName_(std::move(image)), owned_(owned) {}

void GUIFashionIcon::init_construct() {
    GUIFrame::init_construct();
    setId(id_);
    setIsTransparent(false);
    frame_ = GUISprite::spriteWithName("static/data/gui/dressroom/miniFashionFrame.png");
    selectedFrame_ =
        GUISprite::spriteWithName("static/data/gui/dressroom/miniFashionFrameSelected.png");
    check_ = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
    image_ = GUILazySprite::lazySprite(imageName_, 0);
    // The icon takes its size from the frame picture, so this comes before the positions computed
    // from that size.
    setWidthAndHeight(frame_->getWidth(), frame_->getHeight());
    int const w = getWidth(), h = getHeight();
    for (auto const& sprite : {frame_, selectedFrame_})
        sprite->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    image_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    check_->setPosition(w, h, AnchorRight | AnchorTop);
    addWidget(frame_);
    addWidget(selectedFrame_);
    addWidget(image_, 1);
    addWidget(check_, 2);
    updateSpriteAndColors();
    // The icon is its own delegate, so its pushes arrive at its own onWidgetAction.
    setDelegate(this, 0);
}

void GUIFashionIcon::updateSpriteAndColors() {
    frame_->setIsVisible(!getIsSelected());
    selectedFrame_->setIsVisible(getIsSelected());
    check_->setIsVisible(owned_);
    bool const dark = getIsTouched() || getIsMouseOver();
    image_->setColor(dark ? engine::Color3B{192, 192, 192} : engine::Color3B{255, 255, 255});
}

void GUIFashionIcon::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    // The state setters can run before init_construct has made the sprites. frame_ is tested for
    // all of them, and init_construct does a refresh itself once they exist.
    if (frame_) updateSpriteAndColors();
}

void GUIFashionIcon::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    if (frame_) updateSpriteAndColors();
}

void GUIFashionIcon::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    if (frame_) updateSpriteAndColors();
}

void GUIFashionIcon::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (sender != this || evt != EvtWidgetPush) return;
    // Only the key for this kind of icon is sent. The viewer reads the absent one as 0, which
    // keeps the other half of the pair.
    Model::sharedInstance()->scheduleEvent(EvtFashionChosen,
                                           {{background_ ? "fashionBgId" : "fashionId", id_}});
}
