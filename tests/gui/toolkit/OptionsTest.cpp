// Option groups and the page switcher: the 326 of the first item, taps with
// and without select-none, silent selection, removals, the hint arrow, the
// option button's skins and reload, the framed icon item, the group freed
// while its items hold press handlers, and the switcher with recording pages
// over a group of option buttons.
#include "gui/controls/ContainersTestSupport.h"
#include "gui/controls/GUICheckBox.h"
#include "gui/controls/GUITable.h"
#include "gui/toolkit/GUIOptions.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/toolkit/GUIPropertySheet.h"

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Turns the page hooks into log lines, so a test can compare the order of loads and unloads as
// plain text. The size is read inside onLoad, so a line such as "load 0 300x200" also proves that
// the page had its size before the hook ran. The log is borrowed through a raw pointer and must
// still exist whenever a hook fires.
class RecordingPage : public GUIPropertyPage {
public:
    RecordingPage(int number, Log* log)
        : GUIPropertyPage("", "P" + std::to_string(number)), number_(number), log_(log) {}
    void onLoad() override {
        log_->push_back("load " + std::to_string(number_) + " " + std::to_string(getWidth()) + "x" +
                        std::to_string(getHeight()));
    }
    void onUnload() override { log_->push_back("unload " + std::to_string(number_)); }

private:
    int number_;
    Log* log_;
};

class OptionsTest : public guitest::ContainersTest {
protected:
    // The recorder becomes the delegate before any item is added, so the notice caused by the
    // first item is not lost. With items above zero that notice is still pending on return, which
    // is why callers step and clear the recorder before they count. With the default of zero the
    // test adds the first item itself.
    std::shared_ptr<GUIOptionButtons> group(int items = 0) {
        auto g = GUIOptionButtons::create(0, 0, 120);
        root->addWidget(g);
        g->setDelegate(recorder.get(), 7);
        for (int i = 0; i < items; ++i) g->addItem("AB", "", false);
        return g;
    }
    // Counts since the recorder was last cleared, not since the start of the test.
    int notices() const { return int(recorder->of(EvtWidgetOtherSelected).size()); }
    Log log;
};

TEST_F(OptionsTest, FirstItemIsSelectedWithOneNoticeOnTheNextFrame) {
    auto g = group();
    auto first = g->addItem("AB", "", false);
    EXPECT_EQ(g->getSelectedItem(), first);
    EXPECT_TRUE(first->isSelected());
    // The selection changes at once but the notice is deferred, so nothing may have been recorded
    // before a frame has run.
    EXPECT_EQ(notices(), 0);
    step();
    auto const seen = recorder->of(EvtWidgetOtherSelected);
    ASSERT_EQ(seen.size(), 1u);
    // The id expected here is 1, not the 7 that group() passes to setDelegate.
    EXPECT_EQ(seen[0].id, 1);
    EXPECT_EQ(seen[0].sender, g.get());
    g->addItem("CD", "", false);
    // Two frames give an unwanted second notice time to arrive; without them the unchanged count
    // would prove nothing.
    step(2);
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(g->getSelectedItem(), first);
    EXPECT_EQ(g->itemsCount(), 2);
    // Ids start at 0, so with two items 0 and 1 are valid, and the first id past the end and a
    // negative one both give an empty pointer.
    EXPECT_FALSE(g->getItemById(2));
    EXPECT_FALSE(g->getItemById(-1));
}

TEST_F(OptionsTest, TapsSelectAndSelectNoneDeselects) {
    auto g = group(3);
    step(2);
    // Drops the deferred notice of the first item, so the counts below start at 0.
    recorder->actions.clear();
    auto const a = g->getItemById(0), b = g->getItemById(1);

    // The first item is already selected, and without select-none a tap on it changes nothing and
    // sends nothing.
    tap(*a);
    EXPECT_EQ(notices(), 0);
    tap(*b);
    EXPECT_EQ(g->getSelectedItem(), b);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(notices(), 1);

    // From here on a tap on the selected item clears the selection, and that counts as a change:
    // the count goes from 1 to 2.
    g->setCanSelectNone(true);
    tap(*b);
    EXPECT_FALSE(g->getSelectedItem());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(notices(), 2);

    // Silent selection, except the deselect case, which always notifies.
    g->selectItem(a, true);
    step(2);
    EXPECT_EQ(g->getSelectedItem(), a);
    EXPECT_EQ(notices(), 2);
    // The same call as before now deselects, because a is selected and select-none is still on.
    // The silent flag does not hold here, so the count rises from 2 to 3.
    g->selectItem(a, true);
    step(2);
    EXPECT_FALSE(g->getSelectedItem());
    EXPECT_EQ(notices(), 3);
}

