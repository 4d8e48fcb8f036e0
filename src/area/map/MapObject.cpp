/*
 * Runs the shared state of a map object: its setup from a link and a string, its visibility, its
 * hint, its video and its follow marker. initWithAreaLink reads the link and then hands the string
 * to initWithAreaString. The three hilight setters each store a name and meet in applyHilight,
 * which picks one and attaches or detaches the marker. Visibility comes from a counter that
 * updateVisible applies to object and marker together. Removal only raises a flag, which
 * clientUpdate may do later, once a video has ended.
 */
#include "area/map/MapObject.h"

#include "animation/video/VideoSprite.h"
#include "app/text/Utils.h"
#include "area/map/AreaMap.h"
#include "area/map/MapStrings.h"
#include "area/scene/GUISubAreaWindow.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/AreaRecords.h"
#include "templates/TemplateRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// A hexadecimal pair; 0 when either digit is not one.
float hexChannel(char high, char low) {
    // The -1 lets the caller tell a wrong character from the digit 0.
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int const h = digit(high), l = digit(low);
    if (h < 0 || l < 0) return 0;
    return float(h * 16 + l) / 255.0f;
}

} // namespace

// The marker exists from here on, so the other methods use it without a null test. It joins a
// frame only when applyHilight finds a name to show.
MapObject::MapObject(MapObjectsType type, AreaMap* area) : type_(type), area_(area) {
    marker_ = ActionPointer::actionPointer(ActionPointer::Down, 0.7f);
    marker_->setIsPined(true);
}

MapObject::~MapObject() {
    if (altShown_) {
        if (auto root = GUIRoot::current()) root->hideAltForWidget(altId_);
    }
    // The marker is a widget of the map or sub-area frame, not a child of this node, so it would
    // stay on screen if it were not taken out here.
    if (GUIFrame* holder = marker_->getParentFrame()) holder->removeWidget(marker_);
}

void MapObject::setIsVisible(bool visible) {
    engine::Node::setIsVisible(visible);
    // Any call ends the hover, even one that shows the object. As applyHilight goes through
    // updateVisible, a change of hilight ends it too.
    setIsMouseOver(false);
}

void MapObject::clientUpdate(float dt) {
    // Completes a removal that removeFromMap put off: the first update after the video stops
    // raises the flag.
    if (video_ && removeAfterVideo_ && !video_->isVideoPlaying()) {
        removed_ = true;
        removeAfterVideo_ = false;
    }
    engine::Node::clientUpdate(dt);
}

bool MapObject::isOnCurrentArea() {
    World& world = World::sharedInstance();
    AreaLink const* link = world.getAreaLinkById(areaLinkId_);
    return !link || link->getFromId() == world.user().getAreaId();
}

void MapObject::CreatePlayers() {
    suspended_ = false;
}

void MapObject::showAlt() {
    altShown_ = true;
    // The hint stands by the object's marker, the widget that marks it.
    auto root = GUIRoot::current();
    // Without a GUI root the id is 0, yet the hint still counts as shown until hideAlt is called.
    altId_ = root ? root->showAltForWidget(marker_.get(), altData_) : 0;
}

void MapObject::hideAlt() {
    altShown_ = false;
    if (auto root = GUIRoot::current()) root->hideAltForWidget(altId_);
    altId_ = 0;
}

// Keys missing from the text leave their fields unchanged, except the module, which is emptied
// first.
void MapObject::initWithAreaString(std::string const& text) {
    using namespace MapStrings;
    module_.clear();
    if (std::string v = value(text, "sub:"); !v.empty()) subAreaId_ = toInt(v);
    // A speed that cannot be parsed keeps the current one.
    if (std::string v = value(text, "animSpeed:"); !v.empty())
        animSpeed_ = toFloat(v).value_or(float(animSpeed_));
    if (std::string v = trimmedValue(text, "iconX:"); !v.empty()) iconOffset_.x = float(toInt(v));
    // The string counts y downwards and the node upwards: "iconY:30" is stored as -30.
    if (std::string v = trimmedValue(text, "iconY:"); !v.empty()) iconOffset_.y = -float(toInt(v));
    // Only a "#" with six more characters is accepted. "#ff8000" gives red 1, green about 0.5 and
    // blue 0; the alpha is fixed at 0.7.
    if (std::string v = trimmedValue(text, "ghost:"); v.size() == 7 && v[0] == '#')
        tint_ = {hexChannel(v[1], v[2]), hexChannel(v[3], v[4]), hexChannel(v[5], v[6]), 0.7f};
    module_ = trimmedValue(text, "module:");
}

void MapObject::checkMouseOver(engine::Point const& point) {
    setIsMouseOver(isIntersect(point));
}

void MapObject::setDefaultHilight(std::string const& name) {
    defaultHilight_ = name;
    applyHilight();
}

void MapObject::setDialogueHilight(std::string const& name) {
    dialogueHilight_ = name;
    applyHilight();
}

