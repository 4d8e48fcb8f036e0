/*
 * Assembles the sea battle scene from movies that arrive separately and runs it each frame. The
 * front movie yields the numbered pieces, kept twice: in maps for lookup by index and touches, and
 * in two lists whose order is the drawing order. The ships and the wheel come through loaders
 * polled in clientUpdate, whose callbacks create them. The steering control needs both the wheel
 * and the front movie, so whichever comes second builds it. Flashes stay outside the lists and are
 * updated and drawn only while they play.
 */
#include "area/scene/AreaSeaFight.h"

#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/text/Format.h"
#include "area/scene/seafight/HoleObject.h"
#include "area/scene/seafight/SeaFightObjects.h"
#include "area/scene/seafight/ShipControl.h"
#include "templates/ShipTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr Evt kEvtWheelMade = static_cast<Evt>(270);
// Indices run from 1 to these counts and are also the numbers in the clip names, as in "target_1"
// to "target_3". kGuns sizes the targets, shields and shield buttons as well as the guns, so
// changing it changes them all.
constexpr int kHoles = 30, kGuns = 3, kBlows = 9;
constexpr int kMarkedHoles = 3;
// The steering control stands this far above the wheel object.
constexpr float kControlLift = 20;

// A ship template names its movies; they are read from the game's files
// only, through the resource manager, never from an address.
bool isShipMovieName(std::string const& name) {
    return name.find("://") == std::string::npos && Utils::isSafeRelativePath(name);
}

void visitIf(std::shared_ptr<engine::Node> const& node) {
    if (node) node->visit();
}

void updateIf(std::shared_ptr<engine::Node> const& node, float dt) {
    if (node) node->update(dt);
}

// A flash that has run out is neither advanced nor drawn, which hides it until activate_ rewinds
// it.
bool isLive(std::shared_ptr<TSWFPlayer> const& clip) {
    return clip && !clip->GetAnimation()->IsFinished();
}

} // namespace

AreaSeaFight::~AreaSeaFight() {
    reset();
}

// ---- building ----

void AreaSeaFight::resetMainSwf() {
    // The lists and the maps share ownership of the same pieces, so both must be emptied for a
    // piece to go. The control goes too, since it was given this movie's definition, while the
    // wheel has its own movie and stays. The definition flag is left as it was; only reset()
    // clears it.
    frontObjects_.clear();
    backObjects_.clear();
    for (ObjectMap* map :
         {&playerHoles_, &enemyHoles_, &playerGuns_, &enemyGuns_, &targets_, &playerShieldButtons_})
        map->clear();
    playerShields_.clear();
    playerBlows_.clear();
    enemyBlows_.clear();
    enemyShields_.clear();
    shipControl_.reset();
    definition_.reset();
    playerLogo_.reset();
    enemyLogo_.reset();
}

void AreaSeaFight::reset() {
    resetMainSwf();
    playerShipLoader_.reset();
    enemyShipLoader_.reset();
    wheelLoader_.reset();
    playerShip_.reset();
    enemyShip_.reset();
    wheel_.reset();
    definitionSet_ = false;
    wheelPosition_ = {0, 0};
}

