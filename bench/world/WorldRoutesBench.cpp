// Routes between areas over a world of 2,000 areas and 6,000 links (Arg
// 2000) and one of 16,000 areas and 48,000 links (Arg 16000): a ring that
// joins every area to the next (so every pair has a route) and twice as many
// links between random areas, weights 1 to 10, one link in ten reserved to
// kind 1 and one in ten to kind 2; the same 64 pairs of areas every run.
//
// BM_AgilAmountPath is one World::agilAmountPath for a player of kind 1, and
// BM_CostAmountPath the same by money. Their baseline, BM_SameSearchOnVectors,
// is the same search (queue order, re-queuing, the walk back to a path)
// written out over adjacency vectors built once from the same links: the
// ratio is what World's search adds to the search itself.
// BM_DijkstraBaseline answers the same questions with a textbook Dijkstra
// (each area settled once). BM_InitAreaSearchMap rebuilds the search map.
#include "amf/Amf.h"
#include "messages/records/AreaRecords.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <initializer_list>
#include <list>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPairs = 64;

struct Row {
    int from, to, agil, cost, kind;
};

std::vector<Row> const& rows(int areas) {
    static std::map<int, std::vector<Row>> made;
    auto [it, added] = made.try_emplace(areas);
    if (!added) return it->second;
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> area(1, areas), weight(1, 10), tenth(0, 9);
    auto kindOf = [&] {
        int const roll = tenth(random);
        return roll == 0 ? 1 : roll == 1 ? 2 : 0;
    };
    std::vector<Row>& out = it->second;
    for (int a = 1; a <= areas; ++a)
        out.push_back({a, a % areas + 1, weight(random), weight(random), 0});
    while (static_cast<int>(out.size()) < 3 * areas) {
        int const from = area(random), to = area(random);
        if (from == to) continue;
        out.push_back({from, to, weight(random), weight(random), kindOf()});
    }
    return out;
}

std::vector<std::pair<int, int>> const& pairs(int areas) {
    static std::map<int, std::vector<std::pair<int, int>>> made;
    auto [it, added] = made.try_emplace(areas);
    if (!added) return it->second;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> area(1, areas);
    while (static_cast<int>(it->second.size()) < kPairs) {
        int const from = area(random), to = area(random);
        if (from != to) it->second.emplace_back(from, to);
    }
    return it->second;
}

core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    return core::Amf(core::Amf::Map(keyed));
}

AmfLongMap<AreaLink> linkTable(int areas) {
    AmfLongMap<AreaLink> table;
    int id = 1;
    for (Row const& row : rows(areas)) {
        table.emplace(id, AreaLink(object({{"id", id},
                                           {"fromId", row.from},
                                           {"toId", row.to},
                                           {"agilAmount", row.agil},
                                           {"cost", row.cost},
                                           {"kind", row.kind}})));
        ++id;
    }
    return table;
}

World& routesWorld(int areas) {
    static int loaded = 0;
    if (loaded != areas) {
        World::sharedInstance().setAndReInitAreaLinks(linkTable(areas));
        loaded = areas;
    }
    return World::sharedInstance();
}

void BM_AgilAmountPath(benchmark::State& state) {
    int const areas = static_cast<int>(state.range(0));
    World& world = routesWorld(areas);
    std::list<int> path;
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& [from, to] = pairs(areas)[i++ % kPairs];
        benchmark::DoNotOptimize(world.agilAmountPath(from, to, 1, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AgilAmountPath)->Arg(2000)->Arg(16000)->Unit(benchmark::kMicrosecond);

void BM_CostAmountPath(benchmark::State& state) {
    int const areas = static_cast<int>(state.range(0));
    World& world = routesWorld(areas);
    std::list<int> path;
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& [from, to] = pairs(areas)[i++ % kPairs];
        benchmark::DoNotOptimize(world.costAmountPath(from, to, 1, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CostAmountPath)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_SameSearchOnVectors(benchmark::State& state) {
    int const areas = static_cast<int>(state.range(0));
    // Area to (next area, agility, link id) of the links a kind-1 player may
    // use, in link id order.
    struct Out {
        int to, weight, id;
    };
    std::vector<std::vector<Out>> out(areas + 1);
    int id = 1;
    for (Row const& row : rows(areas)) {
        if (row.kind == 0 || row.kind == 1) out[row.from].push_back({row.to, row.agil, id});
        ++id;
    }
    std::vector<int> total(areas + 1), expanded(areas + 1), link(areas + 1), from(areas + 1);
    std::vector<int> queue;
    std::list<int> path;
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& [start, destination] = pairs(areas)[i++ % kPairs];
        std::fill(total.begin(), total.end(), -1);
        std::fill(expanded.begin(), expanded.end(), -1);
        queue.assign(1, start);
        total[start] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            int const area = queue[head];
            if (area == destination || expanded[area] == total[area]) continue;
            expanded[area] = total[area];
            for (Out const& o : out[area]) {
                int const candidate = total[area] + o.weight;
                if (total[o.to] != -1 && total[o.to] <= candidate) continue;
                total[o.to] = candidate;
                link[o.to] = o.id;
                from[o.to] = area;
                queue.push_back(o.to);
            }
        }
        path.clear();
        for (int at = destination; at != start && total[at] != -1; at = from[at])
            path.push_front(link[at]);
        benchmark::DoNotOptimize(total[destination]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SameSearchOnVectors)->Arg(2000)->Arg(16000)->Unit(benchmark::kMicrosecond);

void BM_DijkstraBaseline(benchmark::State& state) {
    int const areas = static_cast<int>(state.range(0));
    // Area to (next area, agility) of the links a kind-1 player may use.
    std::vector<std::vector<std::pair<int, int>>> out(areas + 1);
    for (Row const& row : rows(areas))
        if (row.kind == 0 || row.kind == 1) out[row.from].emplace_back(row.to, row.agil);
    std::vector<int> best(areas + 1);
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& [from, to] = pairs(areas)[i++ % kPairs];
        std::fill(best.begin(), best.end(), INT_MAX);
        using Entry = std::pair<int, int>; // (total, area)
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        best[from] = 0;
        queue.emplace(0, from);
        while (!queue.empty()) {
            auto const [total, area] = queue.top();
            queue.pop();
            if (total > best[area]) continue;
            if (area == to) break;
            for (auto const& [next, weight] : out[area])
                if (total + weight < best[next]) {
                    best[next] = total + weight;
                    queue.emplace(best[next], next);
                }
        }
        benchmark::DoNotOptimize(best[to]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DijkstraBaseline)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_InitAreaSearchMap(benchmark::State& state) {
    World& world = routesWorld(2000);
    for (auto _ : state) world.initAreaSearchMap();
}
BENCHMARK(BM_InitAreaSearchMap)->Unit(benchmark::kMicrosecond);

} // namespace
