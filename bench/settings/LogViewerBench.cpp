// 10,000 log records arriving through Evt 271 while the log window is open
// on its list, against pushing the same records into a deque of the same
// capacity alone, in the same run. Reported per 10,000 records in ms;
// "ratio" is the window's time over the deque's. No frame is drawn.
//
// Then one record arriving at a list of 448 and the 30 rows a view shows
// asked for again, as the log window's list does on the next frame: thread
// CPU beside as many plain labels as those rows hold, in the same run.
#include "app/bus/Model.h"
#include "app/diagnostics/Logger.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Create.h"
#include "gui/windows/settings/log/LogRecordsProvider.h"
#include "gui/windows/settings/log/LogWindow.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "support/LabelBaseline.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 10000;

std::vector<std::shared_ptr<Morvik::Log::Record>> makeRecords() {
    std::vector<std::shared_ptr<Morvik::Log::Record>> out;
    out.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        auto record = std::make_shared<Morvik::Log::Record>(i * 0.01);
        record->setLevel(static_cast<Morvik::Log::LevelId>(i % 4));
        *record->getTitleSharedPtr() = "request " + std::to_string(i) + " answered";
        out.push_back(std::move(record));
    }
    return out;
}

double dequeSeconds = 0;

void BM_TenThousandRecordsIntoADeque(benchmark::State& state) {
    auto const records = makeRecords();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::deque<std::shared_ptr<Morvik::Log::Record>> kept;
        for (auto const& record : records) {
            kept.push_front(record);
            if (kept.size() >= kRecords) kept.pop_back();
        }
        benchmark::DoNotOptimize(kept.size());
    }
    dequeSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_TenThousandRecordsThroughTheOpenLogWindow(benchmark::State& state) {
    bench_support::BenchScene bench(
        "logviewer", 960, 640, {{' ', '~'}},
        {"normal.fnt", "normal_bold.fnt", "normal_outlined.fnt", "large.fnt"});
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto const records = makeRecords();
    auto provider = std::make_shared<LogRecordsProvider>(kRecords);
    auto window = Morvik::create<Modules::Log::Window>(provider, 960, 640);
    bench.scene->addChild(window);
    window->setIsOpened(true);
    auto const& model = Model::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (auto const& record : records) model->dispatchEvent(EvtLogRecord, {{"record", record}});
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["kept"] = provider->getCount();
    if (dequeSeconds > 0) state.counters["ratio"] = seconds / dequeSeconds;
    bench.scene->removeChild(window, true);
}

void BM_ARecordArrivesAtAListOf448(benchmark::State& state) {
    bench_support::BenchScene bench("logviewer", 960, 640, {{' ', '~'}},
                                    {"normal.fnt", "normal_outlined.fnt"});
    if (!bench.ok) return state.SkipWithError("no GL context or font");
    constexpr int kShown = 448, kInView = 30;
    auto const records = makeRecords();
    LogRecordsProvider provider(kRecords);
    provider.setRecordWidth(900);
    for (int i = 0; i < kShown; ++i) provider.addRecord(records[std::size_t(i)]);
    auto inView = [&] {
        int labels = 0;
        for (int i = 0; i < kInView; ++i)
            if (auto row = provider.get(i)) labels += bench_support::labelsUnder(*row);
        return labels;
    };
    int const labels = inView();
    double const labelSeconds = bench_support::plainLabelsSeconds(labels);
    std::size_t next = kShown;
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        provider.addRecord(records[next++ % records.size()]);
        benchmark::DoNotOptimize(inView());
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, labels);
}

} // namespace

BENCHMARK(BM_TenThousandRecordsIntoADeque)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenThousandRecordsThroughTheOpenLogWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ARecordArrivesAtAListOf448)->Unit(benchmark::kMillisecond);
