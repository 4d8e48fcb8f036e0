/*
 * Turns the records of the player and the player's clan about a farm point into a movie label and
 * a marker icon, and turns a touch into a hint, a window or a network command. The base
 * constructor subscribes to the shared events; the handlers read the records afresh from World, so
 * an event says only that something changed. FarmPointObject splits the work: updateStatus picks
 * the icon and updateView the label, and each may start a timer that runs it again when the server
 * clock reaches the next change. ClanWarObject does both in updateStatus and stores there the
 * action that selectObject later carries out.
 */
#include "area/objects/FarmObjects.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/TextViews.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "area/map/MapStrings.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/FarmingCommands.h"
#include "network/commands/GameCommands.h"
#include "user/ActiveEvents.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Evt kPointsReloaded = Evt(140);
constexpr Evt kPointChanged = Evt(141);
constexpr Evt kRepRank = Evt(150);

// The label a movie without one plays instead; empty: none.
std::string fallbackLabel(std::string const& label) {
    if (label == "grow1") return "grow";
    if (label == "grow") return "net";
    if (label == "net" || label == "dead") return "empty";
    return {};
}
// The longest chain, "grow1", "grow", "net", "empty", takes exactly four tests in prepareLabel. A
// longer chain needs a higher bound, or its last label would be returned untested.
constexpr int kFallbackSteps = 4;

// The state names compared below ("grow", "ready", "dead") come from the "farmPointState" table of
// World, so a name changed there silently changes which branch runs.
std::string pointState(int code) {
    return World::sharedInstance().getEnum("farmPointState", code);
}

// Whole seconds of a server time or a duration, saturating at int's ends.
int wholeSeconds(double value) {
    // Only NaN differs from itself. It has to be caught first, because it fails both range tests
    // below and would reach the cast, which is undefined for it.
    if (!(value == value)) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

std::shared_ptr<MainGUI> gui() {
    return World::sharedInstance().gui();
}

} // namespace

// ---- FarmObject ----

FarmObject::FarmObject(AreaMap* map) : SwfObject2(map) {
    type_ = MapObjectsType::Farm;
    for (Evt evt : {kRepRank, kPointsReloaded, kPointChanged})
        Model::sharedInstance()->addEventListener(evt, this);
}

// Evt 141 concerns one point, so its id is matched against the node id; 140 and 150 concern every
// farm object. The base class gets each event too, after the hook has run.
void FarmObject::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kPointsReloaded || evt == kRepRank)
        onFarmPointsAvailableChange();
    else if (evt == kPointChanged && getEventData<int>(data, "id", 0) == getId())
        onFarmPointUpdated();
    SwfObject2::onEvent(evt, sender, data);
}

void FarmObject::initWithAreaString(std::string const& text) {
    SwfObject2::initWithAreaString(text);
}

bool FarmObject::isIntersect(engine::Point const& point) {
    bool const hit = SwfObject2::isIntersect(point);
    // A miss is stored as well, so the hover flag drops at the first failed test. Calling this is
    // therefore more than a query.
    setIsMouseOver(hit);
    return hit;
}

void FarmObject::hideMarker_() {
    marker_->stopAnim();
    marker_->setIsVisible(false);
    // The marker may be on no frame, so hiding it twice in a row is fine.
    if (GUIFrame* holder = marker_->getParentFrame()) holder->removeWidget(marker_);
}

// ---- FarmSingleObject ----

FarmSingleObject::FarmSingleObject(AreaMap* map, FarmPoint const* point)
    : FarmObject(map), point_(point) {
    int const id = point ? point->get<"id">() : 0;
    // onEvent compares this id with the one in Evt 141, so it has to be the point's own id. An
    // object without a point gets 0, the same value pointId_ gives.
    setId(id);
    setAltData({{"type", std::string(kHintType)}, {"farmPointIds", std::list<int>{id}}});
    setIsAltEnabled(true);
}

int FarmSingleObject::pointId_() const {
    return point_ ? point_->get<"id">() : 0;
}

void FarmSingleObject::selectObject(engine::Point const& point) {
    if (auto main = gui()) main->showProfAlt(pointId_(), point);
}

void FarmSingleObject::setFarmFollow(FarmPoint const* point) {
    // The comparison is by address, not by id, and the null test keeps an object without a point
    // from matching a null argument. Follow is only switched on here, not off.
    if (point && point == point_) setFollow(true);
}

