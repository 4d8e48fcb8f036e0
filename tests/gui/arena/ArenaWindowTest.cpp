// The arena window and the start reminder in a main GUI against a game
// server peer on loopback: the queue-list request and its reply, the order
// and filter of the list, the dice-only state, and the reminder's battle
// button, window and automatic leaving on a set clock.
#include "gui/arena/ArenaTestSupport.h"

#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/arena/GUIArenaInfo.h"
#include "gui/windows/arena/GUIArenaReminder.h"
#include "gui/windows/arena/GUIArenaWidget.h"
#include "gui/windows/arena/GUIArenaWindow.h"
#include "gui/windows/arena/GUICaptureTheFlagStatus.h"
#include "gui/windows/arena/GUINearUserPanel.h"
#include "gui/windows/arena/GUISloughStatus.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "support/HeardEvents.h"
#include "support/ScreenOrder.h"
#include "templates/SeaportSettings.h"
#include "user/BgVO.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace arenatest;

// Drives the arena window, its reminder and three battleground pads as they stand in the slots of
// a running main GUI. A test fills World's tables and the player's queues or battleground first,
// then opens a window, fakes a widget action or schedules an event, and drains the event queue
// before it reads the widgets. Queue entries 10 to 13 stand for templates 1 to 4, and tabs are
// named by the ids 1, 8 and 16. World, its user, the clock and the screen port are shared by the
// whole process, so what a test changes there has to be put back at its end or in TearDown.
constexpr int kSailing = 3;

// Templates 1 and 3 are plain battles with the same order 5, which makes the tie rule visible.
// Template 2 has an instance and template 4 has both dice and an instance, so the two together
// show which tab wins when both ids are set.
class ArenaWindowTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // again here. The two window pointers then stay null.
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        // copy_file throws when its target exists, and an earlier test may already have made the
        // copy. The base fixture copies other font names, so this one is added here.
        if (!std::filesystem::exists(fonts + "large.fnt"))
            std::filesystem::copy_file(fonts + "normal.fnt", fonts + "large.fnt");
        setQueueTpls({
            row(1, {{"title", "Арена"}, {"order", 5}}),
            row(2, {{"title", "Склеп"}, {"order", 3}, {"instanceTplId", 5}}),
            row(3, {{"title", "Поле"}, {"order", 5}}),
            row(4, {{"title", "Кости"}, {"order", 1}, {"diceTplId", 4}, {"instanceTplId", 5}}),
        });
        // Left at the default `mine` of false, these entries are ones the player sees without
        // being signed up. A test that needs a signed queue puts the same id again with true.
        putQueue(object({{"id", 10}, {"queueTplId", 1}}));
        putQueue(object({{"id", 11}, {"queueTplId", 2}}));
        putQueue(object({{"id", 12}, {"queueTplId", 3}}));
        putQueue(object({{"id", 13}, {"queueTplId", 4}}));
        arena = slots().arenaWindow;
        reminder = slots().arenaReminder;
        ASSERT_TRUE(arena && reminder);
    }
    void TearDown() override {
        // gtest runs TearDown even after a skipped or failed SetUp, so both pointers may be null
        // here. The windows are closed before the base TearDown empties the queue tables they
        // show.
        if (arena) arena->close();
        if (reminder) reminder->close();
        World& world = World::sharedInstance();
        // The ship, the party id and the seaport settings come from sail(). The base TearDown does
        // not reset them, so without these lines a later test would begin at sea.
        world.user().getDock().setShips({});
        world.user().getParty().setId("");
        world.setSeaportSettings(SeaportSettings(core::Amf()));
        ArenaTest::TearDown();
    }
    // Gives the queue ids from the top row down. The list stacks upwards, its last item being the
    // top row, so it is walked from the end; items hidden by the tab filter are left out.
    static std::vector<int> shown(GUIArenaWindow& window) {
        std::vector<int> out;
        auto const items = window.items();
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if ((*it)->getIsVisible()) out.push_back((*it)->getQueueId());
        return out;
    }
    // Hands the queue-list reply straight to the model instead of waiting for the peer. A number
    // other than the pending one still rebuilds the list, so tests that just need a filled list
    // pass 0.
    void reply201(int seq) {
        Model::sharedInstance()->scheduleEvent(Evt(201), {{"seq", seq}});
        drain();
    }
    static bool tabEnabled(GUIArenaWindow& window, int id) {
        return window.getTabPanel()->getTabById(id)->getIsEnabled();
    }
    // Finds the tab the panel marks by comparing pointers, and returns 0 when none of the three is
    // marked. This can differ from getCurrentTab(), which tells which tab's queues are listed.
    static int selectedTab(GUIArenaWindow& window) {
        auto const& panel = *window.getTabPanel();
        for (int id : {1, 8, 16})
            if (panel.getSelectedTab() == panel.getTabById(id)) return id;
        return 0;
    }
    // The state number has a meaning only through the shipStates table set here, so table and ship
    // are written together. The party id equals the ship id, which ties the player to that ship.
    static void sail(bool sailing) {
        World& world = World::sharedInstance();
        world.setSeaportSettings(SeaportSettings(
            object({{"shipStates", object({{"Idle", 0}, {"Sailing", kSailing}})}})));
        ShipVO ship;
        ship.setId("s1");
        ship.setState(sailing ? kSailing : 0);
        AmfMap<ShipVO> ships;
        ships["s1"] = ship;
        world.user().getDock().setShips(ships);
        world.user().getParty().setId("s1");
    }
    // Whole seconds of the clock, a tick of the reminder each.
    void second(double now) {
        // The clock moves first so that the tick already reads the new time. The step of 1.01 lies
        // just above a second, so a rounding error cannot leave it short of the reminder's
        // one-second tick.
        setTime(now);
        reminder->clientUpdate(1.01f);
    }

    std::shared_ptr<GUIArenaWindow> arena;
    std::shared_ptr<GUIArenaReminder> reminder;
};

