// Routes between areas over a world of 2,000 areas and 6,000 links: a ring
// that joins every area to the next (so every pair has a route) and 4,000
// links between random areas, weights 1 to 10, one link in ten reserved to
// kind 1 and one in ten to kind 2; the same 64 pairs of areas every run.
//
// BM_AgilAmountPath is one World::agilAmountPath for a player of kind 1, and
// BM_CostAmountPath the same by money. Their baseline, BM_DijkstraBaseline,
// answers the same questions with a textbook Dijkstra over adjacency vectors
// built once from the same links (no table lookups, each area settled once):
// the ratio is what the search's re-queuing and its lookups by id cost.
// BM_InitAreaSearchMap rebuilds the search map from the table.
#include "amf/Amf.h"
#include "messages/records/AreaRecords.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <initializer_list>
#include <list>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kAreas = 2000;
constexpr int kLinks = 6000;
constexpr int kPairs = 64;

struct Row {
    int from, to, agil, cost, kind;
};

std::vector<Row> const& rows() {
    static std::vector<Row> const made = [] {
        std::mt19937 random(20261228);
        std::uniform_int_distribution<int> area(1, kAreas), weight(1, 10), tenth(0, 9);
        auto kindOf = [&] {
            int const roll = tenth(random);
            return roll == 0 ? 1 : roll == 1 ? 2 : 0;
        };
        std::vector<Row> out;
        for (int a = 1; a <= kAreas; ++a)
            out.push_back({a, a % kAreas + 1, weight(random), weight(random), 0});
        while (static_cast<int>(out.size()) < kLinks) {
            int const from = area(random), to = area(random);
            if (from == to) continue;
            out.push_back({from, to, weight(random), weight(random), kindOf()});
        }
        return out;
    }();
    return made;
}

std::vector<std::pair<int, int>> const& pairs() {
    static std::vector<std::pair<int, int>> const made = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> area(1, kAreas);
        std::vector<std::pair<int, int>> out;
        while (static_cast<int>(out.size()) < kPairs) {
            int const from = area(random), to = area(random);
            if (from != to) out.emplace_back(from, to);
        }
        return out;
    }();
    return made;
}

core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    return core::Amf(core::Amf::Map(keyed));
}

AmfLongMap<AreaLink> linkTable() {
    AmfLongMap<AreaLink> table;
    int id = 1;
    for (Row const& row : rows()) {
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

World& routesWorld() {
    static bool const ready = [] {
        World::sharedInstance().setAndReInitAreaLinks(linkTable());
        return true;
    }();
    (void)ready;
    return World::sharedInstance();
}

void BM_AgilAmountPath(benchmark::State& state) {
    World& world = routesWorld();
    std::list<int> path;
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& [from, to] = pairs()[i++ % pairs().size()];
        benchmark::DoNotOptimize(world.agilAmountPath(from, to, 1, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AgilAmountPath)->Unit(benchmark::kMicrosecond);

void BM_CostAmountPath(benchmark::State& state) {
    World& world = routesWorld();
    std::list<int> path;
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& [from, to] = pairs()[i++ % pairs().size()];
        benchmark::DoNotOptimize(world.costAmountPath(from, to, 1, path));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CostAmountPath)->Unit(benchmark::kMicrosecond);

void BM_DijkstraBaseline(benchmark::State& state) {
    // Area to (next area, agility) of the links a kind-1 player may use.
    std::vector<std::vector<std::pair<int, int>>> out(kAreas + 1);
    for (Row const& row : rows())
        if (row.kind == 0 || row.kind == 1) out[row.from].emplace_back(row.to, row.agil);
    std::vector<int> best(kAreas + 1);
    std::size_t i = 0;
    for (auto _ : state) {
        auto const& [from, to] = pairs()[i++ % pairs().size()];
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
BENCHMARK(BM_DijkstraBaseline)->Unit(benchmark::kMicrosecond);

void BM_InitAreaSearchMap(benchmark::State& state) {
    World& world = routesWorld();
    for (auto _ : state) world.initAreaSearchMap();
}
BENCHMARK(BM_InitAreaSearchMap)->Unit(benchmark::kMicrosecond);

} // namespace
