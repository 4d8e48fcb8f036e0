// One Evt 141 of a farm point drained through Model while a world-map
// container holds 20 framed alts (each listening, one of them on that point)
// against one alt's refresh of the same point, in the same run. Reported in
// µs; "ratio" is the drain's time over the refresh's.
#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/professions/GUIProfAlt.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPoints = 20;
// The point both benchmarks work on: the single alt shows it and the event names it. It must lie
// within 1 to kPoints.
constexpr int kShown = 7;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("prof_alt", 1200, 800, {{' ', '~'}, {0x400, 0x44F}},
                     {"normal.fnt", "normal_bold.fnt"}) {
        if (ok) fillWorld();
    }
    // Model and World are shared by the whole program, so both are emptied. The containers of alts
    // are declared after the Bench and so are destroyed before this runs.
    ~Bench() {
        World& world = World::sharedInstance();
        world.setFarms({});
        world.setFarmPoints({});
        world.setFarmPointTypes({});
        world.setFarmResources({});
        world.setItemTpls({});
        world.setQualities({});
        Model::sharedInstance()->clear();
    }

    // One farm of free points 1..20 of one type, each yielding item 50.
    static void fillWorld() {
        World& world = World::sharedInstance();
        world.setFarms(AmfLongMap<Farm>(object({{"1", object({{"id", 1},
                                                              {"seedAltCaption", "FREE"},
                                                              {"seedItemsCaption", "YIELD"},
                                                              {"seedMouseAction", "SOW"}})}})));
        world.setFarmPointTypes(AmfLongMap<FarmPointType>(
            object({{"1", object({{"id", 1}, {"title", "FIELD"}, {"quality", 3}})}})));
        // The resource belongs to the farm and not to a point, so this one record serves all
        // twenty points.
        world.setFarmResources(AmfLongMap<FarmResource>(
            object({{"1", object({{"id", 1}, {"farmId", 1}, {"itemTplId", 50}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(
            object({{"50", object({{"id", 50}, {"title", "HERB"}, {"quality", 3}})}})));
        // Quality 3 is the one that both the point type and the item refer to, so one colour
        // record is enough.
        world.setQualities(
            AmfLongMap<Quality>(object({{"3", object({{"id", 3}, {"color", "0x00A000"}})}})));
        core::Amf points;
        // The points differ in nothing but their id, so which one is shown does not change the
        // amount of text an alt has to lay out.
        for (int i = 1; i <= kPoints; ++i)
            points[std::to_string(i)] = object({{"id", i}, {"farmId", 1}, {"farmPointTypeId", 1}});
        world.setFarmPoints(AmfLongMap<FarmPoint>(points));
    }
};

double baselineSeconds = 0;

// The container of the points' alts, on the scene.
std::shared_ptr<GUIFrame> framedAlts(Bench& bench, std::vector<int> const& ids) {
    // The container is put on the scene before the alts are made in it. The caller has to remove
    // it from the scene again when done.
    auto container = GUIFrame::frame();
    bench.scene->addChild(container);
    GUIProfAlt::createAltFrame(container.get(), ids);
    return container;
}

void BM_OneAltRefresh(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto container = framedAlts(bench, {kShown});
    // An unchecked downcast: it relies on createAltFrame having put a GUIProfAlt first in the
    // container. The reference is good for as long as the container is held.
    auto& alt = static_cast<GUIProfAlt&>(*container->getWidgets().front());
    auto const start = std::chrono::steady_clock::now();
    // Calls the refresh directly, without Model, so the baseline holds no cost of queueing or
    // delivering an event.
    for (auto _ : state) benchmark::DoNotOptimize(alt.refresh());
    baselineSeconds = bench_support::secondsPerIteration(start, state);
    bench.scene->removeChild(container);
}

// Measures what the other 19 listeners add: the event reaches the alts through Model, but its id
// matches the point of one of them.
void BM_Evt141With20FramedAlts(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    std::vector<int> ids;
    for (int i = 1; i <= kPoints; ++i) ids.push_back(i);
    auto container = framedAlts(bench, ids);
    auto const& model = Model::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // One event is queued and drained in each iteration, so the queue does not grow and the
        // time is that of a single delivery.
        model->scheduleEvent(static_cast<Evt>(141), {{"id", kShown}});
        model->update(0);
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    // Shows in the report that the container held the expected 20 alts; a different number would
    // make the ratio mean something else.
    state.counters["alts"] = double(container->getWidgetCount());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    bench.scene->removeChild(container);
}

} // namespace

// The refresh is registered first because the event benchmark divides by its time. Both use real
// time, to match the steady clock behind the ratio.
BENCHMARK(BM_OneAltRefresh)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Evt141With20FramedAlts)->Unit(benchmark::kMicrosecond)->UseRealTime();