TEST_F(ArenaWindowTest, OpeningAsksForTheQueuesAndTheReplyRebuildsInOrder) {
    testing_support::HeardEvents heard({315, 370});
    // Read before open(), because the request takes the next number. Read afterwards it would no
    // longer be the one the window waits for.
    int const seq = Morvik::Network::Default::getSeq();
    arena->open();
    EXPECT_EQ(arena->getPendingSeq(), seq);
    auto const asks = await("getQueuesInfo");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(int(asks[0]["seq"]), seq);
    drain();
    ASSERT_GE(heard.codes.size(), 2u);
    EXPECT_EQ(heard.codes[0], 315);
    EXPECT_EQ(heard.codes[1], 370);
    // any_cast needs the exact stored type, here char const*. Comparing with a std::string
    // compares the characters and not the addresses.
    EXPECT_EQ(boost::any_cast<char const*>(heard.payloadOf(370)->at("state")), std::string("open"));

    reply201(seq + 7);
    EXPECT_EQ(arena->getPendingSeq(), seq) << "another reply rebuilds but keeps the request";
    reply201(seq);
    EXPECT_EQ(arena->getPendingSeq(), 0);
    // Queues 10 and 12 both have order 5, so 12 comes first. Queues 11 and 13 belong to the
    // instance and dice tabs and are hidden here.
    EXPECT_EQ(shown(*arena), (std::vector<int>{12, 10}))
        << "by order, the higher id first on a tie";
    EXPECT_EQ(arena->getInfo()->getQueueId(), 12) << "the top-most visible";
    EXPECT_EQ(arena->getLeftCaption()->getString(), "Сражения");
    EXPECT_EQ(arena->getRightCaption()->getString(), "Поле");

    // All three battle and instance templates in one tab: 11 (3), 12, 10 (5).
    for (int id : {1, 2, 3}) {
        QueueTpl const* tpl = World::sharedInstance().getQueueTplById(id);
        ASSERT_TRUE(tpl);
    }
    // The whole table is replaced. Template 2 loses its instance and so joins the battle tab, and
    // with order 3 its queue 11 goes above the two of order 5. Template 4 is gone, so queue 13 has
    // no row any more.
    setQueueTpls({
        row(1, {{"title", "Арена"}, {"order", 5}}),
        row(2, {{"title", "Склеп"}, {"order", 3}}),
        row(3, {{"title", "Поле"}, {"order", 5}}),
    });
    reply201(0);
    EXPECT_EQ(shown(*arena), (std::vector<int>{11, 12, 10}));

    // Signed up for the lower one: the next filter selects it (the rebuild's
    // own filter runs before the items learn who is signed).
    putQueue(object({{"id", 10}, {"queueTplId", 1}}), true);
    reply201(0);
    // Fakes a press on the tab panel. The third value carries the tab's id as a float: 1 here, 8
    // and 16 in the tests below.
    arena->onWidgetAction(arena->getTabPanel().get(), -53, 326, {0, 0, 1.0f});
    EXPECT_EQ(arena->getInfo()->getQueueId(), 10);
    EXPECT_TRUE(arena->itemOf(10)->getIsSigned());

    // Takes the events so far out of the record, so that the exact comparison below sees just the
    // one that close() sends.
    heard.drain();
    arena->close();
    heard.drain();
    ASSERT_EQ(heard.codes, std::vector<int>{370});
    auto const* closed = heard.payloadOf(370);
    ASSERT_TRUE(closed);
    EXPECT_EQ(boost::any_cast<char const*>(closed->at("state")), std::string("close"));
    EXPECT_EQ(arena->getRememberedQueue(), 10);
}