// Places the marker in one of two ways. A point with a known seed gets it half the selector's
// width to the right and XY(32) up; otherwise it goes by the selector's origin. It reads
// selector_, so it has to run after recreateSelector.
void FarmSingleObject::reposMarker() {
    engine::Node const* parent = getParent();
    // Without a parent there is no world space to convert to, so the own position is used and the
    // parent's scale counts as 1.
    engine::Point const p = parent ? convertToWorldSpace({0, 0}) : getPosition();
    float const parentX = parent ? parent->getScaleX() : 1, parentY = parent ? parent->getScaleY() : 1;
    auto user = World::sharedInstance().user().getUserFarmPointById(pointId_());
    bool const seeded = user && World::sharedInstance().getFarmSeedById(user->getSeedId());
    float x = p.x, y = p.y;
    if (!seeded || !parent) {
        float lift = 0;
        // The origin is scaled by the object and its parent. With an origin y of -40, scale_ 1 and
        // parentY 0.5, lift is -20 and y becomes p.y - 3 + 20 = p.y + 17. A selector of no height
        // gives no lift.
        if (selector_ && selector_->GetAnimation()->GetSize().height != 0)
            lift = selector_->GetAnimation()->GetOrigin().y * scale_ * parentY;
        y = p.y - 3 - lift;
    } else if (selector_) {
        x = p.x + selector_->GetAnimation()->GetSize().width * 0.5f * scale_ * parentX;
        y = p.y - float(int(XY(32)));
    }
    marker_->setPosition(int(x), int(y), 33);
}

// ---- FarmPointObject ----

std::shared_ptr<FarmPointObject> FarmPointObject::farmPointObject(AreaMap* map,
                                                                  FarmPoint const* point) {
    auto object = std::make_shared<FarmPointObject>(map, point);
    // The children are added after make_shared has returned: during the constructor no shared_ptr
    // owns the object yet, and weak_from_this() would be empty.
    object->addChild(object->view_, 1);
    object->addChild(object->fightIcon_, 2);
    return object;
}

FarmPointObject::FarmPointObject(AreaMap* map, FarmPoint const* point)
    : FarmSingleObject(map, point) {}

FarmPointObject::~FarmPointObject() = default;

void FarmPointObject::initWithAreaString(std::string const& text) {
    SwfObject2::initWithAreaString(text);
    // Only the icon is settled here. The label waits for CreatePlayers, as updateView plays
    // nothing while body_ is missing.
    updateStatus();
}

void FarmPointObject::CreatePlayers() {
    SwfObject2::CreatePlayers();
    updateView();
}

void FarmPointObject::clientUpdate(float dt) {
    wateringTimer_.update();
    growthTimer_.update();
    SwfObject2::clientUpdate(dt);
}

void FarmPointObject::onFarmPointsAvailableChange() {
    // The icon goes first: updateView then moves the marker to fit the new selector, or hides it
    // when the label cannot be played.
    updateStatus();
    updateView();
}

void FarmPointObject::onFarmPointUpdated() {
    updateStatus();
    updateView();
}

// Chooses the seed's own movie for the current state. The lookup is by the exact state name,
// without the fallback chain, and a state that the client data does not list leaves the loaded
// movie alone.
void FarmPointObject::init() {
    World& world = World::sharedInstance();
    auto user = world.user().getUserFarmPointById(pointId_());
    if (!user) return;
    stateName_ = pointState(user->getState());
    FarmSeed const* seed = world.getFarmSeedById(user->getSeedId());
    if (!seed) return;
    if (seed->get<"clientData">().empty()) {
        updateStatus();
        return;
    }
    parseClientData(seed->get<"clientData">());
    if (auto it = stateObjects_.find(stateName_); it != stateObjects_.end()) {
        areaObjectId_ = it->second;
        reloadResources();
        updateStatus();
    }
}

void FarmPointObject::parseClientData(std::string const& text) {
    // Client data of another type leaves stateObjects_ as it was; while that map is empty,
    // prepareLabel goes by the labels inside the movie.
    if (MapStrings::value(text, "type:") != "swf") return;
    // The pieces are views into this string, so it has to be a named local that outlives the loop.
    // For "12/net/grow#13/ready" the map ends as net 12, grow 12, ready 13.
    std::string groups = MapStrings::trimmedValue(text, "src:");
    for (std::string_view const group : Utils::pieces(groups, '#')) parseSwfStr(group);
}

