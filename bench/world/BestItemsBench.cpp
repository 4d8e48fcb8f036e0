// The best items proposed for an empty slot, over 30,000 item templates and
// 10,000 NPC offers (the global store and 40 shops).
//
// BM_BestAmunitionForSlot is one World::getBestAmunitionForSlots for a
// player slot that 3,000 of the templates fit (levels 1 to 60, a third
// tradable, every offer's item among them), with the slot cache filled:
// its items per second are proposals per second. The baselines in the same
// run: BM_ItemsBySlotCached, the cached slot lookup alone,
// BM_ItemsBySlotFill, the first scan of the 30,000 templates for a slot (a
// slot never asked before, each time), and
// BM_OneScanOfTheOffers, one walk of the 10,000 offers.
#include "amf/Amf.h"
#include "platform/base/FileUtils.h"
#include "templates/TemplateRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kTemplates = 30000;
constexpr int kOffers = 10000;
constexpr int kSlots = 10;
constexpr int kGlobalStore = 1;

core::Amf object(std::initializer_list<std::pair<char const*, core::Amf>> members) {
    core::Amf value(core::Amf::TypeArray);
    for (auto const& [key, member] : members) value[key] = member;
    return value;
}

World& benchWorld() {
    static bool const ready = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "morvik-bench-XXXXXX").string();
        std::string const folder = std::string(mkdtemp(pattern.data())) + "/";
        engine::FileUtils::shared().setWritablePath(folder);
        engine::FileUtils::shared().setPackagePath(folder);
        World& world = World::sharedInstance();

        core::Amf slots(core::Amf::TypeArray);
        for (int s = 1; s <= kSlots; ++s)
            slots[std::to_string(s)] = object({{"id", s}, {"mask", 1 << s}});
        world.setSlots(AmfLongMap<Slot>(slots));

        core::Amf items(core::Amf::TypeArray);
        for (int id = 1; id <= kTemplates; ++id)
            items[std::to_string(id)] = object({{"id", id},
                                                {"level", 1 + id % 60},
                                                {"slotId", 1 + id % kSlots},
                                                {"trend", id % 3},
                                                {"tradable", id % 3 == 0}});
        world.setItemTpls(AmfLongMap<ItemTpl>(items));

        core::Amf npcs(core::Amf::TypeArray);
        for (int n = 1; n <= 41; ++n)
            npcs[std::to_string(n)] = object({{"id", n}, {"shopDescr", n == 1 ? "" : "shop"}});
        world.setNpcs(AmfLongMap<Npc>(npcs));
        core::Amf offers(core::Amf::TypeArray);
        for (int o = 1; o <= kOffers; ++o)
            offers[std::to_string(o)] = object({{"id", o},
                                                {"npcId", o % 4 == 0 ? kGlobalStore : 2 + o % 40},
                                                {"itemTplId", 1 + (o * 10) % kTemplates},
                                                {"moneyType", 1 + o % 2}});
        world.setNpcItems(AmfLongMap<NpcItem>(offers));
        world.setSettings(Settings(object({{"globalStoreNpc", kGlobalStore}})));
        world.user().setLevel(40);
        world.user().setTrend(1);
        return true;
    }();
    (void)ready;
    return World::sharedInstance();
}

void BM_ItemsBySlotCached(benchmark::State& state) {
    World& world = benchWorld();
    world.getItemsBySlotId(1);
    for (auto _ : state) benchmark::DoNotOptimize(world.getItemsBySlotId(1).size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItemsBySlotCached);

void BM_ItemsBySlotFill(benchmark::State& state) {
    World& world = benchWorld();
    // Every call asks a slot no earlier one asked, across the library's runs
    // and repetitions too: none is answered from the cache.
    static int slotId = 1000;
    for (auto _ : state) benchmark::DoNotOptimize(world.getItemsBySlotId(++slotId).size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ItemsBySlotFill)->Unit(benchmark::kMicrosecond);

void BM_OneScanOfTheOffers(benchmark::State& state) {
    World& world = benchWorld();
    int itemTplId = 0;
    for (auto _ : state) {
        int found = 0;
        itemTplId = itemTplId % kTemplates + 1;
        for (auto const& [id, offer] : world.getNpcItems())
            found += offer.get<"itemTplId">() == itemTplId;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OneScanOfTheOffers)->Unit(benchmark::kMillisecond);

void BM_BestAmunitionForSlot(benchmark::State& state) {
    World& world = benchWorld();
    std::vector<Slot const*> const slots{world.getSlotById(1)};
    std::size_t proposed = 0;
    for (auto _ : state) proposed = world.getBestAmunitionForSlots(slots).size();
    state.SetItemsProcessed(state.iterations());
    state.counters["proposed"] = static_cast<double>(proposed);
}
BENCHMARK(BM_BestAmunitionForSlot)->Unit(benchmark::kMillisecond);

} // namespace