TEST_F(OptionsTest, RemovingItems) {
    auto g = group(3);
    auto const a = g->getItemById(0), b = g->getItemById(1), c = g->getItemById(2);
    step(2);
    recorder->actions.clear();
    // Removing an item that is not selected leaves the selection alone.
    g->removeItem(b);
    EXPECT_EQ(g->getSelectedItem(), a);
    EXPECT_EQ(g->itemsCount(), 2);
    // Removing the selected item leaves nothing selected instead of moving on to c, and the two
    // frames below deliver exactly one notice for it.
    g->removeItem(a);
    EXPECT_FALSE(g->getSelectedItem());
    step(2);
    EXPECT_EQ(notices(), 1);
    EXPECT_TRUE(a->getIsLoaded());
    g->removeAllItems();
    EXPECT_EQ(g->itemsCount(), 0);
    EXPECT_EQ(g->getWidgetCount(), 0);
    EXPECT_FALSE(c->getParentFrame());
}

TEST_F(OptionsTest, HintArrowFollowsItsItemAndHidesWhileItIsSelected) {
    auto g = group(2);
    auto const a = g->getItemById(0), b = g->getItemById(1);
    // An item that does not belong to the group must not produce an arrow.
    g->hilightItem(GUIOptionButton::create("X"));
    EXPECT_FALSE(g->getPointer());
    g->hilightItem(b);
    auto const pointer = g->getPointer();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->getDirection(), ActionPointer::Left);
    EXPECT_EQ(pointer->getZOrder(), 9999);
    EXPECT_TRUE(pointer->getIsVisible());
    EXPECT_EQ(pointer->getX(), b->getRight());
    // The arrow's height is b's vertical middle less XY(16). The half height is an integer
    // division, the subtraction is done in float and the result is cut to an int, so the
    // expectation keeps that order to round the same way.
    EXPECT_EQ(pointer->getY(), int(float(b->getBottom() + b->getHeight() / 2) - XY(16)));
    // Silent selection must still update the arrow: it hides while its own item is selected and
    // the same arrow object returns when another item takes over.
    g->selectItem(b, true);
    EXPECT_FALSE(pointer->getIsVisible());
    g->selectItem(a, true);
    EXPECT_TRUE(pointer->getIsVisible());
    g->removeItemHilight();
    EXPECT_FALSE(g->getPointer());
    // The local pointer keeps the arrow alive after the group lets go of it, so its detachment can
    // be checked.
    EXPECT_FALSE(pointer->getParentFrame());
}

TEST_F(OptionsTest, OptionButtonShowsOneSkinAndKeepsItsCaptionThroughAReload) {
    auto g = group(2);
    auto const a = std::dynamic_pointer_cast<GUIOptionButton>(g->getItemById(0));
    auto const b = std::dynamic_pointer_cast<GUIOptionButton>(g->getItemById(1));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getWidth(), 120);
    EXPECT_EQ(a->getHeight(), 48);
    // Selected: the light green skin; not selected: the yellow one.
    EXPECT_TRUE(a->getTileset(1)->getIsVisible());
    EXPECT_FALSE(a->getTileset(0)->getIsVisible());
    EXPECT_TRUE(b->getTileset(0)->getIsVisible());
    EXPECT_FALSE(b->getTileset(1)->getIsVisible());
    EXPECT_EQ(b->getLabel()->getColor(), Gui::Default::Color("standart"));

    // Unloading empties the button and loading rebuilds it. A count of exactly 1 shows that the
    // label is back and that a reload does not pile up children.
    b->unload();
    EXPECT_EQ(b->getWidgetCount(), 0);
    b->load();
    ASSERT_EQ(b->getWidgetCount(), 1);
    EXPECT_EQ(b->getWidget(0), b->getLabel());
    // The title is set after the reload to show that the button writes to the label it holds now.
    b->setTitle("XY");
    EXPECT_EQ(b->getLabel()->getString(), "XY");
    EXPECT_EQ(b->getTitle(), "XY");

    b->setIsTouched(true);
    EXPECT_EQ(b->getTileset(0)->getColor().r, 192);
    b->setIsTouched(false);
    EXPECT_EQ(b->getTileset(1)->getColor().r, 255);
    b->setIsEnabled(false);
    EXPECT_EQ(b->getTileset(0)->getOpacity(), 128);

    auto thin = GUIOptionButton::create("T", 80, true);
    ASSERT_TRUE(thin->getTileset(0));
    EXPECT_EQ(thin->getWidth(), 80);
}

