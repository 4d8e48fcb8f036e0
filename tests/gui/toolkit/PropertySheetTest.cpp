// The property sheet with recording pages: lazy loading at the content size,
// tab taps switching pages, unload and reload, removals in the middle and of
// the shown page, the tab bodies, the column of strip, caption and pages, and
// resizing.
#include "app/bus/EventRead.h"
#include "gui/controls/ContainersTestSupport.h"
#include "gui/controls/GUILabel.h"
#include "gui/toolkit/GUIPropertySheet.h"

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes "load N W×H" and "unload N" into a shared log.
class RecordingPage : public GUIPropertyPage {
public:
    RecordingPage(int number, Log* log, std::string icon, std::string title)
        : GUIPropertyPage(std::move(icon), std::move(title)), number_(number), log_(log) {}
    void onLoad() override {
        log_->push_back("load " + std::to_string(number_) + " " + std::to_string(getWidth()) + "x" +
                        std::to_string(getHeight()));
    }
    void onUnload() override { log_->push_back("unload " + std::to_string(number_)); }

private:
    int number_;
    Log* log_;
};

class PropertySheetTest : public guitest::ContainersTest {
protected:
    // With captionWidth at 0 the caption spans the client width; a positive value gives it that
    // width.
    std::shared_ptr<GUIPropertySheet> sheet(bool caption = false, int captionWidth = 0) {
        auto s = GUIPropertySheet::propertySheet({600, 400}, caption, 0, 0, captionWidth, 0, false);
        root->addWidget(s);
        return s;
    }
    // The module name is set before the page reaches a sheet, because the sheet derives the tab's
    // module name from it.
    std::shared_ptr<RecordingPage> page(int n, std::string const& title = "P") {
        auto p = Morvik::create<RecordingPage>(n, &log, "", title);
        p->setModuleName("page" + std::to_string(n));
        return p;
    }
    // Reads the expected size from the sheet, so the log comparisons need no fixed strip or
    // caption height. The casts to int give the same form that onLoad writes.
    std::string size(GUIPropertySheet const& s) const {
        auto const v = s.getContentViewSize();
        return std::to_string(int(v.width)) + "x" + std::to_string(int(v.height));
    }
    Log log;
};

TEST_F(PropertySheetTest, PagesLoadLazilyAtTheContentSizeAndTabTapsSwitchThem) {
    auto s = sheet();
    std::vector<std::shared_ptr<RecordingPage>> pages{page(0), page(1), page(2)};
    for (auto const& p : pages) s->addPageWithoutLoading(p, 0, "", 0);
    EXPECT_TRUE(log.empty());
    for (auto const& p : pages) {
        EXPECT_FALSE(p->isOpen());
        EXPECT_FALSE(p->getIsVisible());
    }
    EXPECT_EQ(s->getPagesCount(), 3);
    EXPECT_EQ(s->getPageByIndex(2), pages[2]);
    // Indexes run from 0 to 2 here; the one past the end and a negative one give an empty pointer.
    EXPECT_FALSE(s->getPageByIndex(3));
    EXPECT_FALSE(s->getPageByIndex(-1));

    s->load();
    // Loading the sheet loads only the first page. Pages 1 and 2 have tabs already but stay out of
    // the log until they are chosen.
    EXPECT_EQ(log, (Log{"load 0 " + size(*s)}));
    EXPECT_TRUE(pages[0]->isOpen());
    EXPECT_EQ(s->getCurrentPage(), pages[0]);
    step(4);

    log.clear();
    // A tap on the tab of the shown page must not unload or reload it.
    tap(*s->getTabPanel()->getTabs()[0]);
    EXPECT_TRUE(log.empty());
    tap(*s->getTabPanel()->getTabs()[2]);
    // The page being left is unloaded before the new one is loaded.
    EXPECT_EQ(log, (Log{"unload 0", "load 2 " + size(*s)}));
    EXPECT_FALSE(pages[0]->isOpen());
    EXPECT_TRUE(pages[2]->isOpen());

    // The window's close and open hooks: the same page again; a second load
    // without unload loads it twice.
    log.clear();
    s->unload();
    s->load();
    s->load();
    EXPECT_EQ(log, (Log{"unload 2", "load 2 " + size(*s), "load 2 " + size(*s)}));
}

