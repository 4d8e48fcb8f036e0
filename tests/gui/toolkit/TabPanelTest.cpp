// The tab strip: ids, overlap and drawing order, taps that report 326 and
// 327, ids after a removal, the scrolled window of tabs, the goal pointer,
// late skins, and the overlap and disabled tint drawn on GL.
#include "gui/controls/ContainersTestSupport.h"
#include "gui/toolkit/GUITabPanel.h"

#include <vector>

namespace {

class TabPanelTest : public guitest::ContainersTest {
protected:
    std::shared_ptr<GUITabPanel> panelWith(int tabs, int width = 2000) {
        auto panel = GUITabPanel::tabPanelDefault(width);
        for (int i = 0; i < tabs; ++i) panel->addTab(GUITab::tabEmpty(), 0, false, 0);
        root->addWidget(panel);
        panel->setDelegate(recorder.get(), 5);
        return panel;
    }
    static std::vector<int> ids(GUITabPanel const& panel) {
        std::vector<int> out;
        for (auto const& tab : panel.getTabs()) out.push_back(tab->getId());
        return out;
    }
    static std::vector<float> zs(GUITabPanel const& panel) {
        std::vector<float> out;
        for (auto const& tab : panel.getTabs()) out.push_back(tab->getZOrder());
        return out;
    }
    static std::vector<bool> shown(GUITabPanel const& panel) {
        std::vector<bool> out;
        for (auto const& tab : panel.getTabs()) out.push_back(tab->getIsVisible());
        return out;
    }
};

TEST_F(TabPanelTest, ThreeTabsGetIdsOverlapAndZFromTheRight) {
    auto panel = panelWith(3);
    EXPECT_EQ(ids(*panel), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(zs(*panel), (std::vector<float>{2, 1, 0}));
    auto const& tabs = panel->getTabs();
    // Spacer XY(100) plus the skin's borders, XY(4) above the skin's height
    // (48 here); neighbours overlap by XY(40).
    int const width = tabs[0]->getWidth();
    EXPECT_EQ(width, int(XY(100)) + 32);
    EXPECT_EQ(tabs[0]->getHeight(), int(XY(4) + 48));
    EXPECT_EQ(tabs[1]->getLeft() - tabs[0]->getLeft(), width - int(XY(40)));
    EXPECT_EQ(tabs[2]->getLeft() - tabs[1]->getLeft(), width - int(XY(40)));
    // The first tab is selected and shows its selected skin only.
    EXPECT_EQ(panel->getSelectedTab(), tabs[0]);
    EXPECT_TRUE(tabs[0]->getIsSelected());
    EXPECT_TRUE(tabs[0]->getTileset(1)->getIsVisible());
    EXPECT_FALSE(tabs[0]->getTileset(0)->getIsVisible());
    EXPECT_FALSE(tabs[1]->getIsSelected());
    EXPECT_TRUE(tabs[1]->getTileset(0)->getIsVisible());

    // A later tab already flagged selected takes the selection over.
    auto flagged = GUITab::tabEmpty();
    flagged->setIsSelected(true);
    panel->addTab(flagged, 0, false, 0);
    EXPECT_EQ(panel->getSelectedTab(), flagged);
    EXPECT_FALSE(tabs[0]->getIsSelected());
}

TEST_F(TabPanelTest, TapsReportTheTabIdAndSelectTabByIdSendsNothing) {
    auto panel = panelWith(3);
    step(4);
    recorder->actions.clear();
    auto const tabs = panel->getTabs();

    tap(*tabs[0]);
    auto same = recorder->of(EvtWidgetSameSelected);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].value, 0.0f);
    EXPECT_EQ(same[0].sender, panel.get());
    EXPECT_EQ(same[0].id, 5);
    EXPECT_TRUE(recorder->of(EvtWidgetOtherSelected).empty());

