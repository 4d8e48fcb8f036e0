// The main screen's task list in a main GUI of the normal state: which tasks
// show and in which order, a tap opening the task window, the pointers of a
// task and a goal event, the quest icon's marks and colour, and the list's
// height beside the dragon's panel and the chat.
#include "gui/quests/QuestScreensSupport.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/quests/GUIQuestIcon.h"
#include "gui/windows/quests/GUITaskList.h"

#include <algorithm>

namespace {

using namespace queststest;

// Drives the list widget that the fixture takes from the main GUI's slots. The usual path is to
// put templates, goals and held tasks into the World singleton, let the list refresh from them,
// and read the items back: dump() gives the visible order, item() one entry by its task id. The
// icon test leaves the list aside and builds icons straight from the same player state. SetUp
// takes the list only after the base has built the GUI, and TearDown lets it go before the base
// runs.
class TaskListTest : public QuestScreensTest {
protected:
    void SetUp() override {
        QuestScreensTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // slots would be read although the GUI may not have been built.
        if (IsSkipped()) return;
        list = slots().taskList;
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // the list without checking it again.
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->isOpen()) << "open in the normal state";
    }
    void TearDown() override {
        // The fixture's share of the list is dropped first, so that it does not keep the widget
        // alive through the base's teardown.
        list.reset();
        QuestScreensTest::TearDown();
    }
    // The items' module names top down.
    std::vector<std::string> dump() {
        // Plain pointers suffice here because the list keeps owning its items while the names are
        // collected. Scroll items of another type are left out by the cast.
        std::vector<GUITaskListItem*> items;
        for (int i = 0; i < list->getScrollItemsCount(); ++i)
            if (auto* item = dynamic_cast<GUITaskListItem*>(list->getScrollItem(i).get()))
                items.push_back(item);
        // A larger top stands higher on the screen, hence the descending comparison. The order
        // comes from the positions and not from the scroll index; the stable sort leaves items of
        // equal top in index order.
        std::stable_sort(items.begin(), items.end(),
                         [](auto* a, auto* b) { return a->getTop() > b->getTop(); });
        std::vector<std::string> out;
        for (auto* item : items) out.push_back(item->getModuleName());
        return out;
    }
    GUITaskListItem& item(int taskId) {
        auto* found = dynamic_cast<GUITaskListItem*>(list->getScrollItemById(taskId).get());
        EXPECT_TRUE(found) << taskId;
        return *found;
    }

    std::shared_ptr<GUITaskList> list;
};

