/*
 * Checks when a posted closure runs, depending on the thread that posts it. A post from the main
 * thread runs inside postTask, while a post from another thread, or one made with
 * postTaskFromMainThread, waits for update. Events posted by a worker take one more step: update
 * passes them to Model, whose own update calls the listeners.
 */
#include "app/thread/Dispatcher.h"
#include "app/bus/Model.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using Morvik::Thread::Dispatcher;

namespace {

struct DispatcherTest : ::testing::Test {
    void SetUp() override {
        // The dispatcher is a singleton and another test may have named a different main thread,
        // so this one claims the role before it drains the queue.
        d.updateMainThread();
        d.update(); // nothing left over from another test
    }
    Dispatcher& d = Dispatcher::getInstance();
    std::vector<int> ran;
};

TEST_F(DispatcherTest, MainThreadPostRunsAtOnceDeferredPostNextUpdate) {
    d.postTask([&] { ran.push_back(1); });
    EXPECT_EQ(ran, std::vector<int>{1});
    d.postTaskFromMainThread([&] { ran.push_back(2); });
    EXPECT_EQ(ran, std::vector<int>{1});
    d.update();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(DispatcherTest, WorkerTasksRunInPostingOrderAtTheNextUpdate) {
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) d.postTask([&, i] { ran.push_back(i); });
    });
    worker.join();
    // The worker has been joined, so an empty list proves that its posts were held back.
    EXPECT_TRUE(ran.empty());
    d.update();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
}

TEST_F(DispatcherTest, TaskPostedDuringUpdateWaitsOneFrame) {
    d.postTaskFromMainThread([&] {
        ran.push_back(1);
        // Queued while the batch runs, so it belongs to the next batch; otherwise a task that
        // reposts itself could keep update from returning.
        d.postTaskFromMainThread([&] { ran.push_back(2); });
    });
    d.update();
    EXPECT_EQ(ran, std::vector<int>{1});
    d.update();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(DispatcherTest, EmptyClosureIsIgnored) {
    d.postTask({});
    d.postTaskFromMainThread({});
    d.update(); // must not throw bad_function_call
}

TEST_F(DispatcherTest, ExceptionDropsTheRestOfTheBatchOnly) {
    d.postTaskFromMainThread([] { throw std::runtime_error("task"); });
    d.postTaskFromMainThread([&] { ran.push_back(1); });
    EXPECT_THROW(d.update(), std::runtime_error);
    d.postTaskFromMainThread([&] { ran.push_back(2); });
    d.update();
    // The 1 was queued behind the throwing task and is lost with its batch; the 2 came later and
    // runs.
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(DispatcherTest, WorkerEventIsDeliveredInTheFrameThatPicksItUp) {
    struct Seen : EventListener {
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            value = boost::any_cast<int>(data.at("v"));
        }
        int value = 0;
    } seen;
    auto& model = *Model::sharedInstance();
    model.addEventListener(Evt(5001), &seen);
    std::thread([&] { d.postEvent(Evt(5001), {{"v", 7}}); }).join();
    // Still 0 here: the event waits in the dispatcher until update runs.
    EXPECT_EQ(model.queuedEvents(), 0u);
    d.update();      // first step of the frame: the event reaches Model's queue
    model.update(0); // later in the same frame
    EXPECT_EQ(seen.value, 7);
}

TEST_F(DispatcherTest, NewMainThreadRunsItsPostsAtOnce) {
    std::thread glThread([&] {
        d.updateMainThread();
        d.postTask([&] { ran.push_back(1); }); // runs here, at once
    });
    glThread.join();
    EXPECT_EQ(ran, std::vector<int>{1});
    d.postTask([&] { ran.push_back(2); }); // this thread is no longer the main one
    EXPECT_EQ(ran, std::vector<int>{1});
    d.update();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
