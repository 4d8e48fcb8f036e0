// The arena window and the start reminder in a main GUI against a game
// server peer on loopback: the queue-list request and its reply, the order
// and filter of the list, the dice-only state, and the reminder's battle
// button, window and automatic leaving on a set clock.
#include "gui/arena/ArenaTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/arena/GUIArenaInfo.h"
#include "gui/windows/arena/GUIArenaReminder.h"
#include "gui/windows/arena/GUIArenaWidget.h"
#include "gui/windows/arena/GUIArenaWindow.h"
#include "support/HeardEvents.h"
#include "templates/SeaportSettings.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"

#include <gtest/gtest.h>

namespace {

using namespace arenatest;

constexpr int kSailing = 3;

class ArenaWindowTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        if (!std::filesystem::exists(fonts + "large.fnt"))
            std::filesystem::copy_file(fonts + "normal.fnt", fonts + "large.fnt");
        setQueueTpls({
            row(1, {{"title", "Арена"}, {"order", 5}}),
            row(2, {{"title", "Склеп"}, {"order", 3}, {"instanceTplId", 5}}),
            row(3, {{"title", "Поле"}, {"order", 5}}),
            row(4, {{"title", "Кости"}, {"order", 1}, {"diceTplId", 4}, {"instanceTplId", 5}}),
        });
        putQueue(object({{"id", 10}, {"queueTplId", 1}}));
        putQueue(object({{"id", 11}, {"queueTplId", 2}}));
        putQueue(object({{"id", 12}, {"queueTplId", 3}}));
        putQueue(object({{"id", 13}, {"queueTplId", 4}}));
        arena = slots().arenaWindow;
        reminder = slots().arenaReminder;
        ASSERT_TRUE(arena && reminder);
    }
    void TearDown() override {
        if (arena) arena->close();
        if (reminder) reminder->close();
        World& world = World::sharedInstance();
        world.user().getDock().setShips({});
        world.user().getParty().setId("");
        world.setSeaportSettings(SeaportSettings(core::Amf()));
        ArenaTest::TearDown();
    }
    static std::vector<int> shown(GUIArenaWindow& window) {
        std::vector<int> out;
        auto const items = window.items();
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if ((*it)->getIsVisible()) out.push_back((*it)->getQueueId());
        return out;
    }
    void reply201(int seq) {
        Model::sharedInstance()->scheduleEvent(Evt(201), {{"seq", seq}});
        drain();
    }
    static bool tabEnabled(GUIArenaWindow& window, int id) {
        return window.getTabPanel()->getTabById(id)->getIsEnabled();
    }
    static int selectedTab(GUIArenaWindow& window) {
        auto const& panel = *window.getTabPanel();
        for (int id : {1, 8, 16})
            if (panel.getSelectedTab() == panel.getTabById(id)) return id;
        return 0;
    }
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
        setTime(now);
        reminder->clientUpdate(1.01f);
    }

    std::shared_ptr<GUIArenaWindow> arena;
    std::shared_ptr<GUIArenaReminder> reminder;
};

TEST_F(ArenaWindowTest, OpeningAsksForTheQueuesAndTheReplyRebuildsInOrder) {
    testing_support::HeardEvents heard({315, 370});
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
    EXPECT_EQ(boost::any_cast<char const*>(heard.payloadOf(370)->at("state")), std::string("open"));

    reply201(seq + 7);
    EXPECT_EQ(arena->getPendingSeq(), seq) << "another reply rebuilds but keeps the request";
    reply201(seq);
    EXPECT_EQ(arena->getPendingSeq(), 0);
    EXPECT_EQ(shown(*arena), (std::vector<int>{12, 10})) << "by order, the higher id first on a tie";
    EXPECT_EQ(arena->getInfo()->getQueueId(), 12) << "the top-most visible";
    EXPECT_EQ(arena->getLeftCaption()->getString(), "Сражения");
    EXPECT_EQ(arena->getRightCaption()->getString(), "Поле");

    // All three battle and instance templates in one tab: 11 (3), 12, 10 (5).
    for (int id : {1, 2, 3}) {
        QueueTpl const* tpl = World::sharedInstance().getQueueTplById(id);
        ASSERT_TRUE(tpl);
    }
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
    arena->onWidgetAction(arena->getTabPanel().get(), -53, 326, {0, 0, 1.0f});
    EXPECT_EQ(arena->getInfo()->getQueueId(), 10);
    EXPECT_TRUE(arena->itemOf(10)->getIsSigned());

    heard.drain();
    arena->close();
    heard.drain();
    ASSERT_EQ(heard.codes, std::vector<int>{370});
    auto const* closed = heard.payloadOf(370);
    ASSERT_TRUE(closed);
    EXPECT_EQ(boost::any_cast<char const*>(closed->at("state")), std::string("close"));
    EXPECT_EQ(arena->getRememberedQueue(), 10);
}

