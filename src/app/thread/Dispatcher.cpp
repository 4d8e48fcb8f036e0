#include "app/thread/Dispatcher.h"

#include "app/bus/Model.h"

namespace Morvik::Thread {

Dispatcher& Dispatcher::getInstance() {
    static Dispatcher instance;
    return instance;
}

Dispatcher::Dispatcher() : mainThread_(pthread_self()) {}

void Dispatcher::updateMainThread() {
    mainThread_ = pthread_self();
}

bool Dispatcher::isMainThread() const {
    return pthread_equal(mainThread_, pthread_self()) != 0;
}

void Dispatcher::append_(Task task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Set after the append, so a set flag always finds the task queued.
    bool expected = false;
    hasTasks_.compare_exchange_strong(expected, true);
}

void Dispatcher::postTask(Task task) {
    if (!task) return;
    if (isMainThread()) {
        task();
        return;
    }
    append_(std::move(task));
}

void Dispatcher::postTaskFromMainThread(Task task) {
    if (task) append_(std::move(task));
}

void Dispatcher::postEvent(Evt evt, EventData const& data) {
    postTask([evt, data] { Model::sharedInstance()->scheduleEvent(evt, data); });
}

void Dispatcher::update() {
    if (!hasTasks_.load()) return;
    hasTasks_.store(false);
    std::deque<Task> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(tasks_);
    }
    doDeferredTasks_(batch);
}

void Dispatcher::doDeferredTasks_(std::deque<Task>& queue) {
    while (!queue.empty()) {
        queue.front()();
        queue.pop_front();
    }
}

} // namespace Morvik::Thread
