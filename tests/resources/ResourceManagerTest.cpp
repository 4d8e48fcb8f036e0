#include "resources/io/ResourceManager.h"

#include "NetworkFixture.h"
#include "app/platform/MorvikPlatforms.h"
#include "network/core/NetworkErrors.h"
#include "network/game/MorvikServer.h"
#include "support/AmfValues.h"
#include "support/DrivenNetworkClock.h"

namespace {

namespace fs = std::filesystem;
using resources_test::bytesOf;
using resources_test::errorOf;
using resources_test::ResultCollector;
using resources_test::success;

ResourcesNeedData amfToInt() {
    return ResourcesNeedData::Amf{[](core::Amf const& value) { return boost::any(int(value)); }};
}

class ResourceManagerTest : public resources_test::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        manager_ = std::make_unique<ResourceManager>();
    }
    void TearDown() override {
        manager_.reset();
        NetworkFixture::TearDown();
    }

    void frame() {
        Morvik::Thread::Dispatcher::getInstance().update();
        manager_->update(0);
        Model::sharedInstance()->update(0);
    }
    bool pumpUntil(std::function<bool()> const& done) {
        return resources_test::pumpUntil(done, [this] { frame(); });
    }
    // Frames until `count` results arrived; the results of `url`.
    std::vector<EventData> waitFor(std::string const& url, std::size_t count = 1) {
        EXPECT_TRUE(pumpUntil([&] { return collector_.countFor(url) >= count; })) << url;
        std::vector<EventData> found;
        for (auto const& r : collector_.results)
            if (boost::any_cast<std::string>(r.data.at("url")) == url) found.push_back(r.data);
        return found;
    }
    bool cached(std::string const& url) {
        return pumpUntil([&] { return manager_->getIsFileExistInFileCache(url, true); });
    }

    std::unique_ptr<ResourceManager> manager_;
    ResultCollector collector_;
};

TEST_F(ResourceManagerTest, EqualRequestsShareOneDownloadThenTheCacheAnswers) {
    serve("data/t.amf", testing_support::encoded(core::Amf(7)));
    manager_->readFile("/data/t.amf?3", amfToInt());
    manager_->readFile("/data/t.amf?3", amfToInt());
    auto results = waitFor("/data/t.amf?3");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(collector_.results[0].evt, EvtResourceAmf);
    EXPECT_TRUE(success(results[0]));
    EXPECT_EQ(boost::any_cast<int>(results[0].at("amfData")), 7);
    ASSERT_TRUE(cached("/data/t.amf?3"));
    EXPECT_EQ(server_->requests().size(), 1u);
    EXPECT_EQ(resources_test::slurp(writablePath() / copyName("/data/t.amf", "3")),
              testing_support::encoded(core::Amf(7)));
    ASSERT_TRUE(manager_->saveFileCacheIfChanged());

    // A new manager over the same folder reads the copy: no request.
    manager_ = std::make_unique<ResourceManager>();
    collector_.results.clear();
    manager_->readFile("/data/t.amf?3", amfToInt());
    results = waitFor("/data/t.amf?3");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(boost::any_cast<int>(results[0].at("amfData")), 7);
    EXPECT_EQ(server_->requests().size(), 1u);
}

TEST_F(ResourceManagerTest, BrokenDownloadResumesAtTheBytesReceived) {
    std::string file;
    for (int i = 0; i < 3000; ++i) file += static_cast<char>('a' + i % 26);
    serve("big.bin", file);
    server_->cutAfter(1000, 2);
    manager_->readFile("/big.bin?1");
    auto results = waitFor("/big.bin?1");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(success(results[0])) << errorOf(results[0]).message();
    EXPECT_EQ(bytesOf(results[0]), file);
    auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].range, "");
    EXPECT_EQ(requests[1].range, "bytes=1000-");
    EXPECT_EQ(requests[2].range, "bytes=2000-");
    ASSERT_TRUE(cached("/big.bin?1"));
    EXPECT_EQ(resources_test::slurp(writablePath() / copyName("/big.bin", "1")), file);
}

TEST_F(ResourceManagerTest, ServerIgnoringRangesRestartsTheFileFromZero) {
    std::string file(2500, 'x');
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 7);
    serve("norange.bin", file);
    server_->setIgnoreRange(true);
    server_->cutAfter(1000, 1);
    manager_->readFile("/norange.bin?1");
    auto results = waitFor("/norange.bin?1");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(success(results[0])) << errorOf(results[0]).message();
    EXPECT_EQ(bytesOf(results[0]), file);
    auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].range, "bytes=1000-");
    EXPECT_EQ(requests[2].range, "");
    ASSERT_TRUE(cached("/norange.bin?1"));
    EXPECT_EQ(resources_test::slurp(writablePath() / copyName("/norange.bin", "1")), file);
}

