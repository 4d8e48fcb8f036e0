// World's tables of the records built by the server-message layer: area
// links with the passage search map, mounts and effect offsets, world events.
#include "world/World.h"

#include "messages/records/AreaRecords.h"
#include "messages/records/MountRecords.h"
#include "messages/records/QueueRecords.h"
#include "templates/AmfLongMap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

namespace Detail {

struct WorldTemplates {
    AmfLongMap<AreaLink> areaLinks;
    // Area id to the ids of the usable links starting there.
    std::map<int, std::list<int>> areaSearchMap;
    AmfLongMap<MountTpl> mountTpls;
    AmfLongMap<MountEffectOffset> mountEffectsOffset;
    AmfLongMap<DragonformEffectOffset> dragonformEffectsOffset;
    AmfLongMap<Event> events;
    AmfLongMap<EventGroup> eventGroups;
};

} // namespace Detail

namespace {

template <class T> T const* findById(AmfLongMap<T> const& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

// Cheapest route by one weight over the search map: areas are expanded in
// queue order and re-queued whenever a cheaper way to them turns up, so among
// routes of equal total the one recorded first wins.
int amountPath(Detail::WorldTemplates const& tables, int fromAreaId, int toAreaId, int kind,
               std::list<int>& path, int (AreaLink::*weight)() const) {
    path.clear();
    // Area id to (the link it was last reached by, the route's total).
    std::map<int, std::pair<int, int>> reached;
    reached[fromAreaId] = {fromAreaId, 0};
    std::deque<int> queue{fromAreaId};
    while (!queue.empty()) {
        int area = queue.front();
        queue.pop_front();
        if (area == toAreaId) continue;
        int total = reached[area].second;
        auto links = tables.areaSearchMap.find(area);
        if (links == tables.areaSearchMap.end()) continue;
        for (int linkId : links->second) {
            AreaLink const* link = findById(tables.areaLinks, linkId);
            if (link == nullptr) continue;
            int w = (link->*weight)();
            if (w < 1) continue;
            if (link->getKind() != 0 && link->getKind() != kind) continue;
            // Totals saturate: data that sums past the int range cannot wrap
            // into a cheaper route.
            int candidate = static_cast<int>(
                std::min<std::int64_t>(std::int64_t(total) + w, std::int64_t(INT_MAX)));
            int next = link->getToId();
            auto found = reached.find(next);
            if (found == reached.end()) {
                reached.emplace(next, std::make_pair(linkId, candidate));
                queue.push_back(next);
            } else if (found->second.second > candidate) {
                found->second = {linkId, candidate};
                queue.push_back(next);
            }
        }
    }
    auto destination = reached.find(toAreaId);
    if (destination == reached.end()) return 0;
    // Walk back along the recorded links; a route never has more links than
    // there are reached areas.
    int current = toAreaId;
    for (std::size_t steps = 0; current != fromAreaId && steps < reached.size(); ++steps) {
        auto record = reached.find(current);
        if (record == reached.end()) break;
        path.push_front(record->second.first);
        AreaLink const* link = findById(tables.areaLinks, record->second.first);
        if (link == nullptr) break;
        current = link->getFromId();
    }
    return destination->second.second;
}

} // namespace

Detail::WorldTemplates& World::templates_() const {
    if (!templateTables_) templateTables_ = std::make_shared<Detail::WorldTemplates>();
    return *templateTables_;
}

AmfLongMap<AreaLink> const& World::getAreaLinks() const {
    return templates_().areaLinks;
}

void World::setAreaLinks(AmfLongMap<AreaLink>&& links) {
    templates_().areaLinks = std::move(links);
}

void World::setAndReInitAreaLinks(AmfLongMap<AreaLink>&& links) {
    setAreaLinks(std::move(links));
    initAreaSearchMap();
}

AreaLink const* World::getAreaLinkById(int id) const {
    return findById(templates_().areaLinks, id);
}

void World::initAreaSearchMap() {
    auto& tables = templates_();
    tables.areaSearchMap.clear();
    for (auto const& [id, link] : tables.areaLinks) {
        if (link.getToId() == 0) continue;
        if (link.getAgilAmount() > 0 || link.getCost() > 0)
            tables.areaSearchMap[link.getFromId()].push_back(id);
    }
}

int World::costAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path) {
    return amountPath(templates_(), fromAreaId, toAreaId, kind, path, &AreaLink::getCost);
}

void World::getAreaLinksWhichLeadToArea(int areaId, std::list<AreaLink>& links) {
    links.clear();
    for (auto const& [id, link] : templates_().areaLinks)
        if (link.getToId() == areaId) links.push_back(link);
}

AmfLongMap<MountTpl> const& World::getMountTpls() const {
    return templates_().mountTpls;
}

void World::setMountTpls(AmfLongMap<MountTpl>&& mounts) {
    templates_().mountTpls = std::move(mounts);
}

MountTpl const* World::getMountTplById(int id) const {
    return findById(templates_().mountTpls, id);
}

AmfLongMap<MountEffectOffset> const& World::getMountEffectsOffset() const {
    return templates_().mountEffectsOffset;
}

void World::setMountEffectsOffset(AmfLongMap<MountEffectOffset>&& offsets) {
    templates_().mountEffectsOffset = std::move(offsets);
}

MountEffectOffset const* World::getMountEffectOffset(std::string const& animLabel,
                                                     int gender) const {
    for (auto const& [id, offset] : templates_().mountEffectsOffset)
        if (offset.getGender() == gender && offset.getAnimLabel() == animLabel) return &offset;
    return nullptr;
}

AmfLongMap<DragonformEffectOffset> const& World::getDragonformEffectsOffset() const {
    return templates_().dragonformEffectsOffset;
}

void World::setDragonformEffectsOffset(AmfLongMap<DragonformEffectOffset>&& offsets) {
    templates_().dragonformEffectsOffset = std::move(offsets);
}

DragonformEffectOffset const* World::getDragonformEffectOffset(std::string const& animLabel) const {
    for (auto const& [id, offset] : templates_().dragonformEffectsOffset)
        if (offset.getAnimLabel() == animLabel) return &offset;
    return nullptr;
}

AmfLongMap<Event> const& World::getEvents() const {
    return templates_().events;
}

void World::setEvents(AmfLongMap<Event>&& events) {
    templates_().events = std::move(events);
}

Event const* World::getEventById(int id) const {
    return findById(templates_().events, id);
}

AmfLongMap<EventGroup> const& World::getEventGroups() const {
    return templates_().eventGroups;
}

void World::setEventGroups(AmfLongMap<EventGroup>&& groups) {
    templates_().eventGroups = std::move(groups);
}

EventGroup const* World::getEventGroupById(int id) const {
    return findById(templates_().eventGroups, id);
}