TEST_F(TaskListTest, TasksShowInTheOrderOfTheRulesAndHiddenOnesNever) {
    // Tasks 2 to 8 all have level 1, so none of them could pass task 9 with its level 10 unless
    // its own trait outranks the level. Tasks 1 and 10 share level 5 and leave the decision to the
    // id.
    setTasks({task(1, {{"level", 5}}), task(2, {{"level", 1}}), task(3, {{"level", 1}}),
              task(4, {{"level", 1}}), task(5, {{"level", 1}}), task(6, {{"level", 1}}),
              task(7, {{"level", 1}, {"importantTutorial", true}}),
              task(8, {{"level", 1}, {"showOnTop", true}}), task(9, {{"level", 10}}),
              task(10, {{"level", 5}}), task(11, {{"hiddenMobile", true}}),
              task(12, {{"hiddenInTaskList", true}}), task(13), task(14)});
    setGoals({goal(21, 2)});
    for (int id : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12}) giveTaskWith(id, {});
    // The two similar keys mean different things: "finish" is a task ready to hand in, which stays
    // in the list, while "finished" on task 13 takes it out.
    giveTaskWith(3, {{"finish", true}});
    giveTaskWith(6, {{"expireTime", 5000.0}});
    giveTaskWith(13, {{"finished", true}});
    giveTaskWith(14, {{"notActual", true}});
    giveTaskWith(15, {}); // no template
    UserVO& user = World::sharedInstance().user();
    // Clears the new mark of each held task, so that task 4, marked again below, is the only one
    // placed by it.
    for (auto const& [id, held] : user.getTasksVO()) user.setTaskNew(id, false);
    // Goal 21 belongs to task 2, so following the goal is what lifts that task to the top.
    user.setFollowGoal(21, false);
    user.setTaskNew(4, true);
    user.setTaskProgressState(5, true);
    list->refreshQuests();
    // Read from the top, the deciding traits are followed, ready, new, in progress, expiring,
    // important tutorial, shown on top, then the higher level (9 before 1 and 10) and last the
    // lower id (1 before 10). Tasks 11 to 15 are held as well but must not appear.
    EXPECT_EQ(dump(),
              (std::vector<std::string>{"task_icon_2", "task_icon_3", "task_icon_4", "task_icon_5",
                                        "task_icon_6", "task_icon_7", "task_icon_8", "task_icon_9",
                                        "task_icon_1", "task_icon_10"}));
    ASSERT_TRUE(item(2).getQuestIcon()) << "icons load while the list is open";

    // Rule by rule, the deciding pair.
    TaskVO const& followed = *user.getTaskVOById(2);
    TaskVO const& ready = *user.getTaskVOById(3);
    TaskVO const& plain = *user.getTaskVOById(1);
    EXPECT_TRUE(GUITaskList::sortFunc(followed, ready));
    // The reverse question must be false, since a comparator that says true both ways is no valid
    // ordering for a sort.
    EXPECT_FALSE(GUITaskList::sortFunc(ready, followed));
    EXPECT_TRUE(GUITaskList::sortFunc(*user.getTaskVOById(6), plain)) << "a later expiry first";
    // A task never goes before itself. Standard sorting needs this, and a comparison that answered
    // true for equal elements would be undefined behaviour there.
    EXPECT_FALSE(GUITaskList::sortFunc(plain, plain));

    // A tap opens the task window on the task in the next frame.
    list->onWidgetAction(&item(9), GUITaskList::kTagItem, EvtWidgetPush, {});
    frames(2);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getShownTaskId(), 9);
}

TEST_F(TaskListTest, TaskAndGoalEventsShowTheirPointersForTwoSeconds) {
    setTasks({task(3), task(4)});
    setGoals({goal(31, 4, {{"goalHint", "Волки"}, {"goalCounterHint", 5}}), goal(32, 4)});
    giveTask(3, true, {});
    // The pair after each goal id is the goal's count and whether it is reached.
    giveTask(4, false, {{31, {1, false}}, {32, {0, false}}});
    list->refreshQuests();

    list->refreshQuest(3);
    EXPECT_EQ(item(3).getPointerText(), "Задание выполнено");
    EXPECT_TRUE(item(3).getPointer()->isOpen());

    UserVO& user = World::sharedInstance().user();
    // The player's record is changed before the list hears of the goal, because the pointer's text
    // is made from the record: count 3 and goalCounterHint 5 give 3/5.
    user.updateGoal(GoalData(object({{"taskGoalId", 31}, {"count", 3}})));
    list->refreshGoal(31);
    EXPECT_EQ(item(4).getPointerText(), "Волки: 3/5") << "progress";

    // Goal 32 has no counter hint and is reached at once, so its text reports completion where
    // goal 31 showed numbers.
    user.updateGoal(GoalData(object({{"taskGoalId", 32}, {"count", 1}, {"reached", true}})));
    list->refreshGoal(32);
    TaskListActionPointer& pointer = *item(4).getPointer();
    EXPECT_EQ(item(4).getPointerText(), "Цель выполнена");
    // At 30 frames a second two seconds are 60 frames. The checks after 58 and 62 lie on either
    // side of that, which leaves room for rounding in the summed frame times.
    step(58);
    EXPECT_TRUE(pointer.isOpen()) << "still up after 58 frames";
    step(4);
    EXPECT_FALSE(pointer.isOpen()) << "gone after 2 s, " << pointer.getRemaining()
                                   << " s left, plate " << bool(pointer.getPlate());
    EXPECT_EQ(dump(), (std::vector<std::string>{"task_icon_3", "task_icon_4"}))
        << "a goal event keeps the items";
}