void FarmPointObject::parseSwfStr(std::string_view group) {
    // The id, then the states it shows; read in place, as a server's text
    // may hold millions of them.
    bool first = true;
    int id = 0;
    for (std::string_view const item : Utils::pieces(group, '/')) {
        if (first) {
            id = MapStrings::toInt(item);
            // A group without a positive id is dropped whole, before any of its states is stored.
            if (id <= 0) return;
            first = false;
            continue;
        }
        // A state named twice keeps the later id: "12/grow#15/grow" leaves grow at 15.
        stateObjects_[std::string(item)] = id;
    }
}

// Picks the icon for what the player can do next and refreshes an open hint. A point without a
// user record counts as state 0 with no net.
void FarmPointObject::updateStatus() {
    World& world = World::sharedInstance();
    UserVO const& player = world.user();
    auto user = player.getUserFarmPointById(pointId_());
    int const code = user ? user->getState() : 0;
    std::string const net = user ? user->getNetItemId() : std::string();
    Farm const* farm = point_ ? world.getFarmById(point_->get<"farmId">()) : nullptr;
    // Availability matters only for an untouched point. Once a net is set or a state has begun,
    // the point is shown even if the player could no longer start on it.
    if (code == 0 && net.empty() &&
        (!player.checkFarmPointAvailable(point_) || !player.checkNewFarmPointsAvailable()))
        return;
    std::string icon;
    // In state 0 a farm that needs a net asks for it first: with needNet set and no net id the net
    // icon is chosen, and once an id is there, the seed icon.
    if (code == 0) {
        if (farm)
            icon = farm->get<"needNet">() && net.empty() ? farm->get<"netStatusIcon">()
                                                          : farm->get<"seedStatusIcon">();
    } else {
        // Hidden up front, because a state with no icon, such as a watered "grow", skips
        // setDefaultHilight below and would otherwise keep the marker of the state before.
        hideMarker_();
        stateName_ = pointState(code);
        if (farm && stateName_ == "grow") {
            // user can be used without a test here: a code other than 0 can only have come from a
            // record.
            if (farm->get<"watering">() && !user->getWatered()) {
                if (double(user->getWateringTime()) <= Morvik::ServerTime::now()) {
                    icon = farm->get<"waterStatusIcon">();
                    needsWater_ = 1;
                } else {
                    wateringTimer_.init(user->getWateringTime());
                    // When the watering time comes, the same method runs again and takes the
                    // branch above, so the icon appears without an event from the server.
                    wateringTimer_.setOnCompleteTimerFunction([this] { updateStatus(); });
                }
            }
        } else if (farm && stateName_ == "ready") {
            icon = farm->get<"readyStatusIcon">();
        } else if (farm && stateName_ == "dead") {
            icon = farm->get<"deadStatusIcon">();
        }
    }
    if (!icon.empty()) setDefaultHilight(icon);
    if (auto main = gui()) {
        MainGUI::ProfAlt const hint = main->getProfAlt();
        // An open hint for this point is shown again at its old place so that it follows the new
        // state. The test for 0 keeps an object without a point from claiming a hint that belongs
        // to none.
        if (hint.open && hint.farmPointId == pointId_() && pointId_() != 0)
            main->showProfAlt(pointId_(), hint.point);
    }
}

// Picks the label for the state and plays it. Growth has two pictures: "grow" for the first 15 %
// and "grow1" after that; a seed with no duration stays with "grow".
void FarmPointObject::updateView() {
    World& world = World::sharedInstance();
    auto user = world.user().getUserFarmPointById(pointId_());
    std::string label;
    if (!user) {
        label = "empty";
        stateName_.clear();
    } else {
        int const code = user->getState();
        stateName_ = pointState(code);
        if (code == 0) {
            label = user->getNetItemId().empty() ? std::string("empty") : prepareLabel("net");
        } else if (stateName_ == "grow") {
            FarmSeed const* seed = world.getFarmSeedById(user->getSeedId());
            int const duration = seed ? wholeSeconds(seed->get<"duration">()) : 0;
            if (duration == 0) {
                label = prepareLabel("grow");
            } else {
                // The moment 15 % of the growth has passed.
                int const t15 = wholeSeconds(double(duration) * 0.15 +
                                             (double(user->getProcessTime()) - double(duration)));
                // The process time is taken as the end of growth. With an end of 1000 and a
                // duration of 200, growth began at 800 and t15 is 800 + 30 = 830: "grow" plays
                // before 830, "grow1" from then on. The sum is made in double, so that large
                // values are clamped by wholeSeconds instead of overflowing int.
                if (Morvik::ServerTime::now() < double(t15)) {
                    growthTimer_.init(t15);
                    growthTimer_.setOnCompleteTimerFunction([this] { updateView(); });
                    label = prepareLabel("grow");
                } else {
                    label = prepareLabel("grow1");
                }
            }
        } else {
            label = prepareLabel(stateName_);
        }
    }
    // body_ is tested after prepareLabel, which may just have dropped it to load another movie.
    // CreatePlayers calls this method again once the players are made.
    if (label.empty() || !body_) return;
    if (body_->Play(label, true, true)) {
        played_ = label;
        // The selector is made anew for the label before the marker is placed, since reposMarker
        // measures it.
        recreateSelector(label);
        reposMarker();
    } else {
        body_->Stop();
        hideMarker_();
    }
}

