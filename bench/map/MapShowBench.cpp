// The world map window shown to complete (GUIMap opened on a land map of 400
// areas with their positions, its 2,000 × 1,000 picture in the texture cache:
// the tabs, the titles and touch zones of every area, the points and the
// scroll) and closed again, beside 400 plain labels in the title font built
// in the same run (support/LabelBaseline.h). Thread CPU per opening. No
// frame is drawn.
#include "LandMapScene.h"
#include "gui/windows/map/GUIMap.h"
#include "support/LabelBaseline.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kAreas = 400;
constexpr char const* kPicture = "static/data/gui/map/bench_land.png";

using bench_support::object;

struct Bench : map_bench::LandMapScene {
    Bench() : LandMapScene(kAreas, kPicture) {}
};

void BM_MapShownToComplete(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    double const labelSeconds = bench_support::plainLabelsSeconds(
        kAreas, [](int i) { return "AREA " + std::to_string(i); },
        "static/data/font/small_gradient.fnt");
    auto map = GUIMap::createMap();
    bench.scene->addChild(map);
    std::size_t titles = 0;
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        map->open();
        titles = map->getAreaTitles().size();
        map->close();
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["titles"] = double(titles);
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, kAreas);
    bench.scene->removeChild(map);
}

} // namespace

BENCHMARK(BM_MapShownToComplete)->Unit(benchmark::kMillisecond);
