// The scrollable table: granule arithmetic, paging by granules with the
// arrows' pictures, the marker following the selection, and the arrows' tap,
// hold and repeat driven by real touches and frames.
#include "gui/toolkit/ScrollableTable.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <stdexcept>
#include <vector>

namespace {

using Gui::ScrollableTable::Widget;
namespace Detail = Gui::ScrollableTable::Detail;

TEST(ScrollableTableGranules, CountsLastGranuleAndMaxIndex) {
    struct Case {
        unsigned n, size, visible, granules, last, maxIndex;
    };
    // Seven items in threes make 3 granules with 1 item in the last; with 2 visible the highest
    // index is 3 - 2 = 1. An even split such as 6 by 3 reports 0 in the last granule, not 3. A
    // granule size of 0 puts all items in one granule instead of dividing by zero. With no items
    // the highest index stays 0, where an unsigned 0 - 2 would wrap round.
    Case const cases[] = {
        {7, 3, 2, 3, 1, 1}, {6, 3, 2, 2, 0, 0}, {0, 3, 2, 0, 0, 0},
        {5, 0, 1, 1, 5, 0}, {0, 0, 1, 0, 0, 0}, {30, 3, 2, 10, 0, 8},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "/" << c.size);
        EXPECT_EQ(Detail::getGranulatedItemsCount(c.n, c.size), c.granules);
        EXPECT_EQ(Detail::getLastGranuleItemsCount(c.n, c.size), c.last);
        // The visible count comes before the granule size here, unlike the order in the case
        // table.
        EXPECT_EQ(Detail::getMaxScrollIndex(c.n, c.visible, c.size), c.maxIndex);
    }
}

class ScrollableTableTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        // A skip in the base SetUp only leaves that function, so the rest has to be cut short here
        // as well.
        if (IsSkipped()) return;
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        auto& frames = engine::SpriteFrameCache::shared();
        // Registers the test skin's frames under the names the table asks for, which has to happen
        // before make() builds one.
        for (char const* s : suffix)
            frames.addSpriteFrame(
                frames.spriteFrameByName(std::string("skin") + s),
                std::string("static/data/gui/tilesets/double_colored/double_colored_back_") + s);
        // Both arrow pictures share one frame, so tests tell them apart by which sprite is
        // visible, not by the image.
        for (char const* name : {"big_arrow_active.png", "big_arrow_unactive.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"),
                                  std::string("static/data/gui/scroll/") + name);
    }
    void TearDown() override {
        // The table is empty if the test was skipped or never called make(). It leaves the scene
        // before the base class takes its setup down.
        if (table) scene->removeChild(table);
        table.reset();
        guitest::ToolkitTest::TearDown();
    }

    // Width 100 between 16-pixel arrows and a 40 × 25 marker (XY(20) = 10):
    // V = 68 / 30 = 2; the table is (25 − 5) · 3 + 20 = 80 high.
    void make(unsigned items, unsigned rows = 3) {
        // The factory captures the fixture, so the marker count covers every call the table makes,
        // including the one for measuring.
        table = Widget::create(100, rows, [this] {
            ++markers;
            return GUIFrame::frame(40, 25);
        });
        for (unsigned i = 0; i < items; ++i) {
            auto item = GUIFrame::frame();
            table->addItem(item);
            added.push_back(item);
        }
        scene->addChild(table);
    }
    std::vector<unsigned> shown() const {
        std::vector<unsigned> out;
        // Results are item numbers counted from 1, while added is indexed from 0: added[3] is item
        // 4.
        for (unsigned i = 0; i < added.size(); ++i)
            if (added[i]->getIsVisible()) out.push_back(i + 1);
        return out;
    }
    // A touch on the forward arrow (x 84 to 100).
    void press() { table->getForwardButton()->touchesBegan(at(90, 40)); }
    void release() { table->getForwardButton()->touchesEnded(at(90, 40)); }

    std::shared_ptr<Widget> table;
    std::vector<std::shared_ptr<GUIFrame>> added;
    int markers = 0;
};

