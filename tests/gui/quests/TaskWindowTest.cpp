// The task window in a main GUI of the normal state, against a game server
// peer on loopback: opening by Evt 318 and the notifications it raises, the
// award choice, the sale and the hand-in commands, the question about the
// additional award, the give-up, a hand-in the session refuses, the main
// GUI's task events and the window opening by itself.
#include "gui/quests/QuestsTestSupport.h"

#include "app/bus/Model.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/quests/GUIAwardList.h"
#include "gui/windows/quests/GUITaskContent.h"
#include "gui/windows/quests/GUITaskHeader.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/QueueRecords.h"
#include "support/HeardEvents.h"
#include "templates/AchievementTemplates.h"

namespace {

using namespace queststest;

// Plays visits to the task window from the opening event to the command the peer receives. A test
// sets templates and a held task, opens the window, pushes buttons through the content's
// onWidgetAction, answers the alert if one comes up, and then checks the command and whether the
// window closed. Events and closing take effect in later frames, so the helpers run one or two
// after acting. The content exists only while the window shows a task, so content() may be used
// only between opening and closing.
constexpr int kTask = 7;

class TaskWindowTest : public QuestsTest {
protected:
    // Takes the same way in as the game, by a scheduled event, and not by a direct call on the
    // window. The event is delivered in a later frame, hence the two frames. It does not check
    // that the window opened; the tests do that where it matters.
    void open(int taskId) {
        Model::sharedInstance()->scheduleEvent(
            EvtOpenModule, {{"module", std::string("taskWindow")}, {"id", taskId}});
        frames(2);
    }
    // Fetched anew at each use, because the window drops its content on closing and a kept
    // reference would then dangle.
    GUITaskContent& content() { return *window->getContent(); }
    // Works only on an award list with selectable cells, because the tap is sent in the name of
    // the cell that shows the given template.
    void pick(GUIAwardList& list, int itemTplId) {
        list.onWidgetAction(list.getSelectableCells()->getItemByTplId(itemTplId),
                            GUIItemCell::kEventTag, EvtWidgetPush, {});
        frames(2);
    }
    void pushTagged(GUIFrameButton& button, int tag) {
        content().onWidgetAction(&button, tag, EvtWidgetPush, {});
        frames();
    }
};

TEST_F(TaskWindowTest, AChoiceEnablesTheHandInAndTheSaleSendsIt) {
    setTemplates({object({{"id", 5}, {"kindId", 1}, {"price", 10}}),
                  object({{"id", 6}, {"kindId", 1}, {"price", 4}})});
    // At rate 0.5 the item of price 10 brings 5. The sale button depends on there being such a
    // refund.
    setRefundRate(0.5);
    setTasks({task(
        kTask, {{"impactDescription", "selectableItems=5,6\nexp=30"}, {"optionalAward", true}})});
    setGoals({goal(71, kTask)});
    giveTask(kTask, true, {{71, {1, true}}});
    // Listening starts before the window opens, since the events checked below are raised during
    // the opening.
    testing_support::HeardEvents heard({315, 316, 373});
    open(kTask);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getId(), kTask);
    EXPECT_EQ(window->getTitle(), "T7 [12]");
    ASSERT_NE(heard.payloadOf(315), nullptr);
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(315), "id", 0), kTask);
    EXPECT_NE(heard.payloadOf(373), nullptr) << "the event popup closed first";
    EXPECT_EQ(window->getHeader()->getQuestText()->getStoryLabel()->getString(), "done");
    EXPECT_EQ(window->getWidth(), 800);
    EXPECT_EQ(window->getHeight(), 600);

    ASSERT_TRUE(content().getFinishButton()->getIsVisible());
    EXPECT_FALSE(content().getFinishButton()->getIsEnabled()) << "no choice yet";
    EXPECT_FALSE(content().getSellButton()->getIsVisible());
    EXPECT_GE(content().getMainAwards()->getHeight(), int(XY(104)));
    pick(*content().getMainAwards(), 5);
    EXPECT_TRUE(content().getFinishButton()->getIsEnabled());
    EXPECT_TRUE(content().getSellButton()->getIsVisible()) << "refund 5";
    // Opening the window on a ready task is what sets this mark in the player's record.
    EXPECT_TRUE(World::sharedInstance().user().getTaskVOById(kTask)->getWasShownOnFinish());

    // Forgets what the opening raised, so that an Evt 316 found below must come from the hand-in.
    heard.codes.clear();
    heard.payloads.clear();
    pushTagged(*content().getSellButton(), GUITaskContent::kTagSell);
    auto const finished = await("finishTask");
    ASSERT_EQ(finished.size(), 1u);
    // The award id and the sale flag are present because an award was chosen and the sale button
    // was used. A plain hand-in, as in the next test, has neither key.
    EXPECT_EQ(keys(finished[0]), (std::set<std::string>{"cmd", "taskId", "awardId", "sellItems"}));
    EXPECT_EQ(static_cast<int>(finished[0]["taskId"]), kTask);
    EXPECT_EQ(static_cast<int>(finished[0]["awardId"]), 5);
    EXPECT_TRUE(static_cast<bool>(finished[0]["sellItems"]));
    frames(2);
    EXPECT_FALSE(window->isOpen());
    ASSERT_NE(heard.payloadOf(316), nullptr);
    EXPECT_EQ(getEventData<int>(*heard.payloadOf(316), "id", 0), kTask);
    EXPECT_EQ(window->getId(), 0);
    EXPECT_FALSE(window->getContent()) << "a closed window holds nothing of a task";
}

