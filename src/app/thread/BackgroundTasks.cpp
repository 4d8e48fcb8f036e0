#include "app/thread/BackgroundTasks.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::shared_ptr<BackgroundTasks>& instanceSlot() {
    static std::shared_ptr<BackgroundTasks> instance;
    return instance;
}

} // namespace

std::shared_ptr<BackgroundTasks> BackgroundTasks::sharedInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<BackgroundTasks>();
    return slot;
}

void BackgroundTasks::resetSharedInstance() {
    instanceSlot().reset();
}

BackgroundTasks::BackgroundTasks() {
    // A named semaphore is visible to every process of the machine; its name is
    // made unique to this process and unlinked at once, so two clients (or two
    // test runs) never wake each other's workers.
    std::string name = "/MorvikXBackgrounTasks_semaphore." + std::to_string(getpid()) + "." +
                       std::to_string(reinterpret_cast<std::uintptr_t>(this));
    sem_t* sem = sem_open(name.c_str(), O_CREAT | O_EXCL, 0700, 0);
    if (sem != SEM_FAILED) {
        semaphore_ = sem;
        sem_unlink(name.c_str());
    }
    worker_ = std::thread(backgroundWorker, this);
}

BackgroundTasks::~BackgroundTasks() {
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        stopping_ = true;
    }
    wake_();
    worker_.join();
    if (semaphore_) sem_close(semaphore_);
}

void BackgroundTasks::wake_() {
    if (semaphore_) sem_post(semaphore_);
}

void BackgroundTasks::addTask(std::shared_ptr<RunnableTask> task) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        pending_.push_back(std::move(task));
    }
    wake_();
}

void BackgroundTasks::backgroundWorker(BackgroundTasks* self) {
    for (;;) {
        if (self->semaphore_) {
            while (sem_wait(self->semaphore_) != 0 && errno == EINTR) {
            }
        }
        std::shared_ptr<RunnableTask> task;
        {
            std::lock_guard<std::mutex> lock(self->pendingMutex_);
            if (self->stopping_) return; // pending jobs are dropped unrun
            if (!self->pending_.empty()) {
                task = std::move(self->pending_.front());
                self->pending_.pop_front();
            }
        }
        if (task) {
            task->run();
            std::lock_guard<std::mutex> lock(self->doneMutex_);
            self->done_.push_back(std::move(task));
        } else if (!self->semaphore_) {
            std::this_thread::yield(); // no semaphore: poll without hogging a core
        }
    }
}

void BackgroundTasks::update(float) {
    std::shared_ptr<RunnableTask> task;
    {
        std::lock_guard<std::mutex> lock(doneMutex_);
        if (done_.empty()) return;
        task = std::move(done_.front());
        done_.pop_front();
    }
    task->onTaskDone();
}
