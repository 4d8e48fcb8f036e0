// The world map's top layer rebuilt (GUIMap::createMapTopLayer on an open
// land map of 300 areas and 3,000 farm points of the player's profession,
// ten per area, with the instance and chest tables empty: the titles, the
// profession icons with their hints, the counter) against two plain passes
// in the same run: a scan of the farm points once per area, the walk a layer
// that looks the points up area by area would make, and one walk over the
// points hashing each one's id and area (FNV-1a), the least a layer over
// them can do. Reported per call in ms; "ratio" is the rebuild's time over
// the scan's, "ofWalk" over the single walk's. No frame is drawn.
#include "LandMapScene.h"
#include "gui/windows/map/GUIMap.h"
#include "messages/records/FarmRecords.h"
#include "support/BenchTiming.h"
#include "support/CountingHeap.h"
#include "user/UserVOImpl.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

// Named apart: the unity build joins this file with the map's other bench.
namespace layers_bench {

constexpr int kAreas = 300;
constexpr int kPoints = 3000;
constexpr char const* kPicture = "static/data/gui/map/bench_layers.png";

using bench_support::object;

struct LayersBench : map_bench::LandMapScene {
    LayersBench() : LandMapScene(kAreas, kPicture) {
        if (!ok) return;
        // The profession's farm 5, of code 9: the layer takes the points of
        // farm 9, the hints those of farm 5; half of each.
        World& world = World::sharedInstance();
        world.setFarms(AmfLongMap<Farm>(
            object({{"5", object({{"id", 5}, {"profId", 3}, {"code", 9}})},
                    {"9", object({{"id", 9}, {"profId", 4}})}})));
        core::Amf points;
        for (int i = 1; i <= kPoints; ++i)
            points[std::to_string(i)] = object(
                {{"id", i}, {"farmId", i % 2 ? 9 : 5}, {"areaId", 1 + i % kAreas}});
        world.setFarmPoints(AmfLongMap<FarmPoint>(points));
        world.user().getImpl().activeFarmProf = 3;
    }
    ~LayersBench() {
        World& world = World::sharedInstance();
        world.user().getImpl().activeFarmProf = 0;
        world.setFarmPoints({});
        world.setFarms({});
    }
};

double baselineSeconds = 0;
double walkSeconds = 0;

// Times `pass` over the world's tables, one call an iteration, into `seconds`.
template <class Pass> void timePass(benchmark::State& state, double& seconds, Pass pass) {
    LayersBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    World& world = World::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(pass(world));
    seconds = bench_support::secondsPerIteration(start, state);
}

void BM_PointsWalkedOnce(benchmark::State& state) {
    timePass(state, walkSeconds, [](World& world) {
        std::uint64_t hash = 0;
        for (auto const& [id, point] : world.getFarmPoints()) {
            long long const key[2] = {id, point.get<"areaId">()};
            hash ^= bench_support::fnv1a(reinterpret_cast<char const*>(key), sizeof key);
        }
        return hash;
    });
}

void BM_PointsScannedPerArea(benchmark::State& state) {
    timePass(state, baselineSeconds, [](World& world) {
        std::size_t found = 0;
        for (auto const& [areaId, area] : world.getAreas())
            for (auto const& [id, point] : world.getFarmPoints())
                if (point.get<"areaId">() == areaId && point.get<"farmId">() == 5) ++found;
        return found;
    });
}

void BM_TopLayerBuilt(benchmark::State& state) {
    LayersBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    auto map = GUIMap::createMap();
    bench.scene->addChild(map);
    map->open();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) map->createMapTopLayer();
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["icons"] = double(map->getProfIcons().size());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    if (walkSeconds > 0) state.counters["ofWalk"] = seconds / walkSeconds;
    map->close();
    bench.scene->removeChild(map);
}

BENCHMARK(BM_PointsWalkedOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PointsScannedPerArea)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TopLayerBuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace layers_bench
