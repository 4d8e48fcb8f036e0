// Opening another player's profile ("userExtInfoWindow") whose record holds
// 40 medals and 200 achievements, and showing its medals and achievements
// tab, against building the 240 cells of that tab alone (40 medal cells, 200
// achievement cells), in the same run. One iteration opens the window,
// selects the tab and closes it; the opening without the tab is timed too.
// Reported in ms an iteration; "ratio" is the time over the cells' alone. No
// frame is drawn.
// Timed by this thread's CPU clock; the window also beside as many plain
// labels as it holds, built in the same run ("ms", "labelsMs").
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/profiles/GUIUserAddModule.h"
#include "gui/windows/profiles/GUIUserInfoExt.h"
#include "gui/windows/quests/achievements/GUIAchievementListItem.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/ReputationRecords.h"
#include "support/BenchGuiRoot.h"
#include "support/BenchPictures.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "support/LabelCount.h"
#include "support/ThreadClock.h"
#include "templates/AchievementTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times the opening of a profile window over filled World tables and relates it to the cost of
// making the tab's cells by hand. MedalsBench writes the records into the shared World and
// installs a GUI root, and its destructor takes both back. BM_MedalAndAchievementCellsAlone has to
// run first, since it leaves its time in cellsSeconds, which openProfile divides by. The two
// profile benchmarks share openProfile and differ in whether showMedalsTab is called. After the
// timed loop the window is opened once more so that its cells and labels can be counted.
constexpr int kMedals = 40;
constexpr int kAchievements = 200;
constexpr int kProfileWidth = 1600, kProfileHeight = 1000;

using bench_support::object;

// The profile's own pictures, beside the medals' and achievements'.
constexpr char const* kWindowPictures[] = {
    "static/data/gui/icons/tabCollectionInfo.png",
    "static/data/gui/icons/tabDragon.png",
    "static/data/gui/icons/tabGeneralInfo.png",
    "static/data/gui/icons/tabGiftsBox.png",
    "static/data/gui/icons/tabHero.png",
    "static/data/gui/icons/tabMounts.png",
    "static/data/gui/tabpanel/big_button_scroll_left.png",
    "static/data/gui/tabpanel/big_button_scroll_left_active.png",
    "static/data/gui/userInfo/accessory.png",
    "static/data/gui/userInfo/amulet.png",
    "static/data/gui/userInfo/bag_01.png",
    "static/data/gui/userInfo/belt_02.png",
    "static/data/gui/userInfo/belt_03.png",
    "static/data/gui/userInfo/body.png",
    "static/data/gui/userInfo/boot.png",
    "static/data/gui/userInfo/brace.png",
    "static/data/gui/userInfo/chain.png",
    "static/data/gui/userInfo/ear_02.png",
    "static/data/gui/userInfo/glove.png",
    "static/data/gui/userInfo/head.png",
    "static/data/gui/userInfo/lefthand.png",
    "static/data/gui/userInfo/mech.png",
    "static/data/gui/userInfo/morok1.png",
    "static/data/gui/userInfo/morok2.png",
    "static/data/gui/userInfo/regal1.png",
    "static/data/gui/userInfo/regal2.png",
    "static/data/gui/userInfo/righthand.png",
    "static/data/gui/userInfo/ringAvatar.png",
    "static/data/gui/userInfo/ring_01.png",
    "static/data/gui/userInfo/shoulder.png",
    "static/data/gui/userInfo/tool.png",
    "static/data/gui/userInfo/trousers.png",
    "static/data/gui/userInfo/userInfoHall.jpg",
    "static/data/gui/windows/close_button.png",
    "static/data/gui/windows/help_button.png"};

// Callers test ok before using the fixture: it is false when the scene could not be set up, which
// leaves root null, or when the pictures could not be cached. The records live in the World
// singleton, so two fixtures must not be alive at once: the first to be destroyed would empty the
// tables under the other.
struct MedalsBench : bench_support::BenchScene {
    // Keeps the GUI root alive: GUIRoot::install takes a weak reference, which would expire if
    // this pointer were dropped.
    std::shared_ptr<bench_support::BenchGuiRoot> root;