// Works in two ways. With state movies only the map is searched, not the labels in the movie;
// without them only the movie's labels count. A movie with just "empty" and "net" turns "grow1"
// into "grow", then into "net", which it has.
std::string FarmPointObject::prepareLabel(std::string label) {
    if (!body_) return label;
    std::vector<std::string> labels;
    for (int step = 0; step < kFallbackSteps; ++step) {
        if (!stateObjects_.empty()) {
            if (auto it = stateObjects_.find(label); it != stateObjects_.end()) {
                // States that share an id share a movie, so going from one to the other reloads
                // nothing.
                if (it->second != areaObjectId_) {
                    // The state has a movie of its own.
                    suspend();
                    body_.reset();
                    definition_.reset();
                    areaObjectId_ = it->second;
                    resume();
                }
                return label;
            }
        } else {
            body_->GetAnimation()->GetLabelsVector(labels);
            if (std::find(labels.begin(), labels.end(), label) != labels.end()) return label;
        }
        std::string next = fallbackLabel(label);
        if (next.empty()) break;
        label = std::move(next);
    }
    // Reached when the chain ends without a match. The label is then one the movie lacks, and
    // updateView deals with the failed Play.
    return label;
}

// ---- ClanWarObject ----

namespace {

constexpr Evt kPlayerPointChanged = Evt(142);
constexpr Evt kClanChanged = Evt(180);
constexpr Evt kWorldEvents = Evt(220);

} // namespace

std::shared_ptr<ClanWarObject> ClanWarObject::clanWarObject(AreaMap* map, FarmPoint const* point) {
    auto object = std::make_shared<ClanWarObject>(map, point);
    object->addChild(object->view_, 1);
    object->addChild(object->fightIcon_, 2);
    return object;
}

ClanWarObject::ClanWarObject(AreaMap* map, FarmPoint const* point) : FarmSingleObject(map, point) {
    for (Evt evt : {kClanChanged, kPlayerPointChanged, kWorldEvents})
        Model::sharedInstance()->addEventListener(evt, this);
}

ClanWarObject::~ClanWarObject() = default;

// These four events refresh the point whatever id they carry. For Evt 141 with the own id the base
// class calls the hook again, so updateStatus has to give the same result when run twice.
void ClanWarObject::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kPointChanged || evt == kPlayerPointChanged || evt == kClanChanged ||
        evt == kWorldEvents)
        onFarmPointUpdated();
    FarmObject::onEvent(evt, sender, data);
}

void ClanWarObject::initWithAreaString(std::string const& text) {
    SwfObject2::initWithAreaString(text);
    updateStatus();
}

void ClanWarObject::CreatePlayers() {
    SwfObject2::CreatePlayers();
    updateStatus();
}

