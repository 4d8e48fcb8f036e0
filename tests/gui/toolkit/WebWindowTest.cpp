// The web window and its native view against the recording Java activity in
// a real JVM: the calls and their order when a page opens, the view following
// a move or a resize one frame later, closing (view and keyboard off), the
// back button, the callback's life, addresses that must load nothing, and the
// main GUI's one web window, which tapped rich-text links and the auction's
// help-page button open.
#include "app/bus/Model.h"
#include "app/jni/JavaVmEnvironment.h"
#include "gui/controls/ControlsTestSupport.h"
#include "gui/core/GUIRoot.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIWebWindow.h"
#include "gui/windows/trade/GUIAuction.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "support/AmfValues.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Puts a 64 × 64 main GUI on the scene with one closed web window in it. Tests act on the window
// and compare the ordered list of calls the Java activity received, emptying that list between
// steps.
class WebWindowTest : public guitest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        if (IsSkipped()) return;
        oldHosts_ = Morvik::Shard::Detail::getGameHosts();
        Morvik::Shard::Detail::setGameHosts({"game.test"});
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(
            testing_support::object({{"info_domain", std::string("info.game.test")}})));
        gui = MainGUI::create();
        gui->setWidthAndHeight(64, 64);
        GUIRoot::install(gui);
        scene->addChild(gui);
        window = GUIWebWindow::webWindow("Pages");
        gui->addWidget(window);
        // Events queued while the GUI was being built are delivered now and their calls forgotten,
        // so a test's first look at the list shows only its own doing.
        drain();
        testjvm::reset();
    }
    void TearDown() override {
        // A null gui means SetUp stopped at the skip, and then the hosts and session were not
        // touched. Otherwise the window goes before the GUI that holds it, and the process-wide
        // session and host list are put back for the next test.
        if (gui) {
            window.reset();
            scene->removeChild(gui);
            gui.reset();
            MorvikServer::shared()->setSession(nullptr);
            Morvik::Shard::Detail::setGameHosts(oldHosts_);
        }
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }
    // One bus update with no time passing delivers the queued events; moves and resizes of the
    // window reach the native view only through it.
    static void drain() { Model::sharedInstance()->update(0); }
    // What the activity was asked since the last look, then forgets it.
    static Calls taken() {
        // The copy has to come before the reset, which empties the recorded list.
        Calls calls = testjvm::callSequence();
        testjvm::reset();
        return calls;
    }
    // Where the client area's top-left corner is on the screen (origin at the
    // top left) and how big it is, as the activity is told.
    static std::string pos(GUIWebWindow const& w) {
        // UI y grows upwards, so the top edge is the client area's bottom plus its height;
        // subtracting that from the frame height gives the distance from the top of the screen.
        engine::Point const corner = w.convertToWorldSpace(
            {float(w.getClientLeft()), float(w.getClientBottom() + w.getClientHeight())});
        return "webViewSetPos " + std::to_string(int(corner.x)) + " " +
               std::to_string(int(gltest::kFrame - corner.y));
    }
    static std::string size(GUIWebWindow const& w) {
        return "webViewSetSize " + std::to_string(w.getClientWidth()) + " " +
               std::to_string(w.getClientHeight());
    }

    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<GUIWebWindow> window;

private:
    std::vector<std::string> oldHosts_;
};

TEST_F(WebWindowTest, BuiltAsTheModalWebWindowWithGearAndBackButton) {
    EXPECT_EQ(window->getModuleName(), "webWindow");
    EXPECT_EQ(window->getType(), GUIWindow2::WithTitle);
    EXPECT_FALSE(window->isOpen());
    EXPECT_FALSE(window->getWebView());
    // The width was never passed to webWindow; 64 is the main GUI's own size.
    EXPECT_EQ(window->getWidth(), 64) << "fills the main GUI";
    ASSERT_TRUE(window->getGear());
    EXPECT_TRUE(window->getGear()->getIsPined());
    EXPECT_EQ(window->getGear()->getParentFrame(), window.get());
    ASSERT_TRUE(window->getWindowButtonByIndex(0));
    EXPECT_FALSE(window->getWindowButtonByIndex(1));
    EXPECT_TRUE(taken().empty()) << "no native view before the window opens";
}

