// The list panel: item order, lengths and shadows, culling against the clip
// rectangle, a flick and the wheel through the director's input layer at
// 1/30 s steps, snapping, sticking, and the insert and scroll-to-widget
// forms that keep the order and the gap; an item its owner hides stays
// hidden and untouched however the list culls.
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/ListsTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

using guitest::box;

class ListPanelTest : public guitest::ListsTest {
protected:
    std::shared_ptr<GUIListPanel> list(bool horizontal, int w, int h, int x = 100, int y = 100) {
        auto p = GUIListPanel::listPanel(horizontal, false);
        p->setDelegate(root.get(), 0);
        p->setIsPined(true);
        root->addWidget(p);
        p->setPosition(x, y);
        p->setWidthAndHeight(w, h);
        return p;
    }
    void fill(GUIListPanel& p, int count, int w, int h) {
        for (int i = 0; i < count; ++i) p.addListItem(box(w, h, i + 1));
        step(3);
    }
    float lastShadowState() const {
        auto const v = root->valuesOf(EvtListShadows);
        return v.empty() ? -1 : v.back();
    }
};

TEST_F(ListPanelTest, ItemsReadInTheOrderOfAdding) {
    auto v = list(false, 40, 200);
    auto a = box(40, 20, 1), b = box(40, 20, 2), c = box(40, 20, 3);
    for (auto const& w : {a, b, c}) v->addListItem(w);
    step(3);
    EXPECT_GT(a->getBottom(), b->getBottom());
    EXPECT_GT(b->getBottom(), c->getBottom());
    EXPECT_EQ(v->getListItem(0), c);
    EXPECT_EQ(v->getListItemById(2), b);
    EXPECT_EQ(v->getListSize(), 3);
    // A short list stays at the top (minimum anchor 17).
    EXPECT_EQ(v->getItemFrame()->getTop(), v->getHeight());

    auto h = list(true, 200, 40, 100, 400);
    auto d = box(20, 40, 1), e = box(20, 40, 2);
    h->addListItem(d);
    h->addListItem(e);
    step(3);
    EXPECT_LT(d->getLeft(), e->getLeft());
    EXPECT_EQ(h->getListItem(0), d);
}

TEST_F(ListPanelTest, LengthPositionAndShadowsByContent) {
    struct Case {
        int items;
        int length;
        float shadows;
        bool endShadow;
    };
    // View 100: empty, exactly as long, one unit longer, much longer.
    for (Case const c : {Case{0, 0, 0, false}, Case{5, 0, 0, false}, Case{-1, 1, 2, true},
                         Case{10, 100, 2, true}}) {
        root->seen.clear();
        auto p = list(false, 40, 100);
        if (c.items < 0) {
            fill(*p, 5, 40, 20);
            p->addListItem(box(40, 1));
        } else {
            fill(*p, c.items, 40, 20);
        }
        p->refreshList();
        step(3);
        SCOPED_TRACE(c.items);
        EXPECT_EQ(p->getScrollLength(), c.length);
        EXPECT_EQ(p->getScrollPosition(), 0);
        // The bar keeps a length of at least 1, so one unit of overflow
        // does not count as a change of length: it shows from 2 on.
        EXPECT_EQ(p->getScroll()->getIsVisible(), c.length > 1);
        EXPECT_FALSE(p->getLowShadow()->getIsVisible());
        EXPECT_EQ(p->getHighShadow()->getIsVisible(), c.endShadow);
        EXPECT_EQ(lastShadowState(), c.shadows);
        p->setScrollPosition(5000);
        EXPECT_EQ(p->getScrollPosition(), std::max(c.length - 1, 0));
        root->removeWidget(p);
    }
}

TEST_F(ListPanelTest, MiddleAndEndShadows) {
    auto p = list(false, 40, 100);
    fill(*p, 10, 40, 20);
    p->setScrollPosition(50);
    step(3);
    EXPECT_TRUE(p->getLowShadow()->getIsVisible());
    EXPECT_TRUE(p->getHighShadow()->getIsVisible());
    EXPECT_EQ(lastShadowState(), 3);
    p->setScrollPosition(99);
    step(3);
    EXPECT_EQ(p->getScrollPosition(), 99);
    EXPECT_FALSE(p->getHighShadow()->getIsVisible());
    EXPECT_EQ(lastShadowState(), 1);
    // The top shadow is stretched across the top edge.
    EXPECT_EQ(p->getLowShadow()->getWidth(), 40);
    EXPECT_EQ(p->getLowShadow()->getY(), 100);
    EXPECT_EQ(p->getLowShadow()->getAnchor(), AnchorLeft | AnchorTop);
}

