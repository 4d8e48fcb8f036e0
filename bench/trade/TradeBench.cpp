// An Evt 144 (a bag item changed) in an open trade dialog with 60 offered
// rows and a 300-item bag: the bag grid refilled, the row's quantity, the
// agreements and the tax redone. Against refilling a grid of the same size
// from the same bag alone, in the same run. Reported per event in ms;
// "ratio" is the event's time over the refill's. No frame is drawn.
#include "app/bus/Model.h"
#include "gui/core/Create.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/trade/GUITradeDialog.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/windows/trade/exchange/GUIMyTradeFrame.h"
#include "messages/records/ItemTplRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using bench_support::object;

// Fills World with templates and a bag, opens a trade dialog over them, and times a lone grid
// refill and the dialog's answer to one item event under the same setup. Bench undoes that setup
// in its destructor, because World is shared by the whole process. The two timings meet in
// refillSeconds, so the refill has to run first for a ratio to appear.
constexpr int kBag = 300;
constexpr int kOffered = 60;

struct Bench : bench_support::BenchScene {
    // The second character range covers the Cyrillic letters of the item titles. If the base
    // reports no scene, the body returns at once and dialog stays null.
    Bench()
        : BenchScene("trade", 1400, 900, {{' ', '~'}, {0x400, 0x45F}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "huge_outlined.fnt"}) {
        if (!ok) return;
        World& world = World::sharedInstance();
        core::Amf tpls = object({});
        core::Amf items = object({});
        for (int i = 0; i < kBag; ++i) {
            // The 300 items share fifty templates, 100 to 149: i7, i57 and i107 all get 107,
            // priced 1070.
            int const tpl = 100 + i % 50;
            tpls[std::to_string(tpl)] = object({{"id", tpl},
                                                {"title", "Предмет " + std::to_string(tpl)},
                                                {"price", 10 * tpl},
                                                {"tradable", true}});
            std::string const id = "i" + std::to_string(i);
            core::Amf place = object({{"bag", 1}});
            if (i < kOffered) place["trade"] = 1;
            items[id] = object({{"id", id}, {"itemTplId", tpl}, {"place", place}});
        }
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.user().getBag().setItems(AmfMap<ItemData>(items));
        dialog = GUITradeDialog::create();
        scene->addChild(dialog);
        dialog->open();
        for (int i = 0; i < kOffered; ++i)
            Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144),
                                                   {{"itemId", "i" + std::to_string(i)}});
    }
    ~Bench() {
        // The dialog is taken off the scene and released while the bag and templates still exist;
        // World is emptied afterwards so that the next Bench finds nothing left over.
        if (dialog) scene->removeChild(dialog, true);
        dialog.reset();
        World& world = World::sharedInstance();
        world.user().getBag().clear();
        world.setItemTpls({});
    }
    std::shared_ptr<GUITradeDialog> dialog;
};

// Seconds per refill from the latest run of the first benchmark. It stays 0 if that one was
// filtered out or skipped.
double refillSeconds = 0;

void BM_RefillABagGridAlone(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto cells = GUIItemCells::createItemCells("static/data/gui/bagtile.png", 8, 5, "bag");
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) cells->refreshWithBagFilter(-1, 2, {});
    refillSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_BagItemChangeInAnOpenTradeOfSixtyRows(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto const& model = Model::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    // i7 is among the offered items i0 to i59. The loop does not edit the bag, so every pass sends
    // the same event; building its payload is part of the measured time.
    for (auto _ : state) model->dispatchEvent(static_cast<Evt>(144), {{"itemId", std::string("i7")}});
    double const seconds = bench_support::secondsPerIteration(start, state);
    // Read after the loop, so a timing taken without the expected rows shows up in the report; 0
    // also stands for a missing list.
    state.counters["rows"] = bench.dialog->getMyFrame()->getItemList()
                                 ? double(bench.dialog->getMyFrame()->getItemList()->getListSize())
                                 : 0;
    if (refillSeconds > 0) state.counters["ratio"] = seconds / refillSeconds;
}

} // namespace

BENCHMARK(BM_RefillABagGridAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BagItemChangeInAnOpenTradeOfSixtyRows)->Unit(benchmark::kMillisecond)->UseRealTime();
