// The achievements window's info panel rebuilt for a subgroup of 300
// achievements (GUIAchievementInfo::refresh: the records walked, counted and
// sorted, an entry with its head and details for each), every third one
// received, every fifth with a progress attribute, beside 300 plain labels
// of the same titles built in the same run (support/LabelBaseline.h).
// Thread CPU per refresh. The refresh of the subgroup shown takes its
// entries back; the player choosing another subgroup meets entries never
// shown (two subgroups of 300, or of 3,000, chosen in turn: each choice
// builds all of its entries and drops the other's), beside as many plain
// labels as its entries hold.
#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "gui/windows/quests/achievements/AchievementSelection.h"
#include "gui/windows/quests/achievements/GUIAchievementInfo.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "templates/AchievementTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using bench_support::object;

constexpr int kAchievements = 300;

std::string title(int i) {
    return "Achievement number " + std::to_string(i);
}

// Subgroup 10 of group 1, and with `two` subgroup 11 too, `perSubgroup`
// achievements each (ids from 1 in subgroup 10, from perSubgroup + 1 in 11).
struct AchievementsScene : bench_support::BenchScene {
    explicit AchievementsScene(int perSubgroup = kAchievements, bool two = false)
        : BenchScene("achievements", 1200, 800, {{' ', '~'}, {0x401, 0x451}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "large_bold.fnt"}) {
        World& world = World::sharedInstance();
        world.setAchievementsGroups(AmfLongMap<AchievementsGroup>(
            object({{"1", object({{"id", 1}, {"title", "Group"}})}})));
        world.setAchievementsSubGroups(AmfLongMap<AchievementsSubGroup>(
            object({{"10", object({{"id", 10}, {"groupId", 1}, {"title", "Subgroup"}})},
                    {"11", object({{"id", 11}, {"groupId", 1}, {"title", "Other"}})}})));
        core::Amf rows = object({});
        AmfLongMap<double> held;
        for (int i = 1; i <= (two ? 2 : 1) * perSubgroup; ++i) {
            core::Amf row =
                object({{"id", i},
                        {"subGroupId", i <= perSubgroup ? 10 : 11},
                        {"order", i % 17},
                        {"score", 5},
                        {"title", title(i)},
                        {"description", "Win <b>" + std::to_string(i) + "</b> fights"}});
            if (i % 5 == 0) {
                row["progressAttr"] = "kills";
                row["targetValue"] = 100;
            }
            rows[std::to_string(i)] = row;
            if (i % 3 == 0) held[i] = 1.0;
        }
        world.setAchievements(AmfLongMap<Achievement>(rows));
        world.user().setAchievements(held);
        world.user().setAttribute("kills", 40);
    }
    ~AchievementsScene() {
        World& world = World::sharedInstance();
        world.setAchievements({});
        world.setAchievementsGroups({});
        world.setAchievementsSubGroups({});
        world.user().setAchievements({});
        world.user().setAttrs({});
    }
};

void selectSubgroup(int subgroupId) {
    Model::sharedInstance()->dispatchEvent(EvtAchievementSelect,
                                           {{"groupId", 1}, {"subgroupId", subgroupId}});
}

void BM_InfoRefreshOfASubgroup(benchmark::State& state) {
    AchievementsScene view;
    if (!view.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // Before the window: the labels are made in the heap the scene left.
    double const labelSeconds = bench_support::plainLabelsSeconds(kAchievements, title);
    auto info = GUIAchievementInfo::achievementInfo();
    info->setWidthAndHeight(800, 1400);
    view.scene->addChild(info);
    info->setData();
    // Selects the subgroup (and refreshes once).
    selectSubgroup(10);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) info->refresh();
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["entries"] = double(info->getList()->getListSize());
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, kAchievements);
    info->clearData();
}

// Another subgroup chosen, its entries never shown: state.range(0) of them.
void BM_InfoSelectsASubgroupNeverShown(benchmark::State& state) {
    int const count = int(state.range(0));
    AchievementsScene view(count, true);
    if (!view.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto info = GUIAchievementInfo::achievementInfo();
    info->setWidthAndHeight(800, 1400);
    view.scene->addChild(info);
    info->setData();
    selectSubgroup(11);
    // As many plain labels as the entries hold (the titles, the words of
    // the descriptions, the stars' counts).
    int const labels = bench_support::labelsUnder(*info->getList());
    double const labelSeconds = bench_support::plainLabelsSeconds(labels);
    int subgroup = 10;
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        selectSubgroup(subgroup);
        subgroup = subgroup == 10 ? 11 : 10;
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["entries"] = double(info->getList()->getListSize());
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, labels);
    info->clearData();
}

} // namespace

BENCHMARK(BM_InfoRefreshOfASubgroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InfoSelectsASubgroupNeverShown)
    ->Arg(kAchievements)
    ->Arg(10 * kAchievements)
    ->Unit(benchmark::kMillisecond);