// The definition is taken by value: getDefinition() returns a reference to definition_, which
// resetMainSwf empties, so a caller passing that on still hands over a live pointer.
void AreaSeaFight::setDefinition(std::shared_ptr<TSWFDefinition> definition) {
    resetMainSwf();
    definition_ = std::move(definition);
    setLogo_();
    // Covers the wheel having loaded before the front movie, and a wheel kept from an earlier one.
    // createWheel_ covers the opposite order.
    if (!shipControl_ && wheel_ && definition_) makeShipControl_();

    using Morvik::format;
    for (int i = 1; i <= kHoles; ++i) {
        auto hole = HoleObject::holeObject(this, definition_, i, true);
        hole->setTypeString("Repair");
        playerHoles_[i] = hole;
        frontObjects_.push_back(hole);
    }
    // The order of these loops is the drawing order within a layer. In the back list the enemy
    // holes lie lowest, then the lower gun halves, enemy guns, targets and the player's shields on
    // top; in the front list the shield buttons cover the upper gun halves, and those cover the
    // player's holes.
    for (int i = 1; i <= kHoles; ++i) {
        auto hole = HoleObject::holeObject(this, definition_, i, false);
        enemyHoles_[i] = hole;
        backObjects_.push_back(hole);
    }
    for (int i = 1; i <= kGuns; ++i) {
        auto gun = PlayerGunObject::playerGunObject(this, definition_, i);
        playerGuns_[i] = gun;
        // An absent half leaves an empty entry, which updating and drawing
        // pass over.
        frontObjects_.push_back(gun->getUpper());
        backObjects_.push_back(gun->getLower());
    }
    for (int i = 1; i <= kGuns; ++i) {
        auto gun = SimpleSeaFightObject::simpleSeaFightObject(
            this, definition_, format("Loc.bg_bottom.enemy_gun_%d", i), "idle");
        enemyGuns_[i] = gun;
        backObjects_.push_back(gun);
    }
    for (int i = 1; i <= kGuns; ++i) {
        auto target = ButtonSeaFightObject::buttonSeaFightObject(
            ButtonType::Target, this, definition_, i, format("Loc.bg_bottom.target_%d", i), false,
            {0, 0});
        target->setTypeString("Gun");
        target->setVisible(false);
        targets_[i] = target;
        backObjects_.push_back(target);
    }
    for (int i = 1; i <= kGuns; ++i) {
        auto button = ButtonSeaFightObject::buttonSeaFightObject(
            ButtonType::Shield, this, definition_, i, format("Loc.bg.player_shield_button_%d", i),
            true, {0, 0});
        button->setTypeString("Defence");
        button->setVisible(false);
        playerShieldButtons_[i] = button;
        frontObjects_.push_back(button);
    }
    for (int i = 1; i <= kGuns; ++i) {
        auto shield = ShieldObject::shieldObject(this, definition_,
                                                 format("Loc.bg_bottom.player_shield_%d", i));
        playerShields_[i] = shield;
        backObjects_.push_back(shield);
    }
    // Flashes go into their maps only, not into the back list, because that list is drawn whether
    // or not a clip has finished.
    for (int i = 1; i <= kBlows; ++i) {
        if (auto blow = createBlow_(i, true)) playerBlows_[i] = blow;
        if (auto blow = createBlow_(i, false)) enemyBlows_[i] = blow;
    }
    for (int i = 1; i <= kGuns; ++i)
        if (auto shield = createEnemyShield_(i)) enemyShields_[i] = shield;
    definitionSet_ = true;
}

void AreaSeaFight::setLogo_() {
    if (!playerLogo_) playerLogo_ = createLogo_(true);
    if (!enemyLogo_) enemyLogo_ = createLogo_(false);
}

std::shared_ptr<TSWFPlayer> AreaSeaFight::createLogo_(bool isPlayer) const {
    auto logo = TSWFPlayer::swfPlayer(
        definition_,
        Morvik::format("Loc.%s", isPlayer ? "bg.player_logo" : "bg_bottom.enemy_logo"));
    if (!logo) return nullptr;
    // Negating the scale mirrors the emblem left to right.
    logo->setScaleX(-logo->getScaleX());
    auto const& animation = logo->GetAnimation();
    engine::Point const origin = animation->GetAbsoluteOrigin();
    // SWF y grows downwards and node y upwards, so an origin of (120, 300) in the movie becomes
    // the position (120, -300).
    logo->setPosition({origin.x, -origin.y});
    World& world = World::sharedInstance();
    // Both emblems show the player's own faction.
    bool const sadar = world.user().getKind() == world.getEnum("kind", "sadar");
    // If the label or the sub-object is not found, the emblem is still returned and drawn, but is
    // not set playing here.
    if (animation->JumpToObjectLabel(sadar ? "sadar" : "valor") &&
        animation->SetSubObject("", true)) {
        animation->SetPlayState();
        logo->SetPlayState();
    }
    return logo;
}

