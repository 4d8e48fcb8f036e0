// The background downloader on the real resource manager, file cache and
// HTTPS content server: group order, two files in flight, the next ones only
// on a calm frame after an answer, progress with its speed, and a pause that
// asks again for the files it caught in flight.
#include "world/loading/BackgroundDownloader.h"
#include "NetworkFixture.h"
#include "app/bus/EventRead.h"
#include "resources/io/ResourceManager.h"

#include <gtest/gtest.h>

namespace {

using Morvik::Network::BackgroundDownloader;
using Names = std::vector<std::string>;

class BackgroundDownloaderTest : public resources_test::NetworkFixture {
protected:
    void TearDown() override {
        downloader.setDisabled(true);
        NetworkFixture::TearDown();
    }
    // A frame without the downloader's own step.
    void frame() {
        Morvik::Thread::Dispatcher::getInstance().update();
        ResourceManager::sharedInstance().update(0);
        Model::sharedInstance()->update(0);
    }
    void answerInFlight() {
        ASSERT_TRUE(resources_test::pumpUntil([&] { return downloader.getInFlightNames().empty(); },
                                              [this] { frame(); }));
    }
    LoadFileInfo file(std::string const& name, std::uint64_t size) {
        serve(name, std::string(size, 'b'));
        return LoadFileInfo("/" + name + "?1", ResourcesNeedData::No{}, size);
    }
    bool cached(std::string const& name) {
        return ResourceManager::sharedInstance().getIsFileExistInFileCache(name, true);
    }
    // A fresh one, not the process's: the report counter of the shared one
    // keeps whatever earlier tests' frames added to it.
    BackgroundDownloader downloader;
};

struct Reports : EventListener {
    Reports() { Model::sharedInstance()->addEventListener(EvtBackgroundDownload, this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        seen.push_back({getEventData<std::uint64_t>(data, "total", 99),
                        getEventData<std::uint64_t>(data, "complete", 99),
                        getEventData<std::uint64_t>(data, "speed", 99)});
    }
    std::vector<std::array<std::uint64_t, 3>> seen;
};

TEST_F(BackgroundDownloaderTest, GroupsInOrderTwoAtATimeOnCalmFrames) {
    LoadFileInfo const early = file("cached.bin", 1000);
    ResourceManager::sharedInstance().readFile(early.fileName, ResourcesNeedData::No{});
    ASSERT_TRUE(
        resources_test::pumpUntil([&] { return cached(early.fileName); }, [this] { frame(); }));

    downloader.addFiles({file("areas_arena1.bin", 1), file("itemTpls_picture2.bin", 2),
                         file("plain.bin", 3), early, file("skeletons_4.bin", 4)});
    EXPECT_EQ(downloader.getTotalBytes(), 10u) << "the cached file is neither queued nor counted";
    EXPECT_EQ(downloader.getInFlightNames(), (Names{"/skeletons_4.bin?1", "/areas_arena1.bin?1"}));
    answerInFlight();
    EXPECT_EQ(downloader.getCompleteBytes(), 5u);
    downloader.update(0.1); // a slow frame starts nothing
    EXPECT_TRUE(downloader.getInFlightNames().empty());
    downloader.update(0.01);
    EXPECT_EQ(downloader.getInFlightNames(), (Names{"/itemTpls_picture2.bin?1", "/plain.bin?1"}));
    answerInFlight();
    downloader.update(0.01);
    EXPECT_TRUE(downloader.getIsDisabled() && downloader.getIsStopped()) << "the batch is done";
    EXPECT_EQ(downloader.getTotalBytes(), 0u);
    for (char const* name :
         {"/areas_arena1.bin?1", "/itemTpls_picture2.bin?1", "/plain.bin?1", "/skeletons_4.bin?1"})
        EXPECT_TRUE(cached(name)) << name;
}

TEST_F(BackgroundDownloaderTest, ProgressSpeedAndAPauseThatAsksAgain) {
    Reports reports;
    downloader.addFiles({file("a.bin", 275), file("b.bin", 275), file("c.bin", 10)});
    // A pause before any answer: both files in flight go back to the front.
    downloader.stop();
    EXPECT_TRUE(downloader.getInFlightNames().empty());
    ASSERT_EQ(downloader.getPendingFiles().size(), 3u);
    EXPECT_EQ(downloader.getPendingFiles().front().fileName, "/a.bin?1");
    downloader.start();
    downloader.update(0.0);
    EXPECT_EQ(downloader.getInFlightNames(), (Names{"/a.bin?1", "/b.bin?1"}));

    // The counter starts at 2.0: three more seconds give the first report.
    downloader.update(3.0);
    Model::sharedInstance()->update(0);
    ASSERT_EQ(reports.seen.size(), 1u);
    EXPECT_EQ(reports.seen[0], (std::array<std::uint64_t, 3>{560, 0, 0}));
    answerInFlight();
    downloader.update(0.0); // calm: c is asked for, the next report is due
    downloader.update(5.5);
    Model::sharedInstance()->update(0);
    ASSERT_EQ(reports.seen.size(), 2u);
    EXPECT_EQ(reports.seen[1], (std::array<std::uint64_t, 3>{560, 550, 100}));
    answerInFlight();
    downloader.update(0.0);
    EXPECT_TRUE(downloader.getIsDisabled());
    EXPECT_TRUE(cached("/a.bin?1") && cached("/b.bin?1") && cached("/c.bin?1"));
}

} // namespace
