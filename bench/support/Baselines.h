// The ratios every table benchmark reports against plain passes over as many
// bytes, timed in the same run: "ofFnv" to FNV-1a 64 (the baseline the
// figures are given in) and "ofAdler" to Adler-32 beside it. 1/3 reads 0.33;
// the library prints the "/s" of a rate after it.
#pragma once

#include "CountingHeap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench_support {

// Seconds of the best of a few runs of `pass` over `size` bytes: this
// thread's CPU time, as the benchmarks report theirs, or the wall's for one
// that runs on several threads (`wall`).
template <class Pass> double passSeconds(Pass pass, std::size_t size, bool wall) {
    std::vector<char> bytes(size, '\x5A');
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        auto const start = std::chrono::steady_clock::now();
        double const cpuStart = threadSeconds();
        benchmark::DoNotOptimize(pass(bytes.data(), bytes.size()));
        double const seconds =
            wall ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                 : threadSeconds() - cpuStart;
        best = std::min(best, seconds);
    }
    return best;
}

// "ofFnv" and "ofAdler": the benchmark's speed over `size` bytes per
// iteration as a share of each pass's.
inline void reportBaselines(benchmark::State& state, std::size_t size, bool wall = false) {
    state.counters["ofFnv"] = benchmark::Counter(passSeconds(fnv1a, size, wall),
                                                 benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ofAdler"] = benchmark::Counter(passSeconds(adler32, size, wall),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace bench_support
