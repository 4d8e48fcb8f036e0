// The page cache and the virtualised list: the cache's page table, what a
// panel over 10,000 counted rows asks its provider for while a scripted
// flick runs through the director, the rebuild after a reset, updates in and
// out of view, selection, touch states, the wheel, the provider's detaching
// when the panel dies, and the length of rows of their own heights. Node
// dumps list the rows' node ids in the item frame's child order.
#include "gui/controls/CountingProvider.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/controls/ListsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using guitest::ChangeLog;
using guitest::CountingProvider;
using Cache = VirtualizedVector<std::shared_ptr<GUIWidget>>;
using Ids = std::vector<int>;

// ---- The page cache ---------------------------------------------------------

struct PageCase {
    int count;
    Ids reads;
    Ids cachedPages; // after the reads
    Ids builtFirst;  // the first index of each page built, in order
};

class PageCacheTest : public ::testing::Test {};

TEST_F(PageCacheTest, PagesLoadedForReads) {
    // Page size 10, limit 3.
    for (PageCase const& c : {
             PageCase{25, {16}, {1, 2}, {10, 20}},
             PageCase{25, {16, 14}, {0, 1, 2}, {10, 20, 0}},
             PageCase{25, {15}, {1}, {10}},
             PageCase{20, {16}, {1, 2}, {10, 20}},
             PageCase{25, {0}, {0}, {0}},
             PageCase{25, {3}, {0}, {0}},
             PageCase{100, {5, 16, 27, 38}, {2, 3, 4}, {0, 10, 20, 30, 40}},
         }) {
        auto provider = std::make_shared<CountingProvider>(c.count, 10, 10);
        Cache cache(provider, 10, 3);
        for (int r : c.reads) cache[r];
        Ids cached, built;
        for (int p = 0; p < 10; ++p)
            if (cache.isPageCached(p)) cached.push_back(p);
        for (std::size_t i = 0; i < provider->gets.size(); i += 10)
            built.push_back(provider->gets[i]);
        EXPECT_EQ(cached, c.cachedPages) << c.reads.back();
        EXPECT_EQ(built, c.builtFirst) << c.reads.back();
        EXPECT_LE(cache.getCachedPagesCount(), 3);
    }
}

TEST_F(PageCacheTest, PastTheEndEntriesAreEmpty) {
    auto provider = std::make_shared<CountingProvider>(20, 10, 10);
    Cache cache(provider, 10, 3);
    EXPECT_TRUE(cache[16]);
    int empty = 0;
    cache.applyFuncToCachedItem([&](std::shared_ptr<GUIWidget> const& w) { empty += !w; });
    EXPECT_EQ(empty, 10); // page 2 holds 20 .. 29, all past the end
    EXPECT_THROW(cache.applyFuncToCachedItem({}), std::bad_function_call);
}

