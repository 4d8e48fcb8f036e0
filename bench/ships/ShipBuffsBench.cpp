// The ship buffs window's offers rebuilt by one change of the player's data
// (Evt 102 rebuilds every line): 200 ship buff templates of 10 kinds among
// 20,000 item templates, against one walk of that template table in the
// same run (each line walks the table once, so the rebuild costs about ten
// walks plus the cells it makes), and beside as many plain labels as the
// panel holds. This thread's CPU time ("ms", "labelsMs").
#include "app/bus/Model.h"
#include "gui/windows/ships/GUIShipBuffs.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "support/LabelCount.h"
#include "support/ThreadClock.h"
#include "templates/ItemClassRecords.h"
#include "templates/SeaportSettings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using core::Amf;
using testing_support::object;

constexpr int kTemplates = 20000, kBuffTemplates = 200, kKinds = 10, kBuffGroup = 4;

void makeTables() {
    World& world = World::sharedInstance();
    Amf tpls(Amf::TypeArray);
    for (int id = 1; id <= kTemplates; ++id) {
        // Every hundredth template is a ship buff, spread over the kinds.
        bool const buff = id % (kTemplates / kBuffTemplates) == 0;
        tpls[std::to_string(id)] =
            object({{"id", id},
                    {"kindId", buff ? 1 + (id / (kTemplates / kBuffTemplates)) % kKinds : 100},
                    {"quality", id % 3},
                    {"buffGroupId", buff ? kBuffGroup : 0}});
    }
    world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
    Amf kinds(Amf::TypeArray);
    for (int k = 1; k <= kKinds; ++k)
        kinds[std::to_string(k)] = object({{"id", k}, {"title", "kind " + std::to_string(k)}});
    world.setItemKinds(AmfLongMap<ItemKind>(kinds));
    world.setSeaportSettings(SeaportSettings(object({{"buffGroupId", kBuffGroup}})));
}

// One of each ship buff in the bag: nothing is offered, so a line lists
// what the player owns.
void fillBag() {
    Bag& bag = World::sharedInstance().user().getBag();
    for (int id = kTemplates / kBuffTemplates; id <= kTemplates;
         id += kTemplates / kBuffTemplates) {
        auto info = std::make_shared<ItemInfo>(object({{"evt", "itemInfo"},
                                                       {"id", "b" + std::to_string(id)},
                                                       {"itemTplId", id},
                                                       {"place", object({{"bag", 1}})}}));
        EventData payload;
        bag.onItemInfo(info, payload);
    }
}

void BM_ShipBuffsRebuildOnUserInfo(benchmark::State& state) {
    bench_support::BenchScene scene("ship_buffs", 640, 480, {{' ', '~'}});
    if (!scene.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    makeTables();
    fillBag();
    auto panel = GUIAvailableBuffsPanel::availableBuffsPanel(1200);
    panel->setData();
    state.counters["lines"] = panel->getWidgetCount();
    int const labels = bench_support::labelsIn(*panel);
    double const labelSeconds = bench_support::plainLabelsSeconds(labels);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) Model::sharedInstance()->dispatchEvent(static_cast<Evt>(102), {});
    bench_support::reportAgainstLabels(state, bench_support::cpuSecondsPerIteration(start, state),
                                       labelSeconds, labels);
    panel->clearData();
    World::sharedInstance().user().getBag().clear();
}
BENCHMARK(BM_ShipBuffsRebuildOnUserInfo)->Unit(benchmark::kMillisecond);

void BM_ItemTplTableWalk(benchmark::State& state) {
    makeTables();
    for (auto _ : state) {
        int found = 0;
        for (auto const& [id, tpl] : World::sharedInstance().getItemTpls())
            found += tpl.get<"buffGroupId">() == kBuffGroup;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ItemTplTableWalk)->Unit(benchmark::kMillisecond);

} // namespace
