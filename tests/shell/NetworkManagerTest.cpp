#include "network/NetworkManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using Morvik::Network::NetworkManager;

// Where a posted task ran; times out rather than hang on a dead worker.
std::thread::id runOnWorker(NetworkManager& manager) {
    auto promise = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> where = promise->get_future();
    manager.postTask([promise] { promise->set_value(std::this_thread::get_id()); });
    if (where.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {};
    return where.get();
}

TEST(NetworkManager, RunsPostedWorkOnOneWorkerThread) {
    NetworkManager& manager = NetworkManager::getInstance();
    EXPECT_TRUE(manager.isRunning());
    std::thread::id const worker = runOnWorker(manager);
    EXPECT_NE(worker, std::thread::id{});
    EXPECT_NE(worker, std::this_thread::get_id());

    // A second start finds it running: the same worker.
    manager.start();
    EXPECT_EQ(runOnWorker(manager), worker);
    EXPECT_EQ(&NetworkManager::getInstance(), &manager);
}

TEST(NetworkManager, AThrowingTaskDoesNotEndTheWorker) {
    NetworkManager& manager = NetworkManager::getInstance();
    manager.postTask([] { throw std::runtime_error("broken handler"); });
    EXPECT_NE(runOnWorker(manager), std::thread::id{});
}

TEST(NetworkManager, StopsAndStartsAgain) {
    NetworkManager& manager = NetworkManager::getInstance();
    manager.stop();
    EXPECT_FALSE(manager.isRunning());
    bool ran = false;
    manager.postTask([&ran] { ran = true; }); // dropped while stopped
    manager.stop();

    manager.start();
    EXPECT_TRUE(manager.isRunning());
    EXPECT_NE(runOnWorker(manager), std::thread::id{});
    EXPECT_FALSE(ran);
}

} // namespace