TEST_F(PageCacheTest, ChangesAreForwarded) {
    auto provider = std::make_shared<CountingProvider>(25, 10, 10);
    Cache cache(provider, 10, 3);
    ChangeLog log;
    provider->updated(3); // no listener yet: nothing
    cache.setListener(&log);
    cache[3];
    provider->updated(7);
    provider->updated(7); // page 0 already dropped
    provider->select(4);
    cache[16];
    provider->reset();
    ASSERT_EQ(log.changes.size(), 4u);
    EXPECT_EQ(log.changes[0].type, Cache::ChangeUpdated);
    EXPECT_EQ(log.changes[0].ids, (Ids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(cache.isPageCached(0));
    EXPECT_EQ(log.changes[1].ids, Ids{});
    EXPECT_EQ(log.changes[2].type, Cache::ChangeSelected);
    EXPECT_EQ(log.changes[2].ids, Ids{4});
    EXPECT_EQ(log.changes[3].type, Cache::ChangeReset);
    EXPECT_EQ(log.changes[3].ids, Ids{});
    EXPECT_EQ(cache.getCachedPagesCount(), 0);
    EXPECT_EQ(cache.getCount(), -1);
}

TEST_F(PageCacheTest, LimitBelowTwoKeepsTheRequestedPage) {
    auto provider = std::make_shared<CountingProvider>(100, 10, 10);
    Cache cache(provider, 10, 1);
    EXPECT_EQ(cache.getPageLimit(), 2);
    EXPECT_TRUE(cache[16]); // page 1 is read, not dropped for page 2
    Cache single(provider, 1, 1);
    EXPECT_EQ(single.getPageLimit(), 1);
    EXPECT_TRUE(single[5]);
}

TEST_F(PageCacheTest, CacheDetachesFromItsProvider) {
    auto provider = std::make_shared<CountingProvider>(25, 10, 10);
    {
        Cache cache(provider, 10, 3);
        EXPECT_EQ(provider->getListener(), &cache);
    }
    EXPECT_EQ(provider->getListener(), nullptr);
    provider->reset(); // reaches nobody
    // A newer listener is not taken off by an older cache going away.
    auto older = std::make_unique<Cache>(provider, 10, 3);
    Cache newer(provider, 10, 3);
    older.reset();
    EXPECT_EQ(provider->getListener(), &newer);
}

// ---- The panel --------------------------------------------------------------

class VirtualizedListTest : public guitest::ListsTest {
protected:
    // A panel at (100, 100), 120 × 200, rows 60 × 20 (visible count 12);
    // the test rail is 48 wide at the right, so touches go at x 140.
    std::shared_ptr<GUIVirtualizedListPanel> make(int count, int pageSize = 10, int pages = 3) {
        provider = std::make_shared<CountingProvider>(count, 60, 20, root.get());
        auto p = GUIVirtualizedListPanel::create(provider, 20, pageSize, pages);
        p->setDelegate(root.get(), 0);
        p->setIsPined(true);
        root->addWidget(p);
        p->setPosition(100, 100);
        p->setWidthAndHeight(120, 200);
        return p;
    }
    // The rows' node ids in child order (the highest index first).
    static std::string dump(GUIVirtualizedListPanel const& p) {
        std::string out;
        for (auto const& w : p.getItemFrame()->getWidgets())
            out += (out.empty() ? "" : " ") + std::to_string(w->getId());
        return out;
    }
    static Ids ids(GUIVirtualizedListPanel const& p) {
        Ids out;
        for (auto const& w : p.getItemFrame()->getWidgets()) out.push_back(w->getId());
        return out;
    }
    // Loaded rows are consecutive, highest first, the cache within its
    // limit, and every row built lies in a page next to a loaded one.
    void checkWindow(GUIVirtualizedListPanel const& p, std::size_t fromGet) {
        Ids const loaded = ids(p);
        ASSERT_FALSE(loaded.empty());
        for (std::size_t i = 1; i < loaded.size(); ++i) ASSERT_EQ(loaded[i], loaded[i - 1] - 1);
        EXPECT_LE(p.getCache().getCachedPagesCount(), 3);
        int const lowPage = loaded.back() / 10, highPage = loaded.front() / 10;
        for (std::size_t i = fromGet; i < provider->gets.size(); ++i) {
            int const page = provider->gets[i] / 10;
            ASSERT_GE(page, lowPage - 1);
            ASSERT_LE(page, highPage + 1);
        }
    }
    std::shared_ptr<CountingProvider> provider;
};

TEST_F(VirtualizedListTest, ItemSizeBelowOneThrows) {
    auto provider = std::make_shared<CountingProvider>(5, 10, 10);
    try {
        GUIVirtualizedListPanel::create(provider, 0, 10, 3);
        FAIL() << "no exception";
    } catch (std::runtime_error const& e) {
        EXPECT_STREQ(e.what(), "Item size must be greater then zero");
    }
    EXPECT_EQ(provider->getListener(), nullptr); // the cache let go again
}

TEST_F(VirtualizedListTest, ShortAndEmptyLists) {
    auto p = make(3);
    step(3);
    EXPECT_EQ(dump(*p), "2 1 0");
    EXPECT_FALSE(p->getScroll()->getIsVisible()); // length 3 - 10 < 0
    EXPECT_FALSE(p->getStartShadow()->getIsVisible());
    EXPECT_FALSE(p->getEndShadow()->getIsVisible());
    // Row 0 at the top, in increasing index downward.
    auto const& rows = p->getItemFrame()->getWidgets();
    EXPECT_GT(rows[2]->getBottom(), rows[0]->getBottom());

    auto e = make(0);
    step(3);
    EXPECT_EQ(dump(*e), "");
    EXPECT_TRUE(provider->gets.empty());
}

TEST_F(VirtualizedListTest, TenThousandRowsBuildOnlyNearTheView) {
    auto p = make(10000);
    step(3);
    EXPECT_EQ(p->getVisibleCount(), 12);
    EXPECT_EQ(p->getScrollLength(), 200000);
    // Rows 0 .. 9 fill the view and one more lies below it (the load
    // margin), from two pages of ten: nothing else was built.
    EXPECT_EQ(dump(*p), "10 9 8 7 6 5 4 3 2 1 0");
    EXPECT_EQ(provider->gets.size(), 20u);
    checkWindow(*p, 0);
    EXPECT_TRUE(p->getEndShadow()->getIsVisible());
    // Shadow state 2 × before + after (the other way round from GUIListPanel).
    EXPECT_EQ(root->valuesOf(EvtListShadows).back(), 1.0f);

    // A flick upward through the director: 30 units a frame for 6 frames.
    press(140, 120);
    for (int k = 1; k <= 6; ++k) {
        moveTo(140, float(120 + 30 * k));
        step();
        checkWindow(*p, 0);
    }
    release(140, 300);
    std::vector<float> v;
    for (int i = 0; i < 200 && p->getInertiaState() != 0; ++i) {
        std::size_t const before = provider->gets.size();
        step();
        checkWindow(*p, before);
        if (p->getInertiaState() == 2) v.push_back(p->getVelocity());
    }
    ASSERT_GT(v.size(), 5u);
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_NEAR(v[i - 1] - v[i], 200.0f / 30, 0.01);
    EXPECT_EQ(p->getInertiaState(), 0);
    EXPECT_GT(p->getScroll()->getScrollPosition(), 15);
    EXPECT_TRUE(p->getStartShadow()->getIsVisible());
    EXPECT_EQ(root->valuesOf(EvtListShadows).back(), 3.0f);
    // Only the rows near the view were ever built.
    EXPECT_LT(provider->built.size(), 120u);
    EXPECT_LE(p->getItemFrame()->getWidgetCount(), 12 + 6);
}

TEST_F(VirtualizedListTest, ResetRebuildsFromTheRowAboveTheTopOne) {
    auto p = make(10000);
    step(3);
    while (p->getScroll()->getScrollPosition() < 40) {
        p->setScrollPosition(p->getScrollPosition() + 5);
        step();
    }
    ASSERT_EQ(p->getScroll()->getScrollPosition(), 40);
    provider->gets.clear();
    provider->reset();
    EXPECT_TRUE(provider->gets.empty()); // applied on the next frame
    step();
    EXPECT_EQ(p->getScrollPosition(), 39 * 20);
    // Row 39's page was the first one built again.
    ASSERT_FALSE(provider->gets.empty());
    EXPECT_EQ(provider->gets.front(), 30);
    Ids const loaded = ids(*p);
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), 39), loaded.end());
    checkWindow(*p, 0);
}

