// The owner of the client's network worker: one thread that runs the
// Boost.Asio event loop on which every transport, session and downloader of
// the client does its work. Created on first use and started at once; the
// application's launch step calls start() again, which finds it running. The
// worker never touches game state: results go to the main thread through
// Morvik::Thread::Dispatcher. Any thread may post work to the loop.
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Morvik::Network {

class NetworkManager {
public:
    // Thread-safe; the instance lives until the process ends.
    static NetworkManager& getInstance();

    NetworkManager(NetworkManager const&) = delete;
    NetworkManager& operator=(NetworkManager const&) = delete;
    ~NetworkManager();

    // Starts the worker unless it runs; a second call does nothing.
    void start();
    // Stops and joins the worker unless it is stopped. Work still queued on
    // the loop stays queued for the next start.
    void stop();
    bool isRunning() const { return running_.load(); }

    // Runs `task` on the worker while it runs; dropped while stopped.
    void postTask(std::function<void()> task);

private:
    using WorkGuard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;

    NetworkManager();
    void workerStart_();

    // First: the guard below must go before the loop it points into.
    std::shared_ptr<boost::asio::io_context> ioContext_;
    std::atomic<bool> running_{false};
    std::thread worker_;
    // Keeps the loop running while it has nothing to do; replaced each time
    // the worker enters the loop and released by stop.
    std::mutex keepAliveMutex_;
    std::optional<WorkGuard> keepAlive_;
};

} // namespace Morvik::Network
