// AreaMap's selection, lookups and quest-goal markers: what a tap or a hover
// over the location finds, and which objects show the goal's follow marker.
#include "area/map/AreaMap.h"

#include "app/text/Utils.h"
#include "area/map/MapStrings.h"
#include "area/objects/BotObject2.h"
#include "area/objects/FarmGroups.h"
#include "area/scene/GUISubAreaWindow.h"
#include "gui/toolkit/ActionPointer.h"
#include "templates/TaskTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// All three conditions must hold. applyHilight stops the animation once no hilight is left, so a
// marker without an icon to show cannot catch a tap.
bool markerHit(MapObject const& object, engine::Point const& point) {
    ActionPointer const& marker = *object.getMarker();
    return marker.getIsVisible() && marker.isAnimating() && marker.isIntersectLocal(point);
}

} // namespace

// Sub-area id 0 stands for the map itself, so the body search passes over objects that belong to a
// sub-area.
AreaMap::ObjectPtr AreaMap::selectObject(engine::Point const& point, bool hover) {
    return selectObjectLocalSpace(convertToNodeSpace(point), 0, hover);
}

// Clears the old flags, looks for a marker on a tap, then for an object's body, and returns the
// object found or null. The point must already be in the space the lists are tested in;
// selectObject converts it for the map.
AreaMap::ObjectPtr AreaMap::selectObjectLocalSpace(engine::Point const& point, int subId,
                                                   bool hover) {
    // This has to come before the search, which sets the flag on the object it finds; clearing
    // afterwards would wipe the new hit. A hover clears only the mouse-over flags, so the selected
    // object stays selected.
    unselectAllObjects(hover);
    ObjectPtr hit;
    if (!hover) {
        // Markers of all five lists are tried before any body, so a tap on a marker goes to its
        // owner even when another object lies beneath it. A hover skips this and finds bodies
        // only.
        hit = selectMarkerFromArray(point, swf_, subId);
        if (!hit) hit = selectMarkerFromFarms(point, subId);
        if (!hit) hit = selectMarkerFromArray(point, monsters_, subId);
        if (!hit) hit = selectMarkerFromArray(point, razmaps_, subId);
        if (!hit) hit = selectMarkerFromArray(point, buttons_, subId);
    }
    // The order of the lists is their priority where bodies overlap: an object in swf_ wins over a
    // farm, and a farm over a monster. After a marker hit the loop ends at once.
    for (ObjectList const* list : {&swf_, &farms_, &monsters_, &razmaps_, &buttons_}) {
        if (hit) break;
        hit = selectObjectFromArray(point, *list, subId, hover);
    }
    // A tap that finds nothing passes null on here, while a hover leaves the last selected object
    // as it was.
    if (!hover) setLastSelectedObject(hit);
    return hit;
}

// Walks the list from its end, so of two overlapping markers the one later in the list wins.
AreaMap::ObjectPtr AreaMap::selectMarkerFromArray(engine::Point const& point,
                                                  ObjectList const& list, int subId) {
    // In a sub-area the markers are tested with y moved by the sub-area's height: at a height of
    // 300, a point at y = -120 is tested at y = 180. The body search takes the point unshifted.
    // With no sub-area window open the shift stays 0.
    float shift = 0;
    if (subId > 0) {
        if (auto window = Morvik::Area::subAreaWindow())
            shift = float(window->getSubArea()->getHeight());
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        MapObject& object = **it;
        engine::Point const p{point.x, point.y + shift};
        if (object.getSubAreaId() == subId && markerHit(object, p)) {
            object.setIsSelected(true);
            return *it;
        }
    }
    return nullptr;
}

// A farm group can be hit through isIntersectMarker as well as through its own marker. Either way
// the group itself is selected and returned, not one of its members.
AreaMap::ObjectPtr AreaMap::selectMarkerFromFarms(engine::Point const& point, int) {
    for (auto it = farms_.rbegin(); it != farms_.rend(); ++it) {
        auto* group = dynamic_cast<FarmGroupObject*>(it->get());
        if ((group && group->isIntersectMarker(point)) || markerHit(**it, point)) {
            (*it)->setIsSelected(true);
            return *it;
        }
    }
    return nullptr;
}