void ClanWarObject::updateStatus() {
    // Everything a touch depends on is cleared first. A branch below that sets no action thus
    // leaves the plain hint, and no fight id survives from an earlier state.
    areaPoint_.reset();
    action_ = ActionHint;
    attackFightId_.clear();
    World& world = World::sharedInstance();
    UserVO const& player = world.user();
    int const id = pointId_();
    auto own = player.getClan().getFarmPointById(id);
    areaPoint_ = player.getClan().getAreaFarmPointById(id);
    int const f = own ? own->getState() : 0;
    int const g = areaPoint_ ? areaPoint_->getState() : 0;
    // The clan's own state wins when it has one: own 3 and area 5 give 3, own 0 and area 5 give 5.
    stateCode_ = f != 0 ? f : g;
    std::string const ownName = own ? pointState(f) : std::string();
    std::string const areaName = areaPoint_ ? pointState(g) : std::string();
    Farm const* farm = point_ ? world.getFarmById(point_->get<"farmId">()) : nullptr;
    std::string const readyIcon = farm ? farm->get<"readyStatusIcon">() : std::string();
    bool const areaFight = areaPoint_ && !areaPoint_->getFightId().empty();
    bool const held = areaName == "grow" || areaName == "occupied";
    std::string label;
    icon_.clear();
    // Uses areaPoint_ untested, so it may be called only where areaFight holds, which implies that
    // the area's point exists.
    auto attack = [&] {
        label = "fight";
        icon_ = "attack";
        action_ = ActionAttack;
        attackFightId_ = areaPoint_->getFightId();
    };
    // The order of the branches is the priority: the clan's own growth and harvest come before
    // anything the area's state says.
    if (ownName == "grow") {
        if (areaFight)
            attack();
        else
            label = "grow";
    } else if (ownName == "ready") {
        // A ready harvest can be gathered whatever the area's state; that state only selects among
        // three pictures.
        label = areaName == "dead" ? "ready_dead" : held ? "ready_oppGrow" : "ready";
        icon_ = readyIcon;
        action_ = ActionGather;
    } else if (ownName == "dead" || areaName == "dead") {
        label = "dead";
    } else if (held && areaFight) {
        attack();
    } else if (held) {
        label = "oppGrow";
        // The point is held by others with no fight on it: the icon reads "attack", while the
        // touch opens the seed window.
        icon_ = "attack";
        action_ = ActionSow;
    } else {
        label = "empty";
        icon_ = farm ? farm->get<"seedStatusIcon">() : std::string();
        action_ = ActionSow;
    }
    // A lighthouse's own event keeps the point dead while it runs, whether
    // or not the event has counters (those without are kept apart).
    if (point_ && point_->isLighthouse() && point_->get<"eventId">() != 0 &&
        (label == "grow" || label == "oppGrow")) {
        int const eventId = point_->get<"eventId">();
        ActiveEvents const& events = player.getEvents();
        ActiveEventVO const* event = events.getEventById(eventId);
        if (!event) event = events.getEmptyEventById(eventId);
        // The event counts as running only while its finish time lies ahead; at the very second it
        // ends, the chosen label stays.
        if (event && event->getFinishTime() > Morvik::ServerTime::now()) label = "dead";
    }
    // Stored before playing, so it tells the chosen label even when there is no body or the movie
    // lacks it.
    shownLabel_ = label;
    if (!label.empty() && body_) {
        if (body_->Play(label, true, true)) {
            recreateSelector(label);
            reposMarker();
        } else {
            body_->Stop();
            hideMarker_();
        }
    }
    if (!icon_.empty())
        setDefaultHilight(icon_);
    else
        hideMarker_();
}

// Carries out the action chosen by the last updateStatus; nothing is worked out again at the
// touch.
void ClanWarObject::selectObject(engine::Point const& point) {
    namespace Request = Morvik::Network::Default::Request;
    auto main = gui();
    switch (action_) {
    case ActionSow:
        if (main) main->showFarmSeedWindow(point_);
        break;
    case ActionGather:
        gatherFarmPointCmd(pointId_(), false);
        break;
    case ActionAttack: {
        if (!areaPoint_) break;
        std::optional<int> const defender = areaPoint_->getTeamDefender();
        // With a team defender the attack goes out at once, with 0 as the assault id. Otherwise
        // the player picks in the dialog, and the chosen id is sent.
        if (defender && *defender > 0) {
            Request::attack(attackFightId_, 0, 0);
            break;
        }
        if (!main) break;
        // The dialog may outlive the point: the completion asks for it.
        std::weak_ptr<engine::Node> self = weak_from_this();
        // The fight id is copied into the completion, because updateStatus may clear or change
        // attackFightId_ while the dialog is open.
        main->openAttackUserDialog(nullptr, [self, fight = attackFightId_](int assaultId) {
            if (self.lock()) Request::attack(fight, 0, assaultId);
        });
        break;
    }
    default:
        FarmSingleObject::selectObject(point);
        break;
    }
}
