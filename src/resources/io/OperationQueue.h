// The resource layer's IO thread. OperationQueue owns the thread and runs the
// pushed operations one at a time, in push order; Executor is what the
// resource manager holds: it pushes operations and, once per frame on the main
// thread, notifies those that finished, at most 100 a frame (1 on a device the
// engine reports as unsupported) so that a burst spreads over several frames.
//
// push and popFinishedOperations may be called from any thread; update and
// reset from the main thread only. Destroying a queue joins its thread and
// drops what it still holds unnotified.
#pragma once

#include "resources/io/Operation.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class OperationQueue {
public:
    // Returns once the IO thread runs; std::system_error when it cannot start.
    OperationQueue();
    OperationQueue(OperationQueue const&) = delete;
    OperationQueue& operator=(OperationQueue const&) = delete;
    // Lets a running operation finish, then joins the thread.
    ~OperationQueue();

    void push(std::shared_ptr<Operation> operation);
    // The oldest `n` finished operations, removed from the queue.
    std::vector<std::shared_ptr<Operation>> popFinishedOperations(std::size_t n);

private:
    void main_();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Operation>> pendingOperations_;
    std::deque<std::shared_ptr<Operation>> finishedOperations_;
    bool stopRequested_ = false;
    bool running_ = false;
    std::thread thread_;
};

namespace Detail {
// The engine's verdict on this device; the slow path of one completion a frame
// is for devices it lists as unsupported.
bool isDeviceSupported();
} // namespace Detail

class Executor {
public:
    static constexpr std::size_t maxNotificationsPerFrame = 100;

    explicit Executor(std::function<bool()> isDeviceSupported = Detail::isDeviceSupported);

    void pushIOOperation(std::shared_ptr<Operation> operation);
    std::vector<std::shared_ptr<Operation>> popFinishedOperations();
    // Notifies this frame's share of finished operations, oldest first.
    void update();
    // A fresh queue with its own thread; the old one's operations are dropped.
    void reset();

private:
    std::function<bool()> isDeviceSupported_;
    std::unique_ptr<OperationQueue> queue_;
};