    MedalsBench()
        : BenchScene("profile_medals", kProfileWidth, kProfileHeight,
                     {{'0', '9'}, {'A', 'Z'}, {'a', 'z'}, {0x410, 0x44F}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "huge_bold.fnt"}) {
        if (!ok) return;
        root = std::make_shared<bench_support::BenchGuiRoot>(kProfileWidth, kProfileHeight);
        GUIRoot::install(root);
        scene->addChild(root->frame);
        // Two ranks a reputation; the player holds the higher one of each.
        World& world = World::sharedInstance();
        core::Amf reputations, ranks, medals, achievements, held;
        for (int r = 1; r <= kMedals; ++r) {
            // 7 shares no factor with 40, so the orders are a permutation of 0 to 39: reputation 1
            // gets 7, reputation 6 gets 2 and reputation 40 gets 0. Records added by id are
            // therefore not already in order.
            reputations[std::to_string(r)] = object({{"id", r}, {"order", (r * 7) % kMedals}});
            for (int step = 0; step < 2; ++step) {
                // Reputation 3 yields ranks 30 and 31. The picture list further down builds its
                // file names from the same formula and must follow a change here.
                int const id = r * 10 + step;
                ranks[std::to_string(id)] =
                    object({{"id", id},
                            {"reputationId", r},
                            {"attrValue", step * 100},
                            {"medal", "static/data/gui/medals/m" + std::to_string(id) + ".png"},
                            {"medalTitle", "Medal " + std::to_string(id)},
                            {"quality", step + 1}});
            }
            // The key is the rank's id, not the reputation's: 31 for reputation 3. The cells
            // benchmark looks ranks up by this key, so it has to match one made in the loop above.
            medals[std::to_string(r * 10 + 1)] = 1;
        }
        // The 200 achievements share 50 order values, four to each: 1, 51, 101 and 151 all get 13,
        // so ordering by that value alone meets ties.
        for (int a = 1; a <= kAchievements; ++a) {
            achievements[std::to_string(a)] =
                object({{"id", a},
                        {"order", (a * 13) % 50},
                        {"title", "Achievement " + std::to_string(a)},
                        {"picture", "static/data/gui/achievements/a" + std::to_string(a) + ".png"},
                        {"score", a % 10}});
            // The id is repeated inside the entry because the cells benchmark reads it from there
            // and ignores the key.
            held[std::to_string(a)] = object({{"id", a}});
        }
        std::vector<std::string> pictures(std::begin(kWindowPictures), std::end(kWindowPictures));
        // Pictures of both ranks are listed, 80 in all, though the player holds 40 of the medals.
        for (int r = 1; r <= kMedals; ++r)
            for (int step = 0; step < 2; ++step)
                pictures.push_back("static/data/gui/medals/m" + std::to_string(r * 10 + step) +
                                   ".png");
        for (int a = 1; a <= kAchievements; ++a)
            pictures.push_back("static/data/gui/achievements/a" + std::to_string(a) + ".png");
        // Replaces the scene's ok, which is true at this point: if caching fails, the benchmarks
        // skip instead of reporting times for a window without its pictures.
        ok = bench_support::cachePictures(pictures);
        world.setReputations(AmfLongMap<Reputation>(reputations));
        world.setReputationRanks(ReputationRanks(ranks));
        world.setAchievements(AmfLongMap<Achievement>(achievements));
        world.user().getImpl().extUser = UserFullPubData(object({{"nick", "Bob"},
                                                                 {"level", 30},
                                                                 {"medals", medals},
                                                                 {"achievements", held},
                                                                 {"achievementsScore", 900}}));
    }
    // World outlives the fixture, and the benchmark library may call a benchmark function several
    // times while settling its iteration count, each call building a new fixture. Emptying the
    // tables keeps these records from reaching whatever runs next.
    ~MedalsBench() {
        World& world = World::sharedInstance();
        world.user().getImpl().extUser = UserFullPubData();
        world.setReputations({});
        world.setReputationRanks({});
        world.setAchievements({});
        GUIRoot::install(std::weak_ptr<GUIRoot>());
    }
};

// Seconds per iteration of the cells alone. It stays 0 when that benchmark is filtered out or
// skipped, and openProfile then reports no ratio.
double cellsSeconds = 0;

