/*
 * Builds the touchable parts of farm groups from the world's records and passes touches, selection
 * and map changes down to them. A bed creates its ridges in CreatePlayers from its own movie
 * definition and drops them in suspend; each ridge then switches in updateState between its marker
 * and an inner farm point object. Hit tests come first: they store the ridge that setIsSelected
 * and selectObject later act on. A mine has no ridges: updateStatus works out its availability and
 * missing mastery, and a touch only reads the stored result.
 */
#include "area/objects/FarmGroups.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "area/scene/GUIMainArea.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/AlphaTestNode.h"
#include "messages/records/FarmRecords.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace {

constexpr Evt kPointChanged = Evt(141);
constexpr Evt kPlayerPointChanged = Evt(142);
constexpr Evt kRepRank = Evt(150);

std::list<FarmPoint const*> groupPoints(int groupId) {
    std::list<FarmPoint const*> points;
    World::sharedInstance().getFarmPointsByGroupId(groupId, points);
    return points;
}

// Compares addresses, not ids, so the caller must pass the world's own record: a copy with the
// same id is not found. Null is in no group.
bool inGroup(int groupId, FarmPoint const* point) {
    auto const points = groupPoints(groupId);
    return point && std::find(points.begin(), points.end(), point) != points.end();
}

EventData hintOf(std::list<int> ids) {
    return {{"type", std::string(FarmSingleObject::kHintType)}, {"farmPointIds", std::move(ids)}};
}

// Gives a size in whole units from 0 to 4096: 37.8 becomes 37, 5000 becomes 4096, and a negative
// value or NaN fails the first test and becomes 0. The cap comes before the cast because
// converting a float that does not fit an int is undefined.
int whole(float v) {
    return v > 0 ? int(std::fmin(v, 4096.0f)) : 0;
}

std::shared_ptr<MainGUI> gui() {
    return World::sharedInstance().gui();
}

} // namespace

// ---- FarmGroupPointObject ----

std::shared_ptr<FarmGroupPointObject>
FarmGroupPointObject::farmGroupPointObject(AreaMap* map, FarmPoint const* point) {
    // The constructor below does not attach view_, so a ridge is to be made through this function.
    auto object = std::make_shared<FarmGroupPointObject>(map, point);
    object->addChild(object->view_, 1);
    return object;
}

FarmGroupPointObject::FarmGroupPointObject(AreaMap* map, FarmPoint const* point)
    : FarmObject(map), point_(point) {
    setId(point ? point->get<"id">() : 0);
    setAltData(hintOf({getId()}));
    setIsAltEnabled(true);
}

FarmGroupPointObject::~FarmGroupPointObject() = default;

// The ridge must already be a child of the bed's view, since the marker's place is worked out from
// the parent's scale and the world position. A second call takes the new position and definition
// but keeps the body built by the first.
void FarmGroupPointObject::initWithFarmGroupObject(engine::Point const& position,
                                                   std::shared_ptr<TSWFDefinition> definition) {
    setPosition(position);
    definition_ = std::move(definition);
    if (definition_ && !body_ && point_) {
        auto ridge = TSWFButtonPlayer::swfButtonPlayer(
            definition_, "object", "ridge" + std::to_string(point_->get<"place">()), "");
        if (!ridge) return;
        ridge->SetBlendParams(770, 771);
        engine::Point const origin = ridge->GetAnimation()->GetOrigin();
        engine::Point const absolute = ridge->GetAnimation()->GetAbsoluteOrigin();
        engine::Size const size = ridge->GetAnimation()->GetSize();
        alphaHolder_ = AlphaTestNode::alphaTestNode({whole(size.width), whole(size.height)});
        view_->addChild(alphaHolder_, 0);
        if (ridge->Play("", true, false)) {
            // Replaces the position passed in, with y negated: an absolute origin of (120, 80)
            // puts the ridge at (120, -80).
            setPosition({absolute.x, -absolute.y});
            ridge->SetButtonState(1);
            ridge->setIsVisible(true);
        }
        // The holder stays at the ridge's top left: a mask drawn again (a
        // child removed while others remain) is drawn where the first was.
        placeInHolder(*alphaHolder_, ridge, origin, size);
        // The ridge only gives the touch shape.
        ridge->setIsVisible(false);
        body_ = ridge;
        engine::Node const* parent = getParent();
        float const sx = parent ? parent->getScaleX() : 1, sy = parent ? parent->getScaleY() : 1;
        engine::Point const at = convertToWorldSpace({0, 0});
        // Centres the marker on the ridge in world coordinates, hence the parent's scale. With the
        // ridge at (200, 300), a size of 60 by 40 and a scale of 0.5, the marker goes to (215,
        // 290).
        marker_->setPosition(int(at.x + size.width * 0.5f * sx), int(at.y - size.height * 0.5f * sy),
                             33);
    }
    // Applies again a follow requested before the body and marker were in place.
    if (follow_) setFollow(true);
    updateState();
}

