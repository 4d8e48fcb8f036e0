/*
 * Checks that queued jobs run in order on a worker while their completions wait for the thread
 * that calls update. A Job logs its run and then raises an atomic counter, so a test waits on the
 * counter, calls update and reads the shared Log to see what happened in which order. One update
 * call delivers at most one completion.
 */
#include "app/thread/BackgroundTasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Written by the worker and read by the test thread, so both methods lock and get returns a copy.
struct Log {
    std::mutex m;
    std::vector<std::string> lines;
    void add(std::string s) {
        std::lock_guard<std::mutex> lock(m);
        lines.push_back(std::move(s));
    }
    std::vector<std::string> get() {
        std::lock_guard<std::mutex> lock(m);
        return lines;
    }
};

struct Job : BackgroundTasks::RunnableTask {
    Job(std::string name, Log& log, std::atomic<int>& ran)
        : name(std::move(name)), log(log), ran(ran) {}
    // The line is logged before the counter rises: a test that sees the count also sees the line.
    void run() override {
        log.add("run " + name);
        ++ran;
    }
    void onTaskDone() override {
        log.add("done " + name);
        // Lets a test queue more work from inside a completion.
        if (then) then();
    }
    std::string name;
    Log& log;
    std::atomic<int>& ran;
    std::function<void()> then;
};

void waitFor(std::atomic<int>& counter, int value) {
    // Gives up after 5000 sleeps of 1 ms, so a stuck worker fails the assertion instead of hanging
    // the test.
    for (int i = 0; i < 5000 && counter.load() < value; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(counter.load(), value);
}

TEST(BackgroundTasksTest, JobsRunInOrderAndCompleteOnePerFrame) {
    BackgroundTasks tasks;
    Log log;
    std::atomic<int> ran{0};
    for (auto n : {"a", "b", "c"}) tasks.addTask(std::make_shared<Job>(n, log, ran));
    waitFor(ran, 3);
    EXPECT_EQ(log.get(), (std::vector<std::string>{"run a", "run b", "run c"}));
    tasks.update(0);
    EXPECT_EQ(log.get().back(), "done a");
    tasks.update(0);
    EXPECT_EQ(log.get().back(), "done b");
    tasks.update(0);
    EXPECT_EQ(log.get().back(), "done c");
    auto before = log.get().size();
    tasks.update(0); // empty done queue: nothing happens
    EXPECT_EQ(log.get().size(), before);
}

TEST(BackgroundTasksTest, JobAddedFromACompletionRunsAfterThePendingOnes) {
    BackgroundTasks tasks;
    Log log;
    std::atomic<int> ran{0};
    auto first = std::make_shared<Job>("first", log, ran);
    first->then = [&] { tasks.addTask(std::make_shared<Job>("late", log, ran)); };
    tasks.addTask(first);
    waitFor(ran, 1);
    tasks.addTask(std::make_shared<Job>("second", log, ran));
    tasks.update(0); // completes "first", which adds "late"
    waitFor(ran, 3);
    std::vector<std::string> runs;
    for (auto const& line : log.get())
        if (line.rfind("run", 0) == 0) runs.push_back(line);
    EXPECT_EQ(runs, (std::vector<std::string>{"run first", "run second", "run late"}));
}

TEST(BackgroundTasksTest, DestructionStopsTheWorkerWithJobsStillPending) {
    std::atomic<int> ran{0};
    Log log;
    {
        BackgroundTasks tasks;
        // No update call follows, so a "done" line could come just from the destructor.
        for (int i = 0; i < 50; ++i) tasks.addTask(std::make_shared<Job>("j", log, ran));
    } // must join without hanging or running completions
    for (auto const& line : log.get()) EXPECT_EQ(line.rfind("run", 0), 0u);
}

TEST(BackgroundTasksTest, SharedInstanceCanBeReset) {
    auto a = BackgroundTasks::sharedInstance();
    EXPECT_EQ(a, BackgroundTasks::sharedInstance());
    // Drops the shared reference; a keeps the old object alive, so b cannot reuse its address.
    BackgroundTasks::resetSharedInstance();
    auto b = BackgroundTasks::sharedInstance();
    EXPECT_NE(a, b); // a lives on while held
    BackgroundTasks::resetSharedInstance();
}

} // namespace