TEST_F(TaskWindowTest, LeavingTheAdditionalAwardIsAskedFirst) {
    setTasks({task(
        kTask, {{"impactDescription", "money=150"}, {"additionalImpactDescription", "money=5"}})});
    setGoals({goal(71, kTask), goal(72, kTask)});
    // The task is ready although goal 72 is still open. That is the state in which handing in now
    // would give up the additional award, so both the finish and the continue button show.
    giveTask(kTask, true, {{71, {1, true}}, {72, {0, false}}});
    open(kTask);
    ASSERT_TRUE(window->isOpen());
    ASSERT_TRUE(content().getAdditionalAwards());
    EXPECT_TRUE(content().getAdditionalAwards()->getIsVisible());
    EXPECT_EQ(content().getMainAwards()->getHeight(), content().getAdditionalAwards()->getHeight());
    EXPECT_TRUE(content().getContinueButton()->getIsVisible()) << "not all goals done";

    // A reference to the main GUI's own pointer, so it also names the alert raised by the second
    // push.
    auto const& alert = gui->getAlert();
    pushTagged(*content().getFinishButton(), GUITaskContent::kTagFinish);
    ASSERT_TRUE(alert && alert->isOpen());
    EXPECT_EQ(alert->getTitle(), "ЗАДАНИЕ");
    answerAlert(0);
    // A command that must not come cannot be awaited, so the peer is given 200 ms in which a
    // wrongly sent one would arrive.
    network_test::runFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(sent("finishTask").empty()) << "\"Нет\" sends nothing";
    EXPECT_TRUE(window->isOpen());

    pushTagged(*content().getFinishButton(), GUITaskContent::kTagFinish);
    // The confirming answer carries the tag of the button that raised the question, and this is
    // how the content learns what was confirmed.
    answerAlert(GUITaskContent::kTagFinish);
    auto const finished = await("finishTask");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(keys(finished[0]), (std::set<std::string>{"cmd", "taskId"}));
    frames(2);
    EXPECT_FALSE(window->isOpen());
}

TEST_F(TaskWindowTest, GivingUpAsksAndAClanTaskNeedsTheLeader) {
    setTasks({task(kTask, {{"cancelable", true}, {"title", "Поход"}}), task(8, {{"clan", true}})});
    setGoals({goal(71, kTask), goal(81, 8)});
    giveTask(kTask, false, {{71, {0, false}}});
    // Task 8 is ready to hand in, so what holds it back below is the clan rule and not an open
    // goal.
    giveTask(8, true, {{81, {1, true}}});
    open(kTask);
    EXPECT_TRUE(content().getCancelButton()->getIsVisible());
    EXPECT_TRUE(content().getContinueButton()->getIsVisible());
    EXPECT_FALSE(content().getFinishButton()->getIsVisible()) << "not ready";
    // The push alone only raises the question; the command goes out after the answer in the next
    // line.
    pushTagged(*content().getCancelButton(), GUITaskContent::kTagCancel);
    answerAlert(GUITaskContent::kTagCancel);
    auto const cancelled = await("cancelTask");
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(keys(cancelled[0]), (std::set<std::string>{"cmd", "taskId"}));
    frames(2);
    EXPECT_FALSE(window->isOpen());

    open(8);
    ASSERT_TRUE(content().isClanBlocked());
    EXPECT_TRUE(content().getContinueButton()->getIsVisible());
    pushTagged(*content().getFinishButton(), GUITaskContent::kTagFinish);
    ASSERT_TRUE(gui->getAlert()->isOpen());
    auto const& buttons = gui->getAlert()->getButtonsFrame();
    // Either no button frame at all or an empty one is accepted, and the null check has to come
    // first.
    EXPECT_TRUE(!buttons || buttons->getWidgetCount() == 0) << "the clan alert has no buttons";
    answerAlert(0);
    network_test::runFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(sent("finishTask").empty());
}

