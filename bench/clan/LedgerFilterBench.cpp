// The clan ledger's filtering (ClanChestProvider::processRecord, 50 records
// a step) over 10,000 records newest first, with a nick and a date range
// set, against copying the same records and sorting them by time, newest
// first, in the same run (what the ledger page does once per reply). An
// iteration filters all 10,000 records (200 steps); reported in µs a step,
// "ratio" is one whole filtering's time over one copy and sort.
#include "gui/windows/treasury/ClanChestProvider.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 10000;
constexpr double kFirstDay = 1709251200; // 2024-03-01 00:00

using bench_support::object;
using Records = std::vector<std::unique_ptr<ClanLedgerRecord>>;

// Ten records an hour or so, over about six weeks, by 40 members.
std::vector<ClanLedgerRecord> const& ledger() {
    static std::vector<ClanLedgerRecord> const records = [] {
        std::vector<ClanLedgerRecord> out;
        std::mt19937 random(11);
        for (int i = 0; i < kRecords; ++i)
            out.emplace_back(object({{"time", kFirstDay + double(random() % (42 * 86400))},
                                     {"uid", int(random() % 40)},
                                     {"nick", "Участник" + std::to_string(random() % 40)},
                                     {"actCode", int(random() % 8)},
                                     {"amount", int(random() % 2000) - 1000}}));
        return out;
    }();
    return records;
}

Records sortedCopy() {
    Records out;
    out.reserve(ledger().size());
    for (auto const& record : ledger()) out.push_back(std::make_unique<ClanLedgerRecord>(record));
    std::stable_sort(out.begin(), out.end(), [](auto const& a, auto const& b) {
        return a->template get<"time">() > b->template get<"time">();
    });
    return out;
}

double sortSeconds = 0;

void BM_CopyAndSortByTime(benchmark::State& state) {
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Records records = sortedCopy();
        benchmark::DoNotOptimize(records.data());
    }
    sortSeconds = bench_support::secondsPerIteration(start, state);
    state.counters["us_per_sort"] = sortSeconds * 1e6;
}

void BM_FilterByNickAndDates(benchmark::State& state) {
    ClanChestProvider provider(1000, {});
    provider.addRecords(sortedCopy(), {});
    ClanChestProvider::Filter filter;
    filter.name = "участник7";
    filter.from = "10.03.2024";
    filter.to = "31.03.2024";
    constexpr int kSteps = kRecords / ClanChestProvider::kRecordsPerStep;
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        provider.filterRecords(filter);
        for (int step = 0; step < kSteps; ++step) provider.processRecord();
        benchmark::DoNotOptimize(provider.getCount());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["us_per_step"] = seconds * 1e6 / kSteps;
    state.counters["rows"] = provider.getCount();
    if (sortSeconds > 0) state.counters["ratio"] = seconds / sortSeconds;
}

} // namespace

BENCHMARK(BM_CopyAndSortByTime)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FilterByNickAndDates)->Unit(benchmark::kMicrosecond)->UseRealTime();
