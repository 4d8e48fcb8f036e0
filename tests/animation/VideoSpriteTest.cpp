// The frame-sequence video: a flag pack read from the package, placed by its
// offset and played to its end once; frame names, stepping at the frame
// rate, delays, and packs that fail.
#include "animation/video/VideoSprite.h"
#include "animation/AnimationTestSupport.h"
#include "app/thread/Dispatcher.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/io/ResourceManager.h"
#include "support/HeardEvents.h"
#include "support/TarWriter.h"
#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <thread>

using namespace testing_support;

namespace {

// Packs the test atlas into the ccz container and returns it as a string, the form in which tarOf
// takes a file's content.
std::string cczAtlas() {
    auto const pvr = animtest::atlasPvr();
    gltest::Bytes const bytes(pvr->bytes(), pvr->bytes() + pvr->size());
    auto const ccz = gltest::cczOf(bytes);
    return std::string(ccz.begin(), ccz.end());
}

// A child whose per-frame hook is counted.
struct CountingNode : engine::Node {
    void clientUpdate(float dt) override {
        // Counts first and then passes the call on, so the node still behaves as a plain one.
        ++updates;
        Node::clientUpdate(dt);
    }
    int updates = 0;
};

class VideoSpriteTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        auto& files = engine::FileUtils::shared();
        // The paths belong to a process-wide object, so they are kept here and put back in
        // TearDown. Otherwise later tests would look for files in a deleted temporary folder.
        savedPackage_ = files.getPackagePath();
        savedWritable_ = files.getWritablePath();
        std::filesystem::create_directories(root_.path() / "writable");
        files.setPackagePath((root_.path() / "package").string());
        files.setWritablePath((root_.path() / "writable").string());
        ResourceManager::sharedInstance().restoreFirstState();
        // Sprites ask for static/data/flags/…, which is found below package/assets. The string
        // "3;5" is the offset written into the frame list, x first.
        root_.write("package/assets/static/data/flags/flag3_flv.tar",
                    tarOf({{"atlas.pvr.ccz", cczAtlas()},
                           {"atlas.plist",
                            animtest::frameList({"flag30001.png", "flag30002.png"}, "3;5")}}));
    }
    void TearDown() override {
        // The frame cache and m_offsets outlive a sprite. Entries left in them would let a later
        // test find a pack without reading it.
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        Model::sharedInstance()->clear();
        auto& files = engine::FileUtils::shared();
        files.setPackagePath(savedPackage_);
        files.setWritablePath(savedWritable_);
        ResourceManager::sharedInstance().restoreFirstState();
        VideoSprite::m_offsets.clear();
        GLTest::TearDown();
    }

    // Runs frames of the IO and event queues until the condition holds.
    template <typename Condition> bool frameUntil(Condition done) {
        // The steady clock is not moved by changes of the system time, and the limit of 20 seconds
        // turns a read that never ends into a failed test instead of a hang.
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // The read runs beside this thread and its result comes back through these queues, so
            // all three are turned in each round; the short sleep leaves the reader time to work.
            Morvik::Thread::Dispatcher::getInstance().update();
            ResourceManager::sharedInstance().update(0);
            Model::sharedInstance()->update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that a condition met in the last round counts even if the deadline
        // has passed.
        return done();
    }

    TempDir root_;
    std::string savedPackage_;
    std::string savedWritable_;
};

} // namespace

