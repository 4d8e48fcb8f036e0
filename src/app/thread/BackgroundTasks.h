// Runs CPU-heavy jobs (parsing a property list, inflating texture data) on one
// worker thread and hands each finished job back to the main thread, one per
// frame, where the job reports its result on the event bus.
//
// Jobs run one at a time in the order added and complete in the same order.
// addTask may be called from any thread; update and onTaskDone run on the main
// thread; RunnableTask::run runs on the worker.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <semaphore.h>
#include <thread>

class BackgroundTasks {
public:
    class RunnableTask {
    public:
        virtual ~RunnableTask() = default;
        virtual void run() = 0;        // worker thread: do the work, keep the result
        virtual void onTaskDone() = 0; // main thread: deliver the result
    };

    static std::shared_ptr<BackgroundTasks> sharedInstance();
    static void resetSharedInstance();

    BackgroundTasks();
    virtual ~BackgroundTasks();
    BackgroundTasks(BackgroundTasks const&) = delete;
    BackgroundTasks& operator=(BackgroundTasks const&) = delete;

    void addTask(std::shared_ptr<RunnableTask> task);

    // Completes at most one finished job.
    virtual void update(float dt);

private:
    static void backgroundWorker(BackgroundTasks* instance);
    void wake_();

    std::deque<std::shared_ptr<RunnableTask>> pending_;
    std::deque<std::shared_ptr<RunnableTask>> done_;
    sem_t* semaphore_ = nullptr;
    std::mutex pendingMutex_;
    std::mutex doneMutex_;
    bool stopping_ = false; // guarded by pendingMutex_
    std::thread worker_;
};
