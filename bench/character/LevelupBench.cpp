// The level-up window's build: Gui::Levelup::Window::setupWidgets for a
// level of 40 items in 8 item groups (8 pack rows of 5 cells) and 6 pieces
// of news (a scrolling award band), against 40 item cells added to one list
// panel, in the same run. Reported per build; "ratio" is the build's time
// over the cells'. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/character/LevelupWindow.h"
#include "messages/records/ItemTplRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/ItemClassRecords.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// 40 items over 8 groups make 5 items in each. Changing one of these numbers changes the pack rows
// the window has to build.
constexpr int kItems = 40;
constexpr int kGroups = 8;
constexpr int kInfos = 6;
constexpr int kLevel = 5;

using bench_support::object;

// Groups 1 to 8 with a kind each; item i of kind 1 + i % 8; the level's
// record and news.
struct Bench : bench_support::BenchScene {
    // A failed base scene leaves World untouched. Otherwise the tables are set first and the
    // user's level last, so the level's records are in place by the time the user reaches it.
    Bench()
        : BenchScene("levelup", 1136, 704, {{' ', '~'}, {0x401, 0x451}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "small_gradient.fnt"}) {
        if (!ok) return;
        World& world = World::sharedInstance();
        core::Amf groups, kinds, tpls, items, infos;
        // Group g and kind g are paired one to one, so an item's kind alone settles which group it
        // falls in.
        for (int g = 1; g <= kGroups; ++g) {
            groups[std::to_string(g)] =
                object({{"id", g}, {"title", "Group " + std::to_string(g)}, {"order", g}});
            kinds[std::to_string(g)] = object({{"id", g}, {"groupId", g}});
        }
        // Items 1 to 7 get kinds 2 to 8 and item 8 wraps round to kind 1, as does item 40.
        // Neighbouring ids thus land in different groups, and each kind ends up with five items.
        for (int i = 1; i <= kItems; ++i) {
            tpls[std::to_string(i)] =
                object({{"id", i}, {"kindId", 1 + i % kGroups}, {"title", "Item"}});
            // Keyed by template id with the value 1, this map becomes the "items" field of the
            // level's record below.
            items[std::to_string(i)] = 1;
        }
        for (int i = 1; i <= kInfos; ++i)
            infos[std::to_string(i)] = object({{"id", i},
                                               {"level", kLevel},
                                               {"order", i},
                                               {"text", "News <b>" + std::to_string(i) + "</b>"}});
        world.setItemGroups(AmfLongMap<ItemGroup>(groups));
        world.setItemKinds(AmfLongMap<ItemKind>(kinds));
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setLevelsInfo(AmfLongMap<LevelInfo>(infos));
        // The one level record is stored under "5" and carries the same number in id and level.
        // The user's level and the news use kLevel too, so the three stay matched when it changes.
        world.setLevels(AmfLongMap<Level>(object(
            {{std::to_string(kLevel),
              object({{"id", kLevel}, {"level", kLevel}, {"money", 12345}, {"items", items}})}})));
        world.user().setLevel(kLevel);
    }
    // Undoes the constructor in the shared World, the user first and then the tables, so that the
    // next benchmark fills empty ones.
    ~Bench() {
        World& world = World::sharedInstance();
        world.user().reset("");
        world.setLevels({});
        world.setLevelsInfo({});
        world.setItemTpls({});
        world.setItemKinds({});
        world.setItemGroups({});
    }
};

// Seconds per pass of BM_CellsInOneList, kept for the ratio of the window's benchmark; 0 means it
// has not been measured.
double baselineSeconds = 0;

void BM_CellsInOneList(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A new list is made on each pass, so creating and freeing it is timed along with the 40
        // cells.
        auto list = GUIListPanel::listPanel(false, false);
        list->setWidthAndHeight(800, 450);
        for (int i = 1; i <= kItems; ++i) {
            auto cell = GUICell::cell("static/data/gui/bottom/bottom_cell.png", "levelup",
                                      GUICell::defaultOverlayImageFileName());
            // The ids 1 to 40 are those of the item templates in Bench, so both benchmarks show
            // the same items.
            cell->setCell(i, 0);
            list->addListItem(cell);
        }
        list->updateLayout();
        benchmark::DoNotOptimize(list.get());
    }
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_LevelupSetupWidgets(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto window = Morvik::create<Gui::Levelup::Window>();
    bench.scene->addChild(window);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Without clearing, a pass would set up a window still holding the widgets of the one
        // before. Clearing is inside the loop, so its time counts towards the build.
        window->clear();
        window->setupWidgets();
        benchmark::DoNotOptimize(window->getMainFrame().get());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    // The last pass leaves the window filled. It is emptied and taken off the scene here, while
    // World still holds the records, since Bench clears them only on leaving the function.
    window->clear();
    bench.scene->removeChild(window);
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
}

} // namespace

// The baseline is registered first because the window's benchmark reads its result. Both use wall
// time.
BENCHMARK(BM_CellsInOneList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelupSetupWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
