// The world map's top layer rebuilt (GUIMap::createMapTopLayer on an open
// land map of 300 areas and 3,000 farm points of the player's profession,
// ten per area, with the instance and chest tables empty: the titles, the
// profession icons with their hints, the counter) against a plain scan of
// the farm points once per area, the walk a layer that looks the points up
// area by area would make, in the same run. Reported per call in ms;
// "ratio" is the rebuild's time over the scan's. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "gui/windows/map/GUIMap.h"
#include "messages/records/FarmRecords.h"
#include "platform/render/RasterImage.h"
#include "resources/cache/Image.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/AreaTemplates.h"
#include "templates/MapTemplates.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// Named apart: the unity build joins this file with the map's other bench.
namespace layers_bench {

constexpr int kAreas = 300;
constexpr int kPoints = 3000;
constexpr char const* kPicture = "static/data/gui/map/bench_layers.png";

using bench_support::object;

struct LayersBench : bench_support::BenchScene {
    LayersBench()
        : BenchScene("map", 1600, 1000, {{'0', '9'}, {'A', 'Z'}},
                     {"normal.fnt", "small_gradient.fnt", "huge_bold.fnt", "normal_bold.fnt"}) {
        if (!ok) return;
        engine::RasterImage image;
        ok = image.initWithPixels(2000, 1000, 4, std::vector<std::uint8_t>(2000 * 1000 * 4, 90)) &&
             Image::createTextureFromImage(std::make_shared<engine::RasterImage>(image), kPicture);
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"mainMapId", 1}})));
        world.setMaps(AmfLongMap<Map>(object(
            {{"1",
              object({{"id", 1}, {"title", "LAND"}, {"mapBg", kPicture}, {"publicMap", true}})}})));
        core::Amf areas;
        for (int i = 1; i <= kAreas; ++i)
            areas[std::to_string(i)] = object({{"id", i},
                                               {"mapId", 1},
                                               {"mapPosX", 10.0 + (i * 37) % 980},
                                               {"mapPosY", 10.0 + (i * 53) % 480},
                                               {"mapTitle", "AREA " + std::to_string(i)}});
        world.setAreas(AmfLongMap<Area>(areas));
        // The profession's farm 5, of code 9: the layer takes the points of
        // farm 9, the hints those of farm 5; half of each.
        world.setFarms(AmfLongMap<Farm>(
            object({{"5", object({{"id", 5}, {"profId", 3}, {"code", 9}})},
                    {"9", object({{"id", 9}, {"profId", 4}})}})));
        core::Amf points;
        for (int i = 1; i <= kPoints; ++i)
            points[std::to_string(i)] = object(
                {{"id", i}, {"farmId", i % 2 ? 9 : 5}, {"areaId", 1 + i % kAreas}});
        world.setFarmPoints(AmfLongMap<FarmPoint>(points));
        world.user().getImpl().activeFarmProf = 3;
        world.user().setArea(1);
    }
    ~LayersBench() {
        World& world = World::sharedInstance();
        world.user().getImpl().activeFarmProf = 0;
        world.setFarmPoints({});
        world.setFarms({});
        world.setMaps({});
        world.setAreas({});
        world.setSettings(Settings());
    }
};

double baselineSeconds = 0;

void BM_PointsScannedPerArea(benchmark::State& state) {
    LayersBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    World& world = World::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::size_t found = 0;
        for (auto const& [areaId, area] : world.getAreas())
            for (auto const& [id, point] : world.getFarmPoints())
                if (point.get<"areaId">() == areaId && point.get<"farmId">() == 5) ++found;
        benchmark::DoNotOptimize(found);
    }
    baselineSeconds = bench_support::secondsPerIteration(start, state);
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
    map->close();
    bench.scene->removeChild(map);
}

BENCHMARK(BM_PointsScannedPerArea)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TopLayerBuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace layers_bench