// Also walks from the end of the list. The visibility and sub-area tests come first, so
// isIntersect runs only for objects that could be returned.
AreaMap::ObjectPtr AreaMap::selectObjectFromArray(engine::Point const& point,
                                                  ObjectList const& list, int subId, bool hover) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        MapObject& object = **it;
        if (!object.getIsVisible() || object.getSubAreaId() != subId || !object.isIntersect(point))
            continue;
        // A tap sets the selected flag and a hover the mouse-over flag, matching what
        // unselectObjects clears for the same value of hover.
        if (!hover)
            object.setIsSelected(true);
        else if (!object.getIsMouseOver())
            object.setIsMouseOver(true);
        return *it;
    }
    return nullptr;
}

// The mouse-over setter is virtual and is called only on objects that have the flag set, so a
// subclass that reacts to it hears nothing for the others.
void AreaMap::unselectObjects(ObjectList const& list, bool hover) {
    for (auto const& object : list) {
        if (!hover)
            object->setIsSelected(false);
        else if (object->getIsMouseOver())
            object->setIsMouseOver(false);
    }
}

// Covers the same five lists that selectObjectLocalSpace searches. A list added to one must be
// added to the other, or its flags would outlive the next search.
void AreaMap::unselectAllObjects(bool hover) {
    for (ObjectList const* list : {&monsters_, &swf_, &farms_, &razmaps_, &buttons_})
        unselectObjects(*list, hover);
}

AreaMap::ObjectPtr AreaMap::getSelectedObjectFromArray(ObjectList const& list) {
    for (auto const& object : list)
        if (object->getIsSelected()) return object;
    return nullptr;
}

// Returns the first match from the front. Objects without a link carry id 0, so a search for 0
// would find the first of those; getObjectByAreaLinkId rejects 0 for that reason.
AreaMap::ObjectPtr AreaMap::getChildByAreaLinkId(ObjectList const& list, int linkId) {
    for (auto const& object : list)
        if (object->getAreaLinkId() == linkId) return object;
    return nullptr;
}

AreaMap::ObjectPtr AreaMap::getObjectByAreaLinkId(int linkId) const {
    if (linkId == 0) return nullptr;
    // A monster wins over an swf_ object with the same link. Farms, razmaps and buttons are not
    // searched.
    if (ObjectPtr found = getChildByAreaLinkId(monsters_, linkId)) return found;
    return getChildByAreaLinkId(swf_, linkId);
}

// Both the bot id and the area must match. The cast passes over entries of monsters_ that are not
// a BotObject2.
std::shared_ptr<BotObject2> AreaMap::getBot(int id, int areaId) const {
    for (auto const& object : monsters_)
        if (auto bot = std::dynamic_pointer_cast<BotObject2>(object);
            bot && bot->getBotId() == id && bot->getAreaId() == areaId)
            return bot;
    return nullptr;
}

std::shared_ptr<BotObject2> AreaMap::getBotByAreaLinkId(int linkId, int areaId) const {
    for (auto const& object : monsters_)
        if (auto bot = std::dynamic_pointer_cast<BotObject2>(object);
            bot && bot->getAreaLinkId() == linkId && bot->getAreaId() == areaId)
            return bot;
    return nullptr;
}

// Compares the value stored under key in each object's link data with the one sought. Objects
// without a link, or whose link the world does not know, are skipped.
AreaMap::ObjectPtr AreaMap::getObjectFromArrayByAreaLinkData(ObjectList const& list,
                                                             std::string const& key,
                                                             std::string const& value) {
    World& world = World::sharedInstance();
    for (auto const& object : list) {
        if (object->getAreaLinkId() == 0) continue;
        AreaLink const* link = world.getAreaLinkById(object->getAreaLinkId());
        if (!link) continue;
        std::string v = Utils::parseString(link->getClientData(), key, MapStrings::kLinkDataStops);
        Utils::trim(v);
        // The suffix is tried one way only: stored "gate" answers to both "gate" and
        // "gate_mobile", but stored "gate_mobile" does not answer to "gate".
        if (v == value || v + "_mobile" == value) return object;
    }
    return nullptr;
}