std::shared_ptr<TSWFPlayer> AreaSeaFight::createBlow_(int index, bool isPlayer) const {
    return SeaFight::createPlayer(
        definition_,
        Morvik::format("Loc.bg_bottom.%s_blow_%d", isPlayer ? "player" : "enemy", index));
}

std::shared_ptr<TSWFPlayer> AreaSeaFight::createEnemyShield_(int index) const {
    return SeaFight::createPlayer(definition_,
                                  Morvik::format("Loc.bg_bottom.enemy_shield_%d", index));
}

// ---- ships and wheel ----

void AreaSeaFight::setShips(int playerShipTplId, int enemyShipTplId) {
    World& world = World::sharedInstance();
    if (ShipTpl const* tpl = world.getShipTplById(playerShipTplId)) {
        // The position is stored before the wheel's load starts, as createWheel_ reads it when the
        // load completes.
        wheelPosition_ = {float(tpl->get<"seafightWheelPositionX">()),
                          float(tpl->get<"seafightWheelPositionY">())};
        std::string const ship = tpl->get<"seafightPlayerShip">();
        std::string const wheel = tpl->get<"seafightWheel">();
        // Each name is checked by itself: a rejected ship name does not keep the wheel from
        // loading, nor the other way round.
        if (isShipMovieName(ship)) {
            playerShipLoader_.setOnLoadCompleteFunc([this] { onPlayerShipLoaded_(); });
            playerShipLoader_.startLoad(ship);
        }
        if (isShipMovieName(wheel)) {
            wheelLoader_.setOnLoadCompleteFunc([this] { createWheel_(); });
            wheelLoader_.startLoad(wheel);
        }
    }
    if (ShipTpl const* tpl = world.getShipTplById(enemyShipTplId)) {
        std::string const ship = tpl->get<"seafightEnemyShip">();
        if (isShipMovieName(ship)) {
            enemyShipLoader_.setOnLoadCompleteFunc([this] { onEnemyShipLoaded_(); });
            enemyShipLoader_.startLoad(ship);
        }
    }
}

// Gives null when the movie has no "object.obj" clip; updating and drawing then pass over the
// ship.
std::shared_ptr<TSWFPlayer> AreaSeaFight::makeShip_(TSWFLoader const& loader) const {
    auto ship = SeaFight::createPlayer(loader.getDefinition(), "object.obj");
    if (!ship) return nullptr;
    ship->GetAnimation()->SetPlayState();
    ship->SetPlayState();
    // Ships rock for the whole battle, unlike the flashes.
    ship->SetLoop(true);
    return ship;
}

void AreaSeaFight::onPlayerShipLoaded_() {
    playerShip_ = makeShip_(playerShipLoader_);
}

void AreaSeaFight::onEnemyShipLoaded_() {
    enemyShip_ = makeShip_(enemyShipLoader_);
}

void AreaSeaFight::createWheel_() {
    wheel_ = ButtonSeaFightObject::buttonSeaFightObject(ButtonType::Wheel, this,
                                                        wheelLoader_.getDefinition(), 0,
                                                        "object.selector", false, wheelPosition_);
    wheel_->setTypeString("Wheel");
    // The wheel starts hidden, and so does its control. Whoever runs the battle reaches them
    // through the getters.
    wheel_->setIsVisible(false);
    if (!shipControl_ && definition_) makeShipControl_();
    // Raised last, so that a listener finds the wheel in place, and the control too if the front
    // movie is already set.
    Model::sharedInstance()->scheduleEvent(kEvtWheelMade, {});
}

