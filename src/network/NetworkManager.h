// The owner of the client's network worker: one thread that runs the
// Boost.Asio event loop on which every transport, session and downloader of
// the client does its work, and of the libcurl client on that loop. Created on
// first use and started at once; the application's launch step calls start()
// again, which finds it running. The worker never touches game state: results
// go to the main thread through Morvik::Thread::Dispatcher, and a failure of
// the loop itself (a task that threw) is published there as event 16.
//
// Any thread may post work to the loop and ask for sessions; a session's
// onSessionStarted runs on the thread that asked for it.
#pragma once

#include "network/core/CurlClient.h"
#include "network/core/NetworkClock.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Morvik::Network {

class AmfCurlSession;
class AmfSessionHandler;
class HandledCurlSession;
class LuaSrvSession;

class NetworkManager {
public:
    // Thread-safe; the instance lives until the process ends. Throws
    // NetworkManagerException when libcurl cannot be initialised.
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

    // A timer on the loop, on the network clock, owned by the caller; use it
    // on the worker only.
    std::unique_ptr<DeadlineTimer> createDeadlineTimer();

    // Started sessions of the libcurl client.
    std::shared_ptr<AmfCurlSession> createCurlSession(std::string const& url,
                                                      AmfSessionHandler& handler,
                                                      std::vector<std::string> const& cookies,
                                                      bool binaryBody);
    std::shared_ptr<AmfCurlSession>
    createCurlSessionWithFactory(CurlClient::AmfSessionFactory const& factory,
                                 std::string const& url, AmfSessionHandler& handler,
                                 std::vector<std::string> const& cookies, bool binaryBody);
    std::shared_ptr<HandledCurlSession> createHandledCurlSession(std::string const& url,
                                                                 CurlSessionHandler& handler,
                                                                 std::vector<std::string> cookies,
                                                                 bool binaryBody, std::int64_t resumeFrom);
    // The HTTP game channel's event stream.
    std::shared_ptr<LuaSrvSession> createLuaSrvSession(std::string const& url,
                                                       AmfSessionHandler& handler);

    std::shared_ptr<CurlClient> const& getCurlClient() const { return curlClient_; }

    // How many transfers the resource downloader runs at once.
    static constexpr int maxDownloadSessions_ = 5;

private:
    using WorkGuard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;

    NetworkManager();
    void workerStart_();

    // First: everything below lives on this loop.
    std::shared_ptr<boost::asio::io_context> ioContext_;
    std::atomic<bool> running_{false};
    std::thread worker_;
    // Keeps the loop running while it has nothing to do; replaced each time
    // the worker enters the loop and released by stop.
    std::mutex keepAliveMutex_;
    std::optional<WorkGuard> keepAlive_;
    std::shared_ptr<CurlClient> curlClient_;
};

} // namespace Morvik::Network
