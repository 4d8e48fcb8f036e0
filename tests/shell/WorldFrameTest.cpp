/*
 * Steps World::update by hand and checks what reaches the listeners on Model and Updater. Events
 * get in by two routes: posted from another thread, or scheduled on Model when a background job
 * completes. Neither test expects a delivery until a frame runs, so the recorders are checked
 * around calls to update.
 */
#include "BusRecorder.h"

#include "app/bus/Model.h"
#include "app/thread/BackgroundTasks.h"
#include "app/thread/Dispatcher.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class WorldFrame : public ::testing::Test {
protected:
    void SetUp() override { Morvik::Thread::Dispatcher::getInstance().updateMainThread(); }
    // Model is shared by these tests, so what one leaves in it could reach the next.
    void TearDown() override { Model::sharedInstance()->clear(); }
};

TEST_F(WorldFrame, WhatAWorkerPostsIsDeliveredInTheNextFrameBeforeTheTick) {
    Log log;
    BusRecorder model(*Model::sharedInstance(), {EvtVideo});
    // Both recorders append to one log, since their separate received lists could not show which
    // event came first.
    model.then = [&](Evt) { log.push_back("posted"); };
    BusRecorder tick(*Updater::sharedInstance(), {EvtTimeTick});
    tick.then = [&](Evt) { log.push_back("tick"); };

    std::thread worker([] {
        EventData data;
        data["from"] = std::string("worker");
        Morvik::Thread::Dispatcher::getInstance().postEvent(EvtVideo, data);
    });
    // Joining first ensures the post has been made, so the empty log shows that posting alone
    // delivers nothing.
    worker.join();
    EXPECT_TRUE(log.empty());

    World::sharedInstance().update(0.5f);
    EXPECT_EQ(log, (Log{"posted", "tick"}));
    ASSERT_EQ(model.received.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(model.received[0].data.at("from")), "worker");
    EXPECT_FLOAT_EQ(boost::any_cast<float>(tick.received[0].data.at("time")), 0.5f);

    // A second frame must not repeat the event: the count stays at 1.
    World::sharedInstance().update(0.5f);
    EXPECT_EQ(model.received.size(), 1u);
}

// A job whose completion queues an event on Model.
struct QueueingJob : BackgroundTasks::RunnableTask {
    // A promise can be set only once, so each job object is good for a single run.
    std::promise<void> ran;
    void run() override { ran.set_value(); }
    void onTaskDone() override { Model::sharedInstance()->scheduleEvent(EvtVideo, {}); }
};

TEST_F(WorldFrame, AFinishedBackgroundJobsEventIsDeliveredInTheSameFrame) {
    BusRecorder model(*Model::sharedInstance(), {EvtVideo});
    auto job = std::make_shared<QueueingJob>();
    std::future<void> ran = job->ran.get_future();
    BackgroundTasks::sharedInstance()->addTask(job);
    ran.wait();
    // The worker hands the job back just after run; give it that moment.
    for (int frame = 0; frame < 200 && model.received.empty(); ++frame) {
        // Without a delivery, 200 rounds of 5 ms give up after about a second, and the count check
        // then fails instead of hanging.
        World::sharedInstance().update(1.0f / 30);
        if (model.received.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(model.received.size(), 1u);
    EXPECT_EQ(Model::sharedInstance()->queuedEvents(), 0u);
}

TEST_F(WorldFrame, KeepsTheSceneItIsGiven) {
    auto scene = engine::Scene::create();
    World::sharedInstance().initWithScene(scene);
    EXPECT_EQ(World::sharedInstance().getMainLayer(), scene);
    // A re-created GL context keeps the scene.
    World::sharedInstance().onGLContext();
    EXPECT_EQ(World::sharedInstance().getMainLayer(), scene);
}

} // namespace