TEST_F(ScrollableTableTest, SevenItemsInGranulesOfThreeTwoShown) {
    make(7);
    EXPECT_EQ(markers, 2) << "one marker measured, one added with the first item";
    EXPECT_EQ(table->getHeight(), 80);
    EXPECT_EQ(table->getVisibleGranules(), 2u);
    EXPECT_EQ(table->getMaxScrollIndex(7), 1u);
    EXPECT_EQ(table->getLastGranuleItemsCount(7), 1u);
    auto const& marker = table->getItemsFrame()->getWidget(0);
    EXPECT_EQ(marker, table->getSelectWidget());
    EXPECT_TRUE(marker->getIsPined());
    EXPECT_FALSE(marker->getIsVisible());

    // Two visible granules of three items show items 1 to 6; item 7 is alone in the third granule.
    EXPECT_EQ(shown(), (std::vector<unsigned>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(table->getBackwardButton()->getIsIndented());
    EXPECT_FALSE(table->getForwardButton()->getIsIndented());
    // A scroll past either end returns false and leaves the index as it was.
    EXPECT_FALSE(table->scroll(-1));
    EXPECT_EQ(table->getScrollIndex(), 0u);

    EXPECT_TRUE(table->scroll(+1));
    // Index 1 shows the second and third granules: items 4 to 6, then 7 alone.
    EXPECT_EQ(shown(), (std::vector<unsigned>{4, 5, 6, 7}));
    // Cells 24 × 20: the first column from the top, the last column holds
    // item 7 at its top.
    EXPECT_EQ(added[3]->getX(), 22);
    // The y axis grows upwards, so a column fills downwards: item 4 at 60 and item 6, two rows of
    // 20 below it, at 20. Item 7 starts the next column, 24 to the right.
    EXPECT_EQ(added[3]->getY(), 60);
    EXPECT_EQ(added[5]->getY(), 20);
    EXPECT_EQ(added[6]->getX(), 46);
    EXPECT_EQ(added[6]->getY(), 60);
    EXPECT_EQ(added[6]->getWidth(), 24);
    EXPECT_EQ(added[6]->getHeight(), 20);
    EXPECT_FALSE(table->getBackwardButton()->getIsIndented());
    EXPECT_TRUE(table->getForwardButton()->getIsIndented());
    EXPECT_TRUE(table->getForwardButton()->getInactiveSprite()->getIsVisible());
    EXPECT_FALSE(table->getForwardButton()->getActiveSprite()->getIsVisible());

    EXPECT_FALSE(table->scroll(+1));
    EXPECT_EQ(table->getScrollIndex(), 1u);
    EXPECT_TRUE(table->setScrollIndex(0));
    EXPECT_EQ(shown(), (std::vector<unsigned>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ScrollableTableTest, MarkerFollowsTheSelectedItemInAndOutOfView) {
    make(7);
    table->selectItem(GUIFrame::frame()) /* not an item */;
    EXPECT_FALSE(table->getSelectedItem());
    table->selectItem(added[0]);
    auto const marker = table->getSelectWidget();
    EXPECT_TRUE(marker->getIsVisible());
    EXPECT_EQ(marker->getX(), added[0]->getX());
    EXPECT_EQ(marker->getY(), added[0]->getY());
    EXPECT_EQ(marker->getAnchor(), AnchorCenterX | AnchorCenterY);
    table->scroll(+1);
    // At index 1 item 1 is out of view, so the marker hides; the selection is kept, and scrolling
    // back puts the marker on it again.
    EXPECT_FALSE(marker->getIsVisible());
    table->scroll(-1);
    EXPECT_TRUE(marker->getIsVisible());
    EXPECT_EQ(marker->getX(), added[0]->getX());

    table->clearAllItems();
    EXPECT_EQ(table->getItemsFrame()->getWidgetCount(), 0);
    // Clearing drops the marker with the items, so the first item added afterwards calls the
    // factory a third time.
    table->addItem(GUIFrame::frame());
    EXPECT_EQ(markers, 3) << "a new marker after clearing";
}

TEST_F(ScrollableTableTest, FewItemsNeverScrollAndANarrowTableShowsOneGranule) {
    // Six items fill exactly the two visible granules, so the highest index is 0 and both arrows
    // are off.
    make(6);
    EXPECT_TRUE(table->getBackwardButton()->getIsIndented());
    EXPECT_TRUE(table->getForwardButton()->getIsIndented());
    EXPECT_FALSE(table->scroll(+1));
    // A scroll by 0 lands on a valid index and so counts as a success.
    EXPECT_TRUE(table->scroll(0));

    auto narrow = Widget::create(40, 2, [] { return GUIFrame::frame(200, 25); });
    // The marker is wider than the whole table, so the division would give no column; the count is
    // held at one or more.
    EXPECT_EQ(narrow->getVisibleGranules(), 1u);
    // Creation calls the factory to measure a marker, so an empty std::function throws right
    // there.
    EXPECT_THROW(Widget::create(100, 3, {}), std::bad_function_call);
}

TEST_F(ScrollableTableTest, ShortPressScrollsOnceOnRelease) {
    make(30);
    press();
    // Five frames stay well short of the half second that starts a hold.
    step(5);
    EXPECT_EQ(table->getScrollIndex(), 0u) << "nothing before the release";
    release();
    step(2);
    EXPECT_EQ(table->getScrollIndex(), 1u);
    // Waits long enough for a hold and repeats to show up, had the press not ended with the
    // release.
    step(30);
    EXPECT_EQ(table->getScrollIndex(), 1u);
}

TEST_F(ScrollableTableTest, HoldScrollsAtTheHoldThenRepeatsEveryQuarterSecond) {
    make(30);
    press();
    int frames = 0;
    // The cap of 40 frames ends the loop if the hold never scrolls, so the test fails instead of
    // hanging.
    while (table->getScrollIndex() == 0 && frames < 40) {
        step();
        ++frames;
    }
    EXPECT_EQ(table->getScrollIndex(), 1u);
    EXPECT_GE(frames, 15) << "not before 0.5 s";
    EXPECT_LE(frames, 17);
    // A frame is about 1/30 s: 7 frames make 0.23 s, still under the quarter second, and the
    // eighth makes 0.27 s and passes it.
    step(7);
    EXPECT_EQ(table->getScrollIndex(), 1u) << "0.23 s: no repeat yet";
    step();
    EXPECT_EQ(table->getScrollIndex(), 2u) << "0.27 s: the repeat";
    step(8);
    EXPECT_EQ(table->getScrollIndex(), 3u);
    EXPECT_EQ(table->getForwardButton()->getActiveSprite()->getColor().r, 191);
    release();
    step(20);
    EXPECT_EQ(table->getScrollIndex(), 3u) << "no scroll on the release after a hold";
}

TEST_F(ScrollableTableTest, HoldAtTheEndStopsAtOnce) {
    make(30);
    // 30 items in threes make 10 granules, and with 2 visible the last index is 10 - 2 = 8, so the
    // hold has nowhere to scroll.
    table->setScrollIndex(8);
    ASSERT_EQ(table->getScrollIndex(), 8u);
    press();
    step(20);
    EXPECT_FALSE(table->getForwardButton()->getIsHolded()) << "the failed scroll ended the hold";
    step(20);
    release();
    step(2);
    // The release must not scroll either, so the index is still 8.
    EXPECT_EQ(table->getScrollIndex(), 8u);
}

} // namespace
