// The gift shop's grid shown for one type (GUIGiftsList::setFilter: the old
// grid dropped, the rows and the 200 cells made and filled) against a stable
// sort of the same 200 gift templates by giftsSortOnQuality, in the same
// run. Reported per call in ms; "ratio" is the grid's time over the sort's.
// No frame is drawn: the cells out of view ("waiting") make their title,
// validity and price at their first draw, which the second case pays at
// once for every cell, as a scroll through the whole grid would.
// Timed by this thread's CPU clock; the window also beside as many plain
// labels as it holds, built in the same run ("ms", "labelsMs").
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/windows/offers/GUIGiftsList.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "support/LabelCount.h"
#include "support/ThreadClock.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kGifts = 200;
constexpr int kType = 1;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench() : BenchScene("gifts", 1400, 800, {{'0', '9'}, {'A', 'Z'}}) {
        if (ok) fillWorld();
    }
    ~Bench() {
        World& world = World::sharedInstance();
        world.setGiftTpls({});
        world.setGiftTypes({});
    }

    // One type of 200 gifts of five qualities, twenty prices and scrambled
    // titles, a fifth of them for real money.
    static void fillWorld() {
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        core::Amf tpls;
        for (int i = 1; i <= kGifts; ++i)
            tpls[std::to_string(i)] =
                object({{"id", i},
                        {"giftType", kType},
                        {"title", "GIFT " + std::to_string((i * 37) % kGifts)},
                        {"quality", i % 5},
                        {"price", (i * 13) % 20 * 50},
                        {"moneyType", i % 5 == 0 ? 2 : 1},
                        {"validity", 86400 * (i % 30)}});
        world.setGiftTypes(AmfLongMap<GiftType>(
            object({{std::to_string(kType), object({{"id", kType}, {"title", "T"}})}})));
        world.setGiftTpls(AmfLongMap<GiftTpl>(tpls));
    }
};

double baselineSeconds = 0;

void BM_StableSortByGiftsSortOnQuality(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    std::vector<GiftTpl> gifts;
    for (auto const& [id, gift] : World::sharedInstance().getGiftTpls()) gifts.push_back(gift);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        std::vector<GiftTpl> copies = gifts;
        std::stable_sort(copies.begin(), copies.end(), &giftsSortOnQuality);
        benchmark::DoNotOptimize(copies.data());
    }
    baselineSeconds = bench_support::cpuSecondsPerIteration(start, state);
}

// The grid shown; with `everyCell` every cell's gift made too.
void runSetFilter(benchmark::State& state, bool everyCell) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto list = GUIGiftsList::giftsList(1200, 700);
    bench.scene->addChild(list);
    list->setData();
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        list->setFilter(kType);
        if (everyCell)
            for (auto const& cell : list->getCells()) cell->makeWaitingInfo();
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["cells"] = double(list->getCells().size());
    state.counters["rows"] = double(list->getRows().size());
    state.counters["waiting"] =
        double(std::count_if(list->getCells().begin(), list->getCells().end(),
                             [](auto const& cell) { return cell->getIsInfoWaiting(); }));
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    int const labels = bench_support::labelsIn(*list);
    bench_support::reportAgainstLabels(state, seconds, bench_support::plainLabelsSeconds(labels),
                                       labels);
    list->clearData();
}

void BM_GiftsListSetFilter(benchmark::State& state) {
    runSetFilter(state, false);
}

void BM_GiftsListSetFilterEveryCellMade(benchmark::State& state) {
    runSetFilter(state, true);
}

} // namespace

BENCHMARK(BM_StableSortByGiftsSortOnQuality)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftsListSetFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftsListSetFilterEveryCellMade)->Unit(benchmark::kMillisecond);
