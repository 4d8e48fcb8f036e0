// The collections calculator: CollectionBuyController::update for 200
// collections of 8 parts each (6 items and 2 activators, every part sold at
// the global store, a quarter of the offers in purchase-limited groups),
// over a bag that holds half of the 1,600 part templates, against the same
// bag lookups alone (the first item of each part and its place counts) in
// the same run. Reported per 200 updates in this thread's CPU ms ("ms");
// "ratio" is the updates' time over the lookups'. No main GUI, no frame, no
// label.
#include "amf/Amf.h"
#include "gui/windows/minigames/collections/CollectionBuyController.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "support/ThreadClock.h"
#include "templates/AchievementTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using core::Amf;

namespace {

constexpr int kCollections = 200;
constexpr int kItemsEach = 6;
constexpr int kActivatorsEach = 2;
// 200 collections × (6 + 2) parts = 1,600. Template ids run from 1 to this number, and the
// collections use each id exactly once.
constexpr int kParts = kCollections * (kItemsEach + kActivatorsEach);
// Serves both as the settings' globalStoreNpc and as every offer's npcId; the two must match for
// the offers to belong to the global store.
constexpr int kStoreNpc = 9;

// Builds an associative Amf from key and value pairs; a repeated key keeps its last value, and an
// empty list gives an empty array.
Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

// Fills the shared World on construction and empties the bag and record maps on destruction. Only
// one may live at a time, since a second would replace the first's data and then clear it.
// Settings, enums and the user's level stay set afterwards.
struct World200 {
    World200() {
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"globalStoreNpc", kStoreNpc}, {"levelCap", 80}})));
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        Amf tpls(Amf::TypeArray), offers(Amf::TypeArray), groups(Amf::TypeArray),
            bag(Amf::TypeArray), collections(Amf::TypeArray);
        for (int t = 1; t <= kParts; ++t) {
            std::string const id = std::to_string(t);
            tpls[id] = object({{"id", t}, {"kindId", 1}});
            Amf offer = object({{"id", t},
                                {"npcId", kStoreNpc},
                                {"itemTplId", t},
                                {"price", t % 97},
                                {"moneyType", t % 4 == 0 ? 2 : 1}});
            // Ids 1, 5, 9, 13 and 17 (mod 20) land in groups 2, 6, 10, 14 and 18, so 400 offers
            // share five groups, 80 in each; id 21 joins id 1 in group 2.
            if (t % 4 == 1) offer["npcItemGroupId"] = 1 + t % 20;
            offers[id] = offer;
            // Even ids get a bag entry with a count of 0 to 4: id 12 holds 2, while id 10 has an
            // entry whose count is 0.
            if (t % 2 == 0)
                bag["i" + id] = object(
                    {{"id", "i" + id}, {"itemTplId", t}, {"place", object({{"bag", t % 5}})}});
        }
        for (int g = 1; g <= 20; ++g)
            groups[std::to_string(g)] = object({{"id", g}, {"maxCnt", 10}});
        int next = 1;
        for (int c = 1; c <= kCollections; ++c) {
            Amf items(Amf::TypeArray), activators(Amf::TypeArray);
            for (int i = 0; i < kItemsEach; ++i) items[std::to_string(i)] = next++;
            // Items carry the template id as the value, but activators carry it as the key, with 1
            // or 2 as the value. Collection 1 gets items 1 to 6 and activators 7 and 8; collection
            // 2 starts at 9.
            for (int a = 0; a < kActivatorsEach; ++a) activators[std::to_string(next++)] = 1 + a;
            collections[std::to_string(c)] = object(
                {{"id", c}, {"collectionType", 1}, {"items", items}, {"activators", activators}});
        }
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setNpcItems(AmfLongMap<NpcItem>(offers));
        // Takes no argument, so it has only what World already holds to work from; keep it after
        // the templates and offers are set.
        world.setNpcItemData();
        world.setNpcItemGroups(AmfLongMap<NpcItemGroup>(groups));
        world.setCollections(AmfLongMap<Template::Collection>(collections));
        world.user().getBag().setItems(AmfMap<ItemData>(bag));
        world.user().setLevel(30);
    }
    ~World200() {
        World& world = World::sharedInstance();
        world.user().getBag().clear();
        world.setCollections({});
        world.setNpcItems({});
        world.setNpcItemGroups({});
        world.setItemTpls({});
    }
};

// Written by the lookup benchmark and read by the update benchmark; it stays 0 if the lookups have
// not run, and then no ratio is reported.
double baselineSeconds = 0;

void BM_BagLookupsAlone(benchmark::State& state) {
    World200 world;
    Bag const& bag = World::sharedInstance().user().getBag();
    double const start = bench_support::threadSeconds();
    for (auto _ : state)
        for (int t = 1; t <= kParts; ++t)
            benchmark::DoNotOptimize(Modules::Collections::heldCountOf(bag, t));
    baselineSeconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms"] = baselineSeconds * 1e3;
}

void BM_CollectionBuyControllerUpdate(benchmark::State& state) {
    World200 world;
    std::vector<CollectionBuyController> controllers;
    // Each controller is given the address of a World collection. `world` is declared first and so
    // destroyed last, which keeps the collections in place until the controllers are gone.
    for (auto const& [id, collection] : World::sharedInstance().getCollections())
        controllers.emplace_back(&collection);
    double const start = bench_support::threadSeconds();
    for (auto _ : state)
        for (auto& controller : controllers) controller.update();
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    // Counted after the clock is read, so this pass adds nothing to the reported time.
    unsigned bounded = 0;
    for (auto const& controller : controllers)
        bounded += controller.getMaxPotentialCollectionCount() ? 1 : 0;
    state.counters["bounded"] = double(bounded);
    state.counters["ms"] = seconds * 1e3;
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
}

} // namespace

// Registered first because benchmarks run in registration order and the next one divides by this
// result.
BENCHMARK(BM_BagLookupsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectionBuyControllerUpdate)->Unit(benchmark::kMillisecond);