TEST_F(VirtualizedListTest, UpdatesRebuildOnlyWhenInView) {
    auto p = make(10000);
    step(3);
    while (p->getScroll()->getScrollPosition() < 10) {
        p->setScrollPosition(p->getScrollPosition() + 5);
        step();
    }
    step(2);
    std::size_t const before = provider->gets.size();
    provider->updated(500);
    step(2);
    EXPECT_EQ(provider->gets.size(), before);
    provider->updated(12);
    step();
    EXPECT_GT(provider->gets.size(), before);
    checkWindow(*p, before);
}

TEST_F(VirtualizedListTest, SelectionReachesEveryCachedRow) {
    auto p = make(10000);
    step(3);
    provider->select(7);
    EXPECT_EQ(provider->selected, std::set<int>{7});
    // Every other cached row, shown (0 .. 10) or not (11 .. 19), by its own
    // index: row 0's selection does not light rows never shown.
    EXPECT_EQ(provider->unselected.size(), 19u);
    EXPECT_TRUE(provider->unselected.count(12));
    EXPECT_FALSE(provider->unselected.count(7));
    provider->selected.clear();
    provider->select(0);
    EXPECT_EQ(provider->selected, std::set<int>{0});
}

TEST_F(VirtualizedListTest, ShortMovePushesTheRowALongOneDoesNot) {
    auto p = make(100);
    step(3);
    auto pushes = [&] {
        int n = 0;
        for (auto const& s : root->seen)
            if (s.evt == EvtWidgetPush && s.sender != p.get()) ++n;
        return n;
    };
    // The first reported move scrolls at once but is no drag.
    press(140, 250);
    step(2);
    moveTo(140, 253);
    step(3);
    EXPECT_EQ(p->getScrollPosition(), 3);
    EXPECT_FALSE(p->getIsDragging());
    release(140, 253);
    step(3);
    EXPECT_EQ(pushes(), 1);

    root->seen.clear();
    press(140, 250);
    step(2);
    moveTo(140, 252);
    step(3);
    moveTo(140, 262);
    step(3);
    EXPECT_TRUE(p->getIsDragging());
    release(140, 262);
    step(3);
    EXPECT_EQ(pushes(), 0);
}