void FarmGroupPointObject::updateState() {
    setIsAltEnabled(true);
    World& world = World::sharedInstance();
    UserVO const& player = world.user();
    auto user = player.getUserFarmPointById(getId());
    // A net item alone already counts as use: the marker is hidden, though the inner object is
    // made only for a non-zero state.
    bool const inUse = user && (user->getState() != 0 || !user->getNetItemId().empty());
    if (inUse) {
        hideMarker_();
        if (user->getState() != 0 && !inner_) {
            setIsAltEnabled(false);
            inner_ = FarmPointObject::farmPointObject(area_, point_);
            view_->addChild(inner_, 0);
            inner_->init();
            // The inner object is a child of this ridge's view, so zero puts it on the ridge's own
            // origin, whatever position init left.
            inner_->setPosition({0, 0});
        }
    } else {
        if (inner_) {
            view_->removeChild(inner_, true);
            inner_.reset();
        }
        Farm const* farm = point_ ? world.getFarmById(point_->get<"farmId">()) : nullptr;
        if (farm) setDefaultHilight(farm->get<"seedStatusIcon">());
    }
    // Computed for a used ridge too, but only a free one lets it decide whether the marker shows.
    available_ = player.checkFarmPointAvailable(point_) && player.checkNewFarmPointsAvailable();
    if (!inUse) marker_->setIsVisible(available_);
    if (getIsAltEnabled()) setAltData(hintOf({getId()}));
}

void FarmGroupPointObject::setArea(AreaMap* area) {
    FarmObject::setArea(area);
    if (inner_) inner_->setArea(area);
}

void FarmGroupPointObject::setIsSelected(bool selected) {
    if (inner_) inner_->setIsSelected(selected);
    selected_ = selected;
}

bool FarmGroupPointObject::isIntersect(engine::Point const& point) {
    // Once there is an inner object its shape alone decides, and the ridge's mask is no longer
    // asked.
    if (inner_) return inner_->isIntersect(point);
    return FarmObject::isIntersect(point);
}

void FarmGroupPointObject::selectObject(engine::Point const& point) {
    engine::Size const size = body_ ? body_->GetSize() : engine::Size{};
    // Shifts the touch by the ridge's position and half its size: (10, 20) on a 60 by 40 ridge at
    // (120, -80) becomes (160, -80).
    engine::Point const at{point.x + getPosition().x + size.width * 0.5f,
                           point.y + getPosition().y - size.height * 0.5f};
    auto main = gui();
    // The inner object is asked before the window check, so it gets the touch even when there is
    // no main window.
    if (inner_) {
        inner_->selectObject(at);
    } else if (!main) {
        return;
    } else if (available_) {
        main->showFarmSeedWindow(point_);
    } else {
        main->showProfAlt(getId(), at);
    }
}

// ---- FarmGroupObject ----

std::shared_ptr<FarmGroupObject> FarmGroupObject::farmGroupObject(AreaMap* map, int groupId) {
    auto object = std::make_shared<FarmGroupObject>(map, groupId);
    object->addChild(object->view_, 1);
    object->addChild(object->fightIcon_, 2);
    return object;
}

FarmGroupObject::FarmGroupObject(AreaMap* map, int groupId)
    : FarmObject(map), group_(World::sharedInstance().getFarmPointGroupById(groupId)) {
    setId(groupId);
}

FarmGroupObject::~FarmGroupObject() = default;

void FarmGroupObject::CreatePlayers() {
    SwfObject2::CreatePlayers();
    // Ridges are built once; suspend empties the list, so the next call builds them anew.
    if (!points_.empty()) return;
    for (FarmPoint const* point : groupPoints(getId())) {
        auto ridge = FarmGroupPointObject::farmGroupPointObject(area_, point);
        // Attached before the set-up, which reads the parent's scale.
        view_->addChild(ridge, 0);
        ridge->initWithFarmGroupObject(getPosition(), definition_);
        points_.push_back(ridge);
    }
}

void FarmGroupObject::suspend() {
    SwfObject2::suspend();
    view_->removeAllChildren(true);
    points_.clear();
    // Otherwise a removed ridge would stay alive here and still receive touches.
    selectedPoint_.reset();
}

void FarmGroupObject::setArea(AreaMap* area) {
    FarmObject::setArea(area);
    for (auto const& ridge : points_) ridge->setArea(area);
}

bool FarmGroupObject::isIntersect(engine::Point const& point) {
    // Clearing every ridge first leaves at most one hovered. Where ridges overlap, the first in
    // the list wins.
    for (auto const& ridge : points_) ridge->setIsMouseOver(false);
    for (auto const& ridge : points_)
        if (ridge->isIntersect(point)) {
            selectedPoint_ = ridge;
            ridge->setIsMouseOver(true);
            return true;
        }
    selectedPoint_.reset();
    return false;
}

