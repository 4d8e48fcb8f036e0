/*
 * Backs the program's global new and delete with malloc and free while tallying blocks, live bytes
 * and their peak, and supplies the two checksum loops. The operators funnel into countedNew and
 * countedDelete, which share a two-word header in front of the caller's memory, so its layout must
 * change in both together. The tallies are atomics because any thread may allocate.
 */
#include "CountingHeap.h"

#include <cstdlib>
#include <new>

namespace bench_support {

std::atomic<bool> counting{false};
// Counts allocations made and isn't lowered by a free: with counting on, taking and freeing 100
// bytes leaves blocks at 1, liveBytes at 0 and peakBytes at 100.
std::atomic<std::int64_t> blocks{0};
std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

std::uint64_t fnv1a(char const* data, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        // Without the cast, a negative char would sign-extend and flip the hash's upper bits.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::uint32_t adler32(char const* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at every byte keeps both sums below 65521, so neither addition can overflow.
        // The single byte 97 gives a = 98 and b = 98, hence 0x00620062.
        a = (a + static_cast<unsigned char>(data[i])) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

} // namespace bench_support

namespace {

using namespace bench_support;

// A block carries its size and whether it was counted in front of it.
void* countedNew(std::size_t size) {
    auto* base = static_cast<std::size_t*>(std::malloc(size + 16));
    if (!base) throw std::bad_alloc();
    base[0] = size;
    base[1] = counting.load(std::memory_order_relaxed) ? 1 : 0;
    if (base[1]) {
        blocks.fetch_add(1, std::memory_order_relaxed);
        // fetch_add returns the value before the addition, so size is added once more.
        std::int64_t const now =
            liveBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed) +
            static_cast<std::int64_t>(size);
        std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
        // A failed exchange reloads peak, so the loop ends once this or another thread has stored
        // a value at least as high.
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
        }
    }
    return base + 2;
}

void countedDelete(void* at) noexcept {
    // Deleting null is legal and has no header to read.
    if (!at) return;
    auto* base = static_cast<std::size_t*>(at) - 2;
    if (base[1]) liveBytes.fetch_sub(static_cast<std::int64_t>(base[0]), std::memory_order_relaxed);
    std::free(base);
}

} // namespace

void* operator new(std::size_t size) {
    return countedNew(size);
}
void* operator new[](std::size_t size) {
    return countedNew(size);
}
void operator delete(void* at) noexcept {
    countedDelete(at);
}
void operator delete[](void* at) noexcept {
    countedDelete(at);
}
void operator delete(void* at, std::size_t) noexcept {
    countedDelete(at);
}
void operator delete[](void* at, std::size_t) noexcept {
    countedDelete(at);
}
// The library's temporary buffers (stable_sort's among them) come from the
// nothrow forms and go back through the plain delete: they take the same
// counted blocks.
void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes null
    // here.
    try {
        return countedNew(size);
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::nothrow_t const& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* at, std::nothrow_t const&) noexcept {
    countedDelete(at);
}
void operator delete[](void* at, std::nothrow_t const&) noexcept {
    countedDelete(at);
}
