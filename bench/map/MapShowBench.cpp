// The world map window shown to complete (GUIMap opened on a land map of 400
// areas with their positions, its 2,000 × 1,000 picture in the texture cache:
// the tabs, the titles and touch zones of every area, the points and the
// scroll) and closed again, against 800 labels in the title font added to one
// frame, in the same run. Reported per call in ms; "ratio" is the opening's
// time over the labels'. No frame is drawn.
#include "LandMapScene.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/map/GUIMap.h"
#include "support/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kAreas = 400;
constexpr int kLabels = 800;
constexpr char const* kPicture = "static/data/gui/map/bench_land.png";

using bench_support::object;

struct Bench : map_bench::LandMapScene {
    Bench() : LandMapScene(kAreas, kPicture) {}
};

double baselineSeconds = 0;

void BM_LabelsAddedToAFrame(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto frame = GUIFrame::frame(2000, 1000);
        for (int i = 0; i < kLabels; ++i)
            frame->addWidget(GUILabel::labelWithString("AREA " + std::to_string(i),
                                                       "static/data/font/small_gradient.fnt", 0, 0,
                                                       false),
                             0.5f);
        benchmark::DoNotOptimize(frame.get());
    }
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_MapShownToComplete(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    auto map = GUIMap::createMap();
    bench.scene->addChild(map);
    std::size_t titles = 0;
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        map->open();
        titles = map->getAreaTitles().size();
        map->close();
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["titles"] = double(titles);
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    bench.scene->removeChild(map);
}

} // namespace

BENCHMARK(BM_LabelsAddedToAFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapShownToComplete)->Unit(benchmark::kMillisecond)->UseRealTime();
