// The scroll panel: item order and visible items, fading by the edge, the
// rest on an item edge after a release, the arrow buttons through the
// director's touch layer, the wheel, and items too short to fade.
#include "gui/controls/GUIScrollPanel.h"
#include "gui/controls/ListsTestSupport.h"

namespace {

using guitest::box;

class ScrollPanelTest : public guitest::ListsTest {
protected:
    // A vertical panel with a client area 100 high (the buttons are 16 high)
    // and three items 50 high, the first added on top.
    void SetUp() override {
        guitest::ListsTest::SetUp();
        if (IsSkipped()) return;
        panel = GUIScrollPanel::scrollPanel(false);
        panel->setIsPined(true);
        root->addWidget(panel);
        panel->setPosition(200, 200);
        panel->setWidthAndHeight(60, 132);
        for (int id : {1, 2, 3}) {
            auto item = box(60, 50, id);
            items.push_back(item);
            panel->addScrollItem(item);
        }
        step(3);
        panel->setScrollMin();
    }
    std::shared_ptr<GUIScrollPanel> panel;
    std::vector<std::shared_ptr<GUIWidget>> items;
};

TEST_F(ScrollPanelTest, StartShowsTheFirstTwoItems) {
    ASSERT_EQ(panel->getClientHeight(), 100);
    EXPECT_EQ(panel->getScrollPosition(), 0);
    EXPECT_EQ(panel->getScrollItem(2), items[0]); // index 0 is the bottom, added last
    EXPECT_GT(items[0]->getBottom(), items[1]->getBottom());
    EXPECT_TRUE(panel->getStartButton()->getIsHidden());
    EXPECT_FALSE(panel->getEndButton()->getIsHidden());
    EXPECT_EQ(panel->getVisibleItemsIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(items[2]->getIsHidden());
    EXPECT_EQ(panel->getScrollAmount(), 50);
}

TEST_F(ScrollPanelTest, ItemsFadeByHowMuchIsInside) {
    // The third item's centre 10 units inside the bottom edge.
    panel->setScrollPosition(35);
    EXPECT_EQ(panel->getScrollPosition(), 35);
    EXPECT_FALSE(items[2]->getIsHidden());
    EXPECT_EQ(items[2]->getOpacity(), 102); // 10 × 255 / 25
    EXPECT_TRUE(items[0]->getIsHidden());   // centre above the top edge
    EXPECT_EQ(panel->getVisibleItemsIds(), (std::vector<int>{1}));
    EXPECT_FALSE(panel->getStartButton()->getIsHidden());
    panel->setScrollMax();
    EXPECT_EQ(panel->getScrollPosition(), 50);
    EXPECT_TRUE(panel->getEndButton()->getIsHidden());
}

TEST_F(ScrollPanelTest, ReleaseComesToRestOnAnItemEdge) {
    struct Case {
        float velocity;
        int rest;
    };
    // The top item shows 30 of its 50 units.
    for (Case c : {Case{150, 50}, Case{0, 0}, Case{-150, 0}}) {
        panel->setScrollPosition(20);
        ASSERT_EQ(panel->getScrollPosition(), 20);
        panel->granulatePosition(c.velocity);
        step(30);
        EXPECT_FALSE(panel->getIsScrolling());
        EXPECT_EQ(panel->getScrollPosition(), c.rest) << c.velocity;
    }
}

TEST_F(ScrollPanelTest, ArrowButtonsAndWheelStepByOneItem) {
    auto const& end = panel->getEndButton();
    float const x = float(200 + end->getLeft() + end->getWidth() / 2);
    float const y = float(200 + end->getBottom() + end->getHeight() / 2);
    press(x, y);
    release(x, y);
    step(3);
    EXPECT_TRUE(panel->getIsScrolling());
    step(30);
    EXPECT_EQ(panel->getScrollPosition(), 50);
    EXPECT_FALSE(panel->getIsScrolling());

    wheel(230, 260, 1); // up: back toward the start
    step(40);
    EXPECT_EQ(panel->getScrollPosition(), 0);
}

TEST_F(ScrollPanelTest, SpeedMovesAtLeastOneUnitPerFrame) {
    panel->setScrollSpeed(100);
    panel->scrollDown(50);
    step();
    EXPECT_EQ(panel->getScrollPosition(), 3); // 100 / 30, whole units
    panel->setScrollSpeed(1);
    step();
    EXPECT_EQ(panel->getScrollPosition(), 4);
}

TEST_F(ScrollPanelTest, ItemsThatFitAreCentredWithoutButtons) {
    panel->removeScrollItem(items[2]);
    panel->removeScrollItem(items[1]);
    EXPECT_FALSE(panel->getListFrame()->getIsPined());
    EXPECT_EQ(panel->getScrollPosition(), 0);
    EXPECT_EQ(items[0]->getBottom() + panel->getListFrame()->getBottom(), 16 + 25);
    EXPECT_TRUE(panel->getStartButton()->getIsHidden());
    EXPECT_TRUE(panel->getEndButton()->getIsHidden());
}

TEST_F(ScrollPanelTest, ItemTooShortToFadeIsWholeOrHidden) {
    panel->removeAllScrollItems();
    auto thin = box(60, 1, 7);
    panel->addScrollItem(thin);
    panel->addScrollItem(box(60, 150, 8));
    panel->setScrollMin();
    // The thin item's bottom on the top edge: its centre is on the edge.
    panel->setScrollPosition(1);
    EXPECT_FALSE(thin->getIsHidden());
    EXPECT_EQ(thin->getOpacity(), 255);
    panel->setScrollPosition(3);
    EXPECT_TRUE(thin->getIsHidden());
}

} // namespace