// A closed window drops the request instead of keeping it for later, so opening afterwards only
// places and sizes the view. On an open window the old page is hidden first, then the new one
// loads, then the view is shown.
TEST_F(WebWindowTest, OpenUrlHidesLoadsAndShowsOnlyWhileOpen) {
    window->openUrl("News", "https://www.game.test/news", false, false);
    EXPECT_TRUE(taken().empty()) << "closed: nothing";

    ASSERT_TRUE(window->open());
    ASSERT_TRUE(window->getWebView());
    EXPECT_EQ(taken(), (Calls{pos(*window), size(*window)})) << "placed and sized, not shown";
    EXPECT_FALSE(window->getWebView()->getIsNeedCookies());

    // The space and the line break around the address are trimmed before loading. The third
    // argument asks for cookies, the fourth for completing a relative address.
    window->openUrl("News", " https://www.game.test/news\n", true, false);
    EXPECT_EQ(taken(), (Calls{"closeWebView", "webViewLoadRequest https://www.game.test/news",
                              "openWebView"}));
    EXPECT_EQ(window->getTitle(), "NEWS");
    EXPECT_TRUE(window->getWebView()->getIsNeedCookies());

    // Corrected, a relative address goes to the information site over https.
    window->openUrl("Help", "/help?id=3", false, true);
    EXPECT_EQ(taken(), (Calls{"closeWebView", "webViewLoadRequest https://info.game.test/help?id=3",
                              "openWebView"}));
}

TEST_F(WebWindowTest, AddressesOffTheGameHostsLoadNothing) {
    ASSERT_TRUE(window->open());
    taken();
    // A good page without cookies comes first, so that the loop, which asks for cookies with each
    // refused address, can show that the flag stays false.
    window->openUrl("Page", "https://www.game.test/page", false, false);
    taken();
    for (char const* address :
         {"javascript:alert(document.cookie)", "JavaScript:void(0)", "file:///etc/passwd",
          "intent://scan/#Intent;scheme=zxing;end", "data:text/html,<b>x</b>",
          "http://www.game.test/page", "https://evil.test/", "https://game.test.evil.test/",
          "https://game.test@evil.test/", "", "   "}) {
        SCOPED_TRACE(address);
        window->openUrl("Other", address, true, false);
        EXPECT_TRUE(taken().empty()) << "the page shown stays, nothing is loaded";
        EXPECT_FALSE(window->getWebView()->getIsNeedCookies());
    }
}

TEST_F(WebWindowTest, MovesAndResizesReachTheViewOneFrameLater) {
    ASSERT_TRUE(window->open());
    // Whatever opening has queued is delivered and discarded here; otherwise it would turn up in
    // the lists checked below.
    drain();
    taken();

    window->setPosition(6, 4, AnchorLeft | AnchorBottom);
    EXPECT_TRUE(taken().empty()) << "not at once";
    drain();
    EXPECT_EQ(taken(), (Calls{pos(*window)}));
    // Worked out by hand as a check on pos(): 6 from the left plus the client inset, and from the
    // top 64 less the 4 of the position, the bottom inset and the client height.
    EXPECT_EQ(pos(*window),
              "webViewSetPos " + std::to_string(6 + window->getClientLeft()) + " " +
                  std::to_string(64 - 4 - window->getClientBottom() - window->getClientHeight()));

    window->setWidthAndHeight(300, 200);
    EXPECT_TRUE(taken().empty());
    drain();
    EXPECT_EQ(taken(), (Calls{size(*window)}));
    EXPECT_GT(window->getClientWidth(), 0);
    // getClientRight and getClientTop are insets from the window's edges, not coordinates, so the
    // client size is the window size less the insets on both sides.
    EXPECT_EQ(window->getClientWidth(), 300 - window->getClientLeft() - window->getClientRight());
    EXPECT_EQ(window->getClientHeight(), 200 - window->getClientBottom() - window->getClientTop());

    // A move of a closed window reaches no view.
    window->close();
    taken();
    window->setPosition(1, 1, AnchorLeft | AnchorBottom);
    drain();
    EXPECT_TRUE(taken().empty());
}

