#include "platform/base/BlockPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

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

#if defined(__SANITIZE_ADDRESS__)
TEST(BlockPoolDeathTest, AUseAfterFreeIsStillReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto* const bytes = static_cast<volatile char*>(poolAllocate(200));
            poolFree(const_cast<char*>(bytes), 200);
            bytes[8] = 1;
        },
        "use-after-poison");
}
#endif

} // namespace
