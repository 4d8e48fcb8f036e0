// Filling the fight results window: openWithResults with a result that
// gets every block (main, additional, drop with a sale, carcasses, party
// loot, applied and received effects, damaged items) beside one that gets
// none, in the same run.
#include "fight/gui/results/GUIFightResults.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "support/BenchView.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using testing_support::object;

// Fills the shared World and the player's bag as well as building the result. The result names
// items and bots by id only, so the records behind those ids have to be in place before a window
// opens with it.
FightResultVO fullResult() {
    World& world = World::sharedInstance();
    world.setItemTpls(AmfLongMap<ItemTpl>(
        object({{"1", object({{"id", 1}, {"price", 10}, {"maxDurability", 10}})}})));
    world.setSettings(Settings(object({{"removeEnchantRefundRate", 0.5}})));
    // Bot template 70 here is the value both "skinnerProducts" entries carry below, and its corpse
    // item is item template 1.
    world.setFarmBots(AmfLongMap<FarmBot>(
        object({{"1", object({{"id", 1}, {"botTplId", 70}, {"corpseItemTplId", 1}})}})));
    core::Amf drops(core::Amf::Map{}), damaged(core::Amf::Map{}), awards(core::Amf::TypeArray);
    for (int i = 0; i < 12; ++i) {
        std::string const id = "i" + std::to_string(i);
        // Durability cycles through 0, 1, 2 against the template's maximum of 10, so all twelve
        // items are worn and i0, i3, i6 and i9 are at zero.
        ItemData item(object({{"id", id},
                              {"itemTplId", 1},
                              {"durability", i % 3},
                              {"place", object({{"bag", 2}})}}));
        item.refreshArticle();
        // The same id keys the bag, the drops and the damaged items, which lets one set of twelve
        // items feed several blocks. The item is stored after refreshArticle, so the bag's entry
        // includes what that call set.
        world.user().getBag().getItems()[id] = item;
        drops[id] = 2;
        damaged[id] = 1;
        awards[std::to_string(i)] = "AWARD " + std::to_string(i);
    }
    // One injury record serves both the applied and the received effects.
    auto injury = object({{"0", object({{"injuryId", 3}, {"itemTplId", 1}})}});
    return FightResultVO(object({{"fightId", "f1"},
                                 {"finish", true},
                                 {"winnerTeam", 1},
                                 {"team", 1},
                                 {"exp", 120},
                                 {"honor", 4},
                                 {"money", 1234},
                                 {"awards", awards},
                                 {"dropItems", drops},
                                 {"skinnerProducts", object({{"1", 70}, {"2", 70}})},
                                 {"partyItems", object({{"p1", 1}})},
                                 {"appliedInjuries", injury},
                                 {"injuries", injury},
                                 {"damagedItems", damaged}}));
}

// One window is reopened in each iteration, so from the second on the time includes replacing the
// content of the previous opening. The result is built by the caller and stays outside the loop.
void openWith(benchmark::State& state, FightResultVO const& result) {
    auto window = GUIFightResults::fightResults();
    for (auto _ : state) {
        window->openWithResults(result, 0);
        benchmark::DoNotOptimize(window->getFightAwards().get());
    }
    window->close();
}

void BM_OpenWithEveryBlock(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    openWith(state, fullResult());
    // The bag belongs to the process-wide World and would otherwise carry the twelve items into
    // later benchmarks. The templates, settings and farm bots stay set.
    World::sharedInstance().user().getBag().getItems().clear();
}
BENCHMARK(BM_OpenWithEveryBlock)->Unit(benchmark::kMillisecond);

void BM_OpenWithNoBlock(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    // Only the id and the finish flag are given; with no items, awards or effects named, what
    // remains is the cost of opening the window itself.
    openWith(state, FightResultVO(object({{"fightId", "f1"}, {"finish", true}})));
}
BENCHMARK(BM_OpenWithNoBlock)->Unit(benchmark::kMillisecond);

} // namespace
