// The loader: shown through the main GUI with its placing and modality, a
// titled one dimming the screen behind it, its countdown refreshed at most
// once a second down to its expiry, and the abort button.
#include "gui/main/MainScreenTestSupport.h"

#include "app/platform/XY.h"
#include "app/thread/Dispatcher.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "platform/gl/DrawPrimitives.h"

namespace {

using maintest::MainScreenTest;

// Frames, with the server clock running along.
constexpr float kFrameTime = 1.0f / 30;

// A white square under everything.
class WhiteNode : public engine::Node {
public:
    void draw() override {
        engine::DrawPrimitives::setDrawColor4F(1, 1, 1, 1);
        engine::DrawPrimitives::drawSolidRect({0, 0},
                                              {float(gltest::kFrame), float(gltest::kFrame)});
    }
};

class LoaderTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        makeGui();
        gui->setState(MainGUI::StateNormal);
    }
    GUILoader& loader() { return *gui->getLoader(); }
};

TEST_F(LoaderTest, ModalUnlessItCountsDownAndMayBeAborted) {
    struct Case {
        double end;
        bool abortable;
        bool modal;
    };
    for (Case const c : {Case{0, true, true}, Case{100, false, true}, Case{100, true, false}}) {
        gui->showLoader("", c.end, c.abortable, nullptr, true);
        EXPECT_TRUE(loader().isOpen());
        EXPECT_EQ(loader().getIsModal(), c.modal) << c.end << c.abortable;
        EXPECT_EQ(loader().getIsForeground(), c.modal);
        EXPECT_EQ(bool(loader().getAbortButton()), c.abortable);
    }
    // Shown again while open: still one abort button at most.
    gui->showLoader("", 100, true, nullptr, false);
    int buttons = 0;
    for (auto const& child : loader().getWidgets()) buttons += child == loader().getAbortButton();
    EXPECT_EQ(buttons, 1);
    gui->hideLoader();
    EXPECT_FALSE(loader().isOpen());
    EXPECT_FALSE(loader().getAbortButton());
    // Centred over the half of the open chat.
    auto& chat = *slots().chatPanel;
    chat.open();
    chat.setIsAutoHeight(false);
    chat.setHeight(10);
    gui->showLoader("", 0, false, nullptr, false);
    EXPECT_EQ(loader().getX(), 32);
    EXPECT_EQ(loader().getY(), 32 + 5);
    EXPECT_EQ(loader().getAnchor(), 3);
}

TEST_F(LoaderTest, ATitledLoaderDimsTheScreen) {
    auto white = std::make_shared<WhiteNode>();
    scene->addChild(white, -10);
    // An open chat stays above the loader, undimmed: it is closed here.
    slots().chatPanel->close();
    gui->showLoader("", 0, false, nullptr, false);
    step(1);
    EXPECT_TRUE(gltest::rgbIs(frame(), 2, 2, {255, 255, 255, 255}, 2)) << "no title: no dimming";
    gui->showLoader("WAIT", 0, false, nullptr, false);
    step(1);
    // Black at 0.7 × 3/4 over white.
    EXPECT_TRUE(gltest::rgbIs(frame(), 2, 2, {121, 121, 121, 255}, 3));
    scene->removeChild(white);
}

TEST_F(LoaderTest, TheCountdownTicksOnceASecondAndExpiresOnce) {
    int expired = 0;
    double const now = Morvik::Network::Default::getTime();
    gui->showLoader(
        "WAIT", now + 5.5, false, [&] { ++expired; }, false);
    auto const& time = loader().getTimer()->getTimeLabel();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            MorvikServer::shared()->update(kFrameTime);
            step(1);
        }
    };
    EXPECT_EQ(time->getString(), "");
    frames(29);
    EXPECT_EQ(time->getString(), "") << "not before a second";
    frames(1);
    EXPECT_EQ(time->getString(), "(4 сек.)");
    frames(30);
    EXPECT_EQ(time->getString(), "(3 сек.)");
    frames(30 * 4);
    EXPECT_EQ(time->getString(), "(еще чуть-чуть)");
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(loader().isOpen()) << "hidden on expiry";
    frames(60);
    EXPECT_EQ(expired, 1);
}

TEST_F(LoaderTest, AbortClosesTheLoaderByNameAndRunsTheCallback) {
    int aborted = 0;
    gui->showLoader(
        "WAIT", Morvik::Network::Default::getTime() + 100, true, [&] { ++aborted; }, false);
    ASSERT_TRUE(loader().getAbortButton());
    loader().getAbortButton()->dispatchAction(EvtWidgetPush, {});
    step(4);
    Morvik::Thread::Dispatcher::getInstance().update();
    EXPECT_EQ(aborted, 1);
    drain();
    EXPECT_FALSE(loader().isOpen()) << "closed by module name, before any answer";
}

} // namespace
