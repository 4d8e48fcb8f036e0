// 10,000 log records arriving through Evt 271 while the log window is open
// on its list, against pushing the same records into a deque of the same
// capacity alone, in the same run. Reported per 10,000 records in ms;
// "ratio" is the window's time over the deque's. No frame is drawn.
#include "app/bus/Model.h"
#include "app/diagnostics/Logger.h"
#include "gui/core/Create.h"
#include "gui/windows/settings/log/LogRecordsProvider.h"
#include "gui/windows/settings/log/LogWindow.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"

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
    bench_support::BenchScene bench("logviewer", 960, 640, {{' ', '~'}},
                                    {"normal.fnt", "normal_bold.fnt", "normal_outlined.fnt",
                                     "large.fnt"});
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

} // namespace

BENCHMARK(BM_TenThousandRecordsIntoADeque)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenThousandRecordsThroughTheOpenLogWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