    tap(*tabs[2]);
    auto other = recorder->of(EvtWidgetOtherSelected);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].value, 2.0f);
    EXPECT_EQ(panel->getSelectedTab(), tabs[2]);
    // Selecting walks from the right and then lifts the selected tab.
    EXPECT_GT(tabs[2]->getZOrder(), tabs[0]->getZOrder());
    EXPECT_EQ(tabs[0]->getZOrder(), 2);

    recorder->actions.clear();
    EXPECT_TRUE(panel->selectTabById(1, false));
    EXPECT_FALSE(panel->selectTabById(9, false));
    tabs[0]->setIsEnabled(false);
    EXPECT_TRUE(panel->selectTabById(0, false));
    EXPECT_EQ(panel->getSelectedTab(), tabs[1]);
    step(4);
    EXPECT_TRUE(recorder->of(EvtWidgetOtherSelected).empty());
    EXPECT_TRUE(recorder->of(EvtWidgetSameSelected).empty());
    // A disabled tab is tinted grey.
    EXPECT_EQ(tabs[0]->getTileset(0)->getColor().r, 128);
    EXPECT_EQ(tabs[1]->getTileset(0)->getColor().r, 255);
}

TEST_F(TabPanelTest, IdZeroAfterARemovalSkipsLiveIds) {
    auto panel = panelWith(3);
    auto const tabs = panel->getTabs();
    panel->removeTab(tabs[1]);
    EXPECT_EQ(ids(*panel), (std::vector<int>{0, 2}));
    panel->addTab(GUITab::tabEmpty(), 0, false, 0);
    EXPECT_EQ(ids(*panel), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(panel->getTabById(3), panel->getTabs()[2]);
    // Removing the selected tab leaves no selection; ids are never reused
    // while they are live, and explicit ids are kept.
    panel->removeTab(tabs[0]);
    EXPECT_FALSE(panel->getSelectedTab());
    panel->addTab(GUITab::tabEmpty(), 0, true, 0);
    panel->addTab(GUITab::tabEmpty(), 42, false, 0);
    EXPECT_EQ(ids(*panel), (std::vector<int>{4, 2, 3, 42}));
    EXPECT_EQ(panel->getTabIndexById(42), 3);
    EXPECT_EQ(panel->getTabIndexById(1), -1);

    panel->removeAllTabs();
    EXPECT_EQ(panel->getTabCount(), 0);
    EXPECT_EQ(panel->getFirstVisible(), 0);
    EXPECT_EQ(panel->getVisibleCount(), 0);
    panel->addTab(GUITab::tabEmpty(), 0, false, 0);
    EXPECT_EQ(ids(*panel), (std::vector<int>{0}));
}

TEST_F(TabPanelTest, NarrowPanelShowsAWindowOfTabsAndScrolls) {
    // Tabs 82 wide overlapping by 20: k tabs make a row of 62k + 20; the
    // 16-wide buttons give back 2 × XY(40) − 32 = 8, so 4 tabs fit in 300.
    auto panel = panelWith(10, 300);
    // The tabs' size changes from their making reach the panel first (each
    // brings the selected tab back into view).
    step(4);
    EXPECT_EQ(panel->getFirstVisible(), 0);
    EXPECT_EQ(panel->getVisibleCount(), 4);
    EXPECT_EQ(shown(*panel), (std::vector<bool>{true, true, true, true, false, false, false, false,
                                                false, false}));
    EXPECT_TRUE(panel->getLeftButton()->getIsVisible());
    EXPECT_FALSE(panel->getLeftActiveButton()->getIsVisible());
    EXPECT_TRUE(panel->getRightActiveButton()->getIsVisible());
    EXPECT_TRUE(panel->getSelectedTab()->getIsSelected());

    panel->scrollTabs(-1);
    EXPECT_EQ(panel->getFirstVisible(), 0);
    // A tap on the right button scrolls one tab; the looks follow at the
    // next update. (These 16-wide test buttons lie under the tab row's
    // overlap, so the tap goes to the button itself.)
    auto const& right = *panel->getRightActiveButton();
    engine::Point const p = right.convertToWorldSpace({8, 8});
    panel->getRightActiveButton()->touchesBegan(at(p.x, p.y));
    panel->getRightActiveButton()->touchesEnded(at(p.x, p.y));
    step(4);
    EXPECT_EQ(panel->getFirstVisible(), 1);
    EXPECT_FALSE(panel->getTabs()[0]->getIsVisible());
    EXPECT_TRUE(panel->getTabs()[4]->getIsVisible());
    panel->setTabsEnabled(true);
    EXPECT_TRUE(panel->getLeftActiveButton()->getIsVisible());
    EXPECT_FALSE(panel->getLeftButton()->getIsVisible());

    // Selecting a hidden tab brings it into the window.
    EXPECT_TRUE(panel->selectTabById(9, false));
    EXPECT_EQ(panel->getFirstVisible(), 6);
    EXPECT_TRUE(panel->getTabs()[9]->getIsVisible());
    EXPECT_TRUE(panel->getTabs()[9]->getIsSelected());
    panel->scrollTabs(1);
    EXPECT_EQ(panel->getFirstVisible(), 6);
    // Kept in place when asked.
    EXPECT_TRUE(panel->selectTabById(0, true));
    EXPECT_EQ(panel->getFirstVisible(), 6);
}

// The window of shown tabs for 1 to 160 tabs of mixed widths, against the
// count found the slow way: a row laid out like the tab row, with its first
// k tabs' widths shown for k = 0, 1, … and measured after each. Making the
// strip queues no work per tab tried, and a panel laid out again at the same
// size leaves the window alone.
TEST_F(TabPanelTest, TheWindowOfTabsIsTheMostThatFitForAnyCount) {
    int const buttons = static_cast<int>(float(16 + 16) - 2 * XY(40));
    for (int count : {1, 2, 3, 5, 8, 13, 40, 97, 160}) {
        auto panel = GUITabPanel::tabPanelDefault(600);
        for (int i = 0; i < count; ++i) {
            auto body = GUIWidget::widget();
            body->setWidthAndHeight(static_cast<int>(XY(100)) + (i * 37) % 90, 4);
            panel->addTab(GUITab::tabWithBody(body), 0, false, 0);
        }
        root->addWidget(panel);
        // A few size changes of the row per tab added, none per tab tried.
        EXPECT_LE(panel->getTabRow()->actionQueue.size(), 4u * count) << count << " tabs";
        step(4);

        auto row = GUIFrame::frame();
        row->setLayout(GUIFrame::LayoutRow, panel->getTabRow()->getLayoutSpace());
        row->setIsAutoWidth(true);
        std::vector<std::shared_ptr<GUIWidget>> cells;
        for (auto const& tab : panel->getTabs()) {
            cells.push_back(GUIWidget::widget());
            cells.back()->setWidthAndHeight(tab->getWidth(), 10);
            row->addWidget(cells.back());
        }
        int const available = panel->getClientWidth() - buttons;
        bool const allFit = row->getWidth() <= panel->getClientWidth();
        int fit = count;
        for (int k = 0; k <= count && !allFit; ++k) {
            for (int i = 0; i < count; ++i) cells[i]->setIsVisible(i < k);
            if (row->getWidth() > available) {
                fit = k - 1;
                break;
            }
        }
        std::vector<bool> expected(count, true);
        if (!allFit)
            for (int i = 0; i < count; ++i) expected[i] = i < fit;
        EXPECT_EQ(shown(*panel), expected) << count << " tabs";
        EXPECT_EQ(panel->getVisibleCount(), allFit ? 0 : fit) << count << " tabs";
        EXPECT_EQ(panel->getRightActiveButton()->getIsVisible(), !allFit) << count << " tabs";

        panel->getTabRow()->updateLayout();
        panel->updateLayout();
        EXPECT_EQ(shown(*panel), expected) << count << " tabs, laid out again";
        root->removeWidget(panel);
    }
}

TEST_F(TabPanelTest, AutoWidthPanelShowsEveryTabAndNoButton) {
    auto panel = GUITabPanel::tabPanelSmall(100, false);
    for (int i = 0; i < 10; ++i) panel->addTab(GUITab::tabEmpty(), 0, false, 0);
    EXPECT_TRUE(panel->getIsAutoWidth());
    EXPECT_FALSE(panel->getLeftButton());
    EXPECT_EQ(shown(*panel), std::vector<bool>(10, true));
    EXPECT_EQ(panel->getWidth(), panel->getTabRow()->getWidth());

    auto caption = GUITabPanel::tabPanelCaptionFrameDefault(300, false);
    EXPECT_EQ(caption->getWidth(), 300);
    EXPECT_EQ(caption->getHeight(), 48);
    ASSERT_TRUE(caption->getTileset(0));
}

TEST_F(TabPanelTest, GoalPointerShowsBesideItsTabUnlessSelected) {
    auto panel = panelWith(3);
    panel->removeTabPointer();
    EXPECT_EQ(panel->getPointerTabId(), 0);
    EXPECT_FALSE(panel->getPointer());

    panel->showTabPointer(2, false);
    auto const pointer = panel->getPointer();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->getDirection(), ActionPointer::Right);
    EXPECT_EQ(pointer->getZOrder(), 9999);
    EXPECT_TRUE(pointer->getIsPined());
    EXPECT_TRUE(pointer->isAnimating());
    EXPECT_TRUE(pointer->getIsVisible());
    auto const& tab = *panel->getTabs()[2];
    engine::Point const there = panel->convertToNodeSpace(
        tab.convertToWorldSpace({float(tab.getWidth()), float(tab.getHeight() / 2)}));
    EXPECT_EQ(pointer->getX(), int(there.x));
    EXPECT_EQ(pointer->getY(), int(there.y));
    EXPECT_EQ(pointer->getAnchor(), AnchorLeft | AnchorCenterY);

    panel->selectTabById(2, false);
    EXPECT_FALSE(pointer->getIsVisible());
    panel->selectTabById(0, false);
    EXPECT_TRUE(pointer->getIsVisible());
    panel->removeTabPointer();
    EXPECT_FALSE(panel->getPointer());
    EXPECT_EQ(pointer->getParentFrame(), nullptr);
}