TEST_F(ResourceManagerTest, AnHttpErrorPageIsNeverResumed) {
    manager_->readFile("/missing.bin?1");
    auto results = waitFor("/missing.bin?1");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(success(results[0]));
    EXPECT_EQ(errorOf(results[0]).value(), 404);
    EXPECT_EQ(errorOf(results[0]).category().name(), std::string("http-error"));
    EXPECT_EQ(server_->requests().size(), 1u);
    EXPECT_FALSE(manager_->getIsFileExistInFileCache("/missing.bin?1", false));
}

TEST_F(ResourceManagerTest, StalledServerTimesOut) {
    testing_support::DrivenNetworkClock clock;
    server_->setStall(true);
    manager_->readFile("/stall.bin?1");
    ASSERT_TRUE(pumpUntil([&] { return server_->requests().size() == 1; }));
    clock.advance(std::chrono::seconds(15));
    auto results = waitFor("/stall.bin?1");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(success(results[0]));
    EXPECT_EQ(errorOf(results[0]), std::make_error_condition(std::errc::timed_out));
    EXPECT_EQ(errorOf(results[0]).value(), 110);
}

TEST_F(ResourceManagerTest, FailedAmfReadIsRetriedAsAmfWhenTheConnectionIsBack) {
    manager_->readFile("/later.amf?2", amfToInt());
    auto results = waitFor("/later.amf?2");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(success(results[0]));

    serve("later.amf", testing_support::encoded(core::Amf(5)));
    Model::sharedInstance()->scheduleEvent(EvtConnectionActive, {});
    results = waitFor("/later.amf?2", 2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(collector_.results.back().evt, EvtResourceAmf);
    ASSERT_TRUE(success(results[1]));
    EXPECT_EQ(boost::any_cast<int>(results[1].at("amfData")), 5);
}

TEST_F(ResourceManagerTest, PresenceOfADownloadIsReportedAfterItsWrite) {
    serve("p.png", "PNG");
    manager_->readFile("/p.png?4", ResourcesNeedData::No{});
    auto results = waitFor("/p.png?4");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(success(results[0]));
    std::string path = boost::any_cast<std::string>(results[0].at("fullPath"));
    EXPECT_EQ(path, writable() + copyName("/p.png", "4"));
    EXPECT_EQ(resources_test::slurp(path), "PNG");
}

TEST_F(ResourceManagerTest, NamesLeadingOutOfTheCacheAreNeverWritten) {
    // libcurl asks for "/x"; the copy name would climb out of "cache/".
    serve("x", "payload");
    manager_->readFile("/../../x?1", ResourcesNeedData::No{});
    auto results = waitFor("/../../x?1");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(success(results[0]));
    EXPECT_EQ(errorOf(results[0]),
              Morvik::Network::Error::make_error_condition(Morvik::Network::Error::WriteFileError));
    manager_->readFile("/../../x?2");
    results = waitFor("/../../x?2");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(bytesOf(results[0]), "payload");
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(manager_->getIsFileExistInFileCache("/../../x?2", false));
    EXPECT_FALSE(fs::exists(writablePath() / "x?1"));
    EXPECT_FALSE(fs::exists(writablePath() / "x?2"));
    EXPECT_FALSE(fs::exists(root_.path() / "x?2"));
}

TEST_F(ResourceManagerTest, NewVersionOfAVideoKeepsItsOneCopy) {
    serve("v/intro.mp4", "first");
    manager_->readFile("/v/intro.mp4?ux=5");
    waitFor("/v/intro.mp4?ux=5");
    ASSERT_TRUE(cached("/v/intro.mp4?ux=5"));
    fs::path copy =
        writablePath() / ("cache/127.0.0.1:" + std::to_string(server_->port()) + "/v/intro.mp4");
    EXPECT_EQ(resources_test::slurp(copy), "first");

    // The old version's copy has the new one's name: deleting the outdated
    // copy must not take the fresh file with it.
    serve("v/intro.mp4", "second");
    manager_->readFile("/v/intro.mp4?ux=6");
    waitFor("/v/intro.mp4?ux=6");
    ASSERT_TRUE(cached("/v/intro.mp4?ux=6"));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(resources_test::slurp(copy), "second");
}

TEST_F(ResourceManagerTest, UnreadableCopyIsDroppedAndFetchedAgain) {
    serve("c.txt", "text");
    manager_->readFile("/c.txt?1");
    waitFor("/c.txt?1");
    ASSERT_TRUE(cached("/c.txt?1"));
    fs::remove(writablePath() / copyName("/c.txt", "1"));
    manager_->readFile("/c.txt?1");
    auto results = waitFor("/c.txt?1", 2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(bytesOf(results[1]), "text");
    EXPECT_EQ(server_->requests().size(), 2u);
}

TEST_F(ResourceManagerTest, CrossShardListIsAlwaysDownloaded) {
    core::Amf list;
    list["shards"].add(core::Amf("eu-1"));
    serve("crossshard.amf", testing_support::encoded(list));
    std::string const address = server_->baseUrl() + "/crossshard.amf";
    for (std::size_t round = 1; round <= 2; ++round) {
        manager_->readCrossShard(address);
        auto results = waitFor(address, round);
        ASSERT_EQ(results.size(), round);
        ASSERT_TRUE(success(results.back()));
        auto value = boost::any_cast<std::shared_ptr<core::Amf>>(results.back().at("amfData"));
        EXPECT_EQ(static_cast<std::string>((*value)["shards"][0]), "eu-1");
        ASSERT_TRUE(pumpUntil([&] { return manager_->getIsFileExistInFileCache(address, true); }));
    }
    EXPECT_EQ(server_->requests().size(), 2u);
}

TEST_F(ResourceManagerTest, LocalReads) {
    root_.write("package/assets/static/a.txt", "packaged");
    manager_->readFile("static/a.txt");
    manager_->readFile("static/none.txt");
    manager_->readFile("static/a.txt", ResourcesNeedData::No{});
    manager_->readFile("");
    ASSERT_TRUE(pumpUntil([&] { return collector_.results.size() >= 3; }));
    EXPECT_EQ(bytesOf(collector_.results[0].data), "packaged");
    EXPECT_FALSE(success(collector_.results[1].data));
    EXPECT_EQ(errorOf(collector_.results[1].data).message(), "Read file error");
    EXPECT_EQ(errorOf(collector_.results[1].data).category().name(), std::string("resource-error"));
    EXPECT_EQ(collector_.results[2].evt, EvtResourceRead);
    EXPECT_EQ(boost::any_cast<std::string>(collector_.results[2].data.at("fullPath")),
              (package() / "static/a.txt").string());
}

TEST_F(ResourceManagerTest, CancelledDownloadCanBeAskedForAgainAtOnce) {
    std::string file(4000, 'q');
    serve("slow.bin", file);
    server_->setResponseDelay(std::chrono::milliseconds(200));
    for (int round = 0; round < 3; ++round) {
        manager_->readFile("/slow.bin?" + std::to_string(round));
        // Let the first attempt get under way, and in the last round receive
        // part of the file, before it is cancelled.
        if (round == 2) server_->cutAfter(1500, 1);
        for (int i = 0; i < round * 20; ++i) frame();
        manager_->cancelAllNetworkOperations();
        manager_->readFile("/slow.bin?" + std::to_string(round));
        // Only the new request answers; the cancelled attempt's end is dropped.
        auto results = waitFor("/slow.bin?" + std::to_string(round));
        ASSERT_EQ(results.size(), 1u) << round;
        ASSERT_TRUE(success(results[0])) << round << ": " << errorOf(results[0]).message();
        EXPECT_EQ(bytesOf(results[0]), file) << round;
    }
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(collector_.results.size(), 3u);
}

TEST_F(ResourceManagerTest, TranslationPathsAndIntroVideos) {
    root_.write("package/assets/precache/shared/mob/en/translation.amf?5", "en");
    root_.write("package/assets/precache/shared/mob/ru/translation.amf?5", "ru");
    std::string en = (package() / "precache/shared/mob/en/translation.amf?5").string();
    EXPECT_EQ(manager_->getSavedTranslationPath("fr"), en);
    EXPECT_EQ(manager_->getSavedTranslationPath("ru"),
              (package() / "precache/shared/mob/ru/translation.amf?5").string());

    serve("tr/fr.amf", "fr");
    manager_->readFile("/tr/fr.amf?3");
    waitFor("/tr/fr.amf?3");
    ASSERT_TRUE(cached("/tr/fr.amf?3"));
    manager_->saveTranslationPath("fr", "/tr/fr.amf?3");
    EXPECT_EQ(manager_->getSavedTranslationPath("fr"), writable() + copyName("/tr/fr.amf", "3"));
    // Only a later version replaces the saved one.
    manager_->saveTranslationPath("fr", "/tr/fr.amf?2");
    EXPECT_EQ(manager_->getSavedLanguageToTranslationPathMap().at("fr"), "/tr/fr.amf?3");
    manager_->saveTranslationPath("fr", "/tr/fr.amf?30");
    EXPECT_EQ(manager_->getSavedLanguageToTranslationPathMap().at("fr"), "/tr/fr.amf?30");
    // Its copy does not exist: the packaged "en" file again.
    EXPECT_EQ(manager_->getSavedTranslationPath("fr"), en);

    // Names from the list become paths only through the file cache: a name
    // that is itself a path, to a file that exists, gives nothing.
    root_.write("writable/outside.mp4", "x");
    root_.write("outside.mp4", "x");
    core::Amf videos;
    videos.add(core::Amf("/tr/fr.amf?3"));
    videos.add(core::Amf("/never.mp4?1"));
    videos.add(core::Amf("../outside.mp4"));
    videos.add(core::Amf((writablePath() / "outside.mp4").string()));
    videos.add(core::Amf("cache/../outside.mp4?1"));
    videos.add(core::Amf(7));
    fs::create_directories(writablePath() / "settings");
    ASSERT_TRUE(videos.save(Detail::getIntroVideosAmfPath()));
    EXPECT_EQ(manager_->getSavedIntroVideoPaths(),
              (std::vector<std::string>{writable() + copyName("/tr/fr.amf", "3")}));
}

TEST_F(ResourceManagerTest, InitAppliesAPendingClearAndSeeds) {
    root_.write("package/assets/precache/s.png?1", "S");
    MorvikPlatforms::setNeedToClearCache(true);
    manager_->init();
    EXPECT_FALSE(MorvikPlatforms::getNeedToClearCache());
    EXPECT_TRUE(manager_->getIsFileExistInFileCache("s.png?1", true));
}

} // namespace

// A session that ends for a new login with new data (or a logout) forgets
// the reads it had frozen: the connection coming back later does not answer
// the old session's request in the new one.
TEST_F(ResourceManagerTest, DownloadsOnTheirWayAtAResetOrACancelAnswerNobody) {
    serve("late.bin", "late");
    server_->setResponseDelay(std::chrono::milliseconds(100));
    for (bool reset : {true, false}) {
        std::string const url = std::string("/late.bin?") + (reset ? "reset" : "cancel");
        manager_->readFile(url);
        std::size_t const asked = server_->requests().size() + 1;
        ASSERT_TRUE(pumpUntil([&] { return server_->requests().size() == asked; }));
        if (reset)
            manager_->reset();
        else
            manager_->cancelAllNetworkOperations();
        auto const until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        while (std::chrono::steady_clock::now() < until) frame();
        EXPECT_EQ(collector_.countFor(url), 0u) << url;
    }
}

TEST_F(ResourceManagerTest, ASessionResetForgetsTheFrozenReads) {
    ResourceManager& shared = ResourceManager::sharedInstance();
    auto const step = [&] {
        frame();
        shared.update(0);
    };
    shared.readFile("/old-session.amf?1", amfToInt());
    ASSERT_TRUE(pumpUntil([&] {
        shared.update(0);
        return collector_.countFor("/old-session.amf?1") == 1;
    }));
    EXPECT_FALSE(success(collector_.results.back().data));

    serve("old-session.amf", testing_support::encoded(core::Amf(5)));
    MorvikServer::shared()->reset(MorvikServer::NewLoginAndNewData);
    resources_test::setSessionDomains("", server_->baseUrl()); // the next login's descriptor
    Model::sharedInstance()->scheduleEvent(EvtConnectionActive, {});
    step();
    // A read of the new session, asked after the connection came back, ends
    // after a retry of the frozen read would have.
    serve("new-session.amf", testing_support::encoded(core::Amf(6)));
    shared.readFile("/new-session.amf?1", amfToInt());
    ASSERT_TRUE(pumpUntil([&] {
        shared.update(0);
        return collector_.countFor("/new-session.amf?1") == 1;
    }));
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(collector_.countFor("/old-session.amf?1"), 1u);
    EXPECT_EQ(server_->requests().size(), 2u);
}
