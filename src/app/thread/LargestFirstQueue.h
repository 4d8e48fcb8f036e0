// A few worker threads fed from one queue, the largest waiting job first:
// the largest jobs start at once and the small ones fill in beside them, so
// no worker sits idle at the end while another still has a long job (the
// template loader parses a login's files this way).
//
// push may be called from any thread; a job runs on a worker, must not
// throw, and hands anything meant for the main thread through the
// dispatcher. The workers start with the first push. Destroying the queue
// drops the jobs still waiting, lets the running ones finish and joins the
// workers.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class LargestFirstQueue {
public:
    using Job = std::function<void()>;

    explicit LargestFirstQueue(std::size_t workers);
    LargestFirstQueue(LargestFirstQueue const&) = delete;
    LargestFirstQueue& operator=(LargestFirstQueue const&) = delete;
    ~LargestFirstQueue();

    // Queues a job of `size` (its bytes, or any measure of its length);
    // among jobs of one size the earlier pushed runs first.
    void push(std::size_t size, Job job);
    // Jobs pushed and not yet finished.
    std::size_t unfinished() const;

private:
    struct Waiting {
        std::size_t size;
        std::size_t order;
        Job job;
    };
    void main_();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Waiting> waiting_; // a max-heap on (size, earlier order)
    std::size_t pushed_ = 0;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::size_t workerCount_;
    std::vector<std::thread> workers_;
};
