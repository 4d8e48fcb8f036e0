// The main GUI's window registry on this machine's GL: a switch between play
// and a battle (4 → 5 → 4, which keeps the holder: every window closed and
// the placing steps run again) and a rebuild (4 → 3 → 4: every widget taken
// out, then all 121 made, added and closed again), each against the baseline
// of 121 plain frames made, added to a frame and removed in the same run;
// the rebuild also beside as many plain labels as the main GUI holds, in
// this thread's CPU time ("ms", "labelsMs"), with the game's fonts written.
#include "app/bus/Model.h"
#include "bench/main/MainScreenSetUp.h"
#include "support/LabelBaseline.h"
#include "support/LabelCount.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_PlainFrames121(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    auto root = GUIFrame::frame(GuiBench::kWidth, GuiBench::kHeight);
    for (auto _ : state) {
        std::vector<std::shared_ptr<GUIFrame>> frames;
        frames.reserve(121);
        for (int i = 0; i < 121; ++i) {
            frames.push_back(GUIFrame::frame(10, 10));
            root->addWidget(frames.back());
            frames.back()->close();
        }
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) root->removeWidget(*it, false);
        benchmark::DoNotOptimize(frames.data());
    }
    GuiBench::tearDown();
}
BENCHMARK(BM_PlainFrames121)->Unit(benchmark::kMillisecond);

void BM_SwitchToBattleAndBack(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    GuiBench::MainScreen s = GuiBench::makeMainScreen();
    for (auto _ : state) {
        s.gui->setState(MainGUI::StateFight);
        s.gui->setState(MainGUI::StateNormal);
        // The two announcements are not drained here.
        Model::sharedInstance()->clear();
    }
    GuiBench::dropMainScreen(s);
    GuiBench::tearDown();
}
BENCHMARK(BM_SwitchToBattleAndBack)->Unit(benchmark::kMillisecond);

void BM_RebuildThroughLoading(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    GuiBench::MainScreenFonts fonts;
    if (!fonts.ok) return state.SkipWithError("no font");
    GuiBench::MainScreen s = GuiBench::makeMainScreen();
    int const labels = bench_support::labelsIn(*s.gui);
    double const labelSeconds = bench_support::plainLabelsSeconds(labels);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        s.gui->setState(MainGUI::StateLoading);
        s.gui->setState(MainGUI::StateNormal);
        Model::sharedInstance()->clear();
    }
    bench_support::reportAgainstLabels(state, bench_support::cpuSecondsPerIteration(start, state),
                                       labelSeconds, labels);
    GuiBench::dropMainScreen(s);
    GuiBench::tearDown();
}
BENCHMARK(BM_RebuildThroughLoading)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
