#include "resources/io/OperationQueue.h"

#include <algorithm>
#include <iterator>

OperationQueue::OperationQueue() {
    thread_ = std::thread([this] { main_(); });
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return running_; });
}

OperationQueue::~OperationQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void OperationQueue::push(std::shared_ptr<Operation> operation) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pendingOperations_.push_back(std::move(operation));
    }
    wake_.notify_all();
}

std::vector<std::shared_ptr<Operation>> OperationQueue::popFinishedOperations(std::size_t n) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t count = std::min(n, finishedOperations_.size());
    std::vector<std::shared_ptr<Operation>> taken(
        std::make_move_iterator(finishedOperations_.begin()),
        std::make_move_iterator(finishedOperations_.begin() + static_cast<std::ptrdiff_t>(count)));
    finishedOperations_.erase(finishedOperations_.begin(),
                              finishedOperations_.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
}

void OperationQueue::main_() {
    std::unique_lock<std::mutex> lock(mutex_);
    running_ = true;
    // The constructor waits on the same condition variable as the loop below.
    wake_.notify_all();
    while (true) {
        wake_.wait(lock, [this] { return stopRequested_ || !pendingOperations_.empty(); });
        if (stopRequested_) return;
        std::shared_ptr<Operation> operation = std::move(pendingOperations_.front());
        pendingOperations_.pop_front();
        if (!operation) continue;
        lock.unlock();
        operation->execute();
        lock.lock();
        finishedOperations_.push_back(std::move(operation));
    }
}

namespace Detail {

bool isDeviceSupported() {
    // The engine of this platform knows of no unsupported devices.
    return true;
}

} // namespace Detail

Executor::Executor(std::function<bool()> isDeviceSupported)
    : isDeviceSupported_(std::move(isDeviceSupported)), queue_(std::make_unique<OperationQueue>()) {
}

void Executor::pushIOOperation(std::shared_ptr<Operation> operation) {
    queue_->push(std::move(operation));
}

std::vector<std::shared_ptr<Operation>> Executor::popFinishedOperations() {
    bool supported = !isDeviceSupported_ || isDeviceSupported_();
    return queue_->popFinishedOperations(supported ? maxNotificationsPerFrame : 1);
}

void Executor::update() {
    for (auto const& operation : popFinishedOperations()) operation->notify();
}

void Executor::reset() {
    auto fresh = std::make_unique<OperationQueue>();
    std::swap(fresh, queue_);
    // `fresh` now holds the old queue; its destructor joins the old thread.
}
