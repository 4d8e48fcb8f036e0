#include "platform/engine/GLView.h"
#include "platform/engine/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Director;
using engine::GLView;
using Log = std::vector<std::string>;

namespace {

struct GLViewTest : ::testing::Test {
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    static void clean() {
        Director::shared().end();
        GLView::shared().reset();
    }
    GLView& view = GLView::shared();
};

} // namespace

TEST_F(GLViewTest, KeepsKeyboardAndScissorRequestsInOrder) {
    // The way a text edit re-opens the keyboard with a new kind.
    view.setIMEKeyboardState(false);
    view.setKeyboardType(1);
    view.setReturnKeyType(2);
    view.setIMEKeyboardState(true, "name@host");
    view.setScissorInPoints(10, 20, 100, 50);

    EXPECT_EQ(view.calls(), (Log{"keyboard off", "keyboardType 1", "returnKeyType 2",
                                 "keyboard on name@host", "scissor 10 20 100 50"}));
    EXPECT_TRUE(view.isKeyboardShown());
    EXPECT_EQ(view.getKeyboardText(), "name@host");
    EXPECT_EQ(view.getKeyboardType(), 1);
    EXPECT_EQ(view.getScissorRect(), (engine::Rect{10, 20, 100, 50}));
}

TEST_F(GLViewTest, VideosPlayForTheirLengthOfSteppedFrames) {
    Director& director = Director::shared();
    director.setOpenGLView(&view);
    director.runWithScene(engine::Scene::create());

    // Unset, a video is over at the next frame.
    view.startLogo();
    EXPECT_TRUE(view.isLogoPlaying());
    director.mainLoop(1.0f / 30);
    EXPECT_FALSE(view.isLogoPlaying());

    view.setVideoLength(1.0f);
    view.prepareIntro("/cache/intro.mp4", true);
    view.playIntro(false, true);
    for (int frame = 0; frame < 29; ++frame) director.mainLoop(1.0f / 30);
    EXPECT_TRUE(view.isIntroPlaying());
    director.mainLoop(0.1f);
    EXPECT_FALSE(view.isIntroPlaying());
    EXPECT_EQ(view.getIntroPath(), "/cache/intro.mp4");

    // Endless until a test finishes it or the game stops it; paused frames
    // do not count.
    view.setVideoLength(-1);
    view.startLogo();
    view.playIntro(true, true);
    director.mainLoop(1000);
    EXPECT_TRUE(view.isLogoPlaying() && view.isIntroPlaying());
    view.finishLogo();
    view.stopIntro();
    EXPECT_FALSE(view.isLogoPlaying() || view.isIntroPlaying());
    EXPECT_EQ(view.calls(), (Log{"startLogo", "prepareIntro /cache/intro.mp4 1", "playIntro 0 1",
                                 "startLogo", "playIntro 1 1", "stopIntro"}));
}
