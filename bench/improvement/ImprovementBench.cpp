// The improvement screens' redraws: one bag event (144 for an ingredient)
// redrawing the enchant window on an item of 6 meta slots with 20 fitting
// metas in the bag and 3 upgrades (2 ingredients, a price and a result
// each), and the same event redrawing the upgrade page's rows alone,
// against one enchant summary of the item's 6 metas of 3 skills (3
// installed, 3 planned), in the same run. Reported per redraw; "ratio" is
// the event's time over the summary's. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/Model.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/improvement/GUIEnchants.h"
#include "templates/EnchantSlotGroup.h"
#include "gui/windows/improvement/GUIUpgradePage.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/SkillRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/ShopTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using bench_support::object;

// One meta per slot: the first half are installed and the rest planned, so an even number keeps
// the halves equal.
constexpr int kMetas = 6;
// Ingredient templates start at 50 and take two ids per upgrade, while metas start at 100 in the
// same table. More than 25 upgrades would therefore overwrite metas.
constexpr int kUpgrades = 3;
// Dealt out over the slots in turn: of 20, slots s0 and s1 get four each and the other four slots
// get three.
constexpr int kBagMetas = 20;

// Metas 100 + i of slot "s<i>", skills "a", "b", "c"; upgrades 10 + u of
// template 1 with ingredients 50 + 2u and 51 + 2u, two of each wanted.
struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("improvement", 1136, 704, {{' ', '~'}, {0x401, 0x451}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "large_bold.fnt"}) {
        // Without a GL context or font the world is left unfilled, and sword() must not be called.
        if (!ok) return;
        World& world = World::sharedInstance();
        core::Amf tpls, skills, upgrades, ingredients, enchants, planned, bag;
        tpls["1"] = object({{"id", 1}, {"title", "Sword"}, {"level", 50}, {"enchantSlotGroupId", 7}});
        core::Amf slots, groupSlots;
        // Each slot is entered twice: by code in the slot table, and by number in the group that
        // the sword's template names with enchantSlotGroupId 7. For i = 0 that is "s0" with id 1,
        // and group entry "1" holding "s0".
        for (int i = 0; i < kMetas; ++i) {
            std::string const code = "s" + std::to_string(i);
            slots[code] = object({{"id", i + 1}, {"code", code}, {"title", "Slot"}});
            groupSlots[std::to_string(i + 1)] = code;
        }
        world.setEnchantSlots(AmfMap<EnchantSlot>(slots));
        world.setEnchantSlotGroups(AmfLongMap<EnchantSlotGroup>(
            object({{"7", object({{"id", 7}, {"slots", groupSlots}})}})));
        // All the upgrades lead to this one result template.
        tpls["2"] = object({{"id", 2}, {"title", "Sword+"}});
        for (char const* code : {"a", "b", "c"})
            skills[code] = object({{"code", code}, {"title", code}, {"visibility", true}});
        // Metas 100 to 102 go into enchants for slots s0 to s2, and 103 to 105 into planned for s3
        // to s5, so no slot has both an installed and a planned meta.
        for (int i = 0; i < kMetas; ++i) {
            int const id = 100 + i;
            tpls[std::to_string(id)] =
                object({{"id", id},
                        {"title", "Meta " + std::to_string(i)},
                        {"enchantSlot", "s" + std::to_string(i)},
                        {"skills", object({{"a", 1.5}, {"b", 2.0}, {"c", 12.35}})}});
            (i < kMetas / 2 ? enchants : planned)["s" + std::to_string(i)] = id;
        }
        for (int u = 0; u < kUpgrades; ++u) {
            upgrades[std::to_string(10 + u)] = object({{"id", 10 + u},
                                                       {"itemTplId", 1},
                                                       {"order", u},
                                                       {"toItemTplId", 2},
                                                       {"price", 100},
                                                       {"moneyType", 1}});
            for (int k = 0; k < 2; ++k) {
                // The last pass, u = 2 and k = 1, gives template 55 and ingredient record 6.
                // Record ids start at 1 and run on across the upgrades, while itemUpgradeId ties
                // each pair to its upgrade.
                int const ingredient = 50 + 2 * u + k;
                tpls[std::to_string(ingredient)] = object({{"id", ingredient}, {"title", "Ore"}});
                ingredients[std::to_string(2 * u + k + 1)] = object({{"id", 2 * u + k + 1},
                                                                     {"itemUpgradeId", 10 + u},
                                                                     {"order", k},
                                                                     {"itemTplId", ingredient},
                                                                     {"amount", 2}});
            }
        }
        world.setSkills(AmfMap<Skill>(skills));
        world.setItemUpgrades(AmfLongMap<ItemUpgrade>(upgrades));
        world.setItemUpgradeIngredients(AmfLongMap<ItemUpgradeIngredient>(ingredients));
        bag["sw"] = object({{"id", "sw"},
                            {"itemTplId", 1},
                            {"place", object({{"bag", 1}})},
                            {"enchantsInfo", object({{"enchants", enchants}})}});
        // The only ingredient in the bag, wanted by upgrade 10; templates 51 to 55 have no item
        // there. Its id "ore" is the one the timed events carry.
        bag["ore"] = object({{"id", "ore"}, {"itemTplId", 50}, {"place", object({{"bag", 1}})}});
        // Each bag meta has a template of its own, at level 10 against the sword's 50.
        for (int m = 0; m < kBagMetas; ++m) {
            int const id = 200 + m;
            tpls[std::to_string(id)] = object({{"id", id},
                                               {"title", "Bag meta"},
                                               {"level", 10},
                                               {"enchantSlot", "s" + std::to_string(m % kMetas)}});
            bag["m" + std::to_string(m)] =
                object({{"id", "m" + std::to_string(m)}, {"itemTplId", id},
                        {"place", object({{"bag", 1}})}});
        }
        // Handed over only now, because every loop above adds templates to the same table.
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.user().getBag().setItems(AmfMap<ItemData>(bag));
        // The plan stays outside the bag: the sword itself carries only the three installed metas,
        // and the summary gets the plan as a separate argument.
        plan = EnchantsInfo(object({{"enchants", planned}}));
    }
    // Runs before the base class's destructor, so the shared world is emptied while the bench
    // scene still stands.
    ~Bench() {
        World& world = World::sharedInstance();
        world.user().getBag().clear();
        world.setItemTpls({});
        world.setSkills({});
        world.setItemUpgrades({});
        world.setItemUpgradeIngredients({});
        world.setEnchantSlots({});
        world.setEnchantSlotGroups({});
    }
    // Dereferences the bag's entry without a check, so it is valid only after a complete set-up
    // and before the bag is cleared.
    ItemData const& sword() const { return *World::sharedInstance().user().getBag().getItem("sw"); }

    EnchantsInfo plan;
};