TEST_F(ArenaWindowTest, TheBodyReadsFromTheLeftAndTheBarStandsAboveTheList) {
    using testing_support::leftToRight;
    using testing_support::topToBottom;
    using Order = std::vector<GUIWidget*>;
    auto* left = arena->getQueueList()->getParentFrame();
    ASSERT_TRUE(left);
    auto* body = left->getParentFrame();
    ASSERT_TRUE(body);
    Order const parts = leftToRight(*body);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], left) << "the queue list on the left";
    EXPECT_TRUE(dynamic_cast<GUISeparator*>(parts[1]));
    bool holdsInfo = false;
    // Climbs from the information panel through its parents until it meets the third part of the
    // body. The check therefore holds however deeply the panel is nested, and it ends at null if
    // the panel lies elsewhere.
    for (GUIWidget* at = arena->getInfo().get(); at && !holdsInfo; at = at->getParentFrame())
        holdsInfo = at == parts[2];
    EXPECT_TRUE(holdsInfo) << "the information panel on the right";

    arena->getInstBar()->setIsVisible(true);
    EXPECT_EQ(topToBottom(*left), (Order{arena->getInstBar().get(), arena->getQueueList().get()}));
    EXPECT_EQ(topToBottom(*arena->getInstBar()),
              (Order{arena->getInstProgress().get(), arena->getInstLabel().get()}));
    arena->getInstBar()->setIsVisible(false);
}

