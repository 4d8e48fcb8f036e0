// The auction bag's refill after an item change (Evt 144) over 400 bag
// items (the bag's whole list filtered to the tradable, non-clan ones, sorted
// into the grid's order, the page of cells filled, the arrows set), against
// a stable sort of the same 400 items by the grid's order, in the same run.
// Reported per refill in ms; "ratio" is the refill's time over the sort's.
// No frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/trade/auction/GUIAuctionBag.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A fixture puts 400 items and their templates into the shared world, and each benchmark builds
// its own auction bag over them. The first reads the grid's order from such a bag and times a
// plain sort by it, leaving the seconds in a global. The second times the bag's answer to the
// event and divides by that global. The sort must therefore run first for the ratio to appear.
constexpr int kItems = 400;
constexpr int kTypes = 20;

using bench_support::object;

// Callers must test `ok` before using the bench: it turns false if the base scene, the tile image
// or a texture fails, and the world is then left unfilled. The destructor runs in either case and
// empties the shared tables, so the next benchmark starts without these items.
struct BagBench : bench_support::BenchScene {
    BagBench()
        : BenchScene("auction_bag", 960, 800, {{' ', '~'}},
                     {"normal.fnt", "normal_bold.fnt", "invert.fnt"}) {
        if (!ok) return;
        engine::RasterImage tile;
        // 64 × 64 pixels of 4 bytes, all 255, make an opaque white tile. The same image then
        // stands in the cache under both names, the cell's tile and the item picture, so no art
        // files are needed.
        ok = tile.initWithPixels(64, 64, 4, std::vector<std::uint8_t>(64 * 64 * 4, 255));
        for (char const* name : {GUIAuctionBag::kTileName, "static/data/gui/items/icon.png"})
            ok = ok && engine::TextureCache::shared().addImage(tile, name);
        if (ok) fillWorld();
    }
    ~BagBench() {
        World& world = World::sharedInstance();
        // The items go before the templates they refer to.
        world.user().getBag().clear();
        world.setItemTpls({});
        world.setItemKinds({});
        world.setItemSubTypes({});
        world.setItemTypes({});
    }

    // 20 types; 400 items of their own templates, a tenth untradable, some
    // stacked, some on the auction already.
    static void fillWorld() {
        World& world = World::sharedInstance();
        core::Amf types, subtypes, kinds, tpls, items;
        for (int t = 1; t <= kTypes; ++t) {
            std::string const id = std::to_string(t);
            // Since 7 and 20 share no factor, the 20 types get 20 different orders, 0 to 19, that
            // do not follow the ids: type 1 gets 7, type 3 gets 1 and type 20 gets 0.
            types[id] = object({{"id", t}, {"order", (t * 7) % kTypes}, {"title", "T" + id}});
            subtypes[id] = object({{"id", t}, {"typeId", t}});
            kinds[id] = object({{"id", t}, {"subtypeId", t}});
        }
        for (int i = 1; i <= kItems; ++i) {
            std::string const id = std::to_string(i);
            // Each item has its own template, so nothing merges by template. Multiplying by 37,
            // which shares no factor with 400, gives distinct titles out of id order: item 1 is
            // "ITEM 37" and item 11 is "ITEM 7".
            tpls[id] = object({{"id", i},
                               {"kindId", 1 + i % kTypes},
                               {"quality", i % 5},
                               {"title", "ITEM " + std::to_string((i * 37) % kItems)},
                               {"picture", "static/data/gui/items/icon.png"}});
            core::Amf place;
            // Stacks hold 1 to 3 in the bag; every tenth item, 40 in all, also has one on the
            // auction.
            place["bag"] = 1 + i % 3;
            if (i % 10 == 0) place["auction"] = 1;
            // Ids ending in 5 are untradable, 40 of them, which leaves 360 tradable. They never
            // coincide with the items on the auction, whose ids end in 0.
            items["it" + id] = object(
                {{"id", "it" + id}, {"itemTplId", i}, {"tradable", i % 10 != 5}, {"place", place}});
        }
        // Classes and templates go in before the items, so that whatever setItems looks up is
        // already there.
        world.setItemTypes(AmfLongMap<ItemType>(types));
        world.setItemSubTypes(AmfLongMap<ItemSubType>(subtypes));
        world.setItemKinds(AmfLongMap<ItemKind>(kinds));
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.user().getBag().setItems(AmfMap<ItemData>(items));
    }
};

// Carries the sort's time from one benchmark to the other; zero means it has not been measured.
double bagBaselineSeconds = 0;

void BM_StableSortByTheGridsOrder(benchmark::State& state) {
    BagBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    // The grid's order of each item, read once from a filled grid.
    auto bag = GUIAuctionBag::auctionBag(640, 760);
    std::map<std::string, int> rank;
    // The rank is the map's size before the insertion, so the first item gets 0 and the next 1.
    for (ItemData const& item : bag->getBagCells()->getItems())
        rank.emplace(item.getId(), int(rank.size()));
    std::vector<std::pair<int, ItemData>> stored;
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems()) {
        auto it = rank.find(id);
        // Items the grid left out, such as the untradable ones, get 400. Ranks in the grid stay
        // below that, so these sort to the end, and the stable sort keeps them in stored order.
        stored.emplace_back(it == rank.end() ? kItems : it->second, item);
    }
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A fresh copy is needed each time, as sorting the previous result again would be sorting
        // ordered data. The copying counts towards the baseline.
        std::vector<std::pair<int, ItemData>> copies = stored;
        std::stable_sort(copies.begin(), copies.end(),
                         [](auto const& a, auto const& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(copies.data());
    }
    bagBaselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_AuctionBagRefreshOnAnItemChange(benchmark::State& state) {
    BagBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto parent = GUIFrame::frame(960, 800);
    bench.scene->addChild(parent);
    auto bag = GUIAuctionBag::auctionBag(640, 760);
    parent->addWidget(bag);
    // Item 7 is tradable and has nothing on the auction, since its id ends in neither 5 nor 0.
    EventData const change{{"itemId", std::string("it7")}, {"itemTplId", 7}};
    auto const start = std::chrono::steady_clock::now();
    // The event goes straight to the bag, so no other listener adds to the time.
    for (auto _ : state) bag->onEvent(static_cast<Evt>(144), nullptr, change);
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["items"] = double(bag->getBagCells()->getItems().size());
    state.counters["cells"] = double(bag->getBagCells()->getTotalFillCells());
    // When a filter runs this benchmark alone there is no baseline, and the ratio is left out so
    // that nothing is divided by zero.
    if (bagBaselineSeconds > 0) state.counters["ratio"] = seconds / bagBaselineSeconds;
}

} // namespace

// By default benchmarks run in the order they are registered, so the sort stays above the refill
// that reads its time.
BENCHMARK(BM_StableSortByTheGridsOrder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AuctionBagRefreshOnAnItemChange)->Unit(benchmark::kMillisecond)->UseRealTime();
