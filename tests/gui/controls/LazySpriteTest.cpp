// GUILazySprite and GUISpriteButton on the real resource manager reading a
// package PNG: shown after its Evt 292, a foreign "url" ignored, delayed
// reads, refused names that read nothing, and the button's effect, sound
// and next-frame push.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUISpriteButton.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "platform/engine/SoundEngine.h"
#include "resources/io/ResourceManager.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

using guitest::ControlsTest;

// Relative to the package's assets directory: SetUp writes the file there and the sprites ask for
// it by this name.
constexpr char const* kLazy = "static/data/gui/test/lazy.png";

// Keeps what each event carried in order of arrival, so a test can check both the values and how
// often they came. A missing field is recorded as false or as an empty string.
struct Recorder : EventListener {
    std::vector<bool> imageSet;
    std::vector<std::string> reads;
    std::vector<std::string> effects;
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        if (evt == EvtSpriteImageSet)
            imageSet.push_back(getEventData<bool>(data, "success", false));
        if (evt == EvtResourceData) reads.push_back(getEventData<std::string>(data, "url", ""));
        if (evt == EvtVideo) effects.push_back(getEventData<std::string>(data, "name", ""));
    }
};

class LazySpriteTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be checked here
        // before anything is written or registered.
        if (IsSkipped()) return;
        std::string const dir = engine::FileUtils::shared().getPackagePath() + "/assets/";
        std::filesystem::create_directories(dir + "static/data/gui/test");
        // Sixteen RGBA pixels of 255, 64 bytes in all: an opaque white picture.
        gltest::Bytes png = gltest::encodePng(4, 4, 4, gltest::Bytes(4 * 4 * 4, 255));
        std::filesystem::create_directories(dir + "static/data/sounds");
        std::ofstream(dir + "static/data/sounds/button.mp3") << "stand-in";
        // The directories must exist first, as ofstream does not make them. The temporary stream
        // closes at the end of the statement, so the whole file is on disk before any test reads
        // it; binary mode keeps the PNG bytes unchanged.
        std::ofstream(dir + kLazy, std::ios::binary)
            .write(reinterpret_cast<char const*>(png.data()), static_cast<long>(png.size()));
        // Reads an earlier test of the program left queued would arrive here.
        ResourceManager::sharedInstance().reset();
        Model::sharedInstance()->clear();
        Model::sharedInstance()->addEventListener(EvtResourceData, &recorder);
        Model::sharedInstance()->addEventListener(EvtVideo, &recorder);
    }
    void TearDown() override {
        // The Model is shared by the whole program while the recorder dies with the test, so the
        // Model is cleared while the recorder still exists.
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }

    // Frames (dispatcher, resource manager, Model, node tree) until `done`,
    // at most two seconds.
    template <class Done> bool pumpUntil(Done const& done) {
        // 400 rounds of 5 ms make the two seconds of real time. Each round also steps the nodes by
        // 1/30 s, about 13 seconds on their clock, so a delay of two seconds can run out in here.
        for (int i = 0; i < 400; ++i) {
            if (done()) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The loop looks before each frame, so the result of the last frame needs this extra look.
        return done();
    }
    // Hides the fixture's frame(), which returns the drawn picture; this one draws nothing for the
    // test to read. The two update(0) calls pass no time, so only step() moves the clock.
    void frame() {
        drainTasks();
        ResourceManager::sharedInstance().update(0);
        Model::sharedInstance()->update(0);
        step();
    }

    // Registered by address with the Model and with sprites, so it has to be a member and not a
    // local of a helper.
    Recorder recorder;
};

TEST_F(LazySpriteTest, AnUncachedPackagePictureShowsAfterItsRead) {
    auto sprite = GUILazySprite::lazySprite(kLazy, 0);
    scene->addChild(sprite);
    sprite->addEventListener(EvtSpriteImageSet, &recorder);
    // Holds only while the picture is not yet in the texture cache; a cached one would show at
    // once, as the end of this test checks.
    EXPECT_FALSE(sprite->getSprite());

    // Another reader's result changes nothing.
    Model::sharedInstance()->dispatchEvent(
        EvtResourceData, {{"url", std::string("static/other.png")}, {"success", true}});
    EXPECT_FALSE(sprite->getSprite());
    EXPECT_TRUE(recorder.imageSet.empty());

    ASSERT_TRUE(pumpUntil([&] { return !recorder.imageSet.empty(); }));
    // Comparing the whole vector also proves that the event came exactly once.
    EXPECT_EQ(recorder.imageSet, std::vector<bool>{true});
    ASSERT_TRUE(sprite->getSprite());
    // The picture is 4 pixels wide and the widget reports 8, twice the pixel size.
    EXPECT_EQ(sprite->getWidth(), 8);

    // Now cached: shown at once, nothing read.
    std::size_t const reads = recorder.reads.size();
    // No frame runs between making this sprite and looking at it, so the picture must come from
    // the cache. The frame after it gives a stray read the chance to be recorded.
    auto again = GUILazySprite::lazySprite(kLazy, 0);
    EXPECT_TRUE(again->getSprite());
    frame();
    EXPECT_EQ(recorder.reads.size(), reads);
}