TEST_F(VideoSpriteTest, AFlagPackSitsByItsOffsetAndEndsOnce) {
    auto const video = VideoSprite::videoSprite();
    int ended = 0;
    video->setOnEndPlayingFunction([&] { ++ended; });
    video->setOriginPosition({100, 100});
    video->loadVideoExt("static/data/flags/flag3_flv.tar", false);
    ASSERT_TRUE(frameUntil([&] { return video->isLoaded(); }));
    // The prefix is the pack's file name without _flv.tar, and the atlas name puts the file inside
    // the pack below the pack's path without .tar.
    EXPECT_EQ(video->getFramePrefix(), "flag3");
    EXPECT_EQ(video->getAtlasName(), "static/data/flags/flag3_flv/atlas.pvr.ccz");
    // The offset is added to x and taken from y, as y points up here: 100 + 3 = 103 and 100 − 5 =
    // 95.
    EXPECT_FLOAT_EQ(video->getPosition().x, 103);
    EXPECT_FLOAT_EQ(video->getPosition().y, 95);
    auto const& frames = engine::SpriteFrameCache::shared();
    ASSERT_TRUE(video->setVideoFrame(0));
    EXPECT_TRUE(video->isFrameDisplayed(frames.spriteFrameByName("flag30001.png")));

    HeardEvents heard({EvtVideoEnded});
    video->playVideo(false, 0);
    // One step at the default 24 frames a second. The extra millisecond keeps rounding from
    // leaving the time just short of the step.
    video->clientUpdate(1.0f / 24 + 0.001f);
    EXPECT_TRUE(video->isFrameDisplayed(frames.spriteFrameByName("flag30002.png")));
    EXPECT_TRUE(video->getIsVisible());
    // The second step runs past the last of two frames. Without looping that ends the video: it
    // reports once, stops, hides and goes back to frame 0.
    video->clientUpdate(1.0f / 24);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(video->isVideoStopped());
    EXPECT_FALSE(video->getIsVisible());
    EXPECT_EQ(video->getFrameIndex(), 0);
    video->clientUpdate(1);
    EXPECT_EQ(heard.drain(), std::vector<int>{EvtVideoEnded}) << "once";
    EXPECT_EQ(boost::any_cast<std::shared_ptr<VideoSprite>>(heard.payloads[0].at("sender")), video);
    EXPECT_EQ(ended, 1);

    // The same pack again changes nothing; a second sprite finds it cached,
    // offset included.
    video->loadVideoExt("static/data/flags/flag3_flv.tar", false);
    EXPECT_TRUE(video->isLoaded());
    auto const other = VideoSprite::videoSprite();
    other->loadVideoExt("static/data/flags/flag3_flv.tar", false);
    // Checked without running any queue, so the load has to finish inside the call.
    EXPECT_TRUE(other->isLoaded()) << "no read: the atlas is in the texture cache";
    other->setOriginPosition({0, 0});
    EXPECT_FLOAT_EQ(other->getPosition().x, 3);
}

TEST_F(VideoSpriteTest, StepsAtItsRateAfterItsDelay) {
    auto const video = VideoSprite::videoSprite();
    // Names count from 1 and are padded to four digits, so index 9 gives 0010. No pack is loaded
    // yet, hence no prefix.
    EXPECT_EQ(video->getVideoFrameName(0), "0001.png");
    EXPECT_EQ(video->getVideoFrameName(9), "0010.png");
    EXPECT_EQ(video->getVideoFrameName(99), "0100.png");
    EXPECT_EQ(video->getVideoFrameName(999), "1000.png");
    video->pauseVideo();
    EXPECT_TRUE(video->isVideoStopped());

    video->playVideo(true, 0);
    video->clientUpdate(0.1f);
    // 0.1 s holds two whole steps of 1/24 s, about 0.083 s. The remaining 0.017 s is kept for the
    // next update, so no time is lost between frames.
    EXPECT_EQ(video->getFrameIndex(), 2) << "not loaded: the count goes on";
    EXPECT_NEAR(video->getElapsed(), 0.1f - 2.0f / 24, 1e-5);

    auto const child = std::make_shared<CountingNode>();
    video->addChild(child);
    video->playVideo(true, 2);
    video->clientUpdate(1.5f);
    // The 2 s delay is not over after 1.5 s. The index is still 2, which also shows that playVideo
    // does not rewind.
    EXPECT_EQ(video->getFrameIndex(), 2);
    EXPECT_EQ(child->updates, 0) << "a delayed sprite runs no per-frame hook";
    // This half second uses up the delay. Of the two updates here only one reaches the child, and
    // the picture moves on by one frame.
    video->clientUpdate(0.5f);
    video->clientUpdate(1.0f / 24);
    EXPECT_EQ(video->getFrameIndex(), 3);
    EXPECT_EQ(child->updates, 1);

    // A negative delay holds the sprite until its pack is there. No pack was asked for, so even a
    // full second moves nothing.
    video->playVideo(true, -1);
    video->clientUpdate(1);
    EXPECT_EQ(video->getFrameIndex(), 3) << "waits for its pack";

    video->playVideo(true, 0);
    video->setFrameRate(0);
    video->clientUpdate(1);
    EXPECT_EQ(video->getFrameIndex(), 3) << "no rate, no steps";
    video->setFrameRate(26);
    // Just one step follows, from 3 to 4: the second spent at rate 0 was not saved up, or it would
    // be worth 26 steps now.
    video->clientUpdate(1.0f / 26 + 0.001f);
    EXPECT_EQ(video->getFrameIndex(), 4);
}

