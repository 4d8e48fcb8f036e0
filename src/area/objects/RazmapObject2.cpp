/*
 * Shows numbered parts of the location movie as objects that can be touched and followed, and
 * builds the buttons that stand for area links. A part first reads its number from the area text
 * and then waits for applyData to bring the prepared movie; until then its update, fog and touch
 * methods find no player and do nothing. A button needs no movie: it is complete once its link has
 * been found.
 */
#include "area/objects/RazmapObject2.h"

#include "animation/swf/TSWFAnimations.h"
#include "area/map/MapStrings.h"
#include "area/scene/GUIMainArea.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/AlphaTestNode.h"
#include "messages/records/AreaRecords.h"
#include "world/World.h"

#include <cmath>

namespace {

// A missing GUI, a missing main area or one of another type all end as a null pointer here, and
// the camera stays put.
void followCamera(engine::Point const& point) {
    auto gui = World::sharedInstance().gui();
    if (auto* area = dynamic_cast<GUIMainArea*>(gui ? gui->getMainArea().get() : nullptr))
        area->followCameraToPosition(point);
}

// Whole units for a mask, clamped to what a texture takes.
int whole(float v) {
    // The cap comes before the cast: 5000 gives 4096 and 12.7 gives 12. Negative sizes and NaN
    // fail the comparison and give 0.
    return v > 0 ? int(std::fmin(v, 4096.0f)) : 0;
}

} // namespace

// ---- RazmapObject2 ----

std::shared_ptr<RazmapObject2> RazmapObject2::razmapObject2(AreaMap* map) {
    return std::make_shared<RazmapObject2>(map);
}

RazmapObject2::RazmapObject2(AreaMap* map) : MapObject(MapObjectsType::Razmap, map) {}

RazmapObject2::~RazmapObject2() = default;

void RazmapObject2::initWithAreaString(std::string const& text) {
    using namespace MapStrings;
    MapObject::initWithAreaString(text);
    setDefaultHilight(trimmedValue(text, "status:"));
    // Without a "src:" value the number is left alone; applyData refuses one below 1.
    if (std::string v = trimmedValue(text, "src:"); !v.empty()) number_ = toInt(v);
}

// May be called again: once a player exists, a later call takes over the new definition and
// answers true without building anything.
bool RazmapObject2::applyData(std::shared_ptr<TSWFDefinition> definition) {
    if (!view_) {
        view_ = engine::Node::create();
        view_->setAnchorPoint({0.5f, 0});
        view_->setPosition({0, 0});
        addChild(view_, 1);
    }
    // The view is made even when this returns, so the object has its child before the movie is
    // ready.
    if (!definition || !definition->IsPrepared() || number_ < 1) return false;
    definition_ = std::move(definition);
    if (player_) return true;
    // Number 3 looks for the part "object3" in the movie.
    std::string const part = "object" + std::to_string(number_);
    player_ = TSWFButtonPlayer::swfButtonPlayer(definition_, kClip, kObject, "");
    if (!player_ || !player_->SetSubObject(part)) {
        // No such part: nothing to show or touch.
        player_.reset();
        refreshFogState();
        return false;
    }
    player_->SetBlendParams(770, 771);
    engine::Point const origin = player_->GetAnimation()->GetAbsoluteOrigin();
    engine::Size const size = player_->GetAnimation()->GetSize();
    holder_ = AlphaTestNode::alphaTestNode({whole(size.width), whole(size.height)});
    player_->setContentSize(size);
    player_->setPosition({0, 0});
    view_->addChild(holder_, 0);
    player_->setIsVisible(false);
    bool result = false;
    if (player_->Play("", true, false)) {
        // The movie's y axis runs the other way, so an origin of (120, 80) puts the object at
        // (120, -80). The marker and the camera below use this position and so come after it.
        setPosition({origin.x, -origin.y});
        player_->SetButtonState(1);
        player_->setIsVisible(true);
        CreatePlayers();
        result = true;
    }
    holder_->addChild(player_, 0.5f);
    holder_->setPosition({0, 0});
    player_->SetButtonState(0);
    player_->setIsVisible(true);
    engine::Point const at = getPosition();
    marker_->setPosition(int(at.x + iconOffset_.x), int(at.y + iconOffset_.y), 33);
    // Follow may have been switched on before the movie came. setFollow leaves the camera alone
    // without a player, so the move is made up for here.
    if (follow_) followCamera(getPosition());
    refreshFogState();
    return result;
}

