#include "BusRecorder.h"
#include "SettingsFixture.h"

#include "app/bus/Model.h"
#include "shell/MainLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A child whose own per-frame hook writes to the log.
struct LoggingNode : engine::Node {
    explicit LoggingNode(Log& log) : log(log) {}
    void clientUpdate(float dt) override {
        log.push_back("child");
        engine::Node::clientUpdate(dt);
    }
    Log& log;
};

class MainLayerTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        engine::GLView::shared().setFrameSize(1024, 768);
        engine::Director::shared().setOpenGLView(&engine::GLView::shared());
        layer = MainLayer::scene();
        ASSERT_TRUE(layer->init());
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        engine::Director::shared().end();
        engine::GLView::shared().reset();
    }

    std::shared_ptr<MainLayer> layer;
};

TEST_F(MainLayerTest, InitCoversTheWindowFromTheOrigin) {
    EXPECT_EQ(layer->getContentSize(), engine::Size(1024, 768));
    EXPECT_EQ(layer->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(layer->getPosition(), engine::Point(0, 0));
    // No picture can be loaded: no splash, and nothing to remove.
    EXPECT_TRUE(layer->getChildren().empty());
    layer->removeBack();

    engine::GLView::shared().setFrameSize(800, 600);
    layer->resize();
    EXPECT_EQ(layer->getContentSize(), engine::Size(800, 600));
}

TEST_F(MainLayerTest, AFrameFadesThenUpdatesTheWorldThenTheNodeTree) {
    Log log;
    auto gone = engine::Sprite::create();
    auto fading = engine::Sprite::create();
    gone->setOpacity(0);
    auto child = std::make_shared<LoggingNode>(log);
    layer->addChild(gone);
    layer->addChild(fading);
    layer->addChild(child);
    layer->fadeList.push_back(gone);
    layer->fadeList.push_back(fading);

    BusRecorder model(*Model::sharedInstance(), {EvtVideo});
    model.then = [&](Evt) { log.push_back("model"); };
    BusRecorder tick(*Updater::sharedInstance(), {EvtTimeTick});
    tick.then = [&](Evt) {
        log.push_back("tick");
        // The fade has already run.
        EXPECT_EQ(gone->getParent(), nullptr);
        ASSERT_EQ(layer->fadeList.size(), 1u);
        EXPECT_EQ(layer->fadeList.front()->getOpacity(), 246);
    };
    Model::sharedInstance()->scheduleEvent(EvtVideo, {});

    layer->update(1.0f / 30);

    EXPECT_EQ(log, (Log{"model", "tick", "child"}));
    EXPECT_EQ(fading->getParent(), layer.get());
    ASSERT_EQ(tick.received.size(), 1u);
    EXPECT_FLOAT_EQ(boost::any_cast<float>(tick.received[0].data.at("time")), 1.0f / 30);
}

TEST_F(MainLayerTest, AnOpaquePictureFadesInAboutASecondAndThenLeaves) {
    auto picture = engine::Sprite::create();
    layer->addChild(picture);
    layer->fadeList.push_back(picture);

    int frames = 0;
    while (layer->fadeList.front()->getOpacity() > 0 && frames < 100) {
        layer->update(1.0f / 30);
        ++frames;
    }
    EXPECT_GE(frames, 27);
    EXPECT_LE(frames, 30);
    // Found at 0 by the next frame, which takes it out of the scene.
    EXPECT_EQ(picture->getParent(), layer.get());
    layer->update(1.0f / 30);
    EXPECT_TRUE(layer->fadeList.empty());
    EXPECT_EQ(picture->getParent(), nullptr);
}

TEST_F(MainLayerTest, AnOddFrameTimeKeepsTheOpacityInRange) {
    auto picture = engine::Sprite::create();
    picture->setOpacity(200);
    layer->addChild(picture);
    layer->fadeList.push_back(picture);
    layer->update(-5.0f);
    EXPECT_EQ(layer->fadeList.front()->getOpacity(), 255);
    layer->update(5.0f);
    EXPECT_EQ(layer->fadeList.front()->getOpacity(), 0);
}

TEST_F(MainLayerTest, BackKeyDispatchesOneEvt4BeforeItReturns) {
    BusRecorder model(*Model::sharedInstance(), {EvtBackKey});
    layer->keyBackClicked();
    ASSERT_EQ(model.received.size(), 1u);
    EXPECT_TRUE(model.received[0].data.empty());
    EXPECT_EQ(Model::sharedInstance()->queuedEvents(), 0u);
}

TEST_F(MainLayerTest, TouchesReachModelAtOnceWithTheirSet) {
    struct Case {
        void (MainLayer::*hook)(engine::TouchSet const&);
        Evt evt;
    } const cases[] = {
        {&MainLayer::ccTouchesBegan, EvtTouchesBegan},
        {&MainLayer::ccTouchesMoved, EvtTouchesMoved},
        {&MainLayer::ccTouchesEnded, EvtTouchesEnded},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.evt));
        BusRecorder model(*Model::sharedInstance(),
                          {EvtTouchesBegan, EvtTouchesMoved, EvtTouchesEnded});
        auto first = std::make_shared<engine::Touch>(1, engine::Point(10, 20));
        auto second = std::make_shared<engine::Touch>(2, engine::Point(300, 400));
        engine::TouchSet const touches{first, second};

        ((*layer).*c.hook)(touches);

        ASSERT_EQ(model.received.size(), 1u);
        EXPECT_EQ(model.received[0].evt, c.evt);
        auto const& got =
            boost::any_cast<engine::TouchSet const&>(model.received[0].data.at("touches"));
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(*got.begin(), first);
        EXPECT_EQ(*std::next(got.begin()), second);
        // The first touch, in GL coordinates (origin bottom left).
        EXPECT_EQ(World::sharedInstance().getMousePosition(), engine::Point(10, 748));
    }
}

TEST_F(MainLayerTest, AnEmptyTouchSetIsStillAnnouncedAndMovesNothing) {
    layer->ccTouchesBegan({std::make_shared<engine::Touch>(1, engine::Point(5, 8))});
    BusRecorder model(*Model::sharedInstance(), {EvtTouchesEnded});
    layer->ccTouchesEnded({});
    ASSERT_EQ(model.received.size(), 1u);
    EXPECT_TRUE(boost::any_cast<engine::TouchSet>(model.received[0].data.at("touches")).empty());
    EXPECT_EQ(World::sharedInstance().getMousePosition(), engine::Point(5, 760));
}

TEST(CoverScale, APictureCoversTheSceneCutAtOnePairOfEdges) {
    struct Case {
        engine::Size scene, picture;
        float expected;
    } const cases[] = {
        {{1024, 768}, {960, 640}, 1.2f},
        {{640, 960}, {960, 640}, 1.5f},
        {{2272, 1408}, {1136, 704}, 2.0f},
        {{1024, 768}, {0, 640}, 1.0f}, // no picture size: left unscaled
    };
    for (auto const& c : cases) EXPECT_FLOAT_EQ(Detail::coverScale(c.scene, c.picture), c.expected);
}

} // namespace