TEST_F(VirtualizedListTest, WheelCoastsAndStopsAtTheFirstRow) {
    auto p = make(10000);
    step(3);
    wheel(140, 200, -1); // down: toward the end
    step(3);
    EXPECT_EQ(p->getInertiaState(), 2);
    EXPECT_GT(p->getVelocity(), 300);
    step(90);
    EXPECT_EQ(p->getInertiaState(), 0);
    int const reached = p->getScrollPosition();
    EXPECT_GT(reached, 300);
    wheel(140, 200, 1);
    step(90);
    // Coasting stops once row 0 is the top visible row again.
    EXPECT_EQ(p->getScroll()->getScrollPosition(), 0);
    EXPECT_EQ(p->getInertiaState(), 0);
}

TEST_F(VirtualizedListTest, PanelDetachesFromASharedProvider) {
    auto p = make(100);
    step(3);
    EXPECT_NE(provider->getListener(), nullptr);
    root->removeWidget(p);
    p.reset();
    EXPECT_EQ(provider->getListener(), nullptr);
    provider->reset(); // the window keeps its provider and reports on
    provider->updated(3);
    step();
}

} // namespace

// Rows of two heights, 20 and 60, alternating.
class MixedHeightsProvider : public CountingProvider {
public:
    using CountingProvider::CountingProvider;
    std::shared_ptr<GUIWidget> get(int const& index) const override {
        auto row = CountingProvider::get(index);
        if (row && index % 2 != 0) row->setHeight(60);
        return row;
    }
};

TEST_F(VirtualizedListTest, RowsOfTheirOwnHeightsMoveWithTheFingerAsRowsComeAbove) {
    provider = std::make_shared<MixedHeightsProvider>(200, 60, 20);
    auto p = GUIVirtualizedListPanel::create(provider, 20, 10, 3);
    p->setIsPined(true);
    root->addWidget(p);
    p->setPosition(100, 100);
    p->setWidthAndHeight(120, 200);
    step(3);
    auto yOf = [&](int id) {
        for (auto const& w : p->getItemFrame()->getWidgets())
            if (w->getId() == id) return w->convertToWorldSpace({0, 0}).y;
        return -1.0f;
    };
    auto drag = [&](float from, float by, bool check) {
        press(140, from);
        step();
        for (int k = 1; k <= 10; ++k) {
            // A row in the middle stays loaded over a move of 18.
            auto const& frame = *p->getItemFrame();
            int const id = frame.getWidget(frame.getWidgetCount() / 2)->getId();
            float const before = yOf(id);
            moveTo(140, from + by * float(k) / 10);
            step();
            // Never further than the finger: a taller row coming in above
            // must not push the rows in view by its extra height.
            if (check) {
                EXPECT_LE(std::abs(yOf(id) - before), std::abs(by / 10)) << "row " << id;
            }
        }
        release(140, from + by);
        for (int i = 0; i < 300 && p->getInertiaState() != 0; ++i) step();
    };
    // Into the list, then back: rows of 60 come in above the view.
    for (int i = 0; i < 4; ++i) drag(110, 180, false);
    for (int i = 0; i < 2; ++i) drag(290, -180, true);
}

TEST_F(VirtualizedListTest, TheLengthAndTheBarAddUpTheRowsMeasuredHeights) {
    // Rows of 20 and 60 in turn: 240 in all, more than the view's 200.
    provider = std::make_shared<MixedHeightsProvider>(6, 60, 20);
    auto p = GUIVirtualizedListPanel::create(provider, 20, 10, 3);
    p->setIsPined(true);
    root->addWidget(p);
    p->setPosition(100, 100);
    p->setWidthAndHeight(120, 200);
    step(3);
    EXPECT_EQ(dump(*p), "5 4 3 2 1 0");
    EXPECT_EQ(p->getScrollLength(), 240);
    // Rows 2 .. 5 fill the view at the end: two rows lie beyond it.
    EXPECT_TRUE(p->getScroll()->getIsVisible());
    EXPECT_EQ(p->getScroll()->getScrollLength(), 2);
}
