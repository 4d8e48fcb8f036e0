// The main GUI's states and its window registry: one announcement per change
// (none for state 0), the holder kept between play and a battle and rebuilt
// otherwise, the 121 entries with their drawing orders, kinds and placing,
// the windows that wait for the end of a battle, the alert that needs a
// holder, and the login states.
#include "gui/main/MainScreenTestSupport.h"
#include "user/UserVO.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "support/AmfValues.h"
#include "templates/Settings.h"

#include <set>

namespace {

using maintest::MainScreenTest;
using maintest::StateCounter;
using testing_support::object;

TEST_F(MainScreenTest, EachChangeIsAnnouncedOnceAndStateZeroNever) {
    makeGui();
    StateCounter counter;
    gui->setState(MainGUI::StateNormal);
    gui->setState(MainGUI::StateNormal);
    EXPECT_TRUE(counter.states.empty()) << "queued, not dispatched at once";
    drain();
    EXPECT_EQ(counter.states, std::vector<int>{4});
    gui->setState(MainGUI::StateFight);
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateNone);
    drain();
    EXPECT_EQ(counter.states, (std::vector<int>{4, 5, 3}));
    EXPECT_FALSE(gui->getHolder()) << "no holder in state 0";
    EXPECT_EQ(gui->getWidgetCount(), 0);
}

TEST_F(MainScreenTest, TheRegistryFillsEverySlotOncePerHolder) {
    makeGui(1024, 768);
    gui->setState(MainGUI::StateNormal);
    ASSERT_TRUE(gui->getHolder());
    EXPECT_EQ(MainGUI::getRegistrySize(), 121);
    // Every entry but the two copied panels adds its widget; those two only
    // fill their slots. The trade dialog lays its two condition windows on
    // the main GUI.
    EXPECT_EQ(gui->getHolder()->getRemoverCount(), 121u);
    EXPECT_EQ(gui->getWidgetCount(), 121);
    EXPECT_EQ(slots().persPanel, slots().topPanel->getPersPanel());
    EXPECT_EQ(slots().oppPanel, slots().topPanel->getOppPanel());

    // Play to battle and back keeps every object and registers nothing new.
    auto const before = children();
    gui->setState(MainGUI::StateFight);
    gui->setState(MainGUI::StateNormal);
    EXPECT_EQ(children(), before);
    EXPECT_EQ(gui->getHolder()->getRemoverCount(), 121u);

    // Any other change removes them all, last first, and empties the slots.
    gui->setState(MainGUI::StateLoading);
    ASSERT_EQ(gui->getWidgetCount(), 1) << "only the loading frame";
    EXPECT_EQ(gui->getWidget(0), slots().loadFrame);
    EXPECT_FALSE(slots().store);
    EXPECT_FALSE(slots().persPanel);
    EXPECT_FALSE(slots().topPanel);
    EXPECT_FALSE(gui->getExpirableItemsManager());
}

TEST_F(MainScreenTest, WithoutTheClanSettingThereIsNoClanWindow) {
    World& world = World::sharedInstance();
    world.setSettings(Settings(object({{"inGameClanSupport", ""}})));
    makeGui();
    gui->setState(MainGUI::StateNormal);
    EXPECT_EQ(gui->getHolder()->getRemoverCount(), 120u);
    EXPECT_FALSE(slots().clanInfoWindow);
    gui->setState(MainGUI::StateFight);
    EXPECT_FALSE(slots().clanInfoWindow) << "nor on later runs";
    world.setSettings(Settings());
}