TEST_F(TabPanelTest, LateSkinsResizeTheTabAndReselect) {
    auto panel = panelWith(2);
    auto late = GUITab::tabEmpty();
    int const before = late->getHeight();
    panel->addTab(late, 0, false, 0.5f);
    EXPECT_EQ(late->getHeight(), before);
    EXPECT_FALSE(late->getTileset(0));
    step(10);
    EXPECT_FALSE(late->getTileset(0));
    step(10);
    ASSERT_TRUE(late->getTileset(0));
    EXPECT_EQ(late->getHeight(), int(XY(4) + 48));
    EXPECT_EQ(late->getClientLeft(), 16);
    EXPECT_TRUE(panel->getTabs()[0]->getIsSelected());
}

TEST_F(TabPanelTest, LeftTabDrawsOverItsNeighbourAndDisabledTabsAreGrey) {
    // The selected skin is the body piece all over, so the overlap shows
    // whose skin is on top.
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* s : suffix)
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"),
                              std::string("static/data/gui/tilesets/tabpanel/big_select_") + s);
    auto panel = panelWith(2);
    panel->getTabs()[1]->setIsEnabled(false);
    root->setPosition(-30, 0);
    auto f = frame();
    auto const body = guitest::pieceColor(5);
    auto const left = guitest::pieceColor(4);
    // Tab 0 covers x −30 … 51, tab 1 from 32 on; mid height of the tabs.
    int const y = panel->getBottom() + panel->getTabs()[0]->getHeight() / 2;
    EXPECT_TRUE(gltest::rgbIs(f, 40, y, {body[0], body[1], body[2], 255}, 2));
    EXPECT_FALSE(gltest::rgbIs(f, 40, y, {left[0], left[1], left[2], 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(
        f, 58, y, {body[0] * 128 / 255, body[1] * 128 / 255, body[2] * 128 / 255, 255}, 3));
}

} // namespace