TEST_F(ArenaWindowTest, TabsFilterAndTheInstanceBarShortensTheListOnlyOnAPress) {
    arena->open();
    reply201(0);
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
    arena->showQueueById(12);
    EXPECT_EQ(arena->getCurrentTab(), 1);
    EXPECT_EQ(arena->getInfo()->getQueueId(), 12);
    EXPECT_FALSE(arena->getInstBar()->getIsVisible());
    EXPECT_EQ(arena->getQueueList()->getHeight(), full - arena->getInstBar()->getHeight())
        << "a tab the window chose itself keeps the list's height";
}

TEST_F(ArenaWindowTest, SailingLeavesOnlyTheDiceTab) {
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
    EXPECT_EQ(shown(*arena), (std::vector<int>{12, 10}));
    EXPECT_EQ(arena->getInfo()->getQueueId(), 10);
    EXPECT_EQ(selectedTab(*arena), 16);

    // The sailing ends: the dock event brings the battle tab back.
    arena->onWidgetAction(arena->getTabPanel().get(), -53, 326, {0, 0, 16.0f});
    World::sharedInstance().user().getDock().getShipById("s1")->setState(0);
    Model::sharedInstance()->scheduleEvent(Evt(235), {});
    drain();
    EXPECT_TRUE(tabEnabled(*arena, 1));
    EXPECT_FALSE(tabEnabled(*arena, 16));
    EXPECT_EQ(selectedTab(*arena), 1);
    EXPECT_EQ(arena->getCurrentTab(), 1);
}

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
    Model::sharedInstance()->scheduleEvent(Evt(98), {});
    drain();
    EXPECT_FALSE(arena->isOpen());
    EXPECT_EQ(arena->getRememberedQueue(), 0);
    EXPECT_EQ(arena->getPendingSeq(), 0);
}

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
    World::sharedInstance().user().getImpl().globalSettings = object({{"showBattleConfirm", false}});
    putQueue(object({{"id", 10}, {"queueTplId", 1}, {"startTime", 1090}}), true);
    Model::sharedInstance()->scheduleEvent(Evt(198), {{"queueId", 10}});
    drain();
    for (double now = 1031; now <= 1089; ++now) second(now);
    EXPECT_FALSE(reminder->isOpen());
    EXPECT_FALSE(reminder->getIsArmed());
    frames(3);
    EXPECT_TRUE(sent("queueDecline").empty());
    World::sharedInstance().user().getImpl().globalSettings = core::Amf();
}

TEST_F(ArenaWindowTest, TheEarliestStartIsReminded) {
    struct Case {
        double start10, start12;
        int priority10, priority12;
        int reminded;
    } const cases[] = {
        {1090, 1040, 0, 0, 12},
        {1040, 1090, 0, 0, 10},
        {1050, 1050, 1, 5, 12},
        {0, 1090, 9, 0, 12},  // a start comes before none
        {0, 0, 1, 5, 12},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.reminded);
        putQueue(object({{"id", 10}, {"queueTplId", 1}, {"startTime", c.start10},
                         {"startPriority", c.priority10}}),
                 true);
        putQueue(object({{"id", 12}, {"queueTplId", 3}, {"startTime", c.start12},
                         {"startPriority", c.priority12}}),
                 true);
        EXPECT_EQ(GUIArenaReminder::chooseQueue(), c.reminded);
    }
    EXPECT_TRUE(checkArenaId({3, 7}, 7));
    EXPECT_FALSE(checkArenaId({3, 7}, 4));
}

} // namespace
