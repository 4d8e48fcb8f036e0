// The scroll bars and the arrow pager: slider geometry, the picking of pages
// by taps and drags through the director's touch layer, the mode 2 timer, the
// rails drawn into the GL frame, and the bounds where a rail has no room.
#include "gui/controls/GUIScroll.h"
#include "gui/controls/ListsTestSupport.h"

namespace {

using guitest::pieceColor;

// Drives scroll bars and the arrow pager by three routes: setters, touches sent through the test
// root, and direct onWidgetAction calls in the name of a child part. In most tests the root is
// both parent and delegate, and valuesOf reads back the picked and dragged values it received.
// Tests call step between raising an event and reading it. Pages count from 0, and on a vertical
// bar page 0 is at the top although y grows upward.
class ScrollTest : public guitest::ListsTest {
protected:
    // A bar with the recorder as its delegate, placed at (x, y) in the root.
    std::shared_ptr<GUIScroll> bar(bool vertical, bool granulated, int w, int h, int x = 0,
                                   int y = 0) {
        auto b = GUIScroll::createScroll(vertical, granulated, 255);
        b->setDelegate(root.get(), 0);
        b->setIsPined(true);
        root->addWidget(b);
        b->setPosition(x, y);
        b->setWidthAndHeight(w, h);
        return b;
    }
};

TEST_F(ScrollTest, LengthBelowTwoKeepsOneAndMakesNoSlider) {
    for (int length : {-3, 0, 1}) {
        auto b = bar(true, false, 32, 200);
        b->setScrollMode(GUIScroll::ModeWhileScrolling);
        b->setScrollLength(length);
        // A forced set shows a bar with several pages in this mode; with one page it must stay
        // hidden. Position 5 becomes 0, the one page there is.
        b->setScrollPosition(5, true);
        EXPECT_EQ(b->getScrollLength(), 1);
        EXPECT_EQ(b->getScrollPosition(), 0);
        EXPECT_FALSE(b->getSlider());
        EXPECT_TRUE(b->getIsHidden());
    }
}

TEST_F(ScrollTest, PlainSliderKeepsItsSkinsHeightAndReachesTheBottom) {
    auto b = bar(true, false, 32, 200);
    b->setScrollLength(500);
    ASSERT_TRUE(b->getSlider());
    EXPECT_EQ(b->getSlider()->getHeight(), 48); // 200 / 500 = 0: the skin's three 16 px rows
    // Edges are inclusive, so the top row of a bar 200 high is 199.
    EXPECT_EQ(b->getSlider()->getTop(), 199);   // position 0 at the top
    b->setScrollPosition(499);
    EXPECT_EQ(b->getSlider()->getBottom(), 0);
    // Positions are held to length - 1: 900 becomes 499.
    b->setScrollPosition(900);
    EXPECT_EQ(b->getScrollPosition(), 499);
}

TEST_F(ScrollTest, GranulatedSlotsAndATappedSlot) {
    auto b = bar(false, true, 300, 32, 0, 100);
    b->setScrollLength(3);
    // Three slots and the slider, each 100 wide.
    ASSERT_EQ(b->getWidgetCount(), 4);
    for (auto const& w : b->getWidgets()) EXPECT_EQ(w->getWidth(), 100);
    // Slot 1 starts at 1 × 100.
    b->setScrollPosition(1);
    EXPECT_EQ(b->getSlider()->getLeft(), 100);
    // A position set by the owner raises nothing.
    step(3);
    EXPECT_TRUE(root->valuesOf(EvtScrollPicked).empty());

    // x 250 falls in slot 250 / 100 = 2; y 116 is halfway up a bar 32 high placed at y 100.
    press(250, 116);
    release(250, 116);
    step(3);
    // Comparing the whole list also proves that the tap raised a single pick, not one for the
    // press and another for the release.
    EXPECT_EQ(root->valuesOf(EvtScrollPicked), std::vector<float>{2.0f});
    EXPECT_EQ(b->getScrollPosition(), 2);
    EXPECT_EQ(b->getSlider()->getLeft(), 200);
}

TEST_F(ScrollTest, MorePagesThanPixelsPickNothing) {
    auto b = bar(false, true, 300, 32, 0, 100);
    b->setScrollLength(400); // slots of 300 / 400 = 0 px
    b->setScrollPosition(399);
    EXPECT_EQ(b->getSlider()->getWidth(), 0);
    // The last position puts the slider at the far end of the rail, 300 - 0 = 300.
    EXPECT_EQ(b->getSlider()->getLeft(), 300);
    // Taps and releases reach the bar straight from its parts.
    b->onWidgetAction(b->getWidget(5).get(), 0, EvtWidgetPush, {});
    // With slots 0 wide no page can be worked out from a place, so neither action may raise a pick
    // or move the position.
    b->onWidgetAction(b->getSlider().get(), 0, EvtWidgetRelease, {});
    step(3);
    EXPECT_TRUE(root->valuesOf(EvtScrollPicked).empty());
    EXPECT_EQ(b->getScrollPosition(), 399);
}

TEST_F(ScrollTest, DraggedSliderReportsItsPlaceAndPicksThePageUnderItsCentre) {
    auto b = bar(true, true, 32, 400, 100, 0);
    b->setScrollLength(4); // slots of 100, the top one page 0
    b->setScrollPosition(0, true);
    // The slider is one slot high, so at the top its bottom is 400 - 100 = 300.
    ASSERT_EQ(b->getSlider()->getBottom(), 300);
    // The press lands on the middle of the slider, which spans 300 to 399.
    press(116, 350);
    // The moves are 330, 304, 278, 252, 226 and 200. The last is 150 below the press, so the
    // slider's bottom goes from 300 to 150, between two slots.
    for (int y = 330; y >= 200; y -= 26) {
        moveTo(116, float(y));
        step();
    }
    EXPECT_EQ(b->getSlider()->getBottom(), 150);
    release(116, 200);
    step(3);
    auto const dragged = root->valuesOf(EvtScrollDragged);
    ASSERT_FALSE(dragged.empty());
    EXPECT_FLOAT_EQ(dragged.back(), 0.5f); // 1 - 150 / 300
    // Centre at 200: page 3 - 200 / 100 = 1, and the slider snaps onto it.
    EXPECT_EQ(root->valuesOf(EvtScrollPicked), std::vector<float>{1.0f});
    // Page 1 is the second slot from the top: 400 - 2 × 100 = 200.
    EXPECT_EQ(b->getSlider()->getBottom(), 200);
}

TEST_F(ScrollTest, SliderDraggedPastTheRailIsKeptInside) {
    auto b = bar(false, true, 300, 32, 0, 100);
    b->setScrollLength(3);
    b->setScrollPosition(0, true);
    press(50, 116);
    // The pointer ends 110 left of where it pressed, which would put the slider at -110 if it were
    // not held at 0.
    for (int x = 20; x >= -60; x -= 20) {
        moveTo(float(x), 116);
        step();
    }
    step(2);
    EXPECT_EQ(b->getSlider()->getLeft(), 0);
    auto const dragged = root->valuesOf(EvtScrollDragged);
    ASSERT_FALSE(dragged.empty());
    // The reported share comes from the held place, 0 / 200, and not from the pointer, so it never
    // turns negative here.
    EXPECT_FLOAT_EQ(dragged.back(), 0.0f);
    release(-60, 116);
}

TEST_F(ScrollTest, SliderFillingTheRailReportsZero) {
    auto b = bar(true, false, 32, 48, 0, 100);
    b->setScrollLength(2); // the slider's skin is 48 high: no room to move
    ASSERT_EQ(b->getSlider()->getHeight(), 48);
    // The share is normally taken over the free travel, here 48 - 48 = 0. The report must be a
    // plain 0 and not the result of a division by zero.
    b->onWidgetAction(b->getSlider().get(), 0, EvtWidgetDrag, {});
    step(2);
    EXPECT_EQ(root->valuesOf(EvtScrollDragged), std::vector<float>{0.0f});
}

TEST_F(ScrollTest, ModeTwoShowsOnEachPositionAndHidesAfterTheShowTime) {
    auto b = bar(true, false, 32, 200);
    b->setScrollMode(GUIScroll::ModeWhileScrolling);
    b->setScrollHideTime(0);
    // Setting the length also shows the bar and starts its show time.
    b->setScrollLength(10);
    EXPECT_FALSE(b->getIsHidden());
    // The bar is still visible after 25 steps and gone after 35, so the show time ends somewhere
    // between the two.
    step(25);
    EXPECT_FALSE(b->getIsHidden());
    step(10);
    EXPECT_TRUE(b->getIsHidden());
    b->setScrollPosition(0); // unchanged, not forced: nothing
    EXPECT_TRUE(b->getIsHidden());
    b->setScrollPosition(0, true);
    EXPECT_FALSE(b->getIsHidden());
    // In this mode even a real change of position must not bring the bar back.
    b->setScrollMode(GUIScroll::ModeHidden);
    b->setScrollPosition(4);
    step(40);
    EXPECT_TRUE(b->getIsHidden());
}

TEST_F(ScrollTest, ArrowPagerLabelsAndButtons) {
    auto pager = GUIArrowScroll::crearteArrowScroll(false, true);
    pager->setDelegate(root.get(), 0);
    root->addWidget(pager);
    ASSERT_TRUE(pager->getScroll());
    EXPECT_TRUE(pager->getIsGranulatedScroll());
    EXPECT_FALSE(pager->getIsVerticalScroll());
    pager->setScrollLength(5);
    pager->setScrollPosition(2);
    // The label counts from 1 while the position counts from 0, so position 2 reads as page 3.
    EXPECT_EQ(pager->getLabel()->getString(), "Страница 3 из 5");
    step(3);
    EXPECT_TRUE(root->valuesOf(EvtScrollPicked).empty());

    pager->setScrollPosition(0);
    // There is no page before 0, so the left button raises nothing, not even a repeated pick of 0.
    pager->onWidgetAction(pager->getLeftButton().get(), 0, EvtWidgetPush, {});
    step(2);
    EXPECT_TRUE(root->valuesOf(EvtScrollPicked).empty());
    pager->onWidgetAction(pager->getRightButton().get(), 0, EvtWidgetPush, {});
    step(2);
    EXPECT_EQ(root->valuesOf(EvtScrollPicked), std::vector<float>{1.0f});
    // The button moves the pager itself: position 1 is shown as page 2.
    EXPECT_EQ(pager->getLabel()->getString(), "Страница 2 из 5");
    pager->setScrollPosition(4);
    // Drops the earlier pick, so the empty list below speaks for the press on the last page alone.
    root->seen.clear();
    pager->onWidgetAction(pager->getRightButton().get(), 0, EvtWidgetPush, {});
    step(2);
    EXPECT_TRUE(root->valuesOf(EvtScrollPicked).empty());
}

TEST_F(ScrollTest, ArrowPagerWidthGoesToItsBar) {
    auto pager = GUIArrowScroll::crearteArrowScroll(false, true);
    root->addWidget(pager);
    pager->setWidthAndHeight(400, 60);
    // Button widths are read back because they depend on the skin. At this scale XY(20) = 10 and
    // XY(12) = 6, which gives the 20 and 12 taken off below.
    int const buttons = pager->getLeftButton()->getWidth() + pager->getRightButton()->getWidth();
    // 2 gaps of XY(20) and 2 margins of XY(12), at a view scale where XY(2) = 1.
    EXPECT_EQ(pager->getScroll()->getWidth(), 400 - buttons - 20 - 12);
    EXPECT_EQ(pager->getWidth(), 400);
}

TEST_F(ScrollTest, VerticalArrowPagerIsAnEmptyFrame) {
    auto pager = GUIArrowScroll::crearteArrowScroll(true, true);
    // Both flags were passed as true, yet the vertical form has no parts; the setters must cope
    // with that and the getters answer 0 or false.
    pager->setScrollLength(5);
    pager->setScrollPosition(2);
    EXPECT_EQ(pager->getWidgetCount(), 0);
    EXPECT_EQ(pager->getScrollLength(), 0);
    EXPECT_EQ(pager->getScrollPosition(), 0);
    EXPECT_FALSE(pager->getIsVerticalScroll());
    EXPECT_FALSE(pager->getIsGranulatedScroll());
}

TEST_F(ScrollTest, RailAndTintedSliderAreDrawn) {
    useView(guitest::kFrameSide);
    auto b = GUIScroll::createScroll(true, false, 255);
    root->addWidget(b);
    b->setIsPined(true);
    b->setWidthAndHeight(32, 64);
    b->setScrollLength(4);
    b->getSlider()->getTileset(0)->setColor({255, 0, 0});
    auto const f = frame();
    // Rail and slider share the same piece colour. The red tint keeps the slider's red channel
    // alone, and that tells them apart.
    auto const rail = pieceColor(1), slider = pieceColor(1);
    // 64 / 4 = 16 is less than the skin's 48, so the slider is 48 high and covers y 16 to 63 at
    // position 0: y 8 shows the rail and y 20 the slider.
    EXPECT_TRUE(gltest::rgbIs(f, 8, 8, {rail[0], rail[1], rail[2], 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(f, 8, 20, {slider[0], 0, 0, 255}, 2));
    b->setScrollPosition(3);
    // At the last position the slider covers y 0 to 47, so y 8 is now slider and y 56 is the
    // uncovered top of the rail.
    auto const g = frame();
    EXPECT_TRUE(gltest::rgbIs(g, 8, 8, {slider[0], 0, 0, 255}, 2));
    EXPECT_TRUE(
        gltest::rgbIs(g, 8, 56, {pieceColor(7)[0], pieceColor(7)[1], pieceColor(7)[2], 255}, 2));
}

} // namespace
