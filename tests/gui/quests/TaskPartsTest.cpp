// The task window's parts on their own, in a main GUI against a game server
// peer on loopback: the goal rows (counter text, order, follow, buy and
// skip), the shortcut buttons, the award list (item lists, refund, the
// walking selection) and the event offer (countdown, purchases).
#include "gui/quests/QuestsTestSupport.h"

#include "app/bus/Model.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/quests/GUIAwardList.h"
#include "gui/windows/quests/GUIEventTaskFrame.h"
#include "gui/windows/quests/GUITaskGoal.h"
#include "gui/windows/quests/GUITaskGoalAdditionalInfo.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/AreaTemplates.h"

#include <climits>

namespace {

using namespace queststest;

// Builds the parts through their factories and checks each without the task window around it.
// Templates, goals and held tasks go into the World singleton before the part that reads them is
// made. A push is imitated by calling onWidgetAction with the widget and its tag, and its effect
// is read from the part, the player's record, the main GUI's alert or the commands that reached
// the peer. EventOfferTest below extends the fixture with events, which the offer needs for its
// countdown.
class TaskPartsTest : public QuestsTest {
protected:
    // The rows' goal ids from the top.
    static std::vector<int> rowIds(GUITaskGoalsContainer const& goals) {
        std::vector<int> out;
        // The container lists its rows from the bottom up, so the walk runs backwards to give the
        // ids as the player reads them. The cast to a reference throws if an item is not a goal
        // row.
        for (int i = goals.getListSize() - 1; i >= 0; --i)
            out.push_back(dynamic_cast<GUITaskGoal&>(*goals.getListItem(i)).getGoalId());
        return out;
    }
    static std::shared_ptr<GUITaskGoal> row(int goalId) {
        auto row = GUITaskGoal::taskGoal(600);
        row->setGoal(goalId);
        return row;
    }
    // The cell of the selectable row that is selected; -1 for none.
    static int selectedIndex(GUIItemCells const& cells) {
        // A cell counts as selected when it has a selection frame, and the lowest such index is
        // returned.
        for (int i = 0; i < cells.getWidgetCount(); ++i)
            if (dynamic_cast<GUICell&>(*cells.getWidget(i)).getSelectionFrame()) return i;
        return -1;
    }
};

TEST_F(TaskPartsTest, RowsShowTheCounterAndStandRequiredGoalsFirst) {
    setTasks({task(1)});
    // Goal 22 shares order 1 with goal 23, so only its optional flag can put it below the goals of
    // order 2. Goals 21 and 24 share order 2 and leave the id to decide.
    setGoals({goal(21, 1, {{"order", 2}}), goal(22, 1, {{"order", 1}, {"optional", true}}),
              goal(23, 1, {{"order", 1}, {"goalCounterHint", 5}, {"goalHint", "hint"}}),
              goal(24, 1, {{"order", 2}})});
    // Each pair is the count and the reached flag. Goal 24 is reached with a count of 0, so a row
    // must take its done state from the flag and not from the count.
    giveTask(1, false, {{21, {0, false}}, {22, {0, false}}, {23, {2, false}}, {24, {0, true}}});
    auto goals = GUITaskGoalsContainer::goalsContainer(600);
    goals->setGoals(1);
    EXPECT_EQ(rowIds(*goals), (std::vector<int>{23, 21, 24, 22}))
        << "required by order, then by id; the optional goal last";
    // The limit is 35 percent of 800, which is 280, here with four rows in the container.
    EXPECT_LE(goals->getHeight(), int(800 * 0.35));

    struct Case {
        int goalId;
        std::string text;
        bool done;
        bool optionalShown;
    };
    // Only goal 23 has a counter hint, so only its text gets the bracket: count 2 and
    // goalCounterHint 5 become 2/5 after the hint's words.
    for (Case const& c :
         {Case{23, "desc (hint: 2/5)", false, false}, Case{21, "desc", false, false},
          Case{24, "desc", true, false}, Case{22, "desc", false, true}}) {
        SCOPED_TRACE(c.goalId);
        auto const r = row(c.goalId);
        EXPECT_EQ(r->getDescriptionLabel()->getString(), c.text);
        EXPECT_EQ(r->isFinish(), c.done);
        EXPECT_EQ(r->getOptionalLabel()->getIsVisible(), c.optionalShown);
        EXPECT_EQ(r->getModuleName(), "task_goal_" + std::to_string(c.goalId));
        EXPECT_GE(r->getHeight(), int(XY(128)));
    }
    EXPECT_FALSE(goals->isAllGoalsFinished());
    // A container that was never given a task has no unfinished row, so the answer is true. A true
    // result therefore does not prove that there is any goal.
    EXPECT_TRUE(GUITaskGoalsContainer::goalsContainer(600)->isAllGoalsFinished()) << "no rows";
}

TEST_F(TaskPartsTest, TheFollowButtonMovesAndDropsTheFollowing) {
    setTasks({task(1)});
    // All three goals have a highlight, so the hidden follow button of goal 13 can only come from
    // notAvailableMobile.
    setGoals({goal(11, 1, {{"hilights", "bot:5"}}), goal(12, 1, {{"hilights", "bot:6"}}),
              goal(13, 1, {{"hilights", "bot:7"}, {"notAvailableMobile", true}})});
    giveTask(1, false, {{11, {0, false}}, {12, {0, false}}, {13, {0, false}}});
    UserVO& user = World::sharedInstance().user();
    // Starts from no followed goal, so that the first push has to set one.
    user.setFollowGoal(0, false);
    auto first = row(11);
    auto second = row(12);
    ASSERT_TRUE(first->getFollowButton()->getIsVisible());
    EXPECT_EQ(first->getFollowButton()->getModuleName(), "button_task_follow11");
    EXPECT_FALSE(row(13)->getFollowButton()->getIsVisible()) << "not on a phone";

    first->onWidgetAction(first->getFollowButton().get(), GUITaskGoal::kTagFollow, EvtWidgetPush,
                          {});
    EXPECT_EQ(user.getTaskVOById(1)->getFollowGoal(), 11);
    // The row is refreshed before the button is read again. Its module name then changes from
    // "button_task_follow11" to "button_task_unfollow_11"; only the second has an underscore
    // before the id.
    first->refreshGoal();
    EXPECT_EQ(first->getFollowButton()->getModuleName(), "button_task_unfollow_11");
    // The description label sends the same tag as the button, so a tap on the text follows too. A
    // task holds one followed goal, hence 12 replaces 11.
    second->onWidgetAction(second->getDescriptionLabel().get(), GUITaskGoal::kTagFollow,
                           EvtWidgetPush, {});
    EXPECT_EQ(user.getTaskVOById(1)->getFollowGoal(), 12);
    // A push on the goal already followed drops it, and 0 stands for no followed goal.
    second->onWidgetAction(second->getFollowButton().get(), GUITaskGoal::kTagFollow, EvtWidgetPush,
                           {});
    EXPECT_EQ(user.getTaskVOById(1)->getFollowGoal(), 0);
}

TEST_F(TaskPartsTest, BuyingAGoalShortOfMoneyAsksForTheBankAndSendsNothing) {
    setTasks({task(1)});
    setGoals({goal(11, 1, {{"price", 500}, {"moneyType", 1}}),
              goal(12, 1, {{"price", 500}, {"moneyType", 1}, {"notAvailableMobile", true}})});
    giveTask(1, false, {{11, {0, false}}, {12, {0, false}}});
    // The key "1" is the money type that the goals ask for. With 100 against a price of 500 the
    // purchase falls short.
    World::sharedInstance().user().setMoney(Money(object({{"1", 100}})));
    auto paid = row(11);
    ASSERT_TRUE(paid->getBuyButton()->getIsVisible());
    EXPECT_FALSE(paid->getSkipButton()->getIsVisible());
    paid->onWidgetAction(paid->getBuyButton().get(), 0, EvtWidgetPush, {});
    auto const& alert = gui->getAlert();
    ASSERT_TRUE(alert && alert->isOpen());
    EXPECT_EQ(alert->getTitle(), "СООБЩЕНИЕ") << "the alert shows titles in capitals";
    EXPECT_EQ(alert->getButtonsFrame()->getWidgetCount(), 1);
    answerAlert(0);

    auto mobile = row(12);
    EXPECT_TRUE(mobile->getSkipButton()->getIsVisible()) << "skip, not buy";
    EXPECT_FALSE(mobile->getBuyButton()->getIsVisible());
    // Goal 12 has the same price and the player still has only 100, yet the skip goes out: it is
    // not held back by the money.
    mobile->onWidgetAction(mobile->getSkipButton().get(), 0, EvtWidgetPush, {});
    // Commands reach the peer in the order they were sent, so a command from the first push would
    // stand in this list before the skip. Awaiting the skip thus proves the silence without a
    // timed wait.
    auto const bought = await("buyTaskGoal");
    ASSERT_EQ(bought.size(), 1u) << "the skip only: the short purchase sent nothing";
    EXPECT_EQ(static_cast<int>(bought[0]["taskGoalId"]), 12);
    // The exact key set shows that no price or money type is sent along; the peer gets the goal's
    // id alone.
    EXPECT_EQ(keys(bought[0]), (std::set<std::string>{"cmd", "taskGoalId"}));

    World::sharedInstance().user().setMoney(Money(object({{"1", 800}})));
    // This row was built while the money was short. Its push now succeeds, so the balance is
    // looked up at the push and not kept from setGoal.
    paid->onWidgetAction(paid->getBuyButton().get(), 0, EvtWidgetPush, {});
    // Waits for the second command in all, since the skip's is already in the list, and reads the
    // latest.
    EXPECT_EQ(static_cast<int>(await("buyTaskGoal", 2).back()["taskGoalId"]), 11);
}

TEST_F(TaskPartsTest, ShortcutsFollowTheExactActionName) {
    struct Case {
        char const* params;
        int widgets;
        bool rate;
    };
    // The action name must match in letter case, as "OpenBank" gives no button, while blanks
    // around names and values are ignored. An action may also bring nothing because of its code,
    // as with "none" here.
    for (Case const& c :
         {Case{"{action:openbank}", 1, false}, Case{"{action:OpenBank}", 0, false},
          Case{"{ action: openbag , code:x}", 1, false}, Case{"{action:ratethegame}", 1, true},
          Case{"{action:bindSocnet,code:none}", 0, false}, Case{"", 0, false}}) {
        SCOPED_TRACE(c.params);
        // With noTeleport there is no travel button, so the widget count is that of the shortcut
        // alone.
        setGoals({goal(11, 1,
                       {{"additionalParams", c.params},
                        {"noTeleport", true},
                        {"price", 5},
                        {"moneyType", 1}})});
        auto info = GUITaskGoalAdditionalInfo::taskGoalAdditionalInfo();
        info->setData(11);
        EXPECT_EQ(info->getWidgetCount(), c.widgets);
        EXPECT_EQ(info->isRateTheGame(), c.rate);
        EXPECT_EQ(info->getTeleportTarget(), 0) << "no travel with noTeleport";
    }
    // With the rate-the-game shortcut a goal is neither bought nor skipped.
    setGoals({goal(11, 1,
                   {{"additionalParams", "{action:ratethegame}"},
                    {"price", 5},
                    {"moneyType", 1},
                    {"areaId", 3}})});
    setTasks({task(1)});
    // The goal is held, unreached and has a price, which in the purchase test is enough for a buy
    // button. Here the shortcut takes both buttons away.
    giveTask(1, false, {{11, {0, false}}});
    auto const r = row(11);
    EXPECT_FALSE(r->getBuyButton()->getIsVisible());
    EXPECT_FALSE(r->getSkipButton()->getIsVisible());
    EXPECT_TRUE(r->getPlaceLabel()->getString().empty());
    // Its push buys the goal even though the store page is refused (no
    // address of the store's scheme or a game host).
    r->getAdditionalInfo()->onWidgetAction(nullptr, GUITaskGoalAdditionalInfo::kTagRateGame,
                                           EvtWidgetPush, {});
    EXPECT_EQ(static_cast<int>(await("buyTaskGoal").back()["taskGoalId"]), 11);
}

TEST_F(TaskPartsTest, TravelLeadsToAPaidGoalAreaOrTheLastMappedAreaOnTheWay) {
    World& world = World::sharedInstance();
    // Area 2 is on the world map, 3 and 4 are not; the player stands in 1.
    world.setAreas(AmfLongMap<Area>(
        table({object({{"id", 1}}), object({{"id", 2}, {"mapPosX", 5.0}, {"mapPosY", 6.0}}),
               object({{"id", 3}}), object({{"id", 4}})})));
    // Builds one directed link between two areas; the cases below vary only its cost.
    auto link = [](int id, int from, int to, int cost) {
        return object(
            {{"id", id}, {"fromId", from}, {"toId", to}, {"cost", cost}, {"agilAmount", 1}});
    };
    world.user().setArea(1);
    setGoals({goal(11, 1, {{"areaId", 4}}), goal(12, 1, {{"areaId", 4}, {"noTeleport", true}})});
    struct Case {
        char const* what;
        int cost; // of every link; a link of no cost is no money route
        int goalId;
        int target;
    };
    // The links form the chain 1, 2, 3, 4 and the goal lies in area 4. Without a paid route the
    // search goes back from the goal: 4 and 3 are not on the map, 2 is, so 2 is the target. With a
    // cost of 5 on each link there is a money route and the target is 4 itself. With noTeleport it
    // stays 0 although that route exists.
    for (Case const& c :
         {Case{"free links: the mapped area nearest the goal", 0, 11, 2},
          Case{"a paid route: the goal's own area", 5, 11, 4}, Case{"noTeleport", 5, 12, 0}}) {
        SCOPED_TRACE(c.what);
        // The links are replaced before the info part is made, because setData works out the
        // target from the links in place at that moment.
        world.setAndReInitAreaLinks(AmfLongMap<AreaLink>(
            table({link(1, 1, 2, c.cost), link(2, 2, 3, c.cost), link(3, 3, 4, c.cost)})));
        auto info = GUITaskGoalAdditionalInfo::taskGoalAdditionalInfo();
        info->setData(c.goalId);
        EXPECT_EQ(info->getTeleportTarget(), c.target);
        EXPECT_EQ(bool(info->getTeleportButton()), c.target != 0);
    }
    // Standing in the target area, the travel button only tells so.
    world.user().setArea(2);
    world.setAndReInitAreaLinks(AmfLongMap<AreaLink>(
        table({link(1, 1, 2, 0), link(2, 2, 3, 0), link(3, 3, 4, 0), link(4, 2, 2, 0)})));
    auto info = GUITaskGoalAdditionalInfo::taskGoalAdditionalInfo();
    info->setData(11);
    // Puts the player into whatever area was worked out as the target, so the push below meets the
    // case of having already arrived.
    world.user().setArea(info->getTeleportTarget());
    info->onWidgetAction(info->getTeleportButton().get(), GUITaskGoalAdditionalInfo::kTagTravel,
                         EvtWidgetPush, {});
    EXPECT_TRUE(gui->getAlert() && gui->getAlert()->isOpen());
    // The World singleton outlives this test, so the area, links and areas are cleared to keep
    // routes out of later tests. The links go before the areas they name.
    world.user().setArea(0);
    world.setAndReInitAreaLinks({});
    world.setAreas({});
}

TEST_F(TaskPartsTest, RewardItemListsDropEmptyIdsAndKeepEmptyCounts) {
    using List = std::vector<std::pair<int, int>>;
    // Entry by entry: "0:5" has id 0 and is dropped, "12" has no count and gets 1, "13:2" is taken
    // as written, the empty entry is dropped, and "14:" has a colon without a number, so its count
    // is 0 and not 1.
    EXPECT_EQ(GUIAwardList::parseRewardItemString("0:5,12,13:2,,14:"),
              (List{{12, 1}, {13, 2}, {14, 0}}));
    EXPECT_EQ(GUIAwardList::parseRewardItemString(""), List{});
    // Numbers are read up to the first character that is no digit, after leading blanks: " 7x:3y"
    // gives 7 and 3. "abc" gives no id and is dropped, and an id too large for an int is held at
    // INT_MAX.
    EXPECT_EQ(GUIAwardList::parseRewardItemString(" 7x:3y,abc,99999999999:1"),
              (List{{7, 3}, {INT_MAX, 1}}));
}

TEST_F(TaskPartsTest, TheRefundTakesTheRateOfEachPriceAtLeastOne) {
    // Each template covers one case of the refund: an odd price, a plain one, an item with
    // denyDrop, a price of zero and a price that makes the sum overflow.
    setTemplates({object({{"id", 7}, {"kindId", 1}, {"price", 3}}),
                  object({{"id", 8}, {"kindId", 1}, {"price", 10}}),
                  object({{"id", 9}, {"kindId", 1}, {"price", 50}, {"denyDrop", true}}),
                  object({{"id", 10}, {"kindId", 1}, {"price", 0}}),
                  object({{"id", 11}, {"kindId", 1}, {"price", INT_MAX}})});
    setRefundRate(0.5);
    // The description holds one key=value pair per line. Only the obligated items count for the
    // refund; the money line adds nothing to it.
    setTasks({task(1, {{"impactDescription", "obligatedItems=7,8:3,9,10\nmoney=150"}}),
              task(2, {{"impactDescription", "obligatedItems=11:3,11:3"}}),
              task(3, {{"impactDescription", "nothing here"}})});
    auto list = GUIAwardList::awardList(600, "");
    list->setAward(1, false, false, false);
    EXPECT_TRUE(list->getIsVisible());
    // At rate 0.5 item 7 gives 1 (1.5 cut down) and item 8 gives 5 for each of three pieces, 15 in
    // all. Item 9 would give 25 but has denyDrop, and item 10 has no price, so neither adds
    // anything; the minimum of one does not apply to a zero price.
    EXPECT_EQ(list->getSellPrice(), 1 + 15);
    // Half of INT_MAX is 1073741823, and three pieces already make 3221225469, more than an int
    // can hold. The second entry checks that adding to a full sum leaves it full.
    list->setAward(2, false, false, false);
    EXPECT_EQ(list->getSellPrice(), INT_MAX) << "the sum stops at the top";
    // The same list is filled again, so setAward must also hide what it showed for the task
    // before.
    list->setAward(3, false, false, false);
    EXPECT_FALSE(list->getIsVisible()) << "no award key";
    list->setAward(99, false, false, false);
    EXPECT_FALSE(list->getIsVisible()) << "no template";
}

TEST_F(TaskPartsTest, TheSelectionWalksUntilAPickThenReportsIt) {
    setTemplates({object({{"id", 7}, {"kindId", 1}}), object({{"id", 8}, {"kindId", 1}}),
                  object({{"id", 9}, {"kindId", 1}})});
    setTasks({task(1, {{"impactDescription", "selectableItems=7,8,9"}})});
    giveTask(1, true, {});
    auto owner = GUIFrame::frame(10, 10);
    gui->addWidget(owner);
    auto list = GUIAwardList::awardList(600, "");
    owner->addWidget(list);
    // The delegate is a plain pointer, so the owner has to live as long as the list may report to
    // it. The tag -59 comes back with each report and lets the receiver tell this list from other
    // senders.
    list->setDelegate(owner.get(), -59);
    list->setAward(1, false, true, true);
    auto const& cells = list->getSelectableCells();
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->getWidgetCount(), 3);
    ASSERT_TRUE(list->getBagIcon());
    // The first stays about a second, then each half second the next.
    std::vector<int> seen;
    for (int frame = 0; frame < 75; ++frame) {
        // Samples at frames 7, 22, 37, 52 and 67, about 0.23, 0.73, 1.23, 1.73 and 2.23 seconds
        // in. Each lies in the middle of a half second, away from the moments of change, so small
        // rounding in the times cannot alter the result. The last sample shows the walk starting
        // over after the third cell.
        if (frame % 15 == 7) seen.push_back(selectedIndex(*cells));
        list->clientUpdate(1.0f / 30);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 2, 0}));

    // Stands in for the window as the receiver and keeps the template id of each reported pick,
    // which arrives as the float value of the parameter.
    struct Owner : GUIFrame {
        std::vector<float> picks;
        void onWidgetAction(GUIWidget*, int tag, int evt, WidgetParam param) override {
            if (tag == -59 && evt == EvtWidgetPush) picks.push_back(param.value);
        }
    };
    auto heard = Morvik::create<Owner>();
    gui->addWidget(heard);
    list->setDelegate(heard.get(), -59);
    auto* eight = cells->getItemByTplId(8);
    list->onWidgetAction(eight, GUIItemCell::kEventTag, EvtWidgetPush, {});
    frames(2);
    EXPECT_EQ(list->getSelectedAwardId(), 8);
    // One tap must give exactly one report, with the picked template's id in it.
    EXPECT_EQ(heard->picks, (std::vector<float>{8}));
    int const picked = selectedIndex(*cells);
    // Sixty updates are two seconds, long enough for several steps if the walk were still running.
    for (int frame = 0; frame < 60; ++frame) list->clientUpdate(1.0f / 30);
    EXPECT_EQ(selectedIndex(*cells), picked) << "the walk stops on the pick";

    // Without the ready flag a tap only shows the item.
    list->setAward(1, false, false, false);
    list->onWidgetAction(list->getSelectableCells()->getItemByTplId(9), GUIItemCell::kEventTag,
                         EvtWidgetPush, {});
    EXPECT_EQ(list->getSelectedAwardId(), 0);
    // The main GUI would otherwise keep both widgets after the test. The list still names heard as
    // its delegate at this point, and the local pointer keeps it alive until the end.
    gui->removeWidget(heard);
    gui->removeWidget(owner);
}

