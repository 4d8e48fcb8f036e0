// The help reference: parts and chapters in their order with the tree's
// connectors, the chapter shown on opening and kept across a reopening, and
// the parts folded and unfolded by their buttons and by Evt 378.
#include "gui/toolkit/ToolkitTestSupport.h"

#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/settings/GUIHelpWindow.h"
#include "support/AmfValues.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::object;

// Help windows take their parts and chapters from World, a singleton, and act on events from
// Model. The fixture saves World's tables, the tests fill in their own before they build a window,
// and TearDown puts the old ones back. Button pushes go straight to the delegates, and drain()
// delivers what they scheduled.
class HelpWindowTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        // Events left in the queue by an earlier test would otherwise reach this test's window at
        // its first drain().
        Model::sharedInstance()->clear();
        World& world = World::sharedInstance();
        savedParts_ = world.getHelpParts();
        savedChapters_ = world.getHelpChapters();
    }
    void TearDown() override {
        World& world = World::sharedInstance();
        // The tables are restored before the base fixture goes down. The saved copies are moved
        // out, as nothing needs them after this.
        world.setHelpParts(std::move(savedParts_));
        world.setHelpChapters(std::move(savedChapters_));
        Model::sharedInstance()->clear();
        guitest::ToolkitTest::TearDown();
    }
    // Files the part under its own id, so the key and the "id" field agree; a second part with the
    // same id would replace the first.
    static void part(AmfLongMap<HelpPart>& parts, int id, int order) {
        parts.insert_or_assign(
            id, HelpPart(object(
                    {{"id", id}, {"order", order}, {"title", "part " + std::to_string(id)}})));
    }
    // `partId` ties the chapter to its part. The title and text are made from the id, so a test
    // can tell from a label which chapter is shown.
    static void chapter(AmfLongMap<HelpChapter>& chapters, int id, int order, int partId) {
        chapters.insert_or_assign(
            id, HelpChapter(object({{"id", id},
                                    {"order", order},
                                    {"helpPartId", partId},
                                    {"title", "chapter " + std::to_string(id)},
                                    {"description", "text of " + std::to_string(id)}})));
    }
    // Part 2 (order 1) with chapters 10 and 11 (order 5) and 9 (order 7);
    // part 1 (order 2) without chapters.
    static void twoParts() {
        // Ids and orders run against each other on purpose: part 2 comes before part 1, and
        // chapter 9, the lowest id, comes last. Chapters 10 and 11 share order 5, so the tie has
        // to fall back on the id; 11 is added first to show that the order of adding does not
        // decide.
        AmfLongMap<HelpPart> parts;
        part(parts, 1, 2);
        part(parts, 2, 1);
        AmfLongMap<HelpChapter> chapters;
        chapter(chapters, 9, 7, 2);
        chapter(chapters, 11, 5, 2);
        chapter(chapters, 10, 5, 2);
        World::sharedInstance().setHelpParts(std::move(parts));
        World::sharedInstance().setHelpChapters(std::move(chapters));
    }
    // The part rows from the top: the list's column stacks upward, so the
    // top row is its last child.
    static GUIHelpGroupItem& row(GUIHelpWindow& window, int index) {
        // With two parts, index 0 reads item 2 - 1 - 0 = 1, the top row, and index 1 reads item 0.
        // The cast is to a reference, so an item of another type throws instead of giving null.
        auto const& list = *window.getList();
        return dynamic_cast<GUIHelpGroupItem&>(*list.getListItem(list.getListSize() - 1 - index));
    }
    // A row's chapters, top to bottom (the column's last child is on top).
    static std::vector<GUIHelpSubgroupItem*> chapters(GUIHelpGroupItem& part) {
        std::vector<GUIHelpSubgroupItem*> out;
        auto const& children = part.getChaptersFrame()->getWidgets();
        // Walks the children backwards to turn the upward stacking into reading order. A child of
        // another type would enter the list as null and still count in its size.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            out.push_back(dynamic_cast<GUIHelpSubgroupItem*>(it->get()));
        return out;
    }
    // Calls the delegate as a push of the button would, with no touch or hit test, so it works on
    // a window that is not in the scene. The button must have a delegate.
    static void push(GUIWidget& button) {
        button.getDelegate()->onWidgetAction(&button, 0, EvtWidgetPush, {});
    }
    // Scheduled events wait in Model until its update; a test that checks their effect has to call
    // this first. The time step is 0.
    void drain() { Model::sharedInstance()->update(0); }

private:
    AmfLongMap<HelpPart> savedParts_;
    AmfLongMap<HelpChapter> savedChapters_;
};