TEST_F(VideoSpriteTest, APackThatFailsLeavesItUnloaded) {
    // A pack that is not there, a path that climbs out of the package, and a full web address must
    // all end the same way.
    for (char const* path : {"static/data/flags/none_flv.tar", "../outside/flag_flv.tar",
                             "http://elsewhere.test/flag_flv.tar"}) {
        SCOPED_TRACE(path);
        auto const video = VideoSprite::videoSprite();
        video->loadVideoExt(path, false);
        // Playback is asked for while the load is still open, so the failure itself has to stop
        // and hide the sprite.
        video->playVideo(false, 0);
        // Waits for the pending path to empty, which marks the end of a load whether it worked or
        // not; isLoaded() would never turn true here.
        ASSERT_TRUE(frameUntil([&] { return video->getPendingPath().empty(); }));
        EXPECT_FALSE(video->isLoaded());
        EXPECT_TRUE(video->isVideoStopped());
        EXPECT_FALSE(video->getIsVisible());
    }
}

// A pack's offset that no float holds finitely is refused whole, as a
// missing one is: the sprite stays at its origin, never at an infinite or
// NaN place.
TEST_F(VideoSpriteTest, AnOffsetIsFiniteOrRefused) {
    std::string const nines(4000, '9');
    // The largest float is about 3.4e38, so 1e39 is refused and 3e38 kept. One bad half refuses
    // both: "2;-999…" leaves x at 10, not 12. In the last case the origin is lost in rounding, as
    // 3e38 + 10 is still 3e38.
    struct Case {
        std::string offset;
        bool kept;
        engine::Point position; // from the origin (10, 20)
    } const cases[] = {
        {"1e39;-1e39", false, {10, 20}},        {"nan;inf", false, {10, 20}},
        {nines + ";" + nines, false, {10, 20}}, {"2;-" + nines, false, {10, 20}},
        {"-3.5;2", true, {6.5f, 18}},           {"3e38;-3e38", true, {3e38f, 3e38f}},
    };
    int pack = 10;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.offset.substr(0, 24));
        // Each case gets its own pack, flag11 to flag16, because atlases and offsets are cached
        // and a reused name would bring back the earlier case's offset.
        std::string const name = "flag" + std::to_string(++pack);
        std::string const path = "static/data/flags/" + name + "_flv.tar";
        root_.write("package/assets/" + path,
                    tarOf({{"atlas.pvr.ccz", cczAtlas()},
                           {"atlas.plist", animtest::frameList({name + "0001.png"}, c.offset)}}));
        auto const video = VideoSprite::videoSprite();
        video->setOriginPosition({10, 20});
        video->loadVideoExt(path, false);
        // A refused offset does not fail the pack: it loads all the same and just leaves no entry
        // in m_offsets.
        ASSERT_TRUE(frameUntil([&] { return video->isLoaded(); }));
        EXPECT_EQ(video->getPosition().x, c.position.x);
        EXPECT_EQ(video->getPosition().y, c.position.y);
        EXPECT_EQ(VideoSprite::m_offsets.count(path), c.kept ? 1u : 0u);
    }
}