TEST_F(TaskWindowTest, AHandInTheSessionRefusesKeepsTheWindow) {
    setTasks({task(kTask)});
    giveTask(kTask, true, {});
    open(kTask);
    ASSERT_TRUE(window->isOpen());
    // Ends the session while the window is open, so the two calls below cannot send their
    // commands.
    MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
    // The result tells whether the command was sent, and the window closes only after a successful
    // send. Otherwise the player would lose sight of a task that was never handed in.
    EXPECT_FALSE(content().finishFunc());
    EXPECT_FALSE(content().cancelFunc());
    frames(2);
    EXPECT_TRUE(window->isOpen()) << "nothing was sent, so nothing closes";
}

TEST_F(TaskWindowTest, TheMainGuiRoutesTaskEventsToTheShownTask) {
    setTasks({task(kTask), task(8, {{"type", 99}})});
    setGoals({goal(71, kTask)});
    giveTask(kTask, false, {{71, {0, false}}});
    giveTask(8, false, {});
    frames(2);
    open(kTask);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getHeader()->getQuestText()->getStoryLabel()->getString(), "story");
    // The record changes first and the event follows. The header shows "done" only once the event
    // makes the window read the record again.
    giveTask(kTask, true, {{71, {1, true}}});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(118), {{"taskId", kTask}});
    frames(2);
    EXPECT_EQ(window->getHeader()->getQuestText()->getStoryLabel()->getString(), "done")
        << "Evt 118 refreshed the shown task";
    EXPECT_TRUE(content().getFinishButton()->getIsVisible());

    // Another task in the open window: refilled; its unknown type keeps the title.
    open(8);
    EXPECT_EQ(window->getId(), 8);
    EXPECT_EQ(window->getTitle(), "T7 [12]");
    // The confirmed alerts reach the content through the main GUI.
    window->close();
    answerAlert(GUITaskContent::kTagFinish);
    EXPECT_TRUE(sent("finishTask").empty()) << "closed: nothing to hand in";
}

TEST_F(TaskWindowTest, ANewAndroidTaskOpensByItselfOnce) {
    setTasks({task(kTask, {{"autoOpenNew", 4}})});
    // Counts openings by the event that asks for them, so that a repeated request would be noticed
    // even if the window stayed shut.
    testing_support::HeardEvents heard({318});
    giveTask(kTask, false, {});
    ASSERT_TRUE(World::sharedInstance().user().getTaskVOById(kTask)->getNewTask());
    frames(2);
    ASSERT_TRUE(window->isOpen()) << "within two frames";
    EXPECT_EQ(window->getId(), kTask);
    // Removes the first opening from the record; anything heard in the 100 frames after closing
    // would be a second one.
    heard.codes.clear();
    window->close();
    frames(100);
    EXPECT_TRUE(heard.codes.empty()) << "shown: no longer new";
    EXPECT_FALSE(window->isOpen());
}

TEST_F(TaskWindowTest, AMarkedEventTaskStopsTheWalkAndFightsOpenNothing) {
    World& world = World::sharedInstance();
    world.setEvents(AmfLongMap<Event>(object({{"1", object({{"id", 1}})}})));
    world.setEventCounters(
        AmfLongMap<EventCounter>(object({{"11", object({{"id", 11}, {"eventId", 1}})}})));
    world.user().getEvents().setEvents(AmfLongMap<EventInfo>(
        object({{"1", object({{"id", 1}, {"active", true}, {"finishTime", 1e12}})}})));
    setTasks({task(3, {{"eventId", object({{"0", 1}})}}), task(kTask, {{"autoOpenNew", 4}})});
    // The mark is saved with the same finish time as the running event, so it counts for this run
    // of the event.
    world.user().saveEventTaskWasShown(3, 1e12);
    giveTask(3, false, {});
    giveTask(kTask, false, {});
    testing_support::HeardEvents heard({318});
    frames(10);
    // Task 7 would open by itself, as the test before shows. That it stays shut means the marked
    // task 3 ends the search and is not merely passed over.
    EXPECT_FALSE(window->isOpen()) << "the marked event task stops the walk";
    EXPECT_TRUE(heard.codes.empty());

    // Without the mark the event task opens, once, and is marked.
    world.user().reset("init");
    world.user().getEvents().setEvents(AmfLongMap<EventInfo>(
        object({{"1", object({{"id", 1}, {"active", true}, {"finishTime", 1e12}})}})));
    giveTask(3, false, {});
    // A fight only puts the opening off: the same task opens once the state is normal again,
    // without being given anew.
    gui->setState(MainGUI::StateFight);
    frames(10);
    EXPECT_FALSE(window->isOpen()) << "not in a fight";
    gui->setState(MainGUI::StateNormal);
    frames(3);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getId(), 3);
    // The marks are kept under the task's id as text, and the opening has written a new one.
    EXPECT_NE(world.user().getEventTasks().find("3"), nullptr);
}

} // namespace