// Unlike isIntersect, a miss here leaves the stored ridge as it was.
bool FarmGroupObject::isIntersectMarker(engine::Point const& point) {
    auto shows = [&](ActionPointer const& marker) {
        return marker.getIsVisible() && marker.isAnimating() && marker.isIntersectLocal(point);
    };
    for (auto const& ridge : points_) {
        auto const& inner = ridge->getInnerPoint();
        if (shows(*ridge->getMarker()) || (inner && shows(*inner->getMarker()))) {
            selectedPoint_ = ridge;
            return true;
        }
    }
    return false;
}

void FarmGroupObject::setIsSelected(bool selected) {
    // Deselects all ridges first, so only the one from the latest hit test can end up selected.
    for (auto const& ridge : points_) ridge->setIsSelected(false);
    if (selected && selectedPoint_) selectedPoint_->setIsSelected(true);
    SwfObject2::setIsSelected(selected);
}

void FarmGroupObject::selectObject(engine::Point const& point) {
    if (selectedPoint_) selectedPoint_->selectObject(point);
}

void FarmGroupObject::setFarmFollow(FarmPoint const* point) {
    if (inGroup(getId(), point)) setFollow(true);
}

// ---- MinerFarmObject ----

std::shared_ptr<MinerFarmObject> MinerFarmObject::minerFarmObject(AreaMap* map, int groupId) {
    return std::make_shared<MinerFarmObject>(map, groupId);
}

MinerFarmObject::MinerFarmObject(AreaMap* map, int groupId) : RazmapObject2(map) {
    type_ = MapObjectsType::Farm;
    setId(groupId);
    std::list<int> ids;
    // The hint covers the whole group, where a ridge's hint names just its own point.
    for (FarmPoint const* point : groupPoints(groupId)) ids.push_back(point->get<"id">());
    setAltData(hintOf(std::move(ids)));
    setIsAltEnabled(true);
    for (Evt evt : {kRepRank, kPointChanged, kPlayerPointChanged})
        Model::sharedInstance()->addEventListener(evt, this);
}

MinerFarmObject::~MinerFarmObject() = default;

void MinerFarmObject::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kRepRank || evt == kPointChanged || evt == kPlayerPointChanged) updateStatus();
    RazmapObject2::onEvent(evt, sender, data);
}

bool MinerFarmObject::applyData(std::shared_ptr<TSWFDefinition> definition) {
    bool const shown = RazmapObject2::applyData(std::move(definition));
    updateStatus();
    return shown;
}

// Starts from the first point's shortfall and lowers it to any smaller positive one among the
// unusable points: with 50, 30 and 0 left to earn, 50 gives way to 30 and the 0 is skipped, so 30
// is reported. One usable point is enough to make the mine available.
void MinerFarmObject::updateStatus() {
    available_ = false;
    missing_ = 0;
    World& world = World::sharedInstance();
    UserVO const& player = world.user();
    auto const points = groupPoints(getId());
    FarmPointGroup const* group = world.getFarmPointGroupById(getId());
    Farm const* farm = group ? world.getFarmById(group->get<"farmId">()) : nullptr;
    prof_ = farm ? world.getProfById(farm->get<"profId">()) : nullptr;
    std::string icon = farm ? farm->get<"seedStatusIcon">() : std::string();
    // An empty group has no first point: nothing is available, nothing missing.
    if (!points.empty()) missing_ = player.getRepAttrRemainedByFarmPoint(points.front());
    for (FarmPoint const* point : points) {
        bool const usable = player.checkFarmPointAvailable(point);
        if (!available_) available_ = usable;
        if (!usable) {
            int const remained = player.getRepAttrRemainedByFarmPoint(point);
            if (remained > 0 && remained < missing_) missing_ = remained;
        }
        auto user = player.getUserFarmPointById(point->get<"id">());
        // A single point that needs action or has a fight switches the icon for the whole mine.
        if (farm && user && (user->getNeedAction() || !user->getFightId().empty()))
            icon = farm->get<"readyStatusIcon">();
    }
    // Without a farm record the icon is empty and the highlight is left alone, while the marker
    // still follows availability.
    if (available_ && !icon.empty()) setDefaultHilight(icon);
    marker_->setIsVisible(available_);
}

void MinerFarmObject::selectObject(engine::Point const&) {
    auto main = gui();
    if (!main) return;
    // Relies on the latest updateStatus; nothing is recomputed at the touch.
    if (available_) {
        main->showMinerWindow(getId());
        return;
    }
    // The title comes from the data: it is shown as text, not mark-up.
    std::string const title = prof_ ? Utils::escapeMarkup(prof_->get<"title">()) : std::string();
    main->showAlert(Morvik::translate(kAlertTitle),
                    Morvik::format(Morvik::translate(kAlertText), std::to_string(missing_), title),
                    {}, false, true, {});
}

void MinerFarmObject::setFarmFollow(FarmPoint const* point) {
    if (inGroup(getId(), point)) setFollow(true);
}