// Closing must do the same work whether or not a page was loaded, hence the two rounds. The second
// round also shows that a closed window can be opened again.
TEST_F(WebWindowTest, ClosingHidesTheViewAndTheKeyboard) {
    for (bool withPage : {false, true}) {
        SCOPED_TRACE(withPage ? "a page shown" : "no page loaded");
        ASSERT_TRUE(window->open());
        if (withPage) window->openUrl("P", "https://www.game.test/", false, false);
        taken();
        // The keyboard is switched on by hand, so that its going off can only come from close().
        engine::GLView::shared().setIMEKeyboardState(true, "typed");
        window->close();
        EXPECT_EQ(taken(), (Calls{"closeWebView"}));
        EXPECT_FALSE(window->getWebView());
        EXPECT_FALSE(engine::GLView::shared().isKeyboardShown());
        EXPECT_EQ(engine::GLView::shared().calls().back(), "keyboard off");
        window->openUrl("P", "https://www.game.test/", false, false);
        window->goBackward();
        EXPECT_TRUE(taken().empty()) << "closed: nothing";
    }
    // Dropping an open window hides its view too.
    ASSERT_TRUE(window->open());
    // The test's own pointer still keeps the window alive after the removal. Calls made by the
    // removal are discarded, and the reset then drops the window together with its view, which
    // hides itself.
    gui->removeWidget(window);
    taken();
    window.reset();
    EXPECT_EQ(taken(), (Calls{"closeWebView"}));
}

TEST_F(WebWindowTest, BackButtonStepsBackWheneverOpen) {
    auto back = window->getWindowButtonByIndex(0);
    ASSERT_TRUE(back);
    // The action is not handled within dispatchAction alone, so frames and tasks have to run
    // before the calls are looked at.
    auto push = [&] {
        back->dispatchAction(EvtWidgetPush, {});
        step(3);
        drainTasks();
    };
    push();
    EXPECT_TRUE(taken().empty()) << "closed";
    ASSERT_TRUE(window->open());
    // Runs a frame so that calls caused by opening are recorded before they are discarded, leaving
    // only the button's.
    step();
    taken();
    push();
    EXPECT_EQ(taken(), (Calls{"webViewBack"})) << "no page loaded yet";
}

// The callback belongs to the native view, not to the window: setting it without a view is
// ignored, and closing drops it along with the view. It therefore has to be set again after each
// open().
TEST_F(WebWindowTest, TheCallbackLivesForOneOpening) {
    int reported = 0;
    auto callback = [&](std::string const&) { ++reported; };
    window->setLoadRequestCallBackFunction(callback);
    EXPECT_FALSE(window->getLoadRequestCallBackFunction()) << "ignored while closed";
    ASSERT_TRUE(window->open());
    EXPECT_FALSE(window->getLoadRequestCallBackFunction());
    window->setLoadRequestCallBackFunction(callback);
    ASSERT_TRUE(window->getLoadRequestCallBackFunction());
    window->getLoadRequestCallBackFunction()("https://www.game.test/");
    EXPECT_EQ(reported, 1);
    window->close();
    EXPECT_FALSE(window->getLoadRequestCallBackFunction());
    ASSERT_TRUE(window->open());
    EXPECT_FALSE(window->getLoadRequestCallBackFunction()) << "a fresh view";
}

TEST_F(WebWindowTest, AViewWithoutParentTakesGlobalPoints) {
    {
        // The first pair is the size and the second the origin. With no parent frame the origin is
        // taken as a screen point in UI coordinates and only its y is flipped.
        GUIWebView view({30.9f, 40.2f}, {10.7f, 20.2f}, nullptr, true);
        EXPECT_TRUE(view.getIsNeedCookies());
        // UI y is 64 − 20.2 = 43.8; both are truncated.
        EXPECT_EQ(taken(), (Calls{"webViewSetPos 10 43", "webViewSetSize 30 40"}));
        view.clearCache();
        view.goForward();
        view.loadLocalRequest("static/data/help.html");
        view.show();
        // Only clearCache and show appear in the list; goForward and loadLocalRequest ask nothing
        // of the activity.
        EXPECT_EQ(taken(), (Calls{"clearCacheWebView", "openWebView"}));
    }
    EXPECT_EQ(taken(), (Calls{"closeWebView"})) << "hidden when dropped";
}

