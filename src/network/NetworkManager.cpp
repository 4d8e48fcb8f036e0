#include "network/NetworkManager.h"

#include "platform/base/AndroidLog.h"

#include <boost/asio/post.hpp>

#include <exception>
#include <utility>

namespace Morvik::Network {

NetworkManager& NetworkManager::getInstance() {
    static NetworkManager instance;
    return instance;
}

NetworkManager::NetworkManager() : ioContext_(std::make_shared<boost::asio::io_context>()) {
    start();
}

NetworkManager::~NetworkManager() {
    stop();
}

void NetworkManager::start() {
    // Set before the thread exists, so a second caller never starts another.
    if (running_.exchange(true)) return;
    worker_ = std::thread([this] { workerStart_(); });
}

void NetworkManager::stop() {
    if (!running_.exchange(false)) return;
    {
        std::lock_guard<std::mutex> lock(keepAliveMutex_);
        keepAlive_.reset();
    }
    ioContext_->stop();
    if (worker_.joinable()) worker_.join();
    ioContext_->restart();
}

void NetworkManager::postTask(std::function<void()> task) {
    if (!task || !running_.load()) return;
    boost::asio::post(*ioContext_, std::move(task));
}

void NetworkManager::workerStart_() {
    while (running_.load()) {
        {
            std::lock_guard<std::mutex> lock(keepAliveMutex_);
            keepAlive_.emplace(ioContext_->get_executor());
        }
        try {
            ioContext_->run();
            // A normal return comes only from stop.
            ioContext_->restart();
            return;
        } catch (std::exception const& exception) {
            // The handler that threw is abandoned; the queued ones run in the
            // next pass.
            android::logPrint(android::LogError, "Morvik", "network worker: %s", exception.what());
        } catch (...) {
            android::logPrint(android::LogError, "Morvik", "network worker: unknown exception");
        }
        ioContext_->restart();
    }
}

} // namespace Morvik::Network