TEST_F(ArenaWindowTest, TabsFilterAndTheInstanceBarShortensTheListOnlyOnAPress) {
    arena->open();
    reply201(0);
    // Measured before any tab is pressed. The checks below compare with this height and the bar's
    // own, so they do not depend on fixed pixel sizes.
    int const full = arena->getQueueList()->getHeight();
    arena->onWidgetAction(arena->getTabPanel().get(), -53, 326, {0, 0, 8.0f});
    EXPECT_EQ(shown(*arena), (std::vector<int>{11}));
    EXPECT_TRUE(arena->getInstBar()->getIsVisible());
    EXPECT_EQ(arena->getQueueList()->getHeight(), full - arena->getInstBar()->getHeight());
    arena->onWidgetAction(arena->getTabPanel().get(), -53, 326, {0, 0, 16.0f});
    EXPECT_EQ(shown(*arena), (std::vector<int>{13})) << "dice and instance: the dice tab only";
    EXPECT_FALSE(arena->getInstBar()->getIsVisible());
    EXPECT_EQ(arena->getQueueList()->getHeight(), full);
    arena->onWidgetAction(arena->getTabPanel().get(), -53, 326, {0, 0, 8.0f});
    // Queue 12 is a battle, so the window goes from tab 8 to tab 1 by itself. The press just
    // before had shortened the list by the bar's height, and the list keeps that height although
    // the bar is hidden again.
    arena->showQueueById(12);
    EXPECT_EQ(arena->getCurrentTab(), 1);
    EXPECT_EQ(arena->getInfo()->getQueueId(), 12);
    EXPECT_FALSE(arena->getInstBar()->getIsVisible());
    EXPECT_EQ(arena->getQueueList()->getHeight(), full - arena->getInstBar()->getHeight())
        << "a tab the window chose itself keeps the list's height";
}

TEST_F(ArenaWindowTest, SailingLeavesOnlyTheDiceTab) {
    // The ship has to be at sea before the window opens, so that the tabs are set up for sailing
    // from the start.
    sail(true);
    arena->open();
    reply201(0);
    EXPECT_TRUE(tabEnabled(*arena, 16));
    EXPECT_FALSE(tabEnabled(*arena, 1));
    EXPECT_FALSE(tabEnabled(*arena, 8));
    EXPECT_EQ(selectedTab(*arena), 16);
    EXPECT_EQ(shown(*arena), (std::vector<int>{13}));

    // A goal in the battle tab is marked, the tab stays.
    TargetObjectVO goal;
    goal.setId(10);
    arena->setGoalHilight(goal);
    EXPECT_EQ(arena->getCurrentTab(), 16);

    // A requested battle queue lists its tab while the dice tab stays selected.
    arena->showQueueById(10);
    // Two states part here: the list shows the battle tab's queues 12 and 10, while the panel
    // still marks tab 16. A change to the tab code has to keep both, so both are checked.
    EXPECT_EQ(shown(*arena), (std::vector<int>{12, 10}));
    EXPECT_EQ(arena->getInfo()->getQueueId(), 10);
    EXPECT_EQ(selectedTab(*arena), 16);

    // The sailing ends: the dock event brings the battle tab back.
    arena->onWidgetAction(arena->getTabPanel().get(), -53, 326, {0, 0, 16.0f});
    // Changes the ship inside the dock, not a copy, so the window finds state 0 when Evt 235 makes
    // it look again. The press above had put the listing back to the dice tab, so the move to tab
    // 1 is the event's work.
    World::sharedInstance().user().getDock().getShipById("s1")->setState(0);
    Model::sharedInstance()->scheduleEvent(Evt(235), {});
    drain();
    EXPECT_TRUE(tabEnabled(*arena, 1));
    EXPECT_FALSE(tabEnabled(*arena, 16));
    EXPECT_EQ(selectedTab(*arena), 1);
    EXPECT_EQ(arena->getCurrentTab(), 1);
}

// Queue 11 is asked for before the window has any rows, so its id is kept until a reply builds
// them. It is then selected, its instance tab 8 is listed and the kept id goes back to 0.
TEST_F(ArenaWindowTest, ARequestedQueueWaitsForTheListAndResetForgetsIt) {
    arena->showQueueById(11);
    EXPECT_EQ(arena->getQueueToShow(), 11) << "the list is still empty";
    arena->open();
    reply201(0);
    EXPECT_EQ(arena->getQueueToShow(), 0);
    EXPECT_EQ(arena->getCurrentTab(), 8);
    EXPECT_EQ(arena->getInfo()->getQueueId(), 11);
    arena->close();
    arena->open();
    EXPECT_EQ(arena->getInfo()->getQueueId(), 11) << "the queue shown at the last close";
    // Evt 98 is the reset: it closes the window and clears the remembered queue. The second open()
    // had sent a new request, so the pending number is cleared as well and not merely still 0.
    Model::sharedInstance()->scheduleEvent(Evt(98), {});
    drain();
    EXPECT_FALSE(arena->isOpen());
    EXPECT_EQ(arena->getRememberedQueue(), 0);
    EXPECT_EQ(arena->getPendingSeq(), 0);
}