TEST_F(PropertySheetTest, AddPageShowsTheFirstAndRemovingTheShownPageShowsTheFirstLeft) {
    auto s = sheet();
    auto a = page(0), b = page(1), c = page(2);
    s->addPage(a, 0, "", 0);
    s->addPage(b, 0, "", 0);
    s->addPage(c, 0, "", 0);
    // addPage loads the page only when none is shown yet, so three calls leave a single load line.
    EXPECT_EQ(log, (Log{"load 0 " + size(*s)}));
    s->selectPage(b);
    log.clear();
    // No onUnload for the removed shown page; the first page left is shown.
    s->removePage(b);
    // The sheet falls back to the first page left, a, and not to b's neighbour c. The log holds
    // only the load of a, as b was taken out without onUnload.
    EXPECT_EQ(log, (Log{"load 0 " + size(*s)}));
    EXPECT_EQ(s->getCurrentPage(), a);
    EXPECT_EQ(s->getTabPanel()->getSelectedTab(), s->tabByPage(a));
    s->removeAllPages();
    EXPECT_FALSE(s->getCurrentPage());
    EXPECT_EQ(s->getPagesCount(), 0);
    EXPECT_EQ(s->getContentView()->getWidgetCount(), 0);
    // The one line is the load from the fallback above: removing all pages adds no unload for a.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PropertySheetTest, EveryPageStaysReachableAfterAMiddleRemoval) {
    auto s = sheet();
    auto a = page(0), b = page(1), c = page(2);
    for (auto const& p : {a, b, c}) s->addPageWithoutLoading(p, 0, "", 0);
    s->removePage(b);
    // The index closes up after a removal but the tab id does not: c moves from index 2 to index 1
    // and keeps tab id 2. Code that took one for the other would miss c's tab.
    EXPECT_EQ(s->getPageByIndex(1), c);
    ASSERT_TRUE(s->tabByPage(c));
    EXPECT_EQ(s->tabByPage(c)->getId(), 2);
    s->selectPage(c);
    EXPECT_EQ(s->getCurrentPage(), c);
    EXPECT_EQ(s->getTabPanel()->getSelectedTab(), s->tabByPage(c));
    s->setTabPointerToPage(a, false);
    // The pointer is tied to a tab id, not to a position in the strip.
    EXPECT_EQ(s->getTabPanel()->getPointerTabId(), 0);
    s->setTabPointerToPage(nullptr, false);

    // A page added now gets a fresh id and is found like the others.
    auto d = page(3);
    s->addPageWithoutLoading(d, 0, "", 0);
    // Two pages are left, so an id taken from the page count would be 2 and clash with c. The id
    // is 3, one past the highest given out, while the page's index is 2.
    EXPECT_EQ(s->tabByPage(d)->getId(), 3);
    EXPECT_EQ(s->getPageByIndex(2), d);
    s->setTabPointerToPage(d, true);
    EXPECT_EQ(s->getTabPanel()->getPointerTabId(), 3);
    s->removeTabPointer();
    EXPECT_FALSE(s->getTabPanel()->getPointer());
    // A page the sheet does not hold is ignored.
    s->removePage(b);
    s->selectPage(b);
    EXPECT_EQ(s->getCurrentPage(), c);
}

TEST_F(PropertySheetTest, TabBodiesCarryTitleIconHintAndModuleName) {
    auto s = sheet();
    auto bare = Morvik::create<RecordingPage>(0, &log, "", "");
    bare->setModuleName("bare");
    s->addPageWithoutLoading(bare, 0, "", 0);
    auto const& tab0 = *s->tabByPage(bare);
    // With neither icon nor title the body still gets a width of XY(64), so the tab does not
    // collapse.
    EXPECT_EQ(tab0.getBody()->getWidth(), int(XY(64)));
    // The tab's name is the page's module name with a prefix: "bare" becomes "tab_bare".
    EXPECT_EQ(tab0.getModuleName(), "tab_bare");

    auto titled =
        Morvik::create<RecordingPage>(1, &log, "static/data/gui/follow/actionRight.png", "AB");
    s->addPageWithoutLoading(titled, 0, "HINT", 0);
    auto const tab1 = s->tabByPage(titled);
    EXPECT_EQ(tab1->getTabUserData(), titled);
    // The defaults passed here differ from the expected values, so "HINT" and true can only come
    // from data stored on the tab.
    EXPECT_EQ(getEventData<std::string>(tab1->getAltData(), "text", ""), "HINT");
    EXPECT_TRUE(getEventData<bool>(tab1->getAltData(), "allowSmiles", false));
    auto body = std::dynamic_pointer_cast<GUIFrame>(tab1->getBody());
    ASSERT_TRUE(body);
    // The order of the children matters: the label is looked up at index 1.
    ASSERT_EQ(body->getWidgetCount(), 2);
    auto label = std::dynamic_pointer_cast<GUILabel>(body->getWidget(1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "AB");
    EXPECT_EQ(label->getColor().r, 64);
    EXPECT_EQ(label->getColor().g, 32);
    EXPECT_EQ(label->getFontFile(), "static/data/font/normal_bold.fnt");
}

TEST_F(PropertySheetTest, ColumnOfStripCaptionAndPagesFollowsResizing) {
    auto s = sheet(true);
    // These references point to parts owned by the sheet, so they are good only while s is alive.
    auto const& strip = *s->getTabPanel();
    auto const& caption = *s->getCaptionBar();
    auto const& area = *s->getPageArea();
    EXPECT_EQ(strip.getWidth(), s->getClientWidth());
    EXPECT_EQ(caption.getWidth(), s->getClientWidth());
    // The y axis grows upwards, so a greater bottom means higher up: strip, then caption, then
    // pages.
    EXPECT_GT(strip.getBottom(), caption.getBottom());
    EXPECT_GT(caption.getBottom(), area.getBottom());
    // The page area takes whatever height the strip and the caption leave.
    EXPECT_EQ(area.getHeight(), s->getClientHeight() - strip.getHeight() - caption.getHeight());
    EXPECT_EQ(strip.getZOrder(), 100);
    EXPECT_EQ(caption.getZOrder(), 99);

    auto a = page(0), b = page(1);
    s->addPage(a, 0, "", 0);
    s->addPageWithoutLoading(b, 0, "", 0);
    // Resizing must reach both the shown page and b, which has not been loaded, or b would later
    // load at a stale size.
    s->setWidthAndHeight(500, 300);
    int const h = 300 - strip.getHeight() - caption.getHeight();
    EXPECT_EQ(size(*s), "500x" + std::to_string(h));
    EXPECT_EQ(b->getWidth(), 500);
    EXPECT_EQ(b->getHeight(), h);
    // Normally the strip, at 100, draws over the caption, at 99; this call puts the page area
    // above the strip.
    s->movePagesOnTop();
    EXPECT_GT(area.getZOrder(), strip.getZOrder());

    // A caption of its own width lifts the page area under it.
    auto narrow = sheet(true, 200);
    EXPECT_EQ(narrow->getCaptionBar()->getWidth(), 200);
    // The client top is negative by XY(12), which is how far the page area reaches up under the
    // narrower caption.
    EXPECT_EQ(narrow->getPageArea()->getClientTop(), -int(XY(12)));
}

} // namespace
