// The rest of a free, done before the next timed step. glibc keeps small
// freed chunks in its fast bins and merges them at the next large request:
// without this, the first large allocation of a timed parse pays for merging
// every chunk of the table freed, untimed, after the iteration before.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bench_support {

inline void finishFrees() {
    // Past the small bins, below the mmap threshold: a request glibc serves
    // from its bins after merging the fast ones.
    void* block = std::malloc(64 * 1024);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

} // namespace bench_support
