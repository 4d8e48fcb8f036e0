// The one door through which other threads hand work to the main (GL) thread.
// A worker posts a closure or an event; the main thread runs it at the start of
// its next frame (World::update calls update() first). On the main thread
// postTask runs at once and postTaskFromMainThread defers to the next frame.
//
// Any thread may post; only the main thread calls update and updateMainThread.
#pragma once

#include "app/bus/Evt.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <pthread.h>

namespace Morvik::Thread {

class Dispatcher {
public:
    using Task = std::function<void()>;

    // Created on first call; the calling thread becomes the main thread.
    static Dispatcher& getInstance();

    // Makes the calling thread the main thread (a new GL surface, a new thread).
    void updateMainThread();
    bool isMainThread() const;

    void postTask(Task task);
    void postTaskFromMainThread(Task task);
    // Queues the event on Model: at once on the main thread, else at the next update.
    void postEvent(Evt evt, EventData const& data);

    // Runs everything posted before this call; tasks posted while it runs wait
    // for the next call. An exception from a task drops the rest of the batch.
    void update();

private:
    Dispatcher();
    void append_(Task task);
    static void doDeferredTasks_(std::deque<Task>& queue);

    std::mutex mutex_;
    std::atomic<bool> hasTasks_{false};
    std::deque<Task> tasks_;
    pthread_t mainThread_;
};

} // namespace Morvik::Thread