TEST_F(MainScreenTest, DrawingOrdersAndKinds) {
    makeGui();
    gui->setState(MainGUI::StateNormal);
    MainGUI::Slots& s = slots();
    struct Case {
        char const* name;
        GUIWidget* widget;
        float z;
    };
    Case const cases[] = {
        {"tutorial pad", s.tutorialPad.get(), 99999},
        {"sea fight widgets", s.seaFightWidgets.get(), 4000},
        {"chat", s.chatPanel.get(), 10},
        {"bottom panel", s.bottomPanel.get(), 9},
        {"area links", s.areaLinks.get(), 8},
        {"chest icon", s.chestBonusIcon.get(), 7},
        {"top panel", s.topPanel.get(), 2},
        {"fight results", s.fightResults.get(), 2},
        {"button panel", s.buttonPanel.get(), 1},
        {"store", s.store.get(), 0},
        {"main area", s.mainAreaFrame.get(), -1},
        {"fight widgets", s.fightWidgets.get(), -1},
    };
    for (Case const& c : cases) {
        ASSERT_TRUE(c.widget) << c.name;
        EXPECT_EQ(c.widget->getZOrder(), c.z) << c.name;
    }
    // Windows are closed, panels left as built; the loader is modal and
    // closed, and the toasts end open.
    EXPECT_FALSE(s.store->isOpen());
    EXPECT_FALSE(s.levelUp->isOpen());
    EXPECT_TRUE(s.taskList->isOpen());
    EXPECT_EQ(s.loader->getModuleName(), "main_gear");
    EXPECT_TRUE(s.loader->getIsModal());
    EXPECT_FALSE(s.loader->isOpen());
    EXPECT_TRUE(s.notifications->isOpen());
    EXPECT_TRUE(s.numpad->getIsForeground());
    EXPECT_EQ(s.bonusInfoWindow0->getBonusType(), 0);
    EXPECT_EQ(s.bonusInfoWindow1->getBonusType(), 1);
}

TEST_F(MainScreenTest, TheChestIconStandsLeftOfTheRightEdgeOnTheBottomPanel) {
    struct Case {
        float scale;
        int x;
    };
    // At the reference size XY is 1; at 1.25 times it, 1.25.
    auto& view = engine::GLView::shared();
    auto scaleTo = [&](float width, float height) {
        view.setDesignSize({width, height});
        MorvikPlatforms::initViewScale();
        view.setDesignSize({gltest::kFrame, gltest::kFrame});
    };
    for (Case const c : {Case{1.0f, 824}, Case{1.25f, 774}}) {
        SCOPED_TRACE(c.scale);
        scaleTo(2272 * c.scale, 1408 * c.scale);
        ASSERT_FLOAT_EQ(XY(1), c.scale);
        makeGui(1024, 768);
        gui->setState(MainGUI::StateNormal);
        auto& bottom = *slots().bottomPanel;
        bottom.setIsAutoHeight(false);
        bottom.setHeight(120);
        gui->setState(MainGUI::StateFight);
        auto const& chest = slots().chestBonusIcon;
        EXPECT_EQ(chest->getX(), c.x);
        EXPECT_EQ(chest->getY(), 120);
        EXPECT_EQ(chest->getAnchor(), 40);
        EXPECT_FALSE(chest->isOpen());
        gui->setState(MainGUI::StateNone);
        scene->removeChild(gui);
        gui.reset();
    }
    // The fixture's scale, at which XY(2) is 1.
    scaleTo(1136, 704);
}

TEST_F(MainScreenTest, ABattleClosesEveryWindowAndItsEndKeepsTheDelayedOnes) {
    World::sharedInstance().user().setChatState(true);
    makeGui();
    gui->setState(MainGUI::StateNormal);
    MainGUI::Slots& s = slots();
    s.bonusInfoWindow0->open();
    s.store->open();
    gui->setState(MainGUI::StateFight);
    EXPECT_FALSE(s.bonusInfoWindow0->isOpen()) << "closed for the battle";
    EXPECT_TRUE(s.topPanel->getFightMode());
    s.bonusInfoWindow0->open();
    s.store->open();
    EXPECT_FALSE(s.bonusInfoWindow0->isOpen()) << "waits for the end of the battle";
    gui->setState(MainGUI::StateNormal);
    drain();
    EXPECT_TRUE(s.bonusInfoWindow0->isOpen()) << "waits to open after the battle";
    EXPECT_FALSE(s.store->isOpen());
    // The chat the player left open is back at half the window.
    EXPECT_TRUE(s.chatPanel->isOpen());
    EXPECT_EQ(s.chatPanel->getHeight(), 32);
    World::sharedInstance().user().setChatState(false);
}

