// The stats view of a character page: StatsViewImmutable::statsView of 60
// skills in 6 groups (6 titled tables of 10 rows, each row two cells),
// against the least such a view lays out: 120 labels added to one column
// frame, in the same run. Reported per view; "ratio" is the view's time over
// the baseline's. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "messages/records/SkillRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// 60 skills over 6 groups give the 10 rows of each table. The baseline's label count also follows
// from kSkills, so it grows with the view.
constexpr int kGroups = 6;
constexpr int kSkills = 60;

using bench_support::object;

// The skill groups and skills in World, over the bench scene.
struct Bench : bench_support::BenchScene {
    // The value of each skill, keyed by its code. It is filled together with the skill records and
    // handed to statsView on each pass; it stays empty if the scene failed.
    AmfMap<double> values;

    Bench()
        : BenchScene("stats", 960, 640, {{'0', '9'}, {'A', 'Z'}, {'(', '-'}},
                     {"normal.fnt", "normal_bold.fnt"}) {
        if (!ok) return;
        core::Amf groups, skills;
        for (int g = 1; g <= kGroups; ++g)
            groups[std::to_string(g)] =
                object({{"id", g}, {"title", "GROUP " + std::to_string(g)}});
        for (int i = 0; i < kSkills; ++i) {
            std::string const code = "skill" + std::to_string(i);
            // As 37 and 60 share no factor, the titles use each number from 0 to 59 once but out
            // of order: 0, 37, 14, 51. Groups take turns, so skill 0 goes to group 1, skill 5 to
            // group 6 and skill 6 to group 1 again. Every fifth skill is a percentage, 12 in all,
            // two in each group.
            skills[code] = object({{"code", code},
                                   {"title", "SKILL " + std::to_string((i * 37) % kSkills)},
                                   {"groupId", 1 + i % kGroups},
                                   {"visibility", true},
                                   {"percent", i % 5 == 0},
                                   {"showK", i % 5 == 0 ? 100.0 : 0.0}});
            // Values run from 10 to 69, so none is zero and each is written with two digits before
            // any formatting.
            values[code] = 10 + i;
        }
        World::sharedInstance().setSkillGroups(AmfLongMap<SkillGroup>(groups));
        World::sharedInstance().setSkills(AmfMap<Skill>(skills));
    }
    // Takes the skills out before the groups they name, the reverse of the order in which they
    // were set.
    ~Bench() {
        World::sharedInstance().setSkills({});
        World::sharedInstance().setSkillGroups({});
    }
};

// Holds the label column's seconds per pass for BM_StatsView, which leaves out its ratio while
// this is 0.
double baselineSeconds = 0;

void BM_LabelsInOneColumn(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto column = GUIFrame::frameAuto();
        column->setLayout(GUIFrame::LayoutColumn, 0);
        // Two labels per skill, 120 in all, stand for the two cells of each row. The texts run
        // from "SKILL 0" to "SKILL 119", so no two labels are the same.
        for (int i = 0; i < 2 * kSkills; ++i)
            column->addWidget(GUILabel::labelWithString(
                "SKILL " + std::to_string(i), "static/data/font/normal.fnt", 0, 0, false));
        column->updateLayout();
        benchmark::DoNotOptimize(column.get());
    }
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_StatsView(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    int tables = 0;
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The view is built from nothing on each pass and freed at its end, as the column is in
        // the baseline, so both times include creation, layout and release.
        auto view = StatsViewImmutable::statsView(bench.values, {300, 100}, true, false, false);
        view->updateLayout();
        // Kept outside the loop's scope because the view is gone by the time the counter is set. A
        // value other than 6 would mean that the view isn't made of one widget per group.
        tables = view->getWidgetCount();
        benchmark::DoNotOptimize(view.get());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["tables"] = tables;
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
}

} // namespace

// Registered before the view so that, in the default order, the baseline is known when the ratio
// is worked out.
BENCHMARK(BM_LabelsInOneColumn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StatsView)->Unit(benchmark::kMillisecond)->UseRealTime();
