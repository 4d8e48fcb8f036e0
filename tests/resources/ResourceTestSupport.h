// Shared parts of the resource tests: a writable folder and a package of
// their own for each test, and a frame pump that runs the main thread's
// per-frame steps until a condition holds or a deadline passes.
#pragma once

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "network/game/MorvikServer.h"
#include "platform/base/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace resources_test {

class FoldersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        auto& files = engine::FileUtils::shared();
        savedWritable_ = files.getWritablePath();
        savedPackage_ = files.getPackagePath();
        std::filesystem::create_directories(root_.path() / "writable");
        std::filesystem::create_directories(root_.path() / "package" / "assets");
        files.setWritablePath((root_.path() / "writable").string());
        files.setPackagePath((root_.path() / "package").string());
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        engine::FileUtils::shared().setWritablePath(savedWritable_);
        engine::FileUtils::shared().setPackagePath(savedPackage_);
    }

    std::string writable() const { return engine::FileUtils::shared().getWritablePath(); }
    std::filesystem::path package() const { return root_.path() / "package" / "assets"; }
    std::filesystem::path writablePath() const { return root_.path() / "writable"; }

    testing_support::TempDir root_;
    std::string savedWritable_, savedPackage_;
};

// Installs a game session whose domains URI text is parsed against; an empty
// game domain with an empty info domain removes the session.
inline void setSessionDomains(std::string const& infoDomain, std::string const& gameDomain) {
    if (infoDomain.empty() && gameDomain.empty()) {
        MorvikServer::shared()->setSession(nullptr);
        return;
    }
    core::Amf reply;
    reply["info_domain"] = infoDomain;
    reply["game_domain"] = gameDomain;
    MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(reply));
}

// Runs `frame` (one frame of the main thread) until `done` holds; false when
// `limit` passed first. The short pause only keeps the loop from spinning.
inline bool pumpUntil(std::function<bool()> const& done, std::function<void()> const& frame,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline std::string slurp(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace resources_test