// Gives the World two events, each with one counter that names it by eventId: 11 for event 1 and
// 12 for event 2. Whether an event runs is part of the player's own record, which setActiveEvents
// fills.
class EventOfferTest : public TaskPartsTest {
protected:
    void SetUp() override {
        TaskPartsTest::SetUp();
        // The same guard as in the other fixtures: after a skip in the base the derived part must
        // not go on.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setEvents(
            AmfLongMap<Event>(object({{"1", object({{"id", 1}})}, {"2", object({{"id", 2}})}})));
        world.setEventCounters(
            AmfLongMap<EventCounter>(object({{"11", object({{"id", 11}, {"eventId", 1}})},
                                             {"12", object({{"id", 12}, {"eventId", 2}})}})));
    }
    // Replaces the player's whole event record. The finish times are on the same scale as the
    // fixture's clock, in seconds.
    void setActiveEvents(std::vector<std::pair<int, double>> const& events) {
        core::Amf list = object({});
        // Each entry is marked active, even one whose finish time has passed, so an ended event
        // can be told only by comparing that time with the clock.
        for (auto const& [id, finish] : events)
            list[std::to_string(id)] =
                object({{"id", id}, {"active", true}, {"finishTime", finish}});
        World::sharedInstance().user().getEvents().setEvents(AmfLongMap<EventInfo>(list));
    }
};

