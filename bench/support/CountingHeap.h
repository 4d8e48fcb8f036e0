// What the table benchmarks share: a heap that counts its blocks, live bytes
// and peak while `counting` is set (the replaced global operators new and
// delete are in CountingHeap.cpp, so a program links it once), the plain
// passes over bytes that are their baselines, and this thread's CPU clock.
#pragma once

#include "ThreadClock.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace bench_support {

// Set while the blocks taken are to be counted; a block remembers whether it
// was, so that freeing it later takes back only what was counted.
extern std::atomic<bool> counting;
extern std::atomic<std::int64_t> blocks;
extern std::atomic<std::int64_t> liveBytes;
extern std::atomic<std::int64_t> peakBytes;

// FNV-1a 64 over the bytes: what merely reading them costs, one multiply a
// byte. The baseline every "ofFnv" ratio is to.
std::uint64_t fnv1a(char const* data, std::size_t size);

// Adler-32 over the bytes, with a modulo per byte: the slower baseline of
// earlier figures, printed beside the other for comparison.
std::uint32_t adler32(char const* data, std::size_t size);

} // namespace bench_support
