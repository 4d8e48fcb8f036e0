// This thread's CPU clock: the window benchmarks report CPU time, which a
// busy machine disturbs less than the clock on the wall.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

namespace bench_support {

inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// This thread's CPU seconds per iteration of the benchmark's loop since
// `start` (threadSeconds() before the loop).
inline double cpuSecondsPerIteration(double start, benchmark::State const& state) {
    return (threadSeconds() - start) / double(state.iterations());
}

} // namespace bench_support