// The offset is stored before updateMarkerPosition runs, so an override can read the new value
// there. An empty name ends the follow and removes the task hilight.
void MapObject::setTaskHilight(std::string const& name, float x, float y) {
    taskHilight_ = name;
    taskOffset_ = {x, -y};
    updateMarkerPosition();
    setFollow(!name.empty());
    applyHilight();
}

void MapObject::resume() {
    suspended_ = false;
    setIsMouseOver(false);
    if (altShown_) hideAlt();
}

void MapObject::suspend() {
    // The video is dropped only on the change to suspended, whereas the hover and the hint are
    // cleared on every call.
    if (!suspended_) {
        suspended_ = true;
        if (video_) {
            if (view_) view_->removeChild(video_, true);
            video_.reset();
        }
    }
    setIsMouseOver(false);
    if (altShown_) hideAlt();
}

// A playing video is allowed to finish: the object stays until clientUpdate sees it stop.
void MapObject::removeFromMap() {
    if (video_ && video_->isVideoPlaying())
        removeAfterVideo_ = true;
    else
        removed_ = true;
}

bool MapObject::initWithAreaLink(int linkId, std::string const& text) {
    areaLinkId_ = linkId;
    World& world = World::sharedInstance();
    // An unknown link is no failure: the id is kept and the text is still applied, only without
    // order, ring and hint.
    if (AreaLink const* link = world.getAreaLinkById(linkId)) {
        order_ = link->getOrder();
        Npc const* npc = world.getNpcById(link->getNpcId());
        if (npc && npc->get<"showRing">()) setRing(kNpcRing);
        setTextAlt(link->getTitle());
    }
    // Comes last, so an override of this virtual method already finds the link's order and title
    // in place.
    initWithAreaString(text);
    return true;
}

void MapObject::setTextAlt(std::string const& text) {
    altData_ = {{"type", std::string("text")}, {"text", text}};
    altEnabled_ = true;
}

void MapObject::applyHilight() {
    // Clearing the task name brings back the default one, and without that the dialogue one,
    // because all three are kept.
    std::string const& name = !taskHilight_.empty()      ? taskHilight_
                              : !defaultHilight_.empty() ? defaultHilight_
                                                         : dialogueHilight_;
    GUIFrame* parent = getMyParentArea();
    if (!name.empty()) {
        // The name "quest" would load static/data/gui/follow/questActionIcon.png.
        marker_->setIcon(kMarkerIconDir + name + "ActionIcon.png");
        marker_->playAnim();
        updateVisible();
        if (parent) {
            // Again at depth 0: the frame's last child, over the others.
            if (GUIFrame* holder = marker_->getParentFrame()) holder->removeWidget(marker_, false);
            parent->addWidget(marker_, 0);
        }
    } else {
        marker_->stopAnim();
        updateVisible();
        // Asks the marker for its frame instead of using parent, which may differ if a sub-area
        // window opened or closed since the marker was added.
        if (GUIFrame* holder = marker_->getParentFrame()) holder->removeWidget(marker_);
    }
}

void MapObject::updateVisible() {
    bool const visible = invisibility_ == 0;
    setIsVisible(visible);
    marker_->setIsVisible(visible);
}

void MapObject::incInvisibilityLevel() {
    ++invisibility_;
    updateVisible();
}

// Calls to hide add up: after two of them, two calls here are needed before the object shows. The
// count stops at 0, so a surplus call cannot cancel a later hide.
void MapObject::decInvisibilityLevel() {
    if (invisibility_ > 0) --invisibility_;
    updateVisible();
}

// An object of a sub-area falls back to the map while no sub-area window is open. The result can
// be null once setArea has cleared the map, so applyHilight tests it.
GUIFrame* MapObject::getMyParentArea() const {
    if (subAreaId_ != 0) {
        if (auto window = Morvik::Area::subAreaWindow()) return window->getSubArea().get();
    }
    return area_;
}

void MapObject::setRing(std::string const& name) {
    // An existing ring only changes its picture, so a second call does not add another child.
    if (ring_) {
        ring_->setSprite(name, false);
        return;
    }
    ring_ = GUISprite::spriteWithName(name);
    ring_->setSpriteScale(1.0f);
    addChild(ring_, 0);
}

void MapObject::createVideoEffect(int itemTplId) {
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(itemTplId);
    if (!tpl) return;
    std::string name = tpl->get<"spellView1Desktop">();
    // The second view is used only when the first is empty.
    if (name.empty()) name = tpl->get<"spellView2Desktop">();
    // The sprite is made once and reused for later effects until suspend drops it. It is attached
    // only if the view exists at that moment.
    if (!video_) {
        video_ = VideoSprite::videoSprite();
        if (view_) view_->addChild(video_, 2);
        video_->setAnchorPoint({0, 1});
        video_->setOriginPosition({0, -20});
    }
    video_->loadVideoExt(name, false);
}
