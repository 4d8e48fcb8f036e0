#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Director;
using engine::GLView;
using engine::Point;
using engine::Scene;
using engine::Touch;
using engine::TouchSet;

namespace {

using Log = std::vector<std::string>;

// A scene that writes what reached it.
struct InputScene : Scene {
    explicit InputScene(Log& log) : log(log) {}

    void ccTouchesBegan(TouchSet const& t) override { record("began", t); }
    void ccTouchesMoved(TouchSet const& t) override { record("moved", t); }
    void ccTouchesEnded(TouchSet const& t) override { record("ended", t); }
    void ccTouchesCancelled(TouchSet const& t) override { record("cancelled", t); }
    void keyBackClicked() override { log.push_back("back"); }
    void mouseMoved(std::shared_ptr<Touch> const& p) override { record("mouse", TouchSet{p}); }
    void mouseWheel(std::shared_ptr<Touch> const& p) override { record("wheel", TouchSet{p}); }
    void clientUpdate(float dt) override {
        log.push_back("update " + std::to_string(dt).substr(0, 4));
        Scene::clientUpdate(dt);
    }
    void draw() override { log.push_back("draw"); }

    void record(std::string what, TouchSet const& touches) {
        sets.push_back(touches);
        for (auto const& t : touches) what += " " + std::to_string(t->getId());
        log.push_back(what);
    }

    Log& log;
    std::vector<TouchSet> sets;
};

struct DirectorTest : ::testing::Test {
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    static void clean() {
        Director::shared().end();
        GLView::shared().reset();
    }

    Director& director = Director::shared();
    GLView& view = GLView::shared();
    Log log;
};

} // namespace

TEST_F(DirectorTest, OnlyTheFirstSceneRunReachesTheHandlerAndReceivesInput) {
    std::vector<std::shared_ptr<Scene>> handed;
    director.setFirstSceneHandler([&](std::shared_ptr<Scene> s) { handed.push_back(s); });
    Log otherLog;
    auto first = std::make_shared<InputScene>(log);
    auto second = std::make_shared<InputScene>(otherLog);
    auto third = std::make_shared<InputScene>(otherLog);

    director.runWithScene(first);
    director.runWithScene(second);
    director.replaceScene(third);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], first);
    EXPECT_EQ(director.getRunningScene(), third);

    director.handleKeyBackClicked();
    EXPECT_EQ(log, (Log{"back"}));
    EXPECT_TRUE(otherLog.empty());

    // After end() the next run is a first run again.
    director.end();
    director.setFirstSceneHandler([&](std::shared_ptr<Scene> s) { handed.push_back(s); });
    director.runWithScene(second);
    EXPECT_EQ(handed.size(), 2u);
}

TEST_F(DirectorTest, FedInputReachesTheScenesHooksUnchanged) {
    auto scene = std::make_shared<InputScene>(log);
    auto t1 = std::make_shared<Touch>(1, Point{10, 20}, 0.f, false);
    auto t2 = std::make_shared<Touch>(2, Point{30, 40}, 1.5f, true);
    TouchSet both{t2, t1, t2};

    director.handleTouchesBegan(both); // no scene yet: nowhere to go
    director.runWithScene(scene);
    director.handleTouchesBegan(both);
    director.handleTouchesMoved(TouchSet{t1});
    director.handleTouchesEnded(both);
    director.handleTouchesCancelled(TouchSet{t2});
    director.handleKeyBackClicked();
    director.handleMouseMoved(t1);
    director.handleMouseWheel(t2);
    director.handleMouseWheel(nullptr);

    EXPECT_EQ(log, (Log{"began 2 1", "moved 1", "ended 2 1", "cancelled 2", "back", "mouse 1",
                        "wheel 2"}));
    ASSERT_FALSE(scene->sets.empty());
    EXPECT_EQ(scene->sets[0].first(), t2);
    EXPECT_EQ(scene->sets[0].first()->getPressure(), 1.5f);
    EXPECT_TRUE(scene->sets[0].first()->isSecondary());
}

TEST_F(DirectorTest, ViewAndGlCoordinatesFlipY) {
    view.setFrameSize(200, 100);
    director.setOpenGLView(&view);
    struct Case {
        Point view, gl;
    } cases[] = {{{10, 20}, {10, 80}}, {{0, 0}, {0, 100}}, {{200, 100}, {200, 0}}};
    for (auto const& c : cases) {
        EXPECT_EQ(director.convertToGL(c.view), c.gl) << c.view.x << "," << c.view.y;
        EXPECT_EQ(director.convertToUI(c.gl), c.view) << c.gl.x << "," << c.gl.y;
    }
    view.setDesignSize({1136, 704});
    EXPECT_EQ(director.getWinSize(), (engine::Size{1136, 704}));
    EXPECT_EQ(director.convertToGL({0, 4}), (Point{0, 700}));
}

TEST_F(DirectorTest, MainLoopStepsThenDrawsOnlyWhileRunning) {
    auto scene = std::make_shared<InputScene>(log);
    director.mainLoop(0.1f); // nothing to run yet
    director.runWithScene(scene);
    director.mainLoop(0.25f);
    EXPECT_EQ(log, (Log{"update 0.25", "draw"}));

    log.clear();
    director.pause();
    director.mainLoop(0.1f);
    director.resume();
    director.stopAnimation();
    director.mainLoop(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(director.isAnimating());

    director.startAnimation();
    scene->setIsVisible(false); // hidden: stepped, not drawn
    director.mainLoop(0.5f);
    EXPECT_EQ(log, (Log{"update 0.50"}));
}

TEST_F(DirectorTest, SecondNativeInitFindsTheViewAndRestoresDefaults) {
    EXPECT_FALSE(director.hasOpenGLView());
    EXPECT_EQ(director.getWinSize(), (engine::Size{}));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30);
    view.setFrameSize(800, 480);
    director.setOpenGLView(&view);
    ASSERT_TRUE(director.hasOpenGLView());
    EXPECT_EQ(director.getOpenGLView(), &view);
    director.restoreGLDefaults();
    EXPECT_EQ(director.getGLDefaultsRestoreCount(), 1);
    EXPECT_EQ(director.getWinSize(), (engine::Size{800, 480}));

    director.setSafeZone(44, 0, 34, 21);
    EXPECT_EQ(director.getSafeZoneLeft(), 44);
    EXPECT_EQ(director.getSafeZoneBottom(), 21);
    director.end();
    EXPECT_FALSE(director.hasOpenGLView());
    EXPECT_EQ(director.getSafeZoneLeft(), 0);
    EXPECT_EQ(director.getGLDefaultsRestoreCount(), 0);
}