// What the tab cannot do without: its 40 medal and 200 achievement cells.
void BM_MedalAndAchievementCellsAlone(benchmark::State& state) {
    MedalsBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    World& world = World::sharedInstance();
    // Templates are looked up before the clock starts, so the loop times the building of cells and
    // not the lookups. The loop reads through these pointers, so the fixture must supply a rank
    // for each held medal, and World's tables must not be replaced meanwhile.
    std::vector<ReputationRank const*> ranks;
    for (auto const& [id, unused] : world.user().getExtUser().get<"medals">())
        ranks.push_back(world.getReputationRankById(id));
    std::vector<Achievement const*> achievements;
    for (auto const& [key, data] : world.user().getExtUser().get<"achievements">())
        achievements.push_back(world.getAchievementById(data.get<"id">()));
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        // The frame goes out of scope at the end of each pass, inside the timed span, so tearing
        // it down counts too.
        auto parent = GUIFrame::frame(kProfileWidth, kProfileHeight);
        for (ReputationRank const* rank : ranks) {
            auto cell = GUISimpleCell::simpleCell("static/data/gui/cellFrameBig.png", 1, 2,
                                                  GUISimpleCell::defaultOverlayImageFileName());
            cell->setIcon(rank->get<"medal">());
            cell->setCustomData({{"icon", rank->get<"medal">()},
                                 {"title", rank->get<"medalTitle">()},
                                 {"quality", rank->get<"quality">()},
                                 {"description", rank->get<"medalDescription">()}});
            parent->addWidget(cell);
        }
        for (Achievement const* achievement : achievements)
            parent->addWidget(GUIAchievementListItem::createAchievementCell(achievement, 0, 0));
        benchmark::DoNotOptimize(parent.get());
    }
    cellsSeconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms"] = cellsSeconds * 1e3;
}

void showMedalsTab(GUIUserInfoExt& window) {
    auto const& sheet = window.getAddModule()->getSheet();
    sheet->selectPage(sheet->getPageByIndex(1));
}

// Walks the widget tree with an explicit stack instead of recursion. The two casts are
// independent, so a cell that is also a frame is counted and its children are still visited; the
// root itself counts if it is a cell. The stack holds raw pointers, so the tree must not change
// during the walk.
int simpleCellsUnder(GUIWidget* root) {
    int cells = 0;
    std::vector<GUIWidget*> stack{root};
    while (!stack.empty()) {
        GUIWidget* widget = stack.back();
        stack.pop_back();
        if (dynamic_cast<GUISimpleCell*>(widget)) ++cells;
        if (auto* frame = dynamic_cast<GUIFrame*>(widget))
            for (auto const& child : frame->getWidgets()) stack.push_back(child.get());
    }
    return cells;
}

void openProfile(benchmark::State& state, bool medalsTab) {
    MedalsBench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // The window is created once, outside the timed span: the loop measures reopening the same
    // window, and close() returns it to the closed state before the next open().
    auto window = GUIUserInfoExt::userInfoExt();
    window->setUseEffect(false);
    bench.root->frame->addWidget(window);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        window->open();
        if (medalsTab) showMedalsTab(*window);
        window->close();
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms"] = seconds * 1e3;
    if (cellsSeconds > 0) state.counters["ratio"] = seconds / cellsSeconds;
    // The seconds are already taken, so this extra opening costs the result nothing. It is needed
    // because the loop left the window closed.
    window->open();
    if (medalsTab) {
        showMedalsTab(*window);
        state.counters["cells"] = double(simpleCellsUnder(window.get()));
    }
    // Counted while the window is open and, if asked for, on the medals tab, so the number of
    // plain labels matches the state that was timed.
    int const labels = bench_support::labelsIn(*window);
    window->close();
    bench_support::reportAgainstLabels(state, seconds, bench_support::plainLabelsSeconds(labels),
                                       labels);
    // The root's frame would otherwise hold the window until the fixture's members are destroyed,
    // which comes after its destructor has emptied World.
    bench.root->frame->removeWidget(window);
}

void BM_OpenProfile(benchmark::State& state) {
    openProfile(state, false);
}
void BM_OpenProfileOnMedalsTab(benchmark::State& state) {
    openProfile(state, true);
}

// Benchmarks run in the order they are registered, so the cells' time is known before the two that
// divide by it.
BENCHMARK(BM_MedalAndAchievementCellsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProfileOnMedalsTab)->Unit(benchmark::kMillisecond);

} // namespace