TEST_F(EventOfferTest, TheCountdownTicksEachSecondOfTheFirstRunningEvent) {
    // Event 1 has ended; event 2 runs for 10 s more.
    setActiveEvents({{1, clock - 5}, {2, clock + 10}});
    // Event 1 comes first in the task's map but ended 5 seconds ago, so the offer has to pass over
    // it and count down event 2.
    setTasks({task(1, {{"eventId", object({{"0", 1}, {"1", 2}})}})});
    auto offer = GUIEventTaskFrame::eventTaskFrame(1);
    gui->addWidget(offer);
    std::vector<std::string> texts{offer->getEventLabel()->getString()};
    // The whole seconds left drop at 1, 2 and 3 s.
    for (int frame = 0; frame < 92; ++frame) {
        clock += 1.0 / 30;
        frames();
        if (offer->getEventLabel()->getString() != texts.back())
            texts.push_back(offer->getEventLabel()->getString());
    }
    // The text shown at the start is the first entry, so three changes make four.
    EXPECT_EQ(texts.size(), 4u) << "three changes in three seconds";
    EXPECT_FALSE(offer->getBuyFrame()->getIsVisible()) << "nothing to buy";
    gui->removeWidget(offer);

    // Task 2 is bound only to event 1, which has ended, and 999 has no template. Both must end in
    // the same text instead of a countdown.
    for (int taskId : {2, 999}) {
        SCOPED_TRACE(taskId);
        setTasks({task(2, {{"eventId", object({{"0", 1}})}})});
        auto ended = GUIEventTaskFrame::eventTaskFrame(taskId);
        EXPECT_EQ(ended->getEventLabel()->getString(), "Событие не активно");
    }
}

