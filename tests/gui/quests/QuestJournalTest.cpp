// The quest journal in a main GUI of the normal state: the tiles of the
// chosen type by level, a finished quest waiting with its countdown, the
// empty text, a tap opening the task window, the help link, and the grid of
// a narrow or a paged frame.
#include "gui/quests/QuestScreensSupport.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/quests/GUIQuestIcon.h"
#include "gui/windows/quests/GUIQuestsWindow.h"
#include "support/HeardEvents.h"

namespace {

using namespace queststest;

// Opens the journal through the event bus and checks it by the ids, labels and states of its
// tiles. The task tables and the player's tasks are set before the journal opens or a frame is
// refreshed, since tiles are built from both. Tabs, tiles and the help button are operated by
// handing their widget actions straight to the owning window or frame. The fixture's settable
// clock stands in for waiting time.
class QuestJournalTest : public QuestScreensTest {
protected:
    void SetUp() override {
        QuestScreensTest::SetUp();
        if (IsSkipped()) return;
        journal = slots().questsWindow;
        ASSERT_TRUE(journal);
        // Replaces the single type set by the base fixture. Type 1 has no empty text of its own
        // and type 2 has one, which covers both the default and the custom text.
        World::sharedInstance().setTaskTypes(AmfLongMap<TaskType>(
            object({{"1", object({{"id", 1}, {"title", "Сюжет"}})},
                    {"2", object({{"id", 2}, {"title", "Дни"}, {"emptyText", "Пусто {b}"}})}})));
    }
    void TearDown() override {
        if (journal) journal->close();
        journal.reset();
        QuestScreensTest::TearDown();
    }
    void openJournal() {
        Model::sharedInstance()->scheduleEvent(EvtOpenModule,
                                               {{"module", std::string("taskslog")}});
        frames(2);
        // A failed assertion here leaves this helper but not the calling test, which goes on with
        // its next line.
        ASSERT_TRUE(journal->isOpen());
    }
    // The tiles as they read: rows top down, each left to right.
    std::vector<GUIQuestItem*> tiles() {
        // List items are row frames with the tiles as their children, so two levels are walked;
        // items of another class are passed over. The pointers belong to the rows and should be
        // fetched again after a refresh.
        std::vector<GUIQuestItem*> out;
        auto const& list = journal->getQuestFrame()->getList();
        for (int i = 0; i < list->getListSize(); ++i)
            if (auto* row = dynamic_cast<GUIFrame*>(list->getListItem(i).get()))
                for (auto const& child : row->getWidgets())
                    if (auto* item = dynamic_cast<GUIQuestItem*>(child.get())) out.push_back(item);
        return out;
    }
    std::vector<int> tileIds() {
        std::vector<int> out;
        for (auto* tile : tiles()) out.push_back(tile->getTaskId());
        return out;
    }

    std::shared_ptr<GUIQuestsWindow> journal;
};

TEST_F(QuestJournalTest, TheChosenTypesQuestsTileByLevelThenId) {
    // Tasks 4 and 5 must stay out: one is of type 2, the other is hidden on mobile. Tasks 2 and 7
    // share level 5 to test the tie.
    setTasks({task(7, {{"level", 5}}), task(3, {{"level", 10}}), task(2, {{"level", 5}}),
              task(4, {{"type", 2}}), task(5, {{"hiddenMobile", true}}), task(6, {{"level", 0}})});
    for (int id : {2, 3, 4, 5, 7}) giveTaskWith(id, {});
    // The clock starts at 1000, so the task becomes available at 1090 and the countdown begins at
    // 90 seconds.
    giveTaskWith(6, {{"finished", true}, {"assignTime", clock + 90}});
    openJournal();
    EXPECT_EQ(journal->getSelectedTaskType(), 1) << "the first type";
    EXPECT_EQ(journal->getTabPanel()->getTabCount(), 2);
    EXPECT_EQ(journal->getCaptionLabel()->getString(), "Сюжет");
    // Higher levels come first and equal levels go by rising id: level 10 gives 3, level 5 gives 2
    // and 7, level 0 gives 6.
    EXPECT_EQ(tileIds(), (std::vector<int>{3, 2, 7, 6}));
    EXPECT_EQ(tiles()[0]->getLevelLabel()->getString(), "10 уровень");

    GUIQuestItem& waiting = *tiles()[3];
    EXPECT_FALSE(waiting.getIsEnabled()) << "finished: a disabled tile";
    EXPECT_EQ(waiting.getLevelLabel(), nullptr) << "level 0 has no line";
    ASSERT_TRUE(waiting.getCountdownLabel());
    EXPECT_EQ(waiting.getCountdownLabel()->getString(),
              "Доступен через: " + Utils::secondsToStr(90, true, 2));
    // The clock is now 1200, 110 seconds past the due time, and the label has to stop at zero
    // instead of turning negative.
    clock += 200;
    waiting.clientUpdate(0);
    EXPECT_EQ(waiting.getCountdownLabel()->getString(),
              "Доступен через: " + Utils::secondsToStr(0, true, 2));
    // The reference to the waiting tile must not be used from here on, because the refresh takes
    // that tile out of the list.
    journal->refreshQuest(6);
    EXPECT_EQ(tileIds(), (std::vector<int>{3, 2, 7})) << "its time has come";

    // A tap on a tile opens the task window on it.
    journal->getQuestFrame()->onWidgetAction(tiles()[1], GUIQuestsFrame::kTagItem, EvtWidgetPush,
                                             {});
    frames(2);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getShownTaskId(), 2);
}

