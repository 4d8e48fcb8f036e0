#include "platform/base/BlockPool.h"

#include <new>

// GCC names the address sanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define MORVIK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVIK_ASAN 1
#endif
#endif

#if defined(MORVIK_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define MORVIK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define MORVIK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define MORVIK_POISON(p, n) ((void)(p), (void)(n))
#define MORVIK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t kStep = 16;
// Under the address sanitizer a block has a step of its own before the
// object, for its link while it is kept: the leak checker reads no poisoned
// word, so a link inside the poisoned object would hide every kept block but
// a size's first, each then reported as leaked (the fuzzer checks for leaks
// after an input). The object stays poisoned whole while kept, the step
// while the object lives. Elsewhere the link is the object's first word.
#if defined(MORVIK_ASAN)
constexpr std::size_t kLink = kStep;
#else
constexpr std::size_t kLink = 0;
#endif
constexpr std::size_t kSizes = kPoolLargestBlock / kStep;
// About what a large window's widgets take: enough for a screen to be torn
// down and built again from kept blocks.
constexpr std::size_t kMostKept = std::size_t{8} << 20;
// Of each size: else one size a screen churns (queued notices, say) takes
// the whole room, and the next screen's widgets find none.
constexpr std::size_t kMostKeptOfASize = std::size_t{1} << 20;

// At the start of a kept block's heap allocation (kLink bytes before its
// object).
struct Free {
    Free* next;
};

// Trivially destructible, so it can still be asked after the thread's
// objects with destructors are gone; `Blocks` below empties it then.
struct Kept {
    Free* heads[kSizes];
    std::size_t bytesOf[kSizes];
    std::size_t bytes;
    bool closed;
};
thread_local Kept kept;

struct Blocks {
#if defined(MORVIK_ASAN)
    // The heads are a root of their own: the leak checker does not read
    // thread-local storage in every process (a library's may lie past a gap
    // it stops at).
    Blocks() {
        __lsan_register_root_region(&kept, sizeof kept);
    }
#endif
    ~Blocks() {
        for (std::size_t index = 0; index < kSizes; ++index)
            while (Free* block = kept.heads[index]) {
                MORVIK_UNPOISON(block, kLink + (index + 1) * kStep);
                kept.heads[index] = block->next;
                ::operator delete(block);
            }
        for (std::size_t& bytes : kept.bytesOf) bytes = 0;
        kept.bytes = 0;
        // A block freed later at the thread's end (a static's widget) goes
        // straight back to the heap.
        kept.closed = true;
#if defined(MORVIK_ASAN)
        __lsan_unregister_root_region(&kept, sizeof kept);
#endif
    }
};

// Made on a thread's first free, so its destructor runs when the thread ends.
void registerThread() {
    thread_local Blocks blocks;
    (void)blocks;
}

std::size_t sizeIndex(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kStep;
}

} // namespace

void* poolAllocate(std::size_t bytes) {
    if (bytes > kPoolLargestBlock) return ::operator new(bytes);
    std::size_t const index = sizeIndex(bytes);
    std::size_t const size = (index + 1) * kStep;
    Kept& mine = kept; // one look-up of the thread's blocks
    Free* block = mine.heads[index];
    char* start;
    if (block) {
        mine.heads[index] = block->next;
        mine.bytesOf[index] -= size;
        mine.bytes -= size;
        start = reinterpret_cast<char*>(block);
    } else {
        start = static_cast<char*>(::operator new(kLink + size));
    }
    MORVIK_POISON(start, kLink);
    MORVIK_UNPOISON(start + kLink, size);
    return start + kLink;
}

void poolFree(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    std::size_t const index = sizeIndex(bytes);
    std::size_t const size = (index + 1) * kStep;
    if (bytes > kPoolLargestBlock) return ::operator delete(block);
    char* const start = static_cast<char*>(block) - kLink;
    Kept& mine = kept;
    if (mine.closed || mine.bytes + size > kMostKept ||
        mine.bytesOf[index] + size > kMostKeptOfASize)
        return ::operator delete(start);
    if (mine.bytes == 0) registerThread();
    MORVIK_UNPOISON(start, sizeof(Free));
    mine.heads[index] = ::new (start) Free{mine.heads[index]};
    mine.bytesOf[index] += size;
    mine.bytes += size;
    MORVIK_POISON(start + kLink, size);
}

std::size_t poolKeptBytes() noexcept {
    return kept.bytes;
}

} // namespace engine
