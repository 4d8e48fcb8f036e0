// The open global store's re-filtering (GUIStore::applyFilters: the filters
// over the grouped goods, the favourites, the tab list rebuilt and the
// selected tab's cells made) over 2,000 goods in 40 sub-types, against a
// stable sort of the same goods by sortItemsFunction, in the same run.
// Reported per call in ms; "ratio" is the re-filtering's time over the
// sort's. No frame is drawn.
// Timed by this thread's CPU clock; the window also beside as many plain
// labels as it holds, built in the same run ("ms", "labelsMs").
#include "amf/AmfLongMap.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "gui/windows/trade/GUIStore.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "support/BenchPictures.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "support/LabelCount.h"
#include "support/ThreadClock.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kGoods = 2000;
constexpr int kSubTypes = 40;
constexpr int kStoreNpc = 9;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench() : BenchScene("store", 1400, 800, {{'0', '9'}, {'A', 'Z'}}) {
        ok = ok && bench_support::cachePictures({"static/data/gui/scroll/scroll_button_small.png",
                                                 "static/data/gui/icons/heart.png",
                                                 "static/data/gui/windows/help_button.png",
                                                 "static/data/gui/windows/close_button.png"});
        if (ok) fillWorld();
    }
    ~Bench() { World::sharedInstance().setNpcItems({}); }

    // 40 sub-types with a kind each; 2,000 templates of five qualities,
    // three classes and levels 0 to 49, each sold once at the global store,
    // a fifth of them for real money.
    static void fillWorld() {
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"globalStoreNpc", kStoreNpc}, {"levelCap", 80}})));
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        core::Amf subtypes, kinds, tpls, offers;
        for (int s = 1; s <= kSubTypes; ++s) {
            std::string const id = std::to_string(s);
            subtypes[id] = object({{"id", s}, {"order", (s * 7) % kSubTypes}, {"title", "S" + id}});
            kinds[id] = object({{"id", s}, {"subtypeId", s}});
        }
        for (int i = 1; i <= kGoods; ++i) {
            std::string const id = std::to_string(i);
            tpls[id] = object({{"id", i},
                               {"kindId", 1 + i % kSubTypes},
                               {"quality", i % 5},
                               {"trend", i % 3},
                               {"level", i % 50},
                               {"title", "ITEM " + std::to_string((i * 37) % kGoods)}});
            offers[id] = object({{"id", i},
                                 {"npcId", kStoreNpc},
                                 {"itemTplId", i},
                                 {"price", (i * 13) % 1000},
                                 {"moneyType", i % 5 == 0 ? 2 : 1}});
        }
        world.setItemSubTypes(AmfLongMap<ItemSubType>(subtypes));
        world.setItemKinds(AmfLongMap<ItemKind>(kinds));
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setNpcItems(AmfLongMap<NpcItem>(offers));
        world.user().setLevel(30);
    }
};

double baselineSeconds = 0;

void BM_StableSortBySortItemsFunction(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    std::vector<NpcItem> goods;
    for (auto const& [id, item] : World::sharedInstance().getNpcItems()) goods.push_back(item);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        std::vector<NpcItem> copies = goods;
        std::stable_sort(copies.begin(), copies.end(), sortItemsFunction);
        benchmark::DoNotOptimize(copies.data());
    }
    baselineSeconds = bench_support::cpuSecondsPerIteration(start, state);
}

void BM_StoreApplyFilters(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto store = GUIStore::createStore();
    bench.scene->addChild(store);
    store->openWithNpcId(kStoreNpc);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) store->applyFilters();
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    std::size_t shown = 0;
    for (auto const& [id, list] : store->getFilteredByType()) shown += list.size();
    state.counters["goods"] = double(shown);
    state.counters["tabs"] = double(store->getFilteredByType().size());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    int const labels = bench_support::labelsIn(*store);
    bench_support::reportAgainstLabels(state, seconds, bench_support::plainLabelsSeconds(labels),
                                       labels);
    store->close();
}

} // namespace

BENCHMARK(BM_StableSortBySortItemsFunction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreApplyFilters)->Unit(benchmark::kMillisecond);