TEST_F(ListPanelTest, FlickCoastsAtMostAtTheLimitAndSlowsDown) {
    auto p = list(false, 40, 200);
    fill(*p, 60, 40, 20);
    press(120, 150);
    for (int k = 1; k <= 6; ++k) {
        moveTo(120, float(150 + 30 * k)); // 900 units a second upward
        step();
    }
    release(120, 330);
    int const afterDrag = p->getScrollPosition();
    EXPECT_GE(afterDrag, 150);
    std::vector<float> v;
    for (int i = 0; i < 60 && (v.empty() || p->getInertiaState() != 0); ++i) {
        step();
        if (p->getInertiaState() == 2) v.push_back(p->getVelocity());
    }
    ASSERT_GT(v.size(), 10u);
    for (float x : v) EXPECT_LE(std::fabs(x), 400.0f);
    EXPECT_FLOAT_EQ(v.front(), 400); // clamped from about 900
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_NEAR(v[i - 1] - v[i], 400.0f / 30, 0.01);
    EXPECT_EQ(p->getInertiaState(), 0);
    EXPECT_EQ(p->getVelocity(), 0);
    // From 400 down to 0 at 400 a second a second: about 200 units more.
    EXPECT_NEAR(p->getScrollPosition() - afterDrag, 200, 20);
}

TEST_F(ListPanelTest, TapWithoutDragDoesNotCoast) {
    auto p = list(false, 40, 200);
    fill(*p, 60, 40, 20);
    press(120, 150);
    release(120, 150);
    step(4);
    EXPECT_EQ(p->getInertiaState(), 0);
    EXPECT_EQ(p->getScrollPosition(), 0);
}

TEST_F(ListPanelTest, WheelCoastsVerticalListsInCoastingModeOnly) {
    // The test rail is 48 wide at the right edge: the pointer stays left of it.
    auto v = list(false, 120, 200);
    fill(*v, 60, 40, 20);
    v->setScrollPosition(400);
    wheel(160, 200, 1); // up: toward the start, over the items
    step(3);
    EXPECT_EQ(v->getInertiaState(), 2);
    EXPECT_LT(v->getVelocity(), 0);
    EXPECT_GT(v->getVelocity(), -400);
    step(60);
    EXPECT_LT(v->getScrollPosition(), 400);

    auto snapping = list(false, 120, 200, 300, 100);
    fill(*snapping, 60, 40, 20);
    snapping->setInertiaMode(GUIListPanel::InertiaSnap, 20);
    wheel(360, 200, 1);
    EXPECT_TRUE(snapping->getItemFrame()->getIsMouseOver());
    step(3);
    EXPECT_EQ(snapping->getInertiaState(), 0);

    auto h = list(true, 200, 100, 100, 500);
    fill(*h, 60, 20, 40);
    wheel(150, 560, 1);
    EXPECT_TRUE(h->getItemFrame()->getIsMouseOver());
    step(3);
    EXPECT_EQ(h->getInertiaState(), 0);
}

TEST_F(ListPanelTest, SnappingTable) {
    auto h = list(true, 200, 40);
    fill(*h, 20, 100, 40);
    h->setInertiaMode(GUIListPanel::InertiaSnap, 100);
    for (auto [from, to] : {std::pair{149, 100}, {150, 100}, {151, 200}, {49, 0}, {0, 0}}) {
        h->setScrollPosition(from);
        ASSERT_EQ(h->getScrollPosition(), from);
        h->onWidgetAction(h->getItemFrame().get(), 0, EvtWidgetRelease, {});
        EXPECT_EQ(h->getScrollPosition(), to) << from;
    }
    // A vertical list does not snap.
    auto v = list(false, 40, 200, 400, 100);
    fill(*v, 20, 40, 100);
    v->setInertiaMode(GUIListPanel::InertiaSnap, 100);
    v->setScrollPosition(151);
    v->onWidgetAction(v->getItemFrame().get(), 0, EvtWidgetRelease, {});
    EXPECT_EQ(v->getScrollPosition(), 151);
}

