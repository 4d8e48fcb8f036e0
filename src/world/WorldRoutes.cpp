// World's routes between areas: the search map of the usable area links, the
// cheapest route by agility or by money for one player kind, and the links
// that start in or lead into an area. The map window, quest goals and the
// nearest farm point ask for routes; the template loader rebuilds the map.
// GL thread.
#include "world/World.h"

#include "world/WorldTemplateStore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// Cheapest route by one weight over the search map: areas are expanded in
// queue order and re-queued whenever a cheaper way to them turns up, so among
// routes of equal total the one recorded first wins.
int amountPath(World const& world, std::map<int, std::list<int>> const& searchMap, int fromAreaId,
               int toAreaId, int kind, std::list<int>& path, int (AreaLink::*weight)() const) {
    path.clear();
    // Area id to the link it was last reached by, the route's total and the
    // total it was last expanded with.
    struct Record {
        int linkId;
        int total;
        std::optional<int> expandedWith;
    };
    std::unordered_map<int, Record> reached;
    reached[fromAreaId] = {fromAreaId, 0, std::nullopt};
    std::deque<int> queue{fromAreaId};
    while (!queue.empty()) {
        int area = queue.front();
        queue.pop_front();
        if (area == toAreaId) continue;
        Record& record = reached[area];
        // An area queued twice is expanded again only when its total fell in
        // between: with the same total every neighbour already holds a total
        // at least as good, so that expansion would change nothing.
        if (record.expandedWith == record.total) continue;
        record.expandedWith = record.total;
        int const total = record.total;
        auto links = searchMap.find(area);
        if (links == searchMap.end()) continue;
        for (int linkId : links->second) {
            AreaLink const* link = world.getAreaLinkById(linkId);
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
                reached.emplace(next, Record{linkId, candidate, std::nullopt});
                queue.push_back(next);
            } else if (found->second.total > candidate) {
                found->second.linkId = linkId;
                found->second.total = candidate;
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
        path.push_front(record->second.linkId);
        AreaLink const* link = world.getAreaLinkById(record->second.linkId);
        if (link == nullptr) break;
        current = link->getFromId();
    }
    return destination->second.total;
}

} // namespace

void World::setAndReInitAreaLinks(AmfLongMap<AreaLink>&& links) {
    setAreaLinks(std::move(links));
    initAreaSearchMap();
}

void World::initAreaSearchMap() {
    auto& searchMap = templates_().areaSearchMap;
    searchMap.clear();
    for (auto const& [id, link] : getAreaLinks()) {
        if (link.getToId() == 0) continue;
        if (link.getAgilAmount() > 0 || link.getCost() >= 1)
            searchMap[link.getFromId()].push_back(id);
    }
}

int World::agilAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path) {
    return amountPath(*this, templates_().areaSearchMap, fromAreaId, toAreaId, kind, path,
                      &AreaLink::getAgilAmount);
}

int World::costAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path) {
    return amountPath(*this, templates_().areaSearchMap, fromAreaId, toAreaId, kind, path,
                      &AreaLink::getCost);
}

std::list<AreaLink const*> World::getAreaLinksByAreaId(int areaId) const {
    std::list<AreaLink const*> links;
    for (auto const& [id, link] : getAreaLinks())
        if (link.getFromId() == areaId) links.push_back(&link);
    return links;
}

void World::getAreaLinksWhichLeadToArea(int areaId, std::list<AreaLink>& links) {
    links.clear();
    for (auto const& [id, link] : getAreaLinks())
        if (link.getToId() == areaId) links.push_back(link);
}
