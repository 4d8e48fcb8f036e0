/*
 * Runs one asio event loop on one worker thread and lets other code reach it through posted tasks,
 * timers and curl sessions. Construction starts the worker; stop() ends the loop and joins the
 * thread, after which start() may follow again. The running_ flag settles repeated calls, and a
 * mutex ties it to the guard that keeps an idle loop alive. An exception from a handler becomes an
 * error event, and the loop goes on.
 */
#include "network/NetworkManager.h"

#include "app/bus/Evt.h"
#include "app/thread/Dispatcher.h"
#include "network/core/NetworkErrors.h"
#include "network/core/NetworkException.h"
#include "network/game/AmfCurlSession.h"
#include "platform/base/AndroidLog.h"

#include <boost/asio/post.hpp>

#include <curl/curl.h>

#include <exception>
#include <system_error>
#include <utility>

namespace Morvik::Network {

namespace {

void publishLoopFailure(std::error_condition const& condition) {
    Thread::Dispatcher::getInstance().postEvent(EvtNetworkError,
                                                EventData{{"error_condition", condition}});
}

} // namespace

NetworkManager& NetworkManager::getInstance() {
    static NetworkManager instance;
    return instance;
}

NetworkManager::NetworkManager() : ioContext_(std::make_shared<boost::asio::io_context>()) {
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        throw NetworkManagerException("Error initializing curl, network will not work");
    // Needs curl's global state and the loop in place. The thread starts last, once the members it
    // uses are ready.
    curlClient_ = std::make_shared<CurlClient>(ioContext_);
    start();
}

NetworkManager::~NetworkManager() {
    stop();
    keepAlive_.reset();
    // The client goes while the loop still exists: its sockets and timer
    // belong to it.
    curlClient_.reset();
    ioContext_.reset();
    // Comes last because the client's curl handles have to be gone by then.
    curl_global_cleanup();
}

void NetworkManager::start() {
    // Set before the thread exists, so a second caller never starts another.
    if (running_.exchange(true)) return;
    worker_ = std::thread([this] { workerStart_(); });
}

void NetworkManager::stop() {
    if (!running_.exchange(false)) return;
    {
        // The worker tests running_ and makes its guard under this same lock. So either it sees
        // false and makes none, or its guard exists by now and is dropped here.
        std::lock_guard<std::mutex> lock(keepAliveMutex_);
        keepAlive_.reset();
    }
    ioContext_->stop();
    // Waits for the handler now running, not for the queued ones. A thread cannot join itself, so
    // stop() has to be called from outside the worker.
    if (worker_.joinable()) worker_.join();
    // Clears the stopped state for a later start(), which then also runs handlers left in the
    // queue. It has to wait for the join, since the loop may not be restarted while run() is
    // active.
    ioContext_->restart();
}

void NetworkManager::postTask(std::function<void()> task) {
    // An empty function, or a task that comes while the loop is stopped, is dropped without
    // notice.
    if (!task || !running_.load()) return;
    boost::asio::post(*ioContext_, std::move(task));
}

std::unique_ptr<DeadlineTimer> NetworkManager::createDeadlineTimer() {
    return std::make_unique<DeadlineTimer>(*ioContext_);
}

std::shared_ptr<AmfCurlSession>
NetworkManager::createCurlSession(std::string const& url, AmfSessionHandler& handler,
                                  std::vector<std::string> const& cookies, bool binaryBody) {
    return curlClient_->createHttpSession(url, handler, cookies, binaryBody);
}

std::shared_ptr<AmfCurlSession> NetworkManager::createCurlSessionWithFactory(
    CurlClient::AmfSessionFactory const& factory, std::string const& url,
    AmfSessionHandler& handler, std::vector<std::string> const& cookies, bool binaryBody) {
    return curlClient_->createHttpSessionWithFactory(factory, url, handler, cookies, binaryBody);
}

std::shared_ptr<HandledCurlSession>
NetworkManager::createHandledCurlSession(std::string const& url, CurlSessionHandler& handler,
                                         std::vector<std::string> cookies, bool binaryBody,
                                         std::int64_t resumeFrom) {
    return curlClient_->createHandledSession(url, handler, std::move(cookies), binaryBody,
                                             resumeFrom);
}

std::shared_ptr<LuaSrvSession> NetworkManager::createLuaSrvSession(std::string const& url,
                                                                   AmfSessionHandler& handler) {
    return curlClient_->createLuaSrvSession(url, handler);
}

void NetworkManager::workerStart_() {
    while (running_.load()) {
        {
            // stop() may have run since the check above: a guard made now
            // would outlive the loop.
            std::lock_guard<std::mutex> lock(keepAliveMutex_);
            if (!running_.load()) return;
            // Without this guard run() would return as soon as the loop had no work left, and the
            // worker would end.
            keepAlive_.emplace(ioContext_->get_executor());
        }
        try {
            ioContext_->run();
            // A normal return comes only from stop.
            ioContext_->restart();
            return;
        } catch (std::system_error const& exception) {
            // The handler that threw is abandoned; the queued ones run in the
            // next pass. Whatever it served may be broken now, the game
            // channel included: the connection keeper hears of it.
            android::logPrint(android::LogError, "Morvik", "network worker: %s", exception.what());
            // This handler stands before the one for std::exception, its base class, because a
            // system_error carries a code that can be passed on; the other two report
            // UnexpectedException.
            publishLoopFailure(exception.code().default_error_condition());
        } catch (std::exception const& exception) {
            android::logPrint(android::LogError, "Morvik", "network worker: %s", exception.what());
            publishLoopFailure(Error::make_error_condition(Error::UnexpectedException));
        } catch (...) {
            android::logPrint(android::LogError, "Morvik", "network worker: unknown exception");
            publishLoopFailure(Error::make_error_condition(Error::UnexpectedException));
        }
        ioContext_->restart();
    }
}

} // namespace Morvik::Network
