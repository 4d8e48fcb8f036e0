// Opening the item information window (openWithData: every section and the
// buttons rebuilt) for a bag item of 20 skills and 12 buttons, against
// adding 30 labels to one column frame (and emptying it), in the same run.
// Reported per opening in ms; "ratio" is the opening's time over the
// baseline's. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/AchievementTemplates.h"
#include "templates/Npc.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("iteminfo", 1200, 900, {{' ', '~'}},
                     {"normal.fnt", "normal_bold.fnt", "small.fnt", "small_gradient.fnt",
                      "invert.fnt", "large.fnt"}) {
        if (!ok) return;
        core::Amf skills;
        // Values climb in steps of 1.5, from 0 for skill0 to 28.5 for skill19.
        for (int i = 0; i < 20; ++i) skills["skill" + std::to_string(i)] = 1.5 * i;
        core::Amf tpls;
        // Id 7 ties the data together: the seller's offer, the collection and the bag item below
        // all refer to this template by it.
        tpls["7"] = object({{"id", 7},
                            {"title", "SWORD"},
                            {"price", 10},
                            {"weight", 2},
                            {"slotId", 1},
                            {"toBelt", true},
                            {"usable", true},
                            {"tradable", true},
                            {"autoUseGroupId", 1},
                            {"skills", skills},
                            {"maxDurability", 10},
                            {"repairCost", 5},
                            {"description", "A SWORD"},
                            {"maxCharge", 4},
                            {"enchantSlotGroupId", 1}});
        World& world = World::sharedInstance();
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        // A slot to put it on, a seller and a collection that holds it.
        world.setSlots(AmfLongMap<Slot>(object({{"1", object({{"id", 1}, {"mask", 1}})}})));
        world.setNpcs(AmfLongMap<Npc>(object({{"3", object({{"id", 3}, {"shopDescr", "SHOP"}})}})));
        // Joins the two sides: offer 1 says that NPC 3 sells template 7, so both ids must match
        // the records set above.
        world.setNpcItems(AmfLongMap<NpcItem>(
            object({{"1", object({{"id", 1}, {"npcId", 3}, {"itemTplId", 7}})}})));
        world.setCollections(AmfLongMap<Template::Collection>(
            object({{"1", object({{"id", 1}, {"items", object({{"7", 1}})}})}})));
        core::Amf items;
        // The map key and the record's id are both "a1", the name the opening benchmark later asks
        // the bag for. Durability 3 of 10 and charge 2 of 4 leave the item partly worn and partly
        // used.
        items["a1"] = object({{"id", "a1"},
                              {"itemTplId", 7},
                              {"durability", 3},
                              {"charge", 2},
                              {"place", object({{"bag", 3}})}});
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(items));
    }
    // The bag is emptied before the templates its item refers to. Both live in the shared World,
    // which would otherwise carry them into the next benchmark.
    ~Bench() {
        World::sharedInstance().user().getBag().clear();
        World& world = World::sharedInstance();
        world.setItemTpls({});
        world.setSlots({});
        world.setNpcs({});
        world.setNpcItems({});
        world.setCollections({});
    }
};

// Written by the label benchmark and read by the window's; 0 means no baseline was measured.
double baselineSeconds = 0;

void BM_ThirtyLabelsInAColumn(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // Starts at height 0 and takes its height from the labels, so the layout pass has to measure
    // all thirty.
    auto column = GUIFrame::frame(800, 0);
    column->setIsAutoHeight(true);
    column->setLayout(GUIFrame::LayoutColumn, 0);
    bench.scene->addChild(column);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i)
            column->addWidget(GUILabel::labelWithString("LABEL " + std::to_string(i),
                                                        "static/data/font/normal.fnt", 0, 0, true));
        column->updateLayout();
        // Without this the column would gain 30 labels each pass, 60 in the second and 90 in the
        // third, and the time would depend on the iteration count.
        column->removeAllWidgets();
    }
    // The library may call this function several times while it settles on an iteration count;
    // each call overwrites the value, so the last one stands.
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_ItemInfoOpenWithData(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto window = GUIItemInfo::itemInfo();
    bench.scene->addChild(window);
    // Built once, outside the timed loop. The item is dereferenced unchecked, which relies on the
    // constructor having put "a1" in the bag, as it does whenever ok is true.
    EventData const params{{"place", std::string("bag")},
                           {"itemTplId", 7},
                           {"itemData", *World::sharedInstance().user().getBag().getItem("a1")}};
    auto const start = std::chrono::steady_clock::now();
    // The window is not closed between passes, so from the second pass on the call reaches a
    // window that has already been opened and filled.
    for (auto _ : state) window->openWithData(params);
    double const seconds = bench_support::secondsPerIteration(start, state);
    // Read after the loop, so it describes the last opening and shows how many buttons the
    // measured work produced.
    state.counters["buttons"] = double(window->getShownButtons().size());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    // Closed while World still holds the item and its template; bench was declared first, so its
    // destructor empties them after the window's local pointer is gone.
    window->close();
}

} // namespace

// Must stay registered ahead of the window's benchmark, which divides by the time this one stores.
// Real time is used for both, in line with the steady clock read around the loops.
BENCHMARK(BM_ThirtyLabelsInAColumn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ItemInfoOpenWithData)->Unit(benchmark::kMillisecond)->UseRealTime();