TEST_F(MainScreenTest, AnAlertNeedsAHolder) {
    makeGui();
    gui->showAlert("T", "AB", {}, false, true, {});
    EXPECT_FALSE(gui->getAlert()) << "no box in state 0";
    EXPECT_EQ(gui->getShownAlerts().size(), 1u) << "but it is kept";
    gui->setState(MainGUI::StateNormal);
    gui->showAlert("T", "AB", {}, false, true, {});
    gui->showAlert("T", "CD", {}, false, true, {});
    ASSERT_TRUE(gui->getAlert());
    EXPECT_TRUE(gui->getAlert()->isOpen());
    int boxes = 0;
    for (auto const& child : gui->getWidgets()) boxes += child == gui->getAlert();
    EXPECT_EQ(boxes, 1);
}

TEST_F(MainScreenTest, TheLoginStatesShowTheirFrames) {
    makeGui();
    gui->setState(MainGUI::StateLoadLogin);
    ASSERT_TRUE(slots().loadFrame);
    EXPECT_EQ(slots().loadFrame->getWidth(), 20);
    // An unsupported device gets the warning and no login screen.
    engine::Director::shared().setDeviceSupported(false);
    gui->doSetStateToLoginRoutine();
    engine::Director::shared().setDeviceSupported(true);
    EXPECT_TRUE(logins.empty());
    EXPECT_EQ(gui->getShownAlerts().back().title, "Внимание");
    // The login screen is made with the guest flag, added and set up once.
    gui->setGuestNeedRegistration(true);
    gui->doSetStateToLoginRoutine();
    gui->doSetStateToLoginRoutine();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0]->guest);
    EXPECT_EQ(logins[0]->setups, 1);
    EXPECT_EQ(slots().loginFrame, logins[0]->frame);
    EXPECT_EQ(gui->getLoginFrameIntrusivePtr(), logins[0]);
    // Leaving the state takes its frame away and keeps the screen, which a
    // later login state shows again; state 0 drops it.
    gui->setState(MainGUI::StateLoading);
    EXPECT_FALSE(slots().loginFrame);
    EXPECT_EQ(gui->getLoginFrameIntrusivePtr(), logins[0]);
    gui->doSetStateToLoginRoutine();
    EXPECT_EQ(slots().loginFrame, logins[0]->frame);
    EXPECT_EQ(logins.size(), 1u);
    gui->setState(MainGUI::StateNone);
    EXPECT_FALSE(gui->getLoginFrameIntrusivePtr());
}

TEST_F(MainScreenTest, LowFreeSpaceWarnsBelowFifteenMebibytes) {
    makeGui();
    gui->setState(MainGUI::StateLoadLogin);
    auto& director = engine::Director::shared();
    struct Case {
        double bytes;
        bool warns;
    };
    for (Case const c : {Case{15.0 * 1048576, false}, Case{14.99 * 1048576, true}}) {
        director.setFreeDiskSpace(c.bytes);
        std::size_t const before = gui->getShownAlerts().size();
        gui->doSetStateToLoginRoutine();
        EXPECT_EQ(gui->getShownAlerts().size() - before, c.warns ? 1u : 0u) << c.bytes;
    }
    director.setFreeDiskSpace(64.0 * 1024 * 1024 * 1024);
    EXPECT_EQ(gui->getShownAlerts().back().title, "Warning");
}

TEST_F(MainScreenTest, LeavingAsksWithTheOfflineDelay) {
    World::sharedInstance().setSettings(Settings(object({{"offlineDelay", 30}})));
    makeGui();
    gui->setState(MainGUI::StateNormal);
    gui->exitToLogin();
    auto const& asked = gui->getShownAlerts().back();
    EXPECT_EQ(asked.title, "Выход из игры");
    EXPECT_NE(asked.text.find("в игре еще 30 сек."), std::string::npos) << asked.text;
    ASSERT_EQ(asked.buttons.size(), 2u);
    EXPECT_EQ(asked.buttons.front().getTag(), -151);
    EXPECT_EQ(asked.buttons.back().getTag(), 0);
    gui->exitFromGame(true);
    EXPECT_EQ(gui->getShownAlerts().back().buttons.front().getTag(), -202);
    World::sharedInstance().setSettings(Settings());
}

} // namespace