TEST_F(QuestJournalTest, AnEmptyTypeShowsItsOwnTextOrTheDefault) {
    openJournal();
    auto const& empty = journal->getQuestFrame()->getEmptyText();
    EXPECT_TRUE(empty->getIsVisible());
    EXPECT_EQ(empty->getText(), "Задания отсутствуют");
    // The third number of the action's data is the id of the chosen tab, here type 2.
    journal->onWidgetAction(journal->getTabPanel().get(), GUIQuestsWindow::kTagTabs, 326,
                            {0, 0, 2});
    EXPECT_EQ(journal->getSelectedTaskType(), 2);
    EXPECT_EQ(empty->getText(), "Пусто {b}") << "untranslated, as the type gives it";
    EXPECT_EQ(journal->getCaptionLabel()->getString(), "Дни");
    journal->close();
    openJournal();
    EXPECT_EQ(journal->getSelectedTaskType(), 2) << "kept across closing";
}

TEST_F(QuestJournalTest, TheHelpButtonOpensTheTypesInfoPage) {
    World::sharedInstance().setTaskTypes(AmfLongMap<TaskType>(
        object({{"1", object({{"id", 1}, {"infoUrl", "https://127.0.0.1/help"}})}})));
    openJournal();
    auto const& web = slots().webWindow;
    ASSERT_TRUE(web);
    // Closed first, so that the open window seen below can be put down to the button.
    web->close();
    journal->onWidgetAction(journal->getHelpButton().get(), GUIWindow2::kHelpEventId, EvtWidgetPush,
                            {});
    EXPECT_TRUE(web->isOpen());
    web->close();
    // The type table is swapped while the journal stays open, so the second press has to go by the
    // new entry without a page.
    World::sharedInstance().setTaskTypes(
        AmfLongMap<TaskType>(object({{"1", object({{"id", 1}})}})));
    journal->onWidgetAction(journal->getHelpButton().get(), GUIWindow2::kHelpEventId, EvtWidgetPush,
                            {});
    EXPECT_FALSE(web->isOpen()) << "a type without a page opens nothing";
}

TEST_F(QuestJournalTest, AFrameNarrowerThanATileStillHasOneColumnAndRow) {
    struct Case {
        int width, height;
        bool paged;
        int columns, rows;
    } const cases[] = {
        {100, 200, false, 1, 1},
        {10, 10, true, 1, 1},
        {4, 4, false, 1, 1},
        {167, 74, true, 2, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.width);
        auto frame = GUIQuestsFrame::questsFrame(c.width, c.height, c.paged);
        EXPECT_EQ(frame->getColumns(), c.columns);
        // Rows are checked for paged frames alone; a scrolling list has as many as its tasks need.
        if (c.paged) {
            EXPECT_EQ(frame->getRows(), c.rows);
        }
    }
    setTasks({task(1), task(2), task(3), task(4), task(5)});
    for (int id = 1; id <= 5; ++id) giveTaskWith(id, {});
    auto paged = GUIQuestsFrame::questsFrame(167, 74, true);
    // Two columns by two rows hold 4 tiles, so five tasks need 2 pages, while type 2 has no tasks
    // and therefore 0 pages.
    EXPECT_EQ(paged->getQuestsPerPage(), 4);
    EXPECT_EQ(paged->getPageCount(1), 2);
    EXPECT_EQ(paged->getPageCount(2), 0);
    paged->setPage(1);
    paged->refreshQuests(1);
    ASSERT_EQ(paged->getPageFrame()->getWidgetCount(), 2) << "a frame per column";
    // A width of 4 is less than one tile, so the single column puts the five tasks in five rows.
    auto narrow = GUIQuestsFrame::questsFrame(4, 200, false);
    narrow->refreshQuests(1);
    EXPECT_EQ(narrow->getList()->getListSize(), 5) << "one tile a row, no division by zero";
}

} // namespace