TEST_F(OptionsTest, FramedIconTakesTheSizeOfTheFrameShown) {
    auto g = GUIOptions::create(0, 0);
    auto item = GUIOptionInFrame::create("static/data/gui/follow/actionRight.png");
    g->addItem(item);
    EXPECT_TRUE(item->getBigFrame()->getIsVisible());
    EXPECT_FALSE(item->getSmallFrame()->getIsVisible());
    // The first item added is selected, so the big frame is shown and sets the item's width, and
    // the icon is placed from that width.
    EXPECT_EQ(item->getWidth(), item->getBigFrame()->getWidth());
    ASSERT_TRUE(item->getIconSprite());
    EXPECT_EQ(item->getIconSprite()->getX(), item->getWidth() / 2);
    // Selecting null clears the selection, although setCanSelectNone was not called here; the item
    // then switches to its small frame.
    g->selectItem(nullptr, true);
    EXPECT_TRUE(item->getSmallFrame()->getIsVisible());
    // The base group's items carry nothing of the strings.
    auto plain = g->addItem("A", "B", true);
    EXPECT_EQ(plain->getTitle(), "");
}

TEST_F(OptionsTest, GroupIsFreedWhileItsItemsHoldPressHandlers) {
    std::weak_ptr<GUIOptions> weak;
    std::shared_ptr<GUIOptionItem> survivor;
    {
        auto g = GUIOptions::create(0, 0);
        g->addItem("A", "", false);
        survivor = g->addItem("B", "", false);
        // The group owns its items, so a press handler that owned the group would form a cycle and
        // this weak pointer would never expire. The survivor is kept outside the scope to outlive
        // the group.
        weak = g;
    }
    EXPECT_TRUE(weak.expired());
    // The handler of an item whose group is gone does nothing.
    survivor->onWidgetAction(survivor.get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(survivor->isSelected());
}

TEST_F(OptionsTest, WithoutTheAtlasEveryControlIsMadeWithoutSkins) {
    // The textures have to go before the controls are made; the assertion below then confirms that
    // no tileset can be had.
    engine::TextureCache::shared().removeAllTextures();
    ASSERT_FALSE(Tileset::tileset(0));
    auto button = GUIOptionButton::create("AB", 100, false);
    EXPECT_FALSE(button->getTileset(0));
    // The next calls have no expectations of their own: they pass if a button without skins gets
    // through them.
    button->load();
    button->setIsTouched(true);
    button->setIsEnabled(false);
    auto panel = GUITabPanel::tabPanelDefault(300);
    // With no skin to measure, the panel comes out with a height of 0, and the tabs below are
    // added to it all the same.
    EXPECT_EQ(panel->getHeight(), 0);
    for (int i = 0; i < 3; ++i) panel->addTab(GUITab::tabEmpty(), 0, false, 0);
    panel->getTabs()[1]->setIsEnabled(false);
    EXPECT_FALSE(panel->getTabs()[0]->getTileset(0));
    auto sheet = GUIPropertySheet::propertySheet({400, 300}, true, 0, 0, 0, 0, false);
    EXPECT_FALSE(sheet->getCaptionBar()->getTileset(0));
    auto box = Morvik::create<GUICheckBox>(GUICheckBox::LoginTag{});
    EXPECT_FALSE(box->getBoxSkin());
    EXPECT_EQ(box->getBox()->getWidth(), 0);
    box->setOpacity(10);
    auto table = GUITable::create({200, 200}, 2, {GUITable::ColumnInfo(50)}, true, 20, 50);
    table->removeRow(0);
    EXPECT_EQ(table->getRowCount(), 1u);
}

// Records what reaches the switcher as the selector's delegate.
class RecordingSwitcher : public GUIPageSwitcher {
public:
    using GUIPageSwitcher::GUIPageSwitcher;
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override {
        if (evt == EvtWidgetOtherSelected) ++notices;
        // Forwarding is needed, since the base class reacts to the selector's notice by switching
        // pages; counting alone would leave a tap without effect.
        GUIPageSwitcher::onWidgetAction(sender, id, evt, param);
    }
    int notices = 0;
};

TEST_F(OptionsTest, SwitcherPagesFollowTheSelectorAndCode) {
    auto selector = GUIOptionButtons::create(0, 0, 100);
    root->addWidget(selector);
    auto sw = Morvik::create<RecordingSwitcher>(300, 200, selector, true);
    root->addWidget(sw);
    auto p0 = Morvik::create<RecordingPage>(0, &log), p1 = Morvik::create<RecordingPage>(1, &log);
    sw->load(); // nothing shown yet
    // The switcher is already loaded, so its first page is shown and loaded at once, at the full
    // 300x200.
    sw->addPage(p0);
    EXPECT_EQ(log, (Log{"load 0 300x200"}));
    EXPECT_EQ(sw->getCurrentPage(), p0);
    EXPECT_EQ(p0->getParentFrame(), sw.get());
    sw->addPage(p1);
    // Adding a page a second time is ignored: both the page count and the selector's item count
    // stay at 2.
    sw->addPage(p1);
    EXPECT_EQ(sw->getPagesCount(), 2);
    EXPECT_EQ(selector->itemsCount(), 2);
    auto const item1 = sw->findOptionByPage(p1);
    ASSERT_TRUE(item1);
    EXPECT_EQ(item1->getTitle(), "P1");
    step(3);

    log.clear();
    tap(*item1);
    // The old page is unloaded before the new one is loaded.
    EXPECT_EQ(log, (Log{"unload 0", "load 1 300x200"}));
    EXPECT_FALSE(p0->getParentFrame());
    EXPECT_EQ(sw->getCurrentPage(), p1);

    // Code switching with sync selects the item without a notice back.
    int const before = sw->notices;
    sw->setCurrentPage(p0, true);
    // Notices arrive on a later frame, so the count is compared only after some frames have run.
    step(3);
    EXPECT_EQ(selector->getSelectedItem(), sw->findOptionByPage(p0));
    EXPECT_EQ(sw->notices, before);
    log.clear();
    // Switching to the page already shown neither unloads nor reloads it.
    sw->setCurrentPage(p0, true);
    EXPECT_TRUE(log.empty());

    sw->setPagePointerToPage(p1, false);
    ASSERT_TRUE(selector->getPointer());
    sw->removePagePointer();
    EXPECT_FALSE(selector->getPointer());

    // The current page stays shown when removed; all gone: nothing shown,
    // no onUnload.
    sw->removePage(p0);
    EXPECT_EQ(sw->getCurrentPage(), p0);
    EXPECT_EQ(selector->itemsCount(), 1);
    log.clear();
    sw->removeAllPages();
    EXPECT_FALSE(sw->getCurrentPage());
    EXPECT_EQ(sw->getPagesCount(), 0);
    EXPECT_EQ(sw->getWidgetCount(), 0);
    EXPECT_TRUE(log.empty());
    sw->unload();
    EXPECT_TRUE(log.empty());

    // A destroyed selector is simply no longer used.
    root->removeWidget(selector);
    // Root and the local variable have both let go once the reset below has run, so an expired
    // pointer proves that the switcher does not keep its selector alive.
    std::weak_ptr<GUIOptions> gone = selector;
    selector.reset();
    EXPECT_TRUE(gone.expired());
    // Without a selector the switcher still takes and shows pages; there is just no option to find
    // for them.
    sw->addPage(p1);
    EXPECT_EQ(sw->getCurrentPage(), p1);
    EXPECT_FALSE(sw->findOptionByPage(p1));
}

} // namespace