// The list order decides between several matches: monsters come first, farms last.
AreaMap::ObjectPtr AreaMap::getObjectByAreaLinkData(std::string const& key,
                                                    std::string const& value) const {
    for (ObjectList const* list : {&monsters_, &swf_, &razmaps_, &buttons_, &farms_})
        if (ObjectPtr found = getObjectFromArrayByAreaLinkData(*list, key, value)) return found;
    return nullptr;
}

bool AreaMap::inList(int id, std::list<int> const& list) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An empty name turns follow off and lets the marker fall back to the default or dialogue hilight,
// so a marker may still show afterwards.
void AreaMap::removeHilightFromArray(ObjectList const& list) {
    for (auto const& object : list) object->setTaskHilight({}, 0, 0);
}

// Marks every object with this link, not just the first. Link id 0 would mark all objects that
// have no link, so the caller filters it out.
void AreaMap::setHilightForArray(ObjectList const& list, int linkId, std::string const& name,
                                 float x, float y) {
    for (auto const& object : list)
        if (object->getAreaLinkId() == linkId) object->setTaskHilight(name, x, y);
}

// Replaces the goal and redraws its marks. The old marks go first, so a goal without an article
// leaves these four lists with no task hilight. Farms get theirs through refreshFarmsFollow.
void AreaMap::setTaskGoalVO(GoalVO goal) {
    // From here on only taskGoal_ may be read, as goal has been moved from.
    taskGoal_ = std::move(goal);
    for (ObjectList const* list : {&swf_, &razmaps_, &monsters_, &buttons_})
        removeHilightFromArray(*list);
    TaskGoal const* article = taskGoal_.getArticle();
    if (!article) return;
    int const area = article->get<"areaId">();
    auto const& templateId = serverObjectMakers().monsterTemplateId;
    // An areaId of 0 lets the bots be marked on whatever area the player is. templateId is tested
    // because it is called below and may not be set.
    if ((area == 0 || area == World::sharedInstance().user().getAreaId()) && templateId) {
        for (TargetObjectVO const& target : taskGoal_.getTargetBots())
            for (auto const& object : monsters_)
                if (object->getType() == MapObjectsType::Bot &&
                    templateId(*object) == target.getSrc())
                    object->setTaskHilight(target.getStatus(), target.getIconX(),
                                           target.getIconY());
    }
    // Link targets do not depend on the area test above. They come after the bots, so an object
    // matched both ways ends up with the link target's status and icon offset.
    for (TargetObjectVO const& target : taskGoal_.getTargetAreaLinks()) {
        if (target.getSrc() == 0) continue;
        for (ObjectList const* list : {&razmaps_, &swf_, &monsters_, &buttons_})
            setHilightForArray(*list, target.getSrc(), target.getStatus(), target.getIconX(),
                               target.getIconY());
    }
}

// When the goal has no farm point for the player's area, both the farms and the stored goal stay
// as they were. Marks on the other lists are not touched here.
void AreaMap::refreshFarmsFollow(GoalVO const& goal) {
    FarmPoint const* point = goal.getNearestFarmPointVO(World::sharedInstance().user().getAreaId());
    if (!point) return;
    setHilightForFarms(*point);
    taskGoal_ = goal;
}

void AreaMap::setHilightForFarms(FarmPoint const& point) {
    // Each farm object follows the point when it stands for it (a single
    // point) or holds it (a group, a mine).
    for (auto const& object : farms_)
        if (auto* farm = dynamic_cast<CommonFarmObject*>(object.get())) farm->setFarmFollow(&point);
}
