// World's lookup by id on a table the size of the server's item templates
// (30,000 records), against a plain std::map<int, int> find over the same
// keys in the same run as the baseline; and the bag's handling of one item
// update, outside a battle and during a preparing one (with the belt and
// used-item correction), against building the item alone.
#include "amf/Amf.h"
#include "fight/BagBattles.h"
#include "battle/FightModel.h"
#include "messages/records/ItemInfoRecords.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using core::Amf;

constexpr int kRecords = 30000;

void loadItemTpls() {
    AmfLongMap<ItemTpl> table;
    for (int id = 1; id <= kRecords; ++id) {
        Amf record;
        record["id"] = id;
        record["title"] = "Item no. " + std::to_string(id);
        record["weight"] = id % 12;
        record["morok"] = id % 10 == 0;
        table.emplace(id, ItemTpl(record));
    }
    World::sharedInstance().setItemTpls(std::move(table));
}

// Ids to look up, mostly present, one in eight missing, in random order.
std::vector<int> lookupIds() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(1, kRecords + kRecords / 7);
    std::vector<int> ids(4096);
    for (int& id : ids) id = pick(random);
    return ids;
}

void BM_GetItemTplById(benchmark::State& state) {
    loadItemTpls();
    std::vector<int> const ids = lookupIds();
    World const& world = World::sharedInstance();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.getItemTplById(ids[i]));
        i = (i + 1) % ids.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetItemTplById);

void BM_BaselineMapFind(benchmark::State& state) {
    std::map<int, int> map;
    for (int id = 1; id <= kRecords; ++id) map.emplace(id, id);
    std::vector<int> const ids = lookupIds();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(ids[i]));
        i = (i + 1) % ids.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaselineMapFind);

// One "itemInfo" message per bag item, as the server sends them after a
// battle: a stack in the bag, part of it on the belt.
std::vector<std::shared_ptr<ItemInfo>> itemUpdates(int count) {
    std::vector<std::shared_ptr<ItemInfo>> updates;
    for (int i = 0; i < count; ++i) {
        Amf message;
        message["evt"] = "itemInfo";
        message["id"] = "item" + std::to_string(i);
        message["itemTplId"] = 1 + i * 37 % kRecords;
        message["durability"] = 80;
        message["place"]["bag"] = 5 + i % 7;
        message["place"]["belt"] = i % 3;
        updates.push_back(std::make_shared<ItemInfo>(message));
    }
    return updates;
}

void runOnItemInfo(benchmark::State& state, bool inBattle) {
    loadItemTpls();
    Morvik::Fight::installBagBattles();
    FightModel& fight = *FightModel::shared();
    fight.clear();
    if (inBattle) {
        auto owner = std::make_shared<FightUserVO>();
        core::Amf used(core::Amf::Map{});
        for (int id = 1; id <= kRecords; id += 37) used[std::to_string(id)] = 1;
        core::Amf record(core::Amf::Map{});
        record["spellUsedCnt"] = used;
        owner->setUser(BaseEvent::construct(record, BaseEvent::Type{49}));
        fight.setOwnerInfo(owner);
        fight.setStarted(true);
    }
    auto const updates = itemUpdates(200);
    Bag bag;
    EventData payload;
    std::size_t i = 0;
    for (auto _ : state) {
        // In battle the correction writes the lowered counts back into the
        // message; a message seen again is corrected again, at the same cost.
        bag.onItemInfo(updates[i], payload);
        i = (i + 1) % updates.size();
    }
    state.SetItemsProcessed(state.iterations());
    fight.clear();
    Bag::setBattles(nullptr);
}

void BM_BagOnItemInfo(benchmark::State& state) {
    runOnItemInfo(state, false);
}
BENCHMARK(BM_BagOnItemInfo);

void BM_BagOnItemInfoInBattle(benchmark::State& state) {
    runOnItemInfo(state, true);
}
BENCHMARK(BM_BagOnItemInfoInBattle);

// Baseline: building the item from the message alone.
void BM_BaselineItemDataFromInfo(benchmark::State& state) {
    loadItemTpls();
    auto const updates = itemUpdates(200);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ItemData(updates[i]));
        i = (i + 1) % updates.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaselineItemDataFromInfo);

} // namespace