TEST_F(WebWindowTest, MainGuiKeepsOneWebWindowOnTop) {
    EXPECT_FALSE(gui->isWebWindowOpen());
    // The window that SetUp added is an ordinary child and does not count as the main GUI's own
    // web window.
    EXPECT_FALSE(gui->getWebWindow()) << "none before play";
    // The window registry makes it, closed, on entering play.
    gui->setState(MainGUI::StateNormal);
    ASSERT_TRUE(gui->getWebWindow());
    EXPECT_FALSE(gui->isWebWindowOpen());
    auto other = GUIFrame::frame(10, 10);
    // A sibling at z 50 gives the web window something to rise above when it is shown.
    gui->addWidget(other, 50);

    gui->showWebWindow("Shop", "/shop", true, true);
    auto shown = gui->getWebWindow();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isOpen());
    EXPECT_TRUE(gui->isWebWindowOpen());
    EXPECT_TRUE(GUIRoot::current()->isWebWindowOpen()) << "through the widgets' port";
    EXPECT_EQ(shown->getParentFrame(), gui.get());
    EXPECT_GT(shown->getZOrder(), other->getZOrder());
    EXPECT_EQ(shown->getTitle(), "SHOP");
    Calls const calls = taken();
    // Opening may place and size the view first, so only the last three calls are compared. The
    // size check has to be an ASSERT, because stepping back three from the end of a shorter list
    // would be invalid.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(
        Calls(calls.end() - 3, calls.end()),
        (Calls{"closeWebView", "webViewLoadRequest https://info.game.test/shop", "openWebView"}));
    EXPECT_TRUE(shown->getWebView()->getIsNeedCookies());

    gui->showWebWindow("Shop", "https://www.game.test/again", false, false);
    EXPECT_EQ(gui->getWebWindow(), shown) << "the same window";

    // Its close button reports to the main GUI, which closes it.
    taken();
    shown->getCloseButton()->dispatchAction(EvtWidgetPush, {});
    step(3);
    EXPECT_FALSE(gui->isWebWindowOpen());
    EXPECT_EQ(taken(), (Calls{"closeWebView"}));
}

// The main GUI opens the web window for tapped rich-text areas: a link's
// address, a fight's and an event's results with their value percent-encoded
// into the settings' pattern; an address off the game's hosts loads nothing.
TEST_F(WebWindowTest, TappedRichTextOpensOnlyGameHostPages) {
    World::sharedInstance().setSettings(
        Settings(testing_support::object({{"fightResultURI", "https://www.game.test/fight/%s"},
                                          {"eventResultURI", "https://www.game.test/ev?k=%s"}})));
    gui->setState(MainGUI::StateNormal);
    auto view = GUICustomRichTextView::customRichText({200, 0});
    // Returns the load calls caused by tapping the first active area of the markup. "no area"
    // keeps markup that produced nothing to tap apart from an address that was refused, which
    // gives an empty list. The tap is imitated by scheduling the area's data on the bus, where the
    // main GUI picks it up.
    auto loads = [&](std::string const& markup) {
        view->setText(markup, 0, true);
        taken();
        if (view->getActiveAreas().empty()) return Calls{"no area"};
        Model::sharedInstance()->scheduleEvent(EvtRichTextArea,
                                               view->getActiveAreas()[0].getData());
        drain();
        Calls found;
        for (std::string const& call : taken())
            if (call.rfind("webViewLoadRequest", 0) == 0) found.push_back(call);
        return found;
    };
    // An empty list, not "no area": the link can be tapped, but its host is foreign.
    EXPECT_EQ(loads("{link x,https://evil.example/}"), Calls{});
    EXPECT_EQ(loads("{link x, https://www.game.test/a}"),
              Calls{"webViewLoadRequest https://www.game.test/a"});
    EXPECT_EQ(gui->getWebWindow()->getTitle(), "ИНФОРМАЦИЯ");
    // The slash, & and ? become %2F, %26 and %3F, so the value stays one path segment and cannot
    // start a query of its own.
    EXPECT_EQ(loads("{fight a/b&c?d,Duel}"),
              Calls{"webViewLoadRequest https://www.game.test/fight/a%2Fb%26c%3Fd"});
    EXPECT_EQ(gui->getWebWindow()->getTitle(), "БОЙ");
    // Only the text before the comma goes into the pattern, and its & and = are encoded, so "x=1"
    // does not become a second parameter.
    EXPECT_EQ(loads("{event k&x=1,7}"),
              Calls{"webViewLoadRequest https://www.game.test/ev?k=k%26x%3D1"});
    // The World outlives the test, so its settings are emptied again once the GUI has left play.
    gui->setState(MainGUI::StateNone);
    World::sharedInstance().setSettings(Settings());
}

