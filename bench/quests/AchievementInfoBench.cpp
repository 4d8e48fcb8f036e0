// The achievements window's info panel rebuilt for a subgroup of 300
// achievements (GUIAchievementInfo::refresh: the records walked, counted and
// sorted, an entry with its head and details for each), every third one
// received, every fifth with a progress attribute, beside 300 plain labels
// of the same titles built in the same run (support/LabelBaseline.h).
// Thread CPU per refresh.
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

struct AchievementsScene : bench_support::BenchScene {
    AchievementsScene()
        : BenchScene("achievements", 1200, 800, {{' ', '~'}, {0x401, 0x451}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "large_bold.fnt"}) {
        World& world = World::sharedInstance();
        world.setAchievementsGroups(AmfLongMap<AchievementsGroup>(
            object({{"1", object({{"id", 1}, {"title", "Group"}})}})));
        world.setAchievementsSubGroups(AmfLongMap<AchievementsSubGroup>(
            object({{"10", object({{"id", 10}, {"groupId", 1}, {"title", "Subgroup"}})}})));
        core::Amf rows = object({});
        AmfLongMap<double> held;
        for (int i = 1; i <= kAchievements; ++i) {
            core::Amf row =
                object({{"id", i},
                        {"subGroupId", 10},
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
    Model::sharedInstance()->dispatchEvent(EvtAchievementSelect,
                                           {{"groupId", 1}, {"subgroupId", 10}});
    double const start = bench_support::threadSeconds();
    for (auto _ : state) info->refresh();
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["entries"] = double(info->getList()->getListSize());
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, kAchievements);
    info->clearData();
}

} // namespace

BENCHMARK(BM_InfoRefreshOfASubgroup)->Unit(benchmark::kMillisecond);
