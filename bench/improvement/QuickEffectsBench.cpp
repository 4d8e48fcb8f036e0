// The special effects window's category push: choosing a category of 40
// effects (each row checking the bag, the global store and the buffs)
// against 40 plain lookups of the global store's offer
// (World::getCheckedNpcItem) in the same run. Reported per push; "ratio" is
// the push's time over the lookups'. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/windows/improvement/GUIQuickBuyingEffects.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using bench_support::object;

constexpr int kEffects = 40;

// Two categories of 40 effects each; every article sold by the global store
// (NPC 9), half of them for premium money.
struct EffectsBench : bench_support::BenchScene {
    // Fills the shared World just when the base scene came up; if ok is false it returns with the
    // tables untouched, so each benchmark must test ok before using them.
    EffectsBench()
        : BenchScene("quickeffects", 1136, 704, {{' ', '~'}, {0x401, 0x451}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "large_bold.fnt"}) {
        if (!ok) return;
        World& world = World::sharedInstance();
        core::Amf tpls, offers, effects;
        // Ids run from 1000 to 1079, and one id serves as template, offer and effect alike, which
        // is how articleId and itemTplId find their records.
        for (int i = 0; i < 2 * kEffects; ++i) {
            int const id = 1000 + i;
            std::string const key = std::to_string(id);
            tpls[key] = object({{"id", id}, {"title", "Effect " + key}, {"kindId", 1}});
            offers[key] = object({{"id", id},
                                  {"npcId", 9},
                                  {"itemTplId", id},
                                  {"moneyType", 1 + i % 2},
                                  {"price", 100 + i}});
            // Integer division splits the effects into two groups: i = 39 gives 1 + 0 = 1 and i =
            // 40 gives 1 + 1 = 2. The order repeats every seven effects, so 1000 and 1007 tie at 0
            // and any sort by it meets equal keys.
            effects[key] = object({{"id", id},
                                   {"articleId", id},
                                   {"order", i % 7},
                                   {"vipBuffGroupsId", 1 + i / kEffects}});
        }
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setItemKinds(
            AmfLongMap<ItemKind>(object({{"1", object({{"id", 1}, {"subtypeId", 1}})}})));
        world.setItemSubTypes(AmfLongMap<ItemSubType>(object({{"1", object({{"id", 1}})}})));
        world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
        world.setNpcItems(AmfLongMap<NpcItem>(offers));
        // Takes no arguments, so it can work just from what World already holds; keep it after the
        // offers are set. The destructor calls it again once they are emptied.
        world.setNpcItemData();
        world.setBuffItems(AmfLongMap<BuffItem>(effects));
        world.setVipBuffGroups(AmfLongMap<VipBuffGroup>(object({
            {"1", object({{"id", 1}, {"title", "One"}, {"order", 1}})},
            {"2", object({{"id", 2}, {"title", "Two"}, {"order", 2}})},
        })));
    }
    // World is a singleton that outlives the bench, so what was loaded is emptied here, or the
    // next benchmark would start with these tables. This runs even when ok is false.
    ~EffectsBench() {
        World& world = World::sharedInstance();
        world.setBuffItems({});
        world.setVipBuffGroups({});
        world.setNpcItems({});
        world.setNpcItemData();
        world.setItemTpls({});
        world.setItemKinds({});
        world.setItemSubTypes({});
        world.setSettings(Settings());
    }
};

// Carries the baseline from one benchmark to the other; stays 0 if the lookups were skipped or
// filtered out.
double lookupSeconds = 0;

void BM_CheckedNpcItems40(benchmark::State& state) {
    EffectsBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    World const& world = World::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    // One iteration is all 40 lookups, ids 1000 to 1039, which are the effects of group 1, so its
    // time compares directly with one push.
    for (auto _ : state)
        for (int i = 0; i < kEffects; ++i)
            benchmark::DoNotOptimize(world.getCheckedNpcItem(1000 + i, true));
    lookupSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_EffectsCategoryPush(benchmark::State& state) {
    EffectsBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto window = GUIQuickBuyingEffects::quickBuyingEffects();
    window->open();
    auto const& categories = *window->getCategoriesList();
    int pushes = 0;
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The category not selected: a push on the selected one does nothing.
        int const next = window->getSelectedCategoryId() == 1 ? 2 : 1;
        auto row = categories.getListItemById(next);
        window->onWidgetAction(row.get(), GUIQuickBuyingEffects::kCategoryAction, EvtWidgetPush,
                               {});
        // Layout is updated inside the timed loop, so its cost counts as part of the push.
        window->getEffectsList()->updateLayout();
        ++pushes;
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["rows"] = window->getEffectsList()->getListSize();
    // Without a baseline the ratio is left out rather than divided by zero.
    if (lookupSeconds > 0) state.counters["ratio"] = seconds / lookupSeconds;
    benchmark::DoNotOptimize(pushes);
    window->close();
}

} // namespace

// Benchmarks run in the order they are registered, so the lookups must stay first for the ratio to
// have its divisor.
BENCHMARK(BM_CheckedNpcItems40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EffectsCategoryPush)->Unit(benchmark::kMillisecond)->UseRealTime();
