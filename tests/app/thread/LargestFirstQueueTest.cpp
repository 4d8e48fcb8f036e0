// The largest-first work queue: the largest waiting job runs next (the
// earlier pushed among equals), every worker takes from the one queue, and
// the queue's end drops what still waits.
#include "app/thread/LargestFirstQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A gate the first job waits at, so that the others pile up behind it.
class Gate {
public:
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    void waitEntered() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

void waitUntilFinished(LargestFirstQueue const& queue) {
    for (int i = 0; i < 5000 && queue.unfinished() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

TEST(LargestFirstQueueTest, TheLargestWaitingJobRunsNext) {
    LargestFirstQueue queue(1);
    Gate gate;
    std::mutex mutex;
    std::vector<int> ran;
    auto job = [&](int label) {
        return [&, label] {
            std::lock_guard<std::mutex> lock(mutex);
            ran.push_back(label);
        };
    };
    queue.push(1, [&gate] { gate.wait(); });
    gate.waitEntered();
    struct Pushed {
        std::size_t size;
        int label;
    };
    for (Pushed const p : {Pushed{5, 1}, Pushed{50, 2}, Pushed{20, 3}, Pushed{50, 4}, Pushed{0, 5}})
        queue.push(p.size, job(p.label));
    queue.push(9, {}); // no job: nothing queued
    EXPECT_EQ(queue.unfinished(), 6u);
    gate.open();
    waitUntilFinished(queue);
    EXPECT_EQ(queue.unfinished(), 0u);
    EXPECT_EQ(ran, (std::vector<int>{2, 4, 3, 1, 5}));
}

TEST(LargestFirstQueueTest, EveryWorkerTakesFromTheOneQueue) {
    std::atomic<int> done{0};
    Gate gate;
    {
        LargestFirstQueue queue(2);
        // The first worker is held; the second still runs every other job.
        queue.push(100, [&gate] { gate.wait(); });
        gate.waitEntered();
        for (int i = 0; i < 20; ++i) queue.push(static_cast<std::size_t>(i), [&done] { ++done; });
        for (int i = 0; i < 5000 && done < 20; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(done, 20);
        EXPECT_EQ(queue.unfinished(), 1u);
        gate.open();
        waitUntilFinished(queue);
    }
    // Jobs still waiting when the queue goes are dropped, unrun.
    Gate held;
    std::atomic<bool> ranLate{false};
    std::thread opener;
    {
        LargestFirstQueue queue(1);
        queue.push(1, [&held] { held.wait(); });
        held.waitEntered();
        queue.push(1, [&ranLate] { ranLate = true; });
        // The queue's end waits for the running job: the gate opens later.
        opener = std::thread([&held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            held.open();
        });
    }
    opener.join();
    EXPECT_FALSE(ranLate);
}