// The clock starts at 1000 and the battle at 1090. At 1030 there are 60 s left and the reminder is
// closed; at 1031 there are 59 and it opens; at 1087 there are 3 and it still waits; at 1088 there
// are 2, so it declines the queue, closes and disarms.
TEST_F(ArenaWindowTest, TheReminderOpensUnderAMinuteAndLeavesUnanswered) {
    putQueue(object({{"id", 10}, {"queueTplId", 1}, {"startTime", 1090}}), true);
    Model::sharedInstance()->scheduleEvent(Evt(198), {{"queueId", 10}});
    drain();
    EXPECT_EQ(reminder->getQueueId(), 10);
    EXPECT_TRUE(reminder->getIsArmed());
    EXPECT_TRUE(reminder->getIsStartSet());
    for (double now = 1001; now <= 1030; ++now) second(now);
    EXPECT_FALSE(reminder->isOpen()) << "60 s left";
    second(1031);
    EXPECT_TRUE(reminder->isOpen()) << "59 s left";
    EXPECT_EQ(reminder->getCountdown()->getString(), Utils::secondsToStr(59, false, 2));
    for (double now = 1032; now <= 1087; ++now) second(now);
    EXPECT_TRUE(reminder->isOpen()) << "3 s left";
    EXPECT_TRUE(sent("queueDecline").empty());
    second(1088);
    auto const declines = await("queueDecline");
    ASSERT_EQ(declines.size(), 1u);
    EXPECT_EQ(int(declines[0]["id"]), 10);
    EXPECT_FALSE(reminder->isOpen());
    EXPECT_FALSE(reminder->getIsArmed());
}

TEST_F(ArenaWindowTest, TheReminderKeepsAwayWhenTheSettingSaysNo) {
    World::sharedInstance().user().getImpl().globalSettings =
        object({{"showBattleConfirm", false}});
    putQueue(object({{"id", 10}, {"queueTplId", 1}, {"startTime", 1090}}), true);
    Model::sharedInstance()->scheduleEvent(Evt(198), {{"queueId", 10}});
    drain();
    // Runs through both limits of the test above, the opening at 59 s left and the leaving at 2 s
    // left, so neither the window nor the automatic decline may happen.
    for (double now = 1031; now <= 1089; ++now) second(now);
    EXPECT_FALSE(reminder->isOpen());
    EXPECT_FALSE(reminder->getIsArmed());
    // A few frames give a wrongly sent command the time to reach the peer; without them the empty
    // result would prove little.
    frames(3);
    EXPECT_TRUE(sent("queueDecline").empty());
    // No TearDown here puts the global settings back. The checks above are EXPECTs, which do not
    // end the test, so this line is reached even when one of them fails.
    World::sharedInstance().user().getImpl().globalSettings = core::Amf();
}