// The auction's "Подробнее" opens its "urls" row in the web window, which
// loads only https pages on a game host.
TEST_F(WebWindowTest, TheAuctionsHelpPageLoadsOnlyAnHttpsGameHostPage) {
    // Installing this test's GUI replaces the one the World holds, so the old one is kept to be
    // put back at the end.
    auto const previous = World::sharedInstance().gui();
    MainGUI::install(gui);
    gui->setState(MainGUI::StateNormal);
    // Entering play fills the slots, so the auction can be fetched only after the state change.
    auto const& auction = gui->getSlots().auction;
    ASSERT_TRUE(auction);
    // The row has to be in the World before setupWidgets, which makes the button only when it
    // finds one. The push is handed straight to the button's handler, and the drain delivers what
    // that put on the bus. Only load calls are returned.
    auto loads = [&](std::string const& address) {
        World::sharedInstance().setUrls(AmfMap<Url>(testing_support::object(
            {{"auction", testing_support::object({{"code", "auction"}, {"url", address}})}})));
        auction->setupWidgets();
        auto button = auction->getWindowButtonByIndex(0);
        if (!button) return Calls{"no button"};
        taken();
        button->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
        drain();
        Calls found;
        for (std::string const& call : taken())
            if (call.rfind("webViewLoadRequest", 0) == 0) found.push_back(call);
        return found;
    };
    EXPECT_EQ(loads("https://www.game.test/auction"),
              Calls{"webViewLoadRequest https://www.game.test/auction"});
    EXPECT_EQ(gui->getWebWindow()->getTitle(), "АУКЦИОН");
    // The button is there, since a row exists; the address is turned down only when it is to be
    // loaded.
    EXPECT_EQ(loads("http://www.game.test/auction"), Calls{});
    // With the rows gone, setting up again must also take away the button left from the last call.
    World::sharedInstance().setUrls({});
    auction->setupWidgets();
    EXPECT_FALSE(auction->getWindowButtonByIndex(0)) << "no row, no button";
    auction->clearWidgets();
    gui->setState(MainGUI::StateNone);
    // The World must not keep pointing at this test's GUI, which TearDown drops. Without an
    // earlier GUI it is set to null instead.
    if (previous)
        MainGUI::install(previous);
    else
        World::sharedInstance().setGui(nullptr, nullptr);
}

// One request goes through the widgets' port and one straight to the main GUI; both must land in
// the same list, oldest first.
TEST_F(WebWindowTest, ItemInfoRequestsAreKeptInOrder) {
    EventData buff;
    // The text is wrapped in std::string because any_cast needs the exact stored type; a bare
    // literal would be held as a character pointer and the cast below would throw.
    buff["place"] = std::string("buff");
    buff["npcId"] = 0;
    buff["itemTplId"] = 77;
    GUIRoot::current()->openItemInfo(buff);
    EventData other;
    other["place"] = std::string("bag");
    gui->openItemInfo(other);
    ASSERT_EQ(gui->getOpenedItemInfos().size(), 2u);
    EXPECT_EQ(boost::any_cast<int>(gui->getOpenedItemInfos()[0].at("itemTplId")), 77);
    EXPECT_EQ(boost::any_cast<std::string>(gui->getOpenedItemInfos()[1].at("place")), "bag");
}

} // namespace
