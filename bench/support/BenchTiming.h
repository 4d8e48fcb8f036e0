// Wall seconds per iteration of a benchmark's loop, for the ratios one
// benchmark reports against another timed in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench_support {

inline double secondsPerIteration(std::chrono::steady_clock::time_point start,
                                  benchmark::State const& state) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           double(state.iterations());
}

} // namespace bench_support
