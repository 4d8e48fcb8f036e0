// The back key and the touches that dismiss: in play the number pad first,
// then the newest module (a window with a close button closes, anything
// else asks whether to leave), nothing with no module or while the tutorial
// pad is up; at login the alert before the quit question; a touch outside
// the open popups closes them unless it lands on the alert, and a running
// tutorial keeps everything.
#include "gui/main/MainScreenTestSupport.h"

#include "gui/main/BattleScreenPort.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/quests/TutorialManager.h"
#include "network/NetworkTestSupport.h"

#include <string>

namespace {

class BackKeyTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        makeGui(400, 300);
        gui->setState(MainGUI::StateNormal);
        drain();
        // Start from no open module.
        std::list<std::string> const open = gui->getOpenModules();
        for (std::string const& name : open) report(316, name);
    }
    void TearDown() override {
        TutorialManager::resetSharedInstance();
        MainScreenTest::TearDown();
    }
    void report(int code, std::string const& module) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), {{"module", module}});
        drain();
    }
    // The back key as the device sends it.
    void back() {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(4), {});
        drain();
    }
    std::string lastAlertTitle() const {
        return gui->getShownAlerts().empty() ? "" : gui->getShownAlerts().back().title;
    }
    int closeRequests() const {
        return int(closes.of(static_cast<Evt>(Gui::kEvtClosePopups)).size());
    }

    network_test::Recorder closes{*Model::sharedInstance(),
                                  {static_cast<Evt>(Gui::kEvtClosePopups)}};
};

TEST_F(BackKeyTest, WithNoOpenModuleNothingHappens) {
    ASSERT_TRUE(gui->getOpenModules().empty());
    std::size_t const alerts = gui->getShownAlerts().size();
    back();
    EXPECT_EQ(gui->getShownAlerts().size(), alerts);
}

TEST_F(BackKeyTest, TheNumberPadClosesBeforeTheNewestWindow) {
    slots().store->open();
    report(315, "store");
    slots().numpad->open();
    back();
    EXPECT_FALSE(slots().numpad->isOpen());
    EXPECT_TRUE(slots().store->isOpen()) << "only the number pad closes";
    back();
    EXPECT_FALSE(slots().store->isOpen()) << "a window with a close button closes next";
}

TEST_F(BackKeyTest, ANewestModuleThatIsNoClosableWindowAsksWhetherToLeave) {
    report(315, "chat");
    back();
    EXPECT_EQ(lastAlertTitle(), "Выход из игры");
}

TEST_F(BackKeyTest, TheTutorialPadOnScreenKeepsTheNewestModule) {
    slots().store->open();
    report(315, "store");
    slots().tutorialPad->open();
    std::size_t const alerts = gui->getShownAlerts().size();
    back();
    EXPECT_TRUE(slots().store->isOpen());
    EXPECT_EQ(gui->getShownAlerts().size(), alerts);
}

TEST_F(BackKeyTest, AtLoginTheAlertClosesBeforeTheQuitQuestion) {
    gui->setState(MainGUI::StateLogin);
    gui->doSetStateToLoginRoutine();
    ASSERT_TRUE(gui->getLoginFrameIntrusivePtr());
    gui->showAlert("A", "B", {}, false, true, {});
    ASSERT_TRUE(gui->getAlert()->isOpen());
    std::size_t const alerts = gui->getShownAlerts().size();
    back();
    EXPECT_FALSE(gui->getAlert()->isOpen());
    EXPECT_EQ(gui->getShownAlerts().size(), alerts) << "no quit question";
    back();
    EXPECT_EQ(lastAlertTitle(), "Выход из игры");
}

TEST_F(BackKeyTest, ATouchOutsideThePopupsClosesThemUnlessOnTheAlertOrInATutorial) {
    auto owner = GUIFrame::frame(20, 20);
    owner->setPosition(50, 140);
    gui->addWidget(owner);
    ASSERT_TRUE(gui->openPopup(Gui::PopupParams(17, GUIFrame::frame(60, 40), owner)));
    auto held = std::dynamic_pointer_cast<Gui::Popup>(slots().popupManager->getWidgets().front());
    ASSERT_TRUE(held);
    Gui::Popup& popup = *held;
    // The close requests a touch queued, once drained.
    auto touch = [&](engine::Point const& point) {
        drain();
        int const before = closeRequests();
        gui->touchesBegan(at(point.x, point.y));
        drain();
        return closeRequests() - before;
    };
    engine::Point const onPopup =
        popup.convertToWorldSpace({float(popup.getWidth()) / 2, float(popup.getHeight()) / 2});
    ASSERT_TRUE(popup.isTouchWithChilds(onPopup));
    EXPECT_EQ(touch(onPopup), 0) << "a touch on the popup keeps it";

    TutorialManager::sharedInstance().setTutorialInProgress("bag");
    EXPECT_EQ(touch({390, 290}), 0) << "a tutorial dismisses nothing";
    EXPECT_TRUE(popup.isOpen());
    TutorialManager::sharedInstance().clear();

    gui->showAlert("A", "B", {}, false, true, {});
    GUIAlert& alert = *gui->getAlert();
    if (popup.isOpen()) {
        engine::Point const onAlert =
            alert.convertToWorldSpace({float(alert.getWidth()) / 2, float(alert.getHeight()) / 2});
        ASSERT_FALSE(popup.isTouchWithChilds(onAlert));
        EXPECT_EQ(touch(onAlert), 0) << "a touch on the alert keeps the popups";
    }
    alert.close();
    if (!popup.isOpen()) {
        ASSERT_TRUE(gui->openPopup(Gui::PopupParams(17, GUIFrame::frame(60, 40), owner)));
    }

    EXPECT_EQ(touch({390, 290}), 1);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(touch({390, 290}), 0) << "with no popup open nothing is asked";
    gui->removeWidget(owner);
}

// The back key and a tap outside close the fight results through their own
// closing, which warns first while carcasses are left to skin; without the
// battle screens installed the window just closes.
TEST_F(BackKeyTest, TheFightResultsCloseThroughTheirOwnClosingOnTheBackKeyAndATapOutside) {
    int closings = 0;
    BattleScreenPort::Makers makers = Morvik::Fight::battleScreenMakers();
    makers.closeFightResult = [&closings](GUIWidget&) { ++closings; };
    BattleScreenPort::install(makers);
    ASSERT_TRUE(slots().fightResults);
    GUIWidget& results = *slots().fightResults;
    results.open();
    results.setWidthAndHeight(20, 20);
    results.setPosition(0, 0);
    for (auto const& child : gui->getWidgets())
        if (child.get() != &results && child->getZOrder() >= results.getZOrder())
            child->setIsVisible(false);
    ASSERT_EQ(gui->getTopWidget().get(), &results);
    // The end of a touch is what closes.
    auto tapOutside = [&] {
        ASSERT_FALSE(results.isTouchContent({390, 290}));
        ASSERT_EQ(gui->getTopWidget().get(), &results);
        gui->touchesEnded(at(390, 290));
        drain();
    };
    tapOutside();
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(results.isOpen()) << "the window's own closing decides";
    back();
    EXPECT_EQ(closings, 2);

    BattleScreenPort::install(Morvik::Fight::battleScreenMakers());
    tapOutside();
    EXPECT_FALSE(results.isOpen());
    EXPECT_EQ(closings, 2);
}

} // namespace