TEST_F(ListPanelTest, ChatStaysAtItsEndUntilDraggedAway) {
    auto p = list(false, 40, 100);
    p->setStickMode(GUIListPanel::StickEnd);
    fill(*p, 10, 40, 20);
    EXPECT_EQ(p->getScrollPosition(), p->getScrollLength() - 1);
    p->addListItem(box(40, 20));
    step(3);
    EXPECT_EQ(p->getScrollPosition(), p->getScrollLength() - 1);

    // Drag down: earlier lines come into view and the end lets go.
    press(120, 150);
    for (int y = 130; y >= 70; y -= 20) {
        moveTo(120, float(y));
        step();
    }
    release(120, 70);
    step(40);
    EXPECT_FALSE(p->getIsStuck());
    int const kept = p->getScrollPosition();
    EXPECT_LT(kept, p->getScrollLength() - 1);
    p->addListItem(box(40, 20));
    step(3);
    EXPECT_EQ(p->getScrollPosition(), kept);

    // Back to the end: stuck again, and new lines keep it there.
    press(120, 110);
    for (int y = 130; y <= 330; y += 20) {
        moveTo(120, float(y));
        step();
    }
    release(120, 330);
    step(40);
    EXPECT_TRUE(p->getIsStuck());
    p->addListItem(box(40, 20));
    step(3);
    EXPECT_EQ(p->getScrollPosition(), p->getScrollLength() - 1);
}

TEST_F(ListPanelTest, InsertWithPredicateGoesBeforeTheMatch) {
    auto p = list(false, 40, 200);
    fill(*p, 4, 40, 20); // child sequence: ids 4, 3, 2, 1
    auto idIs = [](int id) {
        return [id](std::shared_ptr<GUIWidget>, std::shared_ptr<GUIWidget> existing) {
            return existing->getId() == id;
        };
    };
    p->insertListItem(box(40, 20, 9), idIs(2));
    p->insertListItem(box(40, 20, 8), idIs(4));
    p->insertListItem(box(40, 20, 7), idIs(99)); // no match: key 0, after all
    std::vector<int> ids;
    for (int i = 0; i < p->getListSize(); ++i) ids.push_back(p->getListItem(i)->getId());
    EXPECT_EQ(ids, (std::vector<int>{8, 4, 3, 9, 2, 1, 7}));
    // Later adds still go to the bottom of the column.
    p->addListItem(box(40, 20, 6));
    EXPECT_EQ(p->getListItem(0)->getId(), 6);
    EXPECT_THROW(p->insertListItem(box(40, 20), GUIListPanel::Before{}), std::bad_function_call);
}

TEST_F(ListPanelTest, ScrollToWidgetKeepsTheGap) {
    auto p = list(false, 40, 100);
    p->setListSpace(5);
    fill(*p, 10, 40, 20);
    EXPECT_EQ(p->getContentHeight(), 10 * 20 + 9 * 5);
    auto target = p->getListItemById(4); // fourth from the top
    p->setScrollPositionToWidget(target);
    EXPECT_EQ(p->getListSpace(), 5);
    EXPECT_EQ(p->getContentHeight(), 245);
    EXPECT_EQ(p->getScrollPosition(), 3 * 25);
}

TEST_F(ListPanelTest, SelectionMarginsAndResizing) {
    auto p = list(false, 40, 100);
    fill(*p, 3, 10, 20);
    EXPECT_EQ(p->selectListItemByIndex(-5), 0);
    EXPECT_TRUE(p->getListItem(0)->getIsSelected());
    EXPECT_EQ(p->selectListItemByIndex(50), 2);
    EXPECT_EQ(p->getSelectedListItem(), p->getListItem(2));
    EXPECT_FALSE(p->getListItem(0)->getIsSelected());
    EXPECT_EQ(p->selectListItem(box(1, 1)), -1);
    int const before = p->getListClientWidth();
    p->setListMargin(10, 0, 10, 0);
    EXPECT_EQ(p->getListClientWidth(), before - 20);
    // A wider item widens the list (it never narrows).
    p->addListItem(box(70, 20));
    EXPECT_EQ(p->getWidth(), 90);
    p->clearList();
    EXPECT_EQ(p->getListSize(), 0);
    EXPECT_EQ(p->selectListItemByIndex(0), -1);
}