TEST_F(EventOfferTest, TheLastPurchaseHidesThatOfferThenTheHeading) {
    setTemplates({object({{"id", 7}, {"kindId", 1}})});
    World& world = World::sharedInstance();
    // Groups carry the purchase limit: two pieces for group 4, one for group 5. Item 60 belongs to
    // no group.
    world.setNpcItemGroups(AmfLongMap<NpcItemGroup>(object(
        {{"4", object({{"id", 4}, {"maxCnt", 2}})}, {"5", object({{"id", 5}, {"maxCnt", 1}})}})));
    world.setNpcItems(AmfLongMap<NpcItem>(
        object({{"40", object({{"id", 40}, {"itemTplId", 7}, {"npcItemGroupId", 4}})},
                {"50", object({{"id", 50}, {"itemTplId", 7}, {"npcItemGroupId", 5}})},
                {"60", object({{"id", 60}, {"itemTplId", 7}})}})));
    // Takes no arguments and so works from what the World already holds, which is why it comes
    // after the groups and items are set.
    world.setNpcItemData();
    setTasks({task(1, {{"sellItems", object({{"0", 40}, {"1", 50}, {"2", 60}})}})});
    auto offer = GUIEventTaskFrame::eventTaskFrame(1);
    gui->addWidget(offer);
    auto const& row = offer->getItemsRow();
    ASSERT_EQ(row->getWidgetCount(), 3);
    auto item = [&](int i) {
        // An offer that is sold out is hidden but stays in the row, so an index keeps naming the
        // same offer through the whole test.
        return std::dynamic_pointer_cast<GUIEventTaskBuyItemFrame>(row->getWidget(i));
    };
    EXPECT_TRUE(offer->getBuyFrame()->getIsVisible());
    ASSERT_TRUE(item(0)->getLimitLabel());
    EXPECT_EQ(item(0)->getLimitLabel()->getString(), "(макс: 2)");
    EXPECT_FALSE(item(2)->getLimitLabel()) << "no limit group: nothing to buy";

    UserVO& user = world.user();
    // The count reaches the limit of group 5. It is stored before the event is scheduled, because
    // the offer compares the stored count with the limit when the event arrives.
    user.setNpcItemGroupsCount(*world.getNpcItemById(50), 1);
    // All three offers sell template 7, so the event cannot say which of them was bought. Only the
    // count of its own group decides whether an offer hides, and so item 0 stays.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(144), {{"itemTplId", 7}});
    frames();
    EXPECT_FALSE(item(1)->getIsVisible()) << "its last piece bought";
    EXPECT_TRUE(item(0)->getIsVisible());
    EXPECT_TRUE(offer->getBuyFrame()->getIsVisible());
    // With group 4 at its limit of 2 as well, only the offer without a group is left. That one has
    // nothing to buy, so the heading goes too.
    user.setNpcItemGroupsCount(*world.getNpcItemById(40), 2);
    // Evt 145 must refresh the offers just as Evt 144 did above.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(145), {{"itemTplId", 7}});
    frames();
    EXPECT_FALSE(item(0)->getIsVisible());
    EXPECT_FALSE(offer->getBuyFrame()->getIsVisible()) << "nothing left to buy";
    gui->removeWidget(offer);
}

} // namespace