// Carries the summary's time to the two event benchmarks. It stays 0 if the summary has not run,
// for instance when a filter leaves it out, and they then report no ratio. When the library
// repeats a benchmark to settle its iterations, the last run's value stands.
double summarySeconds = 0;

void BM_EnchantSummary(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto frame = GUIFrame::frame(600, 0);
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setIsAutoHeight(true);
    // The time is also taken by hand, because the ratio needs it as a number inside the program;
    // the clock starts after the set-up.
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Without this the blocks of each pass would pile up, making later passes slower and the
        // "blocks" counter grow with the iterations.
        frame->removeAllWidgets();
        GUIEnchants::fillEnchantsStats(*frame, bench.sword(), bench.plan, true, false, false);
        // The layout is part of the measured redraw here, as it is in both event benchmarks, which
        // keeps the ratio like for like.
        frame->updateLayout();
        benchmark::DoNotOptimize(frame.get());
    }
    summarySeconds = bench_support::secondsPerIteration(start, state);
    state.counters["blocks"] = frame->getWidgetCount();
}

// Measures the page without the enchant window around it. The sheet and page are declared after
// bench, so they are destroyed first, while the world still has its data.
void BM_UpgradeRowsOnBagEvent(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto sheet = GUIPropertySheet::propertySheet({1100, 660}, true, 0, 0, 0, 0, false);
    auto page = GUIUpgradePage::create("static/data/gui/enchants/upgrade.png", sheet,
                                       bench.sword());
    // Built once outside the loop, so making the payload is not timed.
    EventData const changed{{"itemId", std::string("ore")}};
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The page is not called directly: the event goes through the shared Model, so the
        // dispatch to its listeners is timed as well.
        Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144), changed);
        page->updateLayout();
        benchmark::DoNotOptimize(page.get());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    // Shows that the redraw had rows to build; a 0 here would mean the time is that of an empty
    // list.
    state.counters["rows"] = page->getList()->getListSize();
    // For example, an event of 6 ms against a summary of 2 ms gives 3.
    if (summarySeconds > 0) state.counters["ratio"] = seconds / summarySeconds;
}

void BM_EnchantWindowOnBagEvent(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto window = GUIEnchants::enchantsWindow();
    window->setWidthAndHeight(1100, 660);
    // Opening is left out of the timing, so the loop measures redraws of a window that is already
    // filled.
    window->openWithItemInfo(bench.sword());
    EventData const changed{{"itemId", std::string("ore")}};
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144), changed);
        window->updateLayout();
        benchmark::DoNotOptimize(window.get());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["pages"] = window->getPropertySheet()->getPagesCount();
    if (summarySeconds > 0) state.counters["ratio"] = seconds / summarySeconds;
    // Closed by hand while bench is alive, so the window is shut before the bag and templates are
    // cleared.
    window->close();
}

} // namespace

// The summary is registered first because the library by default runs benchmarks in this order,
// and the other two divide by its time.
BENCHMARK(BM_EnchantSummary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpgradeRowsOnBagEvent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EnchantWindowOnBagEvent)->Unit(benchmark::kMillisecond)->UseRealTime();
