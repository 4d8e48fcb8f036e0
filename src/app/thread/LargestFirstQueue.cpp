#include "app/thread/LargestFirstQueue.h"

#include <algorithm>

namespace {
template <class W> bool runsLater(W const& a, W const& b) {
    return a.size != b.size ? a.size < b.size : a.order > b.order;
}
} // namespace

LargestFirstQueue::LargestFirstQueue(std::size_t workers)
    : workerCount_(std::max<std::size_t>(workers, 1)) {}

LargestFirstQueue::~LargestFirstQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void LargestFirstQueue::push(std::size_t size, Job job) {
    if (!job) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        waiting_.push_back(Waiting{size, pushed_++, std::move(job)});
        std::push_heap(waiting_.begin(), waiting_.end(), runsLater<Waiting>);
        while (workers_.size() < workerCount_) workers_.emplace_back([this] { main_(); });
    }
    wake_.notify_one();
}

std::size_t LargestFirstQueue::unfinished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_.size() + running_;
}

void LargestFirstQueue::main_() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        std::pop_heap(waiting_.begin(), waiting_.end(), runsLater<Waiting>);
        Job job = std::move(waiting_.back().job);
        waiting_.pop_back();
        ++running_;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        --running_;
    }
}