void RazmapObject2::clientUpdate(float dt) {
    // Set on each update, so a changed animSpeed_ takes effect at the next one.
    if (player_) player_->setTimeScale(float(animSpeed_));
    MapObject::clientUpdate(dt);
}

void RazmapObject2::setFollow(bool follow) {
    MapObject::setFollow(follow);
    if (follow && player_) followCamera(getPosition());
}

void RazmapObject2::refreshFogState() {
    if (!player_) return;
    if (isOnCurrentArea())
        player_->SetColorForMultiplication(1, 1, 1, 1);
    else
        player_->SetColorForMultiplication(0.4f, 0.4f, 0.4f, 1);
}

bool RazmapObject2::isIntersect(engine::Point const& point) {
    // The holder made in applyData decides the touch; before that, nothing can be hit.
    return holder_ && holder_->testPoint(point);
}

// ---- GUIAreaButton ----

std::shared_ptr<GUIAreaButton> GUIAreaButton::areaButton(AreaMap* map) {
    return std::make_shared<GUIAreaButton>(map);
}

GUIAreaButton::GUIAreaButton(AreaMap* map)
    : MapObject(MapObjectsType::Button, map), button_(GUIFrameButton::buttonEmpty()) {}

GUIAreaButton::~GUIAreaButton() = default;

std::string GUIAreaButton::colourName(std::string const& buttonType) {
    if (buttonType.empty() || buttonType == "GreenHuge" || buttonType == "GreenMini")
        return "Green";
    if (buttonType == "RedHuge" || buttonType == "RedMini") return "Red";
    // Names not listed above pass through unchanged, so a plain "Red" stays "Red".
    return buttonType;
}

bool GUIAreaButton::initWithAreaLink(int linkId, std::string const& text) {
    using namespace MapStrings;
    AreaLink const* link = World::sharedInstance().getAreaLinkById(linkId);
    // With this answer plainRow gives the map no object, and nothing has been set up yet.
    if (!link) return false;
    MapObject::initWithAreaLink(linkId, text);
    CreatePlayers();
    // The text counts y downwards: "x:40,y:25" becomes (40, -25).
    setPosition({float(toInt(value(text, "x:"))), -float(toInt(value(text, "y:")))});
    title_ = toInt(trimmedValue(text, "title:")) == 1 ? link->getAreaObjBtnTitle()
                                                      : link->getTitle();
    colour_ = colourName(trimmedValue(text, "buttonType:"));
    button_->initWithLabelAndColor(title_, colour_);
    button_->setPosition(0, 0, 20);
    addChild(button_, 0);
    return true;
}

void GUIAreaButton::setIsSelected(bool selected) {
    selected_ = selected;
    button_->setIsTouched(selected);
}

void GUIAreaButton::setIsMouseOver(bool over) {
    mouseOver_ = over;
    // Hover and selection are kept as separate flags but share one touched look, which follows the
    // later call.
    button_->setIsTouched(over);
}

bool GUIAreaButton::isIntersect(engine::Point const& point) {
    engine::Point const a = convertToWorldSpace({0, 0});
    // The button extends down from its origin, hence the negative height. A scaled parent may swap
    // the corners, so the smaller and larger values are picked below. The edges do not count: at
    // 100 by 40 from (0, 0), (50, -20) hits and (100, -20) misses.
    engine::Point const b =
        convertToWorldSpace({float(button_->getWidth()), -float(button_->getHeight())});
    return point.x > std::fmin(a.x, b.x) && point.x < std::fmax(a.x, b.x) &&
           point.y > std::fmin(a.y, b.y) && point.y < std::fmax(a.y, b.y);
}
