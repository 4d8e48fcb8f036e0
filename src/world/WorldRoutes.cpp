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
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using SearchMap = Detail::WorldTemplates::AreaSearchMap;
using Weight = int SearchMap::Link::*;

// One search's records by dense area index, kept between searches so a
// search allocates nothing once the vectors have grown to the map's size.
struct SearchState {
    static constexpr int kNone = -1;
    std::vector<int> linkId;       // the link the area was last reached by
    std::vector<int> from;         // the area that link starts in
    std::vector<int> total;        // the route's total; kNone when unreached
    std::vector<int> expandedWith; // the total it was last expanded with
    std::vector<int> queue;        // FIFO: entries before `head` are done
    std::size_t reached = 0;

    void reset(std::size_t areas) {
        linkId.assign(areas, kNone);
        from.assign(areas, kNone);
        total.assign(areas, kNone);
        expandedWith.assign(areas, kNone);
        queue.clear();
        reached = 0;
    }
};

// Searches run on the GL thread only.
SearchState& searchState() {
    static SearchState state;
    return state;
}

// Cheapest routes by one weight from `start` (a dense index): areas are
// expanded in queue order and re-queued whenever a cheaper way to them turns
// up, so among routes of equal total the one recorded first wins. The
// destination (-1 for none) is reached but never expanded.
void search(SearchMap const& map, int start, int destination, int kind, Weight weight,
            SearchState& state) {
    state.reset(map.areaIds.size());
    state.total[start] = 0;
    state.linkId[start] = map.areaIds[start];
    state.reached = 1;
    state.queue.push_back(start);
    for (std::size_t head = 0; head < state.queue.size(); ++head) {
        int const area = state.queue[head];
        if (area == destination) continue;
        // An area queued twice is expanded again only when its total fell in
        // between: with the same total every neighbour already holds a total
        // at least as good, so that expansion would change nothing.
        int const total = state.total[area];
        if (state.expandedWith[area] == total) continue;
        state.expandedWith[area] = total;
        for (SearchMap::Link const& link : map.links[area]) {
            int const w = link.*weight;
            if (w < 1) continue;
            if (link.kind != 0 && link.kind != kind) continue;
            // Totals saturate: data that sums past the int range cannot wrap
            // into a cheaper route.
            int const candidate = static_cast<int>(
                std::min<std::int64_t>(std::int64_t(total) + w, std::int64_t(INT_MAX)));
            int& held = state.total[link.to];
            if (held == SearchState::kNone)
                ++state.reached;
            else if (held <= candidate)
                continue;
            held = candidate;
            state.linkId[link.to] = link.id;
            state.from[link.to] = area;
            state.queue.push_back(link.to);
        }
    }
}

int amountPath(SearchMap const& map, int fromAreaId, int toAreaId, int kind, std::list<int>& path,
               Weight weight) {
    path.clear();
    int const start = map.index(fromAreaId);
    int const destination = map.index(toAreaId);
    // An area outside the map has no usable link out of it (or into it).
    if (start < 0 || destination < 0) return 0;
    SearchState& state = searchState();
    search(map, start, destination, kind, weight, state);
    if (state.total[destination] == SearchState::kNone) return 0;
    // Walk back along the recorded links; a route never has more links than
    // there are reached areas.
    int current = destination;
    for (std::size_t steps = 0; current != start && steps < state.reached; ++steps) {
        path.push_front(state.linkId[current]);
        current = state.from[current];
    }
    return state.total[destination];
}

} // namespace

void World::setAndReInitAreaLinks(AmfLongMap<AreaLink>&& links) {
    setAreaLinks(std::move(links));
    initAreaSearchMap();
}

void World::initAreaSearchMap() {
    SearchMap& map = templates_().areaSearchMap;
    map.clear();
    auto usable = [](AreaLink const& link) {
        return link.getToId() != 0 && (link.getAgilAmount() > 0 || link.getCost() >= 1);
    };
    // Areas are numbered in ascending id, so a walk of the numbers meets
    // them in id order.
    for (auto const& [id, link] : getAreaLinks())
        if (usable(link)) {
            map.areaIds.push_back(link.getFromId());
            map.areaIds.push_back(link.getToId());
        }
    std::sort(map.areaIds.begin(), map.areaIds.end());
    map.areaIds.erase(std::unique(map.areaIds.begin(), map.areaIds.end()), map.areaIds.end());
    map.indexOf.reserve(map.areaIds.size());
    for (std::size_t i = 0; i < map.areaIds.size(); ++i)
        map.indexOf.emplace(map.areaIds[i], static_cast<int>(i));
    map.links.resize(map.areaIds.size());
    for (auto const& [id, link] : getAreaLinks())
        if (usable(link))
            map.links[map.index(link.getFromId())].push_back({map.index(link.getToId()),
                                                              link.getAgilAmount(), link.getCost(),
                                                              link.getKind(), id});
}

int World::agilAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path) {
    return amountPath(templates_().areaSearchMap, fromAreaId, toAreaId, kind, path,
                      &SearchMap::Link::agility);
}

int World::costAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path) {
    return amountPath(templates_().areaSearchMap, fromAreaId, toAreaId, kind, path,
                      &SearchMap::Link::cost);
}

std::vector<std::pair<int, int>> World::agilPathLinkCounts(int fromAreaId, int kind) {
    std::vector<std::pair<int, int>> counts;
    SearchMap const& map = templates_().areaSearchMap;
    int const start = map.index(fromAreaId);
    if (start < 0) return counts;
    SearchState& state = searchState();
    search(map, start, -1, kind, &SearchMap::Link::agility, state);
    // Every reached area's number of links back to the start, each found
    // once: a walk stops at the first area whose count is known. Totals fall
    // strictly along the recorded links, so the walk always ends at the start.
    std::vector<int> links(map.areaIds.size(), SearchState::kNone);
    links[start] = 0;
    std::vector<int> walk;
    counts.reserve(state.reached);
    for (std::size_t area = 0; area < links.size(); ++area) {
        if (state.total[area] == SearchState::kNone) continue;
        int current = static_cast<int>(area);
        while (links[current] == SearchState::kNone) {
            walk.push_back(current);
            current = state.from[current];
        }
        for (int known = links[current]; !walk.empty(); walk.pop_back())
            links[walk.back()] = ++known;
        if (static_cast<int>(area) != start) counts.emplace_back(map.areaIds[area], links[area]);
    }
    return counts;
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