TEST_F(LazySpriteTest, AFailedReadClearsAndTellsFalse) {
    auto sprite = GUILazySprite::lazySprite("static/data/gui/test/absent.png", 0);
    scene->addChild(sprite);
    sprite->addEventListener(EvtSpriteImageSet, &recorder);
    // Waits for the event and not for a picture, because a failed read never brings one.
    ASSERT_TRUE(pumpUntil([&] { return !recorder.imageSet.empty(); }));
    EXPECT_EQ(recorder.imageSet, std::vector<bool>{false});
    EXPECT_FALSE(sprite->getSprite());
}

TEST_F(LazySpriteTest, ADelayedReadWaitsForItsTime) {
    auto sprite = GUILazySprite::lazySprite(kLazy, 2);
    scene->addChild(sprite);
    // 30 steps of 1/30 s reach half of the two-second delay, so no read may have been reported
    // yet.
    for (int i = 0; i < 30; ++i) frame(); // one second
    EXPECT_TRUE(recorder.reads.empty());
    ASSERT_TRUE(pumpUntil([&] { return sprite->getSprite() != nullptr; }));
    // One entry: the delay postpones the read and does not repeat it.
    EXPECT_EQ(recorder.reads, std::vector<std::string>{kLazy});
}

TEST_F(LazySpriteTest, NamesOutsideTheRootsAreRefusedWithoutARead) {
    // Covers parent steps at the start and in the middle, an absolute path, backslashes, and names
    // with a scheme.
    char const* const refused[] = {
        "../settings/authentication.amf",
        "static/data/../../settings/authentication.amf",
        "/etc/passwd",
        "static\\data\\gui\\a.png",
        "file:///etc/passwd",
        "http://images.example.net/a.png",
        "https://elsewhere.example.org/a.png",
        "data:image/png;base64,AAAA",
    };
    for (char const* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(GUILazySprite::isReadableName(name));
        auto sprite = GUILazySprite::lazySprite("", 0);
        sprite->addEventListener(EvtSpriteImageSet, &recorder);
        // Drops what earlier rounds recorded, so the comparison below sees only the event of this
        // loadImage call.
        recorder.imageSet.clear();
        EXPECT_FALSE(sprite->loadImage(name, 0));
        // No frame has run since the call, so a refusal is announced from within loadImage itself.
        EXPECT_EQ(recorder.imageSet, std::vector<bool>{false});
        EXPECT_FALSE(sprite->getSprite());
    }
    // A read reports its result only as frames run; without these the counts below would be zero
    // whatever had been queued.
    for (int i = 0; i < 10; ++i) frame();
    for (char const* name : refused)
        EXPECT_EQ(std::count(recorder.reads.begin(), recorder.reads.end(), name), 0)
            << name << " was read";
    // A query after the name and a slash before shared/ are both accepted, so a leading slash
    // alone is not what refuses a name.
    for (char const* name :
         {"static/data/gui/a.png", "shared/images/u/clan/1.png?3", "/shared/images/items/a.png"})
        EXPECT_TRUE(GUILazySprite::isReadableName(name)) << name;
}

TEST_F(LazySpriteTest, SpriteButtonPressAndPush) {
    auto button = GUISpriteButton::buttonWithName(kWhite);
    scene->addChild(button);
    EXPECT_TRUE(button->getIsColored());
    EXPECT_FALSE(button->getIsTransparent());
    button->setIsTouched(true);
    EXPECT_EQ(button->getSprite()->getColor(), (engine::Color3B{170, 170, 170}));
    button->setIsTouched(false);

    int runs = 0;
    button->setPushAction([&runs] { ++runs; });
    button->dispatchAction(EvtWidgetPress, {});
    button->dispatchAction(EvtWidgetPush, {});
    // The list of played effects belongs to the whole program, so the test counts from here. Taken
    // after the push, it also shows that the sound starts in the steps and not in dispatchAction.
    std::size_t const sounds = engine::SoundEngine::shared().playedEffects().size();
    // The fixture's step() and not frame(), which would drain the tasks too: the push action must
    // still be waiting when runs is checked, and drainTasks() then runs it once.
    step(3);
    EXPECT_EQ(recorder.effects, std::vector<std::string>{"tap_uni"});
    auto const& played = engine::SoundEngine::shared().playedEffects();
    ASSERT_EQ(played.size(), sounds + 1);
    EXPECT_TRUE(played.back().ends_with("static/data/sounds/button.mp3")) << played.back();
    EXPECT_EQ(runs, 0);
    drainTasks();
    EXPECT_EQ(runs, 1);

    auto empty = GUISpriteButton::buttonEmpty();
    EXPECT_FALSE(empty->getSprite());
    // A button without a picture must take a push without asking for a read of an empty name.
    empty->dispatchAction(EvtWidgetPush, {});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(std::count(recorder.reads.begin(), recorder.reads.end(), ""), 0);
}

} // namespace
