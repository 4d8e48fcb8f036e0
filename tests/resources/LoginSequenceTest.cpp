// The login sequence on the real resource manager, file cache and HTTPS
// content server: the configuration, the settings, the two data-file lists
// and their comparison. A first login fetches every listed file that is not
// cached, a second one nothing; a file the new list dropped is evicted; a
// first login without the download counter leaves every file to the
// background downloader.
#include "NetworkFixture.h"
#include "app/platform/MorvikPlatforms.h"
#include "network/game/MorvikServer.h"
#include "resources/io/ResourceManager.h"
#include "support/AmfValues.h"
#include "world/World.h"
#include "world/loading/BackgroundDownloader.h"
#include "world/loading/LoginLoaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using testing_support::object;

class LoginSequenceTest : public resources_test::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        World::sharedInstance().setConfig(core::Amf());
        // The resource manager and its file cache live for the process: each
        // test keeps to server files of its own.
        prefix_ = std::string("/") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    }
    // A server path of this test.
    std::string at(std::string const& path) const { return prefix_ + path; }
    std::string prefix_;
    void TearDown() override {
        Morvik::Network::BackgroundDownloader::getInstance().setDisabled(true);
        NetworkFixture::TearDown();
    }

    // The server's configuration, settings and data-file list of version `version`.
    void publish(int version, std::map<std::string, int> const& files, bool counter) {
        // A new configuration comes under a new version, as the session names it.
        core::Amf reply;
        reply["game_domain"] = server_->baseUrl();
        reply["config"] = at("config.amf?") + std::to_string(version);
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(reply));
        core::Amf templates = object(
            {{"settings", object({{"mtime", 1}})}, {"dataFiles", object({{"mtime", version}})}});
        serve(
            at("config.amf").substr(1),
            testing_support::encoded(object({{"settings", object({{"pathAmfObjects", at("amf/")}})},
                                             {"templates", templates}})));
        core::Amf settings = object({{"promoVideo", ""}});
        if (counter) settings["downloadAllCounterAndroid"] = 1;
        serve(at("amf/settings.amf").substr(1), testing_support::encoded(settings));
        core::Amf list(core::Amf::TypeArray);
        for (auto const& [name, size] : files) {
            list[at(name)] = size;
            serve(at(name).substr(1, at(name).find('?') - 1),
                  std::string(size < 0 ? 2 : size, 'x'));
        }
        serve(at("amf/dataFiles.amf").substr(1),
              testing_support::encoded(object({{"files", list}})));
    }
    void frame() {
        Morvik::Thread::Dispatcher::getInstance().update();
        ResourceManager::sharedInstance().update(0);
        Model::sharedInstance()->update(0);
    }
    // Runs one login sequence; the server paths asked for during it.
    std::vector<std::string> login() {
        std::size_t const before = server_->requests().size();
        LoadController controller;
        controller.startLoad({}, Detail::makeLoginLoadItems({}));
        EXPECT_TRUE(
            resources_test::pumpUntil([&] { return controller.isFinish(); }, [this] { frame(); }));
        std::vector<std::string> asked;
        auto const requests = server_->requests();
        for (std::size_t i = before; i < requests.size(); ++i)
            asked.push_back(requests[i].path.substr(prefix_.size()));
        std::sort(asked.begin(), asked.end());
        return asked;
    }
    bool cached(std::string const& name) {
        return ResourceManager::sharedInstance().getIsFileExistInFileCache(at(name), true);
    }
};

TEST_F(LoginSequenceTest, FetchesWhatIsNotCachedAndEvictsWhatTheListDropped) {
    MorvikPlatforms::setForceBackgroundDownloadOn3g(true);
    publish(5, {{"data/a.bin?1", 3}, {"data/b.bin?1", 4}, {"data/c.bin?1", -1}}, true);
    std::vector<std::string> const first = login();
    for (char const* path : {"data/a.bin?1", "data/b.bin?1", "data/c.bin?1",
                             "amf/dataFiles.amf?ux=5", "config.amf?5", "amf/settings.amf?ux=1"})
        EXPECT_EQ(std::count(first.begin(), first.end(), path), 1) << path;
    EXPECT_TRUE(cached("data/a.bin?1") && cached("data/b.bin?1") && cached("data/c.bin?1"));
    EXPECT_TRUE(World::sharedInstance().getConfig().isArray()) << "the configuration was applied";
    auto& background = Morvik::Network::BackgroundDownloader::getInstance();
    EXPECT_TRUE(background.getIsDisabled()) << "nothing left for the background";

    EXPECT_EQ(login(), std::vector<std::string>{}) << "a second login fetches nothing";

    // Version 6 drops b and adds d: b leaves the cache, only d is fetched.
    publish(6, {{"data/a.bin?1", 3}, {"data/c.bin?1", 2}, {"data/d.bin?1", 5}}, true);
    EXPECT_EQ(login(),
              (std::vector<std::string>{"amf/dataFiles.amf?ux=6", "config.amf?6", "data/d.bin?1"}));
    EXPECT_FALSE(cached("data/b.bin?1"));
    EXPECT_TRUE(cached("data/d.bin?1") && cached("data/a.bin?1"));
}

TEST_F(LoginSequenceTest, WithoutTheCounterAFirstGameLeavesEveryFileToTheBackground) {
    MorvikPlatforms::setForceBackgroundDownloadOn3g(true);
    publish(5, {{"data/a.bin?1", 3}, {"data/skeletons_b.bin?1", 4}, {"data/c.bin?1", 5}}, false);
    std::vector<std::string> const asked = login();
    auto& background = Morvik::Network::BackgroundDownloader::getInstance();
    // The background downloader may already have asked for the files it has
    // in flight when the login ends; the login itself asks for none.
    std::vector<std::string> const inFlight = background.getInFlightNames();
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                            [&](std::string const& path) {
                                return path.rfind("data/", 0) == 0 &&
                                       std::find(inFlight.begin(), inFlight.end(), at(path)) ==
                                           inFlight.end();
                            }),
              0)
        << "the comparison was skipped at once";
    EXPECT_FALSE(background.getIsDisabled());
    // Two in flight in group order (the skeleton first), one pending.
    EXPECT_EQ(background.getInFlightNames(),
              (std::vector<std::string>{at("data/skeletons_b.bin?1"), at("data/a.bin?1")}));
    ASSERT_EQ(background.getPendingFiles().size(), 1u);
    EXPECT_EQ(background.getPendingFiles().front().fileName, at("data/c.bin?1"));
    EXPECT_EQ(background.getTotalBytes(), 12u);
    ASSERT_TRUE(resources_test::pumpUntil([&] { return background.getIsDisabled(); },
                                          [&] {
                                              frame();
                                              background.update(0.01);
                                          }));
    EXPECT_TRUE(cached("data/a.bin?1") && cached("data/skeletons_b.bin?1") &&
                cached("data/c.bin?1"));
}

TEST_F(LoginSequenceTest, ASessionWithoutConfigurationFailsAtOnce) {
    MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(core::Amf()));
    struct Failures : EventListener {
        Failures() { Model::sharedInstance()->addEventListener(EvtLoadFileFailed, this); }
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        int count = 0;
    } failures;
    LoadController controller;
    controller.startLoad({}, Detail::makeLoginLoadItems({}));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(failures.count, 1);
    EXPECT_FALSE(controller.isFinish());
    EXPECT_FALSE(controller.tryPause()) << "nothing to retry";
}

} // namespace