// The earlier start wins: 1040 beats 1090 on either side. Equal starts go to the higher priority,
// so 5 beats 1. A start of 0 means none and comes last even with priority 9, and two queues
// without a start are again ranked by priority.
TEST_F(ArenaWindowTest, TheEarliestStartIsReminded) {
    struct Case {
        double start10, start12;
        int priority10, priority12;
        int reminded;
    } const cases[] = {
        {1090, 1040, 0, 0, 12}, {1040, 1090, 0, 0, 10},
        {1050, 1050, 1, 5, 12}, {0, 1090, 9, 0, 12}, // a start comes before none
        {0, 0, 1, 5, 12},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.reminded);
        // Putting the same two ids again overwrites the entries of the case before. Both are the
        // player's own; 11 and 13 stay entries that are merely seen, so they do not compete.
        putQueue(object({{"id", 10},
                         {"queueTplId", 1},
                         {"startTime", c.start10},
                         {"startPriority", c.priority10}}),
                 true);
        putQueue(object({{"id", 12},
                         {"queueTplId", 3},
                         {"startTime", c.start12},
                         {"startPriority", c.priority12}}),
                 true);
        EXPECT_EQ(GUIArenaReminder::chooseQueue(), c.reminded);
    }
    EXPECT_TRUE(checkArenaId({3, 7}, 7));
    EXPECT_FALSE(checkArenaId({3, 7}, 4));
}

// ---- The battleground pads ----

class ArenaPadsTest : public ArenaTest {
protected:
    // The battleground belongs to the shared user, so an empty one replaces it before the base
    // clears the tables.
    void TearDown() override {
        World::sharedInstance().user().setBg(BgVO());
        ArenaTest::TearDown();
    }
    static void setBg(core::Amf const& bg) { World::sharedInstance().user().setBg(BgVO(bg)); }
};

TEST_F(ArenaPadsTest, TheOwnStolenFlagBobsAndThePadHidesAfterThePhase) {
    setBg(object({{"team", 1},
                  {"phaseFinishTime", 1125.7},
                  {"attrs", object({{"RedFlagSteal", 1},
                                    {"BlueFlagSteal", 0.5},
                                    {"RedFlagCaptured", 3},
                                    {"BlueFlagCaptured", 1},
                                    {"FirstPhaseWSG", 1}})}}));
    auto pad = slots().captureTheFlagStatus;
    ASSERT_TRUE(pad);
    pad->setData();
    gui->addWidget(pad);
    pad->setIsVisible(true);
    EXPECT_EQ(pad->getFlagLine(false)->getString(), "Ваш флаг похищен");
    EXPECT_EQ(pad->getFlagLine(true)->getString(), "") << "0.5 is not stolen";
    // The two getters count their sides differently: the red flag's line is read with false, but
    // RedFlagCaptured, the 3, is read with true.
    EXPECT_EQ(pad->getBrought(true)->getString(), "3");
    EXPECT_EQ(pad->getBrought(false)->getString(), "1");
    EXPECT_TRUE(pad->getPhaseMarker()->getIsVisible());
    // 1125.7 less the clock's 1000 leaves 125.7 s, and the timer shows the whole seconds, 125.
    EXPECT_EQ(pad->getTimer()->getString(), Utils::secondsToStr(125, false, 2));
    EXPECT_EQ(GUICaptureTheFlagStatus::getFlagStolenText("blue", 1), "Вражеский флаг захвачен");
    // A flag is the player's own when it is blue and the team is 2, or red and the team is 1. Team
    // 3 owns neither, so the last case gets the enemy's text.
    EXPECT_EQ(GUICaptureTheFlagStatus::getFlagStolenText("blue", 2), "Ваш флаг похищен");
    EXPECT_EQ(GUICaptureTheFlagStatus::getFlagStolenText("red", 3), "Вражеский флаг захвачен");

    GUIFlagPanel& red = *pad->getFlag(false);
    float const rest = red.restPosition().y;
    std::set<int> offsets;
    for (int i = 0; i < 15; ++i) {
        red.clientUpdate(1.0f / 30);
        auto const box = red.getFlag()->boundingBox();
        // Measures the flag's centre against its resting place. The cast cuts towards zero, so a
        // position less than a pixel below rest still counts as 0. Fifteen steps make half a
        // second of movement.
        int const offset = int(box.origin.y + box.size.height / 2 - rest);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, 20);
        offsets.insert(offset);
    }
    EXPECT_GT(offsets.size(), 5u) << "it moves";
    EXPECT_EQ(pad->getFlag(true)->getState(), 0);

    // Hangs from the top panel, centred.
    pad->onWindowResized();
    EXPECT_EQ(pad->getTop(), gui->getHeight() - gui->getTopPanelHeight(false));
    EXPECT_EQ(pad->getLeft() + pad->getWidth() / 2, gui->getWidth() / 2);

    // Someone leaves: the attributes no longer reach the pad.
    Model::sharedInstance()->scheduleEvent(Evt(78), {});
    drain();
    World::sharedInstance().user().getBg().addAttr("RedFlagCaptured", 2);
    Model::sharedInstance()->scheduleEvent(Evt(80), {});
    drain();
    EXPECT_EQ(pad->getBrought(true)->getString(), "3");

    // 1126 lies just past the phase's end at 1125.7. The pad hides in its own update, so setting
    // the clock has to be followed by one.
    setTime(1126);
    pad->clientUpdate(1.0f / 30);
    EXPECT_FALSE(pad->getIsVisible());
    gui->removeWidget(pad);
}

