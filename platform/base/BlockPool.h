// Blocks freed on a thread are kept there, by size in steps of 16 bytes, for
// the next object of that size. Screens make and drop widgets, sprites and
// skins by the thousand, most of them between 500 bytes and a few KiB: past
// the heap's small per-thread cache, each such free and allocation otherwise
// merges and splits chunks of the shared heap. A thread keeps at most 8 MiB,
// and 1 MiB of any one size; blocks past that, and all blocks larger than the
// largest step, go straight to the heap. A block may be freed on any thread
// (it then joins that thread's blocks); a thread's kept blocks go back to the
// heap when it ends. Under the address sanitizer a kept block is poisoned, so a
// use after its free is still reported.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

inline constexpr std::size_t kPoolLargestBlock = 4096;

void* poolAllocate(std::size_t bytes);
void poolFree(void* block, std::size_t bytes) noexcept;
// Bytes this thread keeps now (for tests).
std::size_t poolKeptBytes() noexcept;

// A standard allocator over the pool, for a node-based container or an
// object shared with allocate_shared.
template <class T> struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t));
    PoolAllocator() = default;
    template <class U> PoolAllocator(PoolAllocator<U> const&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(poolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { poolFree(p, n * sizeof(T)); }
    template <class U> bool operator==(PoolAllocator<U> const&) const noexcept { return true; }
};

// make_shared with the object and its owner in one pooled block.
template <class T, class... Args> std::shared_ptr<T> makePooled(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace engine