TEST_F(ListPanelTest, ItemsOutsideTheClipAreHiddenAndDrawnClipped) {
    useView(guitest::kFrameSide);
    auto p = list(false, 32, 32, 16, 16);
    p->setScrollMode(GUIScroll::ModeHidden);
    p->getHighShadow()->setOpacity(0);
    for (int i = 0; i < 4; ++i) {
        auto item = box(32, 16, i);
        if (auto t =
                item->addTileset(Tileset::tilesetWithBody(0, "static/data/gui/fight/tile2.png")))
            t->setColor({255, 0, 0});
        p->addListItem(item);
    }
    step(3);
    auto f = frame();
    // Ids 0 and 1 fill the view; 2 and 3 lie below it.
    EXPECT_FALSE(p->getListItemById(0)->getIsHidden());
    EXPECT_FALSE(p->getListItemById(1)->getIsHidden());
    EXPECT_TRUE(p->getListItemById(3)->getIsHidden());
    auto const c = guitest::pieceColor(5);
    EXPECT_TRUE(gltest::rgbIs(f, 20, 40, {c[0], 0, 0, 255}, 2));
    EXPECT_TRUE(gltest::rgbIs(f, 20, 10, {0, 0, 0, 255}, 2)); // below the panel: clipped
    p->setScrollPosition(31);
    f = frame();
    EXPECT_TRUE(p->getListItemById(0)->getIsHidden());
    EXPECT_FALSE(p->getListItemById(3)->getIsHidden());
}

TEST_F(ListPanelTest, AnItemItsOwnerHidesStaysHiddenAndTakesNoTap) {
    // Three rows of 16 in a view of 48, each a button of the root.
    auto p = list(false, 32, 48);
    for (int i = 0; i < 3; ++i) {
        auto row = box(32, 16, i);
        row->setDelegate(root.get(), 10 + i);
        p->addListItem(row);
    }
    step(3);
    auto const middle = p->getListItemById(1);
    middle->setIsHidden(true);
    p->refreshList();
    step(3);
    EXPECT_TRUE(middle->getIsHidden()) << "the culling keeps it hidden in the view";
    EXPECT_FALSE(p->getListItemById(0)->getIsHidden());
    EXPECT_FALSE(p->getListItemById(2)->getIsHidden());

    engine::Point const centre = middle->convertToWorldSpace({16, 8});
    root->seen.clear();
    press(centre.x, centre.y);
    release(centre.x, centre.y);
    step(3);
    auto const pushedRows = [&] {
        return std::count_if(root->seen.begin(), root->seen.end(), [&](auto const& seen) {
            return seen.evt == EvtWidgetPush && seen.sender != p.get();
        });
    };
    EXPECT_EQ(pushedRows(), 0) << "no row takes a tap on its place";
    engine::Point const below = p->getListItemById(2)->convertToWorldSpace({16, 8});
    press(below.x, below.y);
    release(below.x, below.y);
    step(3);
    EXPECT_EQ(pushedRows(), 1) << "a row shown does";

    // Culled out of a smaller view and back: still hidden, as its owner left it.
    auto const shownRows = [&] {
        return int(!p->getListItemById(0)->getIsHidden()) +
               int(!p->getListItemById(2)->getIsHidden());
    };
    p->setWidthAndHeight(32, 16);
    step(3);
    EXPECT_EQ(shownRows(), 1) << "one row fits the smaller view";
    p->setWidthAndHeight(32, 48);
    step(3);
    EXPECT_TRUE(middle->getIsHidden());
    EXPECT_EQ(shownRows(), 2) << "what the list culled comes back";
    // Shown by its owner, it is the list's to cull again.
    middle->setIsHidden(false);
    p->refreshList();
    step(3);
    EXPECT_FALSE(middle->getIsHidden());
}

} // namespace
