#include "SettingsFixture.h"

#include "app/platform/XY.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"

#include <array>
#include <string>

namespace {

// A window of the given size in points, shown by the director.
class DeviceFacts : public SettingsFixture {
protected:
    void TearDown() override {
        engine::Director::shared().end();
        engine::GLView::shared().reset();
    }

    static void window(float width, float height) {
        engine::GLView::shared().setFrameSize(width, height);
        engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    }
};

TEST(ViewScale, FitsTheReferenceScreenIntoTheUsableWindow) {
    struct Case {
        char const* name;
        engine::Size window;
        std::array<float, 4> borders; // left, top, right, bottom
        float master;
        float expected;
    } const cases[] = {
        {"reference", {2272, 1408}, {}, 1.0f, 1.0f},
        {"half", {1136, 704}, {}, 1.0f, 0.5f},
        {"wider: height decides", {2560, 1408}, {}, 1.0f, 1.0f},
        {"taller: width decides", {2272, 1600}, {}, 1.0f, 1.0f},
        {"screen scale 75", {2272, 1408}, {}, 0.75f, 0.75f},
        {"left and right borders narrow it", {2372, 1408}, {60, 0, 40, 0}, 1.0f, 1.0f},
        {"top and bottom borders lower it", {2372, 1408}, {0, 60, 0, 40}, 1.0f, 1308.0f / 1408},
        {"side borders on the reference", {2272, 1408}, {100, 0, 0, 0}, 1.0f, 2172.0f / 2272},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MorvikPlatforms::Detail::computeViewScale(c.window, c.borders, c.master),
                        c.expected);
    }
}

TEST_F(DeviceFacts, InitClampsTheScreenScaleAndWritesItBack) {
    struct Case {
        char const* name;
        std::optional<int> stored;
        int expected;
    } const cases[] = {
        {"none", std::nullopt, 100},
        {"30", 30, 50},
        {"120", 120, 100},
        {"75", 75, 75},
        {"50", 50, 50},
        {"negative", -10, 50},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        MorvikPlatforms::setMasterScale(1.0f);
        std::filesystem::remove_all(dir.path() / "settings");
        if (c.stored) writeSettings(object({{"screenScale", *c.stored}}));

        MorvikPlatforms::init();
        core::Amf value = stored();
        EXPECT_EQ(value["data"]["screenScale"].type(), core::Amf::TypeInteger);
        EXPECT_EQ(static_cast<int>(value["data"]["screenScale"]), c.expected);
        // The master scale is the clamped value: it is what a file without
        // the key reads.
        std::filesystem::remove_all(dir.path() / "settings");
        EXPECT_EQ(MorvikPlatforms::getScreenScale(), c.expected);
    }
}

// The only test that computes the process's view scale: it is computed once.
TEST_F(DeviceFacts, XYScalesByTheViewScaleComputedOnce) {
    window(2372, 1408);
    engine::Director::shared().setSafeZone(60, 0, 40, 0);
    writeSettings(object({{"screenScale", 75}}));
    MorvikPlatforms::init();

    EXPECT_FLOAT_EQ(XY(10), 7.5f);
    EXPECT_FLOAT_EQ(MorvikPlatforms::getMasterScale(), 0.75f);

    // Later changes of the window or the scale take effect at the next launch.
    window(1136, 704);
    MorvikPlatforms::setMasterScale(1.0f);
    EXPECT_FLOAT_EQ(XY(10), 7.5f);
    EXPECT_FLOAT_EQ(MorvikPlatforms::getMasterScale(), 0.75f);
}

TEST_F(DeviceFacts, ChatHeightsFollowTheWindowShape) {
    struct Case {
        float width, height;
        int chat, fightChat;
    } const cases[] = {
        {1024, 768, 384, 256}, {1920, 1080, 540, 0},
        {1023, 700, 350, 233}, // just below the wide ratio
        {1024, 700, 350, 0},   // 1.4628571: wide
        {0, 0, 0, 0},          // no window yet
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        window(c.width, c.height);
        EXPECT_EQ(MorvikPlatforms::getChatHeight(), c.chat);
        EXPECT_EQ(MorvikPlatforms::getFightChatHeight(), c.fightChat);
    }
}

TEST(SplashPicture, IndexIsTheChosenIdMinusOne) {
    MorvikPlatforms::setSplashId(2);
    EXPECT_EQ(MorvikPlatforms::getSplashIndex(), 1);
    MorvikPlatforms::setSplashId(3);
    EXPECT_EQ(MorvikPlatforms::getSplashIndex(), 2);
}

TEST(SplashPicture, WithoutAnIdOneOfThreeIsDrawnOnce) {
    MorvikPlatforms::setSplashId(-5);
    int const index = MorvikPlatforms::getSplashIndex();
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(MorvikPlatforms::getSplashIndex(), index);
}

TEST(LoginData, NeedsTheUrlAndTheUser) {
    MorvikPlatforms::setLoginData("https://login.test", "account", "");
    EXPECT_FALSE(MorvikPlatforms::isHaveLoginData());
    EXPECT_EQ(MorvikPlatforms::getLoginUrl(), "https://login.test");
    EXPECT_EQ(MorvikPlatforms::getLoginAccount(), "account");

    MorvikPlatforms::setLoginData("https://login.test", "", "user");
    EXPECT_TRUE(MorvikPlatforms::isHaveLoginData());
    EXPECT_EQ(MorvikPlatforms::getLoginUser(), "user");

    MorvikPlatforms::setLoginData("", "account", "user");
    EXPECT_FALSE(MorvikPlatforms::isHaveLoginData());
}

TEST(SupportId, IsTheShardAndTheCidOfTheInstalledSource) {
    MorvikPlatforms::setSupportIdSource(
        [](bool shardPart) { return std::string(shardPart ? "ru3" : "12345"); });
    EXPECT_EQ(MorvikPlatforms::getSupportId(), "ru3.12345");
    MorvikPlatforms::setSupportIdSource(nullptr);
    EXPECT_EQ(MorvikPlatforms::getSupportId(), ".");
}

TEST(IntroMusic, IsAlwaysDisabled) {
    MorvikPlatforms::setIntroMusicDisabled(false);
    EXPECT_TRUE(MorvikPlatforms::getIntroMusicDisabled());
}

} // namespace
