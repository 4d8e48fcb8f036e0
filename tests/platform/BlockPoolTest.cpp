#include "platform/base/BlockPool.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::poolAllocate;
using engine::poolFree;
using engine::poolKeptBytes;

TEST(BlockPoolTest, AFreedBlockServesTheNextOfItsSizeOnly) {
    void* const block = poolAllocate(600);
    std::size_t const before = poolKeptBytes();
    poolFree(block, 600);
    EXPECT_EQ(poolKeptBytes(), before + 608); // kept at its step's size
    // Another step does not take it; any size of its step does.
    void* const other = poolAllocate(700);
    EXPECT_NE(other, block);
    void* const again = poolAllocate(593);
    EXPECT_EQ(again, block);
    EXPECT_EQ(poolKeptBytes(), before);
    poolFree(other, 700);
    poolFree(again, 593);
}

TEST(BlockPoolTest, BlocksPastTheLargestStepGoToTheHeap) {
    std::size_t const before = poolKeptBytes();
    void* const block = poolAllocate(engine::kPoolLargestBlock + 1);
    poolFree(block, engine::kPoolLargestBlock + 1);
    EXPECT_EQ(poolKeptBytes(), before);
    poolFree(nullptr, 64); // nothing to free
    EXPECT_EQ(poolKeptBytes(), before);
}

TEST(BlockPoolTest, PooledObjectsLiveAndDieAsShared) {
    struct Counted {
        int* alive;
        explicit Counted(int* count) : alive(count) { ++*alive; }
        ~Counted() { --*alive; }
    };
    int alive = 0;
    std::weak_ptr<Counted> weak;
    {
        auto object = engine::makePooled<Counted>(&alive);
        weak = object;
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(weak.expired());
}

// A block freed on another thread joins that thread's blocks, which go back
// to the heap when it ends (the sanitizer's leak check sees none left).
TEST(BlockPoolTest, BlocksFreedOnAnotherThreadStayThere) {
    void* const block = poolAllocate(1000);
    std::size_t const here = poolKeptBytes();
    std::size_t keptThere = 0;
    std::thread([&] {
        poolFree(block, 1000);
        keptThere = poolKeptBytes();
    }).join();
    EXPECT_EQ(keptThere, 1008u);
    EXPECT_EQ(poolKeptBytes(), here);
}

// One size freed by the thousand keeps at most its share, and the blocks
// of other sizes still find room (on a thread of its own, which gives its
// blocks back when it ends).
TEST(BlockPoolTest, OneSizeKeepsOnlyItsShare) {
    std::size_t keptOfOneSize = 0, keptAfterAnother = 0;
    std::thread([&] {
        std::vector<void*> blocks(20000);
        for (void*& block : blocks) block = poolAllocate(64);
        for (void* block : blocks) poolFree(block, 64);
        keptOfOneSize = poolKeptBytes();
        poolFree(poolAllocate(600), 600);
        keptAfterAnother = poolKeptBytes();
    }).join();
    EXPECT_EQ(keptOfOneSize, std::size_t{1} << 20);
    EXPECT_EQ(keptAfterAnother, keptOfOneSize + 608);
}

#if defined(__SANITIZE_ADDRESS__)
// Any byte of a kept block, its first word (an object's table of virtual
// functions) as well, and the bytes just before a live one.
TEST(BlockPoolDeathTest, AUseAfterFreeIsStillReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int const at : {0, 8, 199}) {
        EXPECT_DEATH(
            {
                auto* const bytes = static_cast<volatile char*>(poolAllocate(200));
                poolFree(const_cast<char*>(bytes), 200);
                bytes[at] = 1;
            },
            "use-after-poison")
            << at;
    }
    EXPECT_DEATH(
        {
            auto* const bytes = static_cast<volatile char*>(poolAllocate(200));
            bytes[-1] = 1;
        },
        "use-after-poison");
}

// The leak checker reads no poisoned word, nor in every process the main
// thread's thread-local storage: kept blocks are reached from the heads (a
// root of their own) through links outside the poisoned objects, else they
// would be reported as leaked by a check run mid-way, as the fuzzer runs one
// after an input that allocated more than it freed. In a process of its own,
// where the thread's exit record is left out of the check (the C library's,
// which only its thread-local storage points to).
TEST(BlockPoolDeathTest, KeptBlocksAreNoLeak) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            __lsan_disable();
            poolFree(poolAllocate(16), 16);
            __lsan_enable();
            // In a frame of its own, gone before the check: no copy of a
            // block's address is left on the live stack.
            [] {
                std::vector<void*> blocks(5);
                for (void*& block : blocks) block = poolAllocate(344);
                for (void* block : blocks) poolFree(block, 344);
            }();
            std::_Exit(__lsan_do_recoverable_leak_check());
        },
        testing::ExitedWithCode(0), "");
}
#endif

} // namespace