TEST_F(HelpWindowTest, PartsAndChaptersStandInOrderAndTheFirstChapterOpens) {
    twoParts();
    // The list is filled when the window is made, so twoParts() has to come before this line.
    auto window = GUIHelpWindow::helpWindow();
    EXPECT_EQ(window->getModuleName(), "helpInfo");
    ASSERT_EQ(window->getList()->getListSize(), 2);
    EXPECT_EQ(row(*window, 0).getPartId(), 2);
    EXPECT_EQ(row(*window, 1).getPartId(), 1);
    auto const listed = chapters(row(*window, 0));
    ASSERT_EQ(listed.size(), 3u);
    std::vector<int> ids;
    for (auto* each : listed) ids.push_back(each->getChapterId());
    // Sorted by order and then by id: 10 (5), 11 (5), 9 (7).
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 9}));
    EXPECT_FALSE(listed[0]->getIsLast());
    EXPECT_TRUE(listed[2]->getIsLast());
    // The first part and its first chapter are already chosen before the window opens; opening
    // then shows that chapter in the panel and unfolds its part.
    EXPECT_EQ(window->getPartId(), 2);
    EXPECT_EQ(window->getChapterId(), 10);

    scene->addChild(window);
    window->open();
    EXPECT_EQ(window->getInfo()->getChapterId(), 10);
    EXPECT_TRUE(row(*window, 0).getIsOpened());
    EXPECT_FALSE(row(*window, 1).getIsOpened());
    EXPECT_TRUE(listed[0]->getIsPressed());
    EXPECT_FALSE(listed[1]->getIsPressed());
    // Title on top, then the description.
    auto const& shown = window->getInfo()->getWidgets();
    // The panel's column stacks upward too, so the title on top is its last child and the
    // description its first.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(dynamic_cast<GUILabel&>(*shown.back()).getString(), "chapter 10");

    // A chosen chapter takes effect on the next frame and is kept across a
    // closing: the panel is not built again.
    push(*listed[1]->getButton());
    // Until this runs the choice is just a queued event; afterwards the window, the panel and the
    // pressed marks must agree on chapter 11.
    drain();
    EXPECT_EQ(window->getChapterId(), 11);
    EXPECT_EQ(window->getInfo()->getChapterId(), 11);
    EXPECT_FALSE(listed[0]->getIsPressed());
    EXPECT_TRUE(listed[1]->getIsPressed());
    // The address of the description label, taken after the switch to chapter 11. Finding the same
    // widget after a closing and an opening shows that the panel was kept, which equal text alone
    // would not.
    GUIWidget* const before = window->getInfo()->getWidgets().front().get();
    window->close();
    window->open();
    EXPECT_EQ(window->getInfo()->getChapterId(), 11);
    EXPECT_EQ(window->getInfo()->getWidgets().front().get(), before);
    window->close();
    scene->removeChild(window);
}

// The window is neither opened nor added to the scene, so both rows start folded, and the changes
// seen here come from the pushes and the event.
TEST_F(HelpWindowTest, PartButtonsFoldAndAnAnnouncedChapterUnfolds) {
    twoParts();
    auto window = GUIHelpWindow::helpWindow();
    // The reference is used to the end of the test, so the rows must stay the same objects while
    // they fold and unfold.
    GUIHelpGroupItem& empty = row(*window, 1);
    // Part 1 has no chapters, yet its button must still toggle the opened state and show the empty
    // chapter column.
    EXPECT_EQ(empty.getChaptersFrame()->getWidgetCount(), 0);
    push(*empty.getButton());
    EXPECT_TRUE(empty.getIsOpened());
    EXPECT_TRUE(empty.getChaptersFrame()->getIsVisible());
    push(*empty.getButton());
    EXPECT_FALSE(empty.getIsOpened());
    EXPECT_FALSE(empty.getButton()->getIsPressed());
    // The event carries a part id and no chapter. It must unfold the row of part 1 and leave the
    // row of part 2, which it does not name, folded.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(378), {{"partId", 1}});
    drain();
    EXPECT_TRUE(empty.getIsOpened());
    EXPECT_FALSE(row(*window, 0).getIsOpened());
}

TEST_F(HelpWindowTest, WithoutPartsTheListAndThePanelStayEmpty) {
    // Both tables are emptied before the window is made. Opening it must then cope with having no
    // first part or chapter to choose: both ids stay 0 and the panel gets no widgets.
    World::sharedInstance().setHelpParts({});
    World::sharedInstance().setHelpChapters({});
    auto window = GUIHelpWindow::helpWindow();
    scene->addChild(window);
    window->open();
    EXPECT_EQ(window->getList()->getListSize(), 0);
    EXPECT_EQ(window->getChapterId(), 0);
    EXPECT_EQ(window->getPartId(), 0);
    EXPECT_EQ(window->getInfo()->getWidgetCount(), 0);
    // A chapter that is not there empties the panel.
    window->getInfo()->setData(77);
    EXPECT_EQ(window->getInfo()->getWidgetCount(), 0);
    window->close();
    scene->removeChild(window);
}

} // namespace