// Needs both wheel_ and definition_, which are used without a check here; both callers test them
// first.
void AreaSeaFight::makeShipControl_() {
    shipControl_ = ShipControl::shipControl(wheel_);
    shipControl_->setAnchorPoint({0.5f, 0});
    engine::Point const at = wheel_->getPosition();
    // The anchor at half the width and zero height centres the control on the wheel's x. A wheel
    // at (50, 100) puts it at (50, 120).
    shipControl_->setPosition({at.x, at.y + kControlLift});
    shipControl_->setIsVisible(false);
    shipControl_->setDefinition(definition_);
}

// ---- touches ----

bool AreaSeaFight::selectObject(engine::Point const& worldPoint) {
    // The pieces are no children of the scene but are placed in its node space, so the touch is
    // converted once for all of them.
    engine::Point const p = convertToNodeSpace(worldPoint);
    bool const controlShown = shipControl_ && shipControl_->getIsVisible();
    if (controlShown && shipControl_->selectObject(p)) {
        // The turn is the control's; the maps are still asked.
    } else if (wheel_ && wheel_->getEnabled() && wheel_->selectObject(p)) {
        if (shipControl_) shipControl_->myShow();
        wheel_->hideMarker();
    } else if (controlShown && !shipControl_->isIntersectWheel(p)) {
        shipControl_->setIsVisible(false);
        if (wheel_ && wheel_->getEnabled()) wheel_->showMarker();
    }
    // The first map with a taker ends the search, so a touch reaches at most one piece, with holes
    // before targets and targets before shield buttons. A touch that only the wheel or the control
    // took gives false.
    return selectObjectFromArray(p, playerHoles_) || selectObjectFromArray(p, targets_) ||
           selectObjectFromArray(p, playerShieldButtons_);
}

bool AreaSeaFight::selectObjectFromArray(engine::Point const& point, ObjectMap const& map) {
    for (auto const& [index, object] : map)
        if (object && object->getEnabled() && object->selectObject(point)) return true;
    return false;
}

// ---- getters ----

