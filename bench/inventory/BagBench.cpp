// The bag's rebuild (tabs, filtering, sorting, the page of cells, weight)
// over 500 and 2,000 items of 20 types, against the least any rebuild does:
// copying the records and sorting them with a stable sort by template id, in
// the same run. Reported per rebuild; "ratio" is the rebuild's time over the
// baseline's. The chest window's bag side (GUIChestBag::setData: its tabs,
// the house's filter, the page, the weight) is timed over the same items,
// its "ratio" over the bag's own rebuild of them. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/treasury/GUIChestBag.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/House.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kTypes = 20;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    explicit Bench(int items) : BenchScene("bag", 960, 640, {{'0', '9'}, {'A', 'Z'}}) {
        if (!ok) return;
        engine::RasterImage tile;
        ok = tile.initWithPixels(64, 64, 4, std::vector<std::uint8_t>(64 * 64 * 4, 255));
        for (char const* name : {GUIBag::kTile, "static/data/gui/items/icon.png"})
            ok = ok && engine::TextureCache::shared().addImage(tile, name);
        if (ok) fillWorld(items);
    }
    ~Bench() { World::sharedInstance().user().getBag().clear(); }

    // 20 types with their subtypes and kinds; 500 templates and items, a
    // third of them stacked, some on the auction.
    static void fillWorld(int count) {
        World& world = World::sharedInstance();
        core::Amf types, subtypes, kinds, tpls, items;
        for (int t = 1; t <= kTypes; ++t) {
            std::string const id = std::to_string(t);
            types[id] = object({{"id", t}, {"order", (t * 7) % kTypes}, {"title", "T" + id}});
            subtypes[id] = object({{"id", t}, {"typeId", t}});
            kinds[id] = object({{"id", t}, {"subtypeId", t}});
        }
        for (int i = 1; i <= count; ++i) {
            std::string const id = std::to_string(i);
            tpls[id] = object({{"id", i},
                               {"kindId", 1 + i % kTypes},
                               {"quality", i % 5},
                               {"trend", i % 3},
                               {"weight", 1 + i % 4},
                               {"title", "ITEM " + std::to_string((i * 37) % count)},
                               {"picture", "static/data/gui/items/icon.png"}});
            core::Amf place;
            place["bag"] = 1 + i % 3;
            if (i % 10 == 0) place["auction"] = 1;
            items["it" + id] = object({{"id", "it" + id}, {"itemTplId", i}, {"place", place}});
        }
        world.setItemTypes(AmfLongMap<ItemType>(types));
        world.setItemSubTypes(AmfLongMap<ItemSubType>(subtypes));
        world.setItemKinds(AmfLongMap<ItemKind>(kinds));
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.user().getBag().setItems(AmfMap<ItemData>(items));
    }
};

std::map<long, double> baselineSeconds; // by item count
std::map<long, double> bagRebuildSeconds;

void BM_StableSortOfCopiedRecords(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto const& stored = World::sharedInstance().user().getBag().getItems();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<ItemData> copies;
        copies.reserve(stored.size());
        for (auto const& [id, item] : stored) copies.push_back(item);
        std::stable_sort(copies.begin(), copies.end(), [](ItemData const& a, ItemData const& b) {
            return a.getItemTplId() < b.getItemTplId();
        });
        benchmark::DoNotOptimize(copies.data());
    }
    baselineSeconds[state.range(0)] = bench_support::secondsPerIteration(start, state);
}

void BM_BagRebuild(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto parent = GUIFrame::frame(960, 640);
    bench.scene->addChild(parent);
    auto bag = GUIBag::createBagWithSize({512, 600}, 0);
    parent->addWidget(bag);
    bag->open();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) bag->refresh(); // an open bag rebuilds at once
    double const seconds = bench_support::secondsPerIteration(start, state);
    bagRebuildSeconds[state.range(0)] = seconds;
    state.counters["cells"] = double(bag->getCells()->getTotalFillCells());
    state.counters["items"] = double(bag->getCells()->getItems().size());
    if (baselineSeconds[state.range(0)] > 0)
        state.counters["ratio"] = seconds / baselineSeconds[state.range(0)];
    bag->close();
}

void BM_ChestBagSetData(benchmark::State& state) {
    Bench bench(static_cast<int>(state.range(0)));
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    // A room that takes every kind.
    World::sharedInstance().setHouses(
        AmfLongMap<House>(object({{"1", object({{"id", 1}, {"chest", "room1"}})}})));
    auto parent = GUIFrame::frame(960, 640);
    bench.scene->addChild(parent);
    auto side = GUIChestBag::chestBag(512, 600);
    parent->addWidget(side);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) side->setData(1);
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["accepted"] = double(side->getChestItemsCount(-1));
    state.counters["items"] = double(side->getView().cells->getItems().size());
    if (bagRebuildSeconds[state.range(0)] > 0)
        state.counters["ratio"] = seconds / bagRebuildSeconds[state.range(0)];
    side->clearData();
    World::sharedInstance().setHouses({});
}

} // namespace

// 500 items is a full bag; 2,000 shows how a rebuild grows with the items.
BENCHMARK(BM_StableSortOfCopiedRecords)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BagRebuild)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChestBagSetData)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