TEST_F(TaskListTest, TheIconIsMarkedAndColouredByTheTask) {
    // The colour word becomes part of the frame's image name, so "../up" must not get there; that
    // type falls back to Gold, as does a task whose type is not in this map.
    World::sharedInstance().setTaskTypes(
        AmfLongMap<TaskType>(object({{"1", object({{"id", 1}, {"color", "Gold"}})},
                                     {"2", object({{"id", 2}, {"color", "Blue"}})},
                                     {"3", object({{"id", 3}, {"color", "../up"}})}})));
    setTasks({task(1), task(2, {{"type", 2}}), task(3, {{"type", 2}, {"importantTutorial", true}}),
              task(4, {{"type", 3}}), task(5, {{"type", 9}})});
    giveTaskWith(1, {{"finish", true}});
    giveTaskWith(2, {{"expireTime", clock + 61}});
    for (int id : {3, 4, 5}) giveTaskWith(id, {});
    UserVO& user = World::sharedInstance().user();
    // Only task 3 gets the new mark back, so the exclamation mark on the others must stay hidden.
    for (auto const& [id, held] : user.getTasksVO()) user.setTaskNew(id, false);
    user.setTaskNew(3, true);
    // Task 2 shows the Blue of type 2. Task 3 has the same type, yet as a new important tutorial
    // it expects the red frame. The ready task 1 expects the highlighted frame together with the
    // check mark.
    struct Case {
        int taskId;
        std::string frame;
        bool check, exclamation;
    } const cases[] = {
        {1, "circleFrameHighlightGold.png", true, false},
        {2, "circleFrameBlue.png", false, false},
        {3, "circleFrameRed.png", false, true},
        {4, "circleFrameGold.png", false, false}, // a colour that is no plain word
        {5, "circleFrameGold.png", false, false}, // no such type
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.taskId);
        auto icon = GUIQuestIcon::questIcon(c.taskId);
        EXPECT_EQ(icon->getFrameName(), "static/data/gui/quests/" + c.frame);
        EXPECT_EQ(icon->getCheckMark()->getIsVisible(), c.check);
        EXPECT_EQ(icon->getExclamationMark()->getIsVisible(), c.exclamation);
    }
    auto timed = GUIQuestIcon::questIcon(2);
    EXPECT_TRUE(timed->getTimerLabel()->getIsVisible());
    EXPECT_EQ(timed->getTimerLabel()->getString(), Utils::secondsToStr(61, true, 2));
    // Of 61 seconds 58.5 are left, and the label shows 58: the rest is rounded down.
    clock += 2.5;
    // The elapsed time passed is zero, so the new text can only come from the clock and not from
    // summed frame times.
    timed->clientUpdate(0);
    EXPECT_EQ(timed->getTimerLabel()->getString(), Utils::secondsToStr(58, true, 2));
}

TEST_F(TaskListTest, TheDragonShortensTheListAndAChatChangeRefitsIt) {
    int const full = list->getHeight();
    list->setDragonMode(true);
    EXPECT_EQ(list->getHeight(), full - int(XY(160)));
    list->setDragonMode(false);
    EXPECT_EQ(list->getHeight(), full);
    list->setDragonMode(true);
    // Dispatched and not scheduled, so the new height can be read without running a frame. Dragon
    // mode is still on here, yet the height expected below lacks its reduction.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(301), {{"height", 0}});
    // The sum is kept in float and cut to int once at the end; cutting each part on its own could
    // differ by a pixel.
    int const chatRule = int(float(gui->getHeight()) -
                             (XY(40) + float(gui->getBottomPanelHeight(false, true)) +
                              float(gui->getTopPanelHeight(false)) +
                              float(Gui::Default::Geometry::TaskList::offsetFromTopPanel())));
    EXPECT_EQ(list->getHeight(), chatRule) << "without the dragon's reduction";
    EXPECT_EQ(list->getTop(), gui->getHeight() - gui->getTopPanelHeight(false) -
                                  Gui::Default::Geometry::TaskList::offsetFromTopPanel());
}

} // namespace