std::shared_ptr<CommonSeaFightObject> AreaSeaFight::getValueFromArray(ObjectMap const& map,
                                                                      int index) {
    auto it = map.find(index);
    return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<CommonSeaFightObject> AreaSeaFight::getPlayerHole(int index) const {
    return getValueFromArray(playerHoles_, index);
}
std::shared_ptr<CommonSeaFightObject> AreaSeaFight::getEnemyHole(int index) const {
    return getValueFromArray(enemyHoles_, index);
}
std::shared_ptr<CommonSeaFightObject> AreaSeaFight::getPlayerGun(int index) const {
    return getValueFromArray(playerGuns_, index);
}
std::shared_ptr<CommonSeaFightObject> AreaSeaFight::getEnemyGun(int index) const {
    return getValueFromArray(enemyGuns_, index);
}
std::shared_ptr<CommonSeaFightObject> AreaSeaFight::getTarget(int index) const {
    return getValueFromArray(targets_, index);
}
std::shared_ptr<CommonSeaFightObject> AreaSeaFight::getPlayerShieldButton(int index) const {
    return getValueFromArray(playerShieldButtons_, index);
}

std::shared_ptr<ShieldObject> AreaSeaFight::getPlayerShield(int index) const {
    auto it = playerShields_.find(index);
    return it == playerShields_.end() ? nullptr : it->second;
}

std::shared_ptr<TSWFPlayer> AreaSeaFight::getEnemyShield(int index) const {
    auto it = enemyShields_.find(index);
    return it == enemyShields_.end() ? nullptr : it->second;
}

// ---- flashes and markers ----

engine::Point AreaSeaFight::activate_(ClipMap const& map, int index) {
    auto it = map.find(index);
    if (it == map.end() || !it->second) return {0, 0};
    TSWFPlayer& clip = *it->second;
    // Rewinding comes first so that a flash that has run out counts as live again; one still
    // playing starts over.
    clip.GetAnimation()->GoToBegining();
    clip.GetAnimation()->SetPlayState();
    clip.SetPlayState();
    // The clip's position is in the scene's node space, so it is converted for callers working in
    // world space.
    return convertToWorldSpace(clip.getPosition());
}

engine::Point AreaSeaFight::activatePlayerBlow(int index) {
    return activate_(playerBlows_, index);
}
engine::Point AreaSeaFight::activateEnemyBlow(int index) {
    return activate_(enemyBlows_, index);
}
engine::Point AreaSeaFight::activateEnemyShield(int index) {
    return activate_(enemyShields_, index);
}

bool AreaSeaFight::comparePairs_(std::pair<int, HoleState> const& a,
                                 std::pair<int, HoleState> const& b) {
    // Compares the state alone. Holes of equal state must count as equal, or the stable sort could
    // not keep them in index order.
    return a.second < b.second;
}

void AreaSeaFight::updateHolesEnabled() {
    std::vector<std::pair<int, HoleState>> holes;
    for (auto const& [index, hole] : playerHoles_) {
        if (!hole) continue;
        // Every marker is hidden before any is shown, so a hole that has dropped out of the first
        // three loses its marker.
        holes.emplace_back(index, HoleState(hole->getState()));
        hole->hideMarker();
    }
    // Take holes 1 to 5 as damp, large, small, medium, small. They sort to 3, 5, 4, 2, 1, and the
    // markers go to 3, 5 and 4. With only two damaged holes the third place falls to an empty or
    // damp one and just two markers show.
    std::stable_sort(holes.begin(), holes.end(), comparePairs_);
    // The first three places count whether their hole is marked or not.
    int const places = std::min<int>(kMarkedHoles, int(holes.size()));
    for (int i = 0; i < places; ++i) {
        std::string const& state = holes[std::size_t(i)].second.getName();
        if (state == HoleState::Empty || state == HoleState::Damp) continue;
        if (auto hole = getPlayerHole(holes[std::size_t(i)].first)) hole->showMarker();
    }
}

// ---- frame ----

void AreaSeaFight::clientUpdate(float dt) {
    // The loaders come first: a ship or wheel whose load completes in this call is created here
    // and gets its first update in the same frame.
    playerShipLoader_.update();
    enemyShipLoader_.update();
    wheelLoader_.update();
    for (auto const* node : {&playerLogo_, &enemyLogo_, &playerShip_, &enemyShip_})
        if (*node) (*node)->update(dt);
    // The front layer's clips take a whole step each frame (a drawing
    // advances them by at most 0.1 s).
    for (auto const& node : frontObjects_) updateIf(node, 1.0f);
    for (auto const& node : backObjects_) updateIf(node, dt);
    for (ClipMap const* map : {&playerBlows_, &enemyBlows_, &enemyShields_})
        for (auto const& [index, clip] : *map)
            if (isLive(clip)) clip->update(dt);
    updateIf(wheel_, dt);
    updateIf(shipControl_, dt);
    GUIFrame::clientUpdate(dt);
}

void AreaSeaFight::draw() {
    // The order of the calls is the depth. The enemy ship lies farthest back, the flashes cover
    // the whole back layer but pass behind the player's ship, and the front pieces are drawn over
    // the wheel and its control.
    visitIf(enemyShip_);
    visitIf(enemyLogo_);
    for (auto const& node : backObjects_) visitIf(node);
    for (ClipMap const* map : {&playerBlows_, &enemyBlows_, &enemyShields_})
        for (auto const& [index, clip] : *map)
            if (isLive(clip)) clip->visit();
    visitIf(playerShip_);
    visitIf(playerLogo_);
    visitIf(wheel_);
    visitIf(shipControl_);
    for (auto const& node : frontObjects_) visitIf(node);
    GUIFrame::draw();
}
