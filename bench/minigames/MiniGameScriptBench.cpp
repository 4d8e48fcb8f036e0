// The mini-game script reader: parseMiniGameCalls over the tokens of 2,000
// declaration calls (each with a string, an integer, a boolean, an array of
// three and an object of two pairs, as content classes write them), against
// copying the same token list, which the controller does once per game start,
// in the same run. Reported per read in ms; "ratio" is the read's time over
// the copy's.
#include "gui/windows/minigames/script/MiniGameFunc.h"
#include "support/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kCalls = 2000;

MiniGameTokens scriptTokens() {
    MiniGameTokens t;
    for (int i = 0; i < kCalls; ++i) {
        t.insert(t.end(), {"getlocal_0", "getproperty", "game", "pushstring", "object" + std::to_string(i),
                           "pushshort", i, "pushtrue", "pushbyte", 1, "pushbyte", 2, "pushstring", "three",
                           "newarray", 3, "pushstring", "id", "pushint", i, "pushstring", "name",
                           "pushstring", "value", "newobject", 2, "callpropvoid", "addObject", 5});
    }
    return t;
}

MiniGameTokens const& tokens() {
    static MiniGameTokens const list = scriptTokens();
    return list;
}

double copySeconds = 0;

void BM_CopyTokenList(benchmark::State& state) {
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        MiniGameTokens copy = tokens();
        benchmark::DoNotOptimize(copy.data());
    }
    copySeconds = bench_support::secondsPerIteration(start, state);
}

void BM_ReadScriptCalls(benchmark::State& state) {
    auto const start = std::chrono::steady_clock::now();
    std::size_t count = 0;
    for (auto _ : state) {
        MiniGameCalls calls;
        parseMiniGameCalls(tokens(), calls);
        count = calls.size();
        benchmark::DoNotOptimize(calls.back().arguments.data());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["calls"] = double(count);
    if (copySeconds > 0) state.counters["ratio"] = seconds / copySeconds;
}

} // namespace

BENCHMARK(BM_CopyTokenList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadScriptCalls)->Unit(benchmark::kMillisecond)->UseRealTime();