// The screen as the nearby pad sees it, keeping the popups it opens.
class PopupScreen : public WindowsScreenPort {
public:
    explicit PopupScreen(std::shared_ptr<GUIChatPanel> panel) : panel_(std::move(panel)) {}
    std::shared_ptr<GUIChatPanel> getChatPanel() const override { return panel_; }
    // Records the request and reports success without showing anything, so the test can read the
    // parameters the pad passed.
    bool openPopup(Gui::PopupParams const& params) override {
        popups.push_back(params);
        return true;
    }
    int getGuiWidth() const override { return 1200; }
    int getGuiHeight() const override { return 800; }
    std::vector<Gui::PopupParams> popups;

private:
    std::shared_ptr<GUIChatPanel> panel_;
};

TEST_F(ArenaPadsTest, TheScorePadRanksByScoreAndATapAsksForTheProfile) {
    World::sharedInstance().user().setNick("u3");
    // User 5 has the highest score but is unbound and is left out. Users 2 and 3 tie at 30 and
    // stand as u2, u3; the first two ranks go to the open part and u1 and u4 to the part that the
    // arrow unfolds.
    setBg(object(
        {{"phaseFinishTime", 1100},
         {"users", object({{"1", object({{"nick", "u1"}, {"score", 10}})},
                           {"2", object({{"nick", "u2"}, {"score", 30}})},
                           {"3", object({{"nick", "u3"}, {"score", 30}})},
                           {"4", object({{"nick", "u4"}, {"score", 5}})},
                           {"5", object({{"nick", "u5"}, {"score", 99}, {"unbound", true}})}})}}));
    auto pad = slots().sloughStatus;
    ASSERT_TRUE(pad);
    pad->setData();
    EXPECT_EQ(pad->getRanked(), (std::vector<std::string>{"u2", "u3", "u1", "u4"}));
    auto const nickOf = [](GUIFrame& frame, int i) {
        return std::dynamic_pointer_cast<GUIUserScoreItem>(frame.getWidget(i))->getNick();
    };
    GUIFrame& first = *pad->getFirstPlaces();
    GUIFrame& more = *pad->getMorePlaces();
    ASSERT_EQ(first.getWidgetCount(), 2);
    ASSERT_EQ(more.getWidgetCount(), 2);
    // Columns stack upwards: the last child is the top row.
    EXPECT_EQ(nickOf(first, 1), "u2");
    EXPECT_EQ(nickOf(first, 0), "u3");
    EXPECT_EQ(nickOf(more, 1), "u1");
    EXPECT_EQ(nickOf(more, 0), "u4");
    auto own = std::dynamic_pointer_cast<GUIUserScoreItem>(first.getWidget(0));
    EXPECT_EQ(own->getNickLabel()->getColor(), Gui::Default::Color("lightGreen"));
    EXPECT_EQ(
        std::dynamic_pointer_cast<GUIUserScoreItem>(first.getWidget(1))->getNickLabel()->getColor(),
        Gui::Default::Color("lightYellow"));
    EXPECT_FALSE(more.getIsVisible());
    pad->onWidgetAction(pad->getArrow().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(more.getIsVisible());
    EXPECT_TRUE(pad->getIsExpanded());

    // The rows keep their nicks when the battleground state is replaced.
    setBg(object({{"phaseFinishTime", 1100}}));
    pad->onWidgetAction(first.getWidget(1).get(), 0, EvtWidgetPush, {});
    auto const asks = await("getUserFullPubData");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(std::string(asks[0]["nick"]), "u2");

    pad->onWindowResized();
    // The pad's right edge stands a scaled 16 left of the centre. One pixel of tolerance takes up
    // the rounding of the halves and of the scale.
    EXPECT_NEAR(pad->getLeft() + pad->getWidth(), gui->getWidth() / 2 - int(XY(16)), 1);
    EXPECT_EQ(pad->getTop(), gui->getHeight() - gui->getTopPanelHeight(false));
    pad->clearData();
    World::sharedInstance().user().setNick("");
}

TEST_F(ArenaPadsTest, TheNearbyPadListsTheNearbyUsersAndOpensTheirMenu) {
    auto chat = slots().chatPanel;
    ASSERT_TRUE(chat);
    auto list = chat->getChatTypeTab();
    ASSERT_TRUE(list && list->getProvider());
    auto const& provider = list->getProvider();
    // Every user passes (this main GUI goes with the test).
    provider->setFilterAndOffline(1, 100, false, true);
    provider->setAreaFilter(0);
    for (int i = 1; i <= 7; ++i)
        provider->addUser(
            BaseUser(object({{"nick", "n" + std::to_string(i)}, {"level", 25}, {"online", true}})));
    ASSERT_EQ(provider->getAllUsers().size(), 7u);

    auto screen = std::make_shared<PopupScreen>(chat);
    // The screen port is one for the whole process, so the old one is kept and installed again at
    // the end.
    auto const previous = WindowsScreenPort::current();
    WindowsScreenPort::install(screen);
    auto pad = slots().nearUserPanel;
    ASSERT_TRUE(pad);
    pad->setData();
    EXPECT_EQ(pad->getHeaderLabel()->getString(), "Рядом: 7");
    EXPECT_EQ(pad->getFirstPlaces()->getWidgetCount(), 2);
    EXPECT_EQ(pad->getMorePlaces()->getWidgetCount(), 5);
    ASSERT_EQ(pad->getLines().size(), 7u);
    EXPECT_EQ(pad->getLeft(), 1200 / 2 + int(XY(16)));

    auto const line = pad->getLines()[0];
    pad->onWidgetAction(line.get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->popups.size(), 1u);
    EXPECT_EQ(int(screen->popups[0].type), 17);
    EXPECT_EQ(screen->popups[0].owner, line);
    EXPECT_TRUE(screen->popups[0].showLoader);
    EXPECT_TRUE(screen->popups[0].detachKeyboard);

    // A change of the lists rebuilds, still expanded.
    pad->setExpand(true);
    // Removing the user changes the provider alone; Evt 306 is what makes the pad count again. Of
    // the six left, two stay in the first part and four in the unfolded one.
    provider->removeUser("n7");
    Model::sharedInstance()->scheduleEvent(Evt(306), {});
    drain();
    EXPECT_EQ(pad->getHeaderLabel()->getString(), "Рядом: 6");
    EXPECT_EQ(pad->getMorePlaces()->getWidgetCount(), 4);
    EXPECT_TRUE(pad->getMorePlaces()->getIsVisible());
    pad->clearData();
    WindowsScreenPort::install(previous);
    // n7 has already gone, so the loop ends at 6.
    for (int i = 1; i <= 6; ++i) provider->removeUser("n" + std::to_string(i));
}

} // namespace
