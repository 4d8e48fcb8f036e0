// The bag: its tabs by type order with the repair tab, the weight line, one
// rebuild for a burst of item events, the "Персонаж" button, and the
// all-items filter panel: first opening, saving, and edits kept across a
// rebuild, and "Отменить" putting back the qualities and levels.
#include "gui/inventory/InventoryTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/inventory/GUIAllItemsTabSettingsPanel.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "support/HeardEvents.h"
#include "templates/Settings.h"

namespace {

using namespace inventorytest;

// Fixture with one item for each kind the base fixture knows: i1 is of type 10, i2 of type 20, and
// i3 is of a kind that leads to no type. The bag is built here but left closed, so each test
// decides when it opens.
class BagTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        makeGui(200, 200);
        // Template 1 alone has a durability. With i1 worn down to 4 of 10, it is the one item that
        // belongs in the repair tab.
        setTemplates({
            object({{"id", 1},
                    {"kindId", 1},
                    {"picture", kIcon},
                    {"weight", 5},
                    {"maxDurability", 10}}),
            object({{"id", 2}, {"kindId", 2}, {"picture", kIcon}, {"weight", 5}}),
            object({{"id", 3}, {"kindId", 3}, {"picture", kIcon}, {"weight", 1}}),
        });
        // i1 lies in two places at once, two pieces in the bag and one at the auction, while the
        // others lie in the bag alone.
        setBag({
            object({{"id", "i1"},
                    {"itemTplId", 1},
                    {"durability", 4},
                    {"place", object({{"bag", 2}, {"auction", 1}})}}),
            object({{"id", "i2"}, {"itemTplId", 2}, {"place", object({{"bag", 1}})}}),
            object({{"id", "i3"}, {"itemTplId", 3}, {"place", object({{"bag", 1}})}}),
        });
        // A "survival" of 0 is what lets the repair tab appear.
        World::sharedInstance().setSettings(Settings(object({{"survival", 0}, {"levelCap", 80}})));
        // The bag gets a frame around it because its filter panel is expected to hang in the bag's
        // parent, beside the bag and not inside it.
        parent = GUIFrame::frame(200, 200);
        gui->addWidget(parent);
        bag = GUIBag::createBagWithSize({64, 120}, 0);
        parent->addWidget(bag);
    }
    void TearDown() override {
        bag.reset();
        parent.reset();
        // Puts back empty settings, so that a "survival" value set by a test does not reach the
        // next one.
        World::sharedInstance().setSettings(Settings());
        InventoryTest::TearDown();
    }
    std::vector<int> tabIds() const {
        std::vector<int> ids;
        for (auto const& tab : bag->getTabs()->getTabs()) ids.push_back(tab->getId());
        return ids;
    }

    std::shared_ptr<GUIFrame> parent;
    std::shared_ptr<GUIBag> bag;
};

TEST_F(BagTest, TabsFollowTypeOrderWithRepairLast) {
    bag->open();
    ASSERT_TRUE(bag->getIsUpToDate());
    // Tab −1 holds all items and −2 those to repair. Type 20 comes before type 10 because their
    // "order" values are 1 and 2. The typeless i3 adds no tab of its own.
    EXPECT_EQ(tabIds(), (std::vector<int>{-1, 20, 10, -2}));
    // 64 wide over a 16-pixel tile: four columns (less the right margin: 3).
    EXPECT_GT(bag->getCells()->getColumns(), 0);
    EXPECT_EQ(bag->getItemCountOfType(-2), 1);
    // Each item counts once, though i1 lies in two places.
    EXPECT_EQ(bag->getItemCountOfType(-1), 3);

    // With "survival" above 0 there is no repair tab, and the repair tab
    // falls back to all items.
    bag->onWidgetAction(bag->getTabs().get(), GUIBag::kTabsTag, EvtWidgetOtherSelected,
                        {0, 0, -2.0f});
    // The tab's id came as the third number of the action's data.
    EXPECT_EQ(bag->getCurrentTab(), -2);
    World::sharedInstance().setSettings(Settings(object({{"survival", 1}})));
    bag->refresh();
    EXPECT_EQ(tabIds(), (std::vector<int>{-1, 20, 10}));
    EXPECT_EQ(bag->getCurrentTab(), -1);
}

TEST_F(BagTest, WeightTurnsRedOnlyOverTheCapacity) {
    // The bag weighs 3 in both cases. Over a capacity of 2 the numbers turn red; at 3 the bag is
    // full but not over, so the line stays plain.
    struct Case {
        int capacity;
        char const* text;
    } const cases[] = {
        {2, "<b>Вес: {sys 3/2, 0xFF0000}</b>"},
        {3, "<b>Вес: 3/3</b>"},
    };
    bag->open();
    // This is not a sum of the templates' weights, which are 5, 5 and 1.
    ASSERT_EQ(bag->getBagWeight(), 3) << "three cells: bag, auction and the typeless item";
    for (auto const& c : cases) {
        // The capacity is read from the "bagSize" skill. The base fixture empties the skills again
        // in TearDown.
        World::sharedInstance().user().setSkills(AmfMap<double>(object({{"bagSize", c.capacity}})));
        bag->refreshWeight();
        EXPECT_EQ(bag->getWeightText()->getText(), c.text);
    }
}

TEST_F(BagTest, ItemEventsRebuildAnOpenBagOnceInTheNextFrame) {
    bag->open();
    for (int i = 0; i < 10; ++i)
        Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144),
                                               {{"itemId", std::string("i2")}});
    // Ten events have only marked the bag as out of date; the work waits for the next frame.
    EXPECT_FALSE(bag->getIsUpToDate());
    // The contents change after the events and before the frame. The tabs below match the new
    // contents, so the rebuild must read the bag in clientUpdate and not at the event.
    setBag({object({{"id", "i2"}, {"itemTplId", 2}, {"place", object({{"bag", 1}})}})});
    bag->clientUpdate(1 / 30.0f);
    EXPECT_TRUE(bag->getIsUpToDate());
    // With i1 gone, both its type tab and the repair tab go too.
    EXPECT_EQ(tabIds(), (std::vector<int>{-1, 20}));

    bag->close();
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(145), {});
    bag->clientUpdate(1 / 30.0f);
    EXPECT_FALSE(bag->getIsUpToDate()) << "a closed bag builds nothing";
    EXPECT_TRUE(tabIds().empty());
}

TEST_F(BagTest, CharacterButtonSchedulesTheSwitch) {
    testing_support::HeardEvents heard({345});
    // The getter gives a more general type, and the button's own handler is what turns a push into
    // the posted action.
    auto* button = dynamic_cast<GUIFrameButton*>(bag->getPersButton().get());
    ASSERT_NE(button, nullptr);
    button->onWidgetAction(button, 0, EvtWidgetPush, {});
    Morvik::Thread::Dispatcher::getInstance().update(); // the button posts its action
    ASSERT_EQ(heard.drain(), (std::vector<int>{345}));
    // The default "" makes a missing "switch" entry fail the comparison.
    EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "switch", ""), "pers");
}

TEST_F(BagTest, FilterPanelChecksHeldTypesAndSavesOnce) {
    auto const& panel = bag->getSettingsPanel();
    ASSERT_EQ(panel->getParentFrame(), parent.get());
    bag->open();
    panel->open();
    // Types held in the bag, in tab order. The item without a known type adds none.
    EXPECT_EQ(panel->getAllTypes(), (std::vector<int>{20, 10}));
    std::vector<Gui::Default::Button::Detail::CheckboxFrame*> boxes;
    auto const& list = panel->getTypeList();
    // The boxes are gathered row by row in list order, so they line up with the types above: the
    // first is type 20, the second type 10.
    for (int i = 0; i < list->getListSize(); ++i)
        for (auto const& widget : dynamic_cast<GUIFrame&>(*list->getListItem(i)).getWidgets())
            boxes.push_back(
                dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame*>(widget.get()));
    ASSERT_EQ(boxes.size(), 2u);
    for (auto* box : boxes) EXPECT_TRUE(box->getIsChecked());
    boxes[1]->setIsChecked(false); // type 10
    panel->getLevelFilter()->setMinLevel(3);
    // Toggling adds a quality that was not chosen, and the button that shows the choice has to
    // follow at once, before anything is saved.
    panel->getQualityChooser()->toggleQuality(4);
    EXPECT_EQ(panel->getQualityButton()->getQuality(), (std::vector<int>{4}));

    // An item event's rebuild while the panel is open keeps every edit.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144), {});
    bag->clientUpdate(1 / 30.0f);
    // The same box pointers are read after the rebuild, so the panel must keep its widgets while
    // it is open.
    EXPECT_FALSE(boxes[1]->getIsChecked());
    EXPECT_EQ(panel->getLevelFilter()->getMinLevel(), 3);
    EXPECT_EQ(panel->getQualityChooser()->getQuality(), (std::vector<int>{4}));
    panel->getQualityChooser()->toggleQuality(4); // back to any quality

    testing_support::HeardEvents heard({351});
    panel->applyFilter(true);
    // Exactly one event, which is how the bag learns of the saved filter.
    EXPECT_EQ(heard.drain(), (std::vector<int>{351}));
    EXPECT_FALSE(panel->isOpen());
    UserVO const& user = World::sharedInstance().user();
    // The checked types and the held types are saved as two lists. Type 10 stands in the second
    // alone, which tells an unchecked type from one the player did not hold.
    EXPECT_EQ(user.getBagSelectItemType(), (std::vector<int>{20}));
    EXPECT_EQ(user.getBagAllItemType(), (std::vector<int>{20, 10}));
    // The new filter reaches the cells in the next frame, as with item events.
    bag->clientUpdate(1 / 30.0f);
    for (auto const& item : bag->getCells()->getItems())
        EXPECT_NE(item.getId(), "i1") << "type 10 is filtered out";
}

TEST_F(BagTest, CancelPutsBackTheQualitiesAndLevelsOfTheOpening) {
    // Saved before the panel opens, so that it has something to load: both types checked, quality
    // 2, levels 5 to 40.
    World::sharedInstance().user().saveBagFilter({20, 10}, {20, 10}, {2}, 5, 40);
    auto const& panel = bag->getSettingsPanel();
    bag->open();
    panel->open();
    EXPECT_EQ(panel->getQualityChooser()->getQuality(), (std::vector<int>{2}));
    EXPECT_EQ(panel->getLevelFilter()->getMinLevel(), 5);
    // Now qualities 2 and 3 are chosen and, after the next line, the top level is 9. Both edits
    // must be gone after the cancel.
    panel->getQualityChooser()->toggleQuality(3);
    panel->getLevelFilter()->setMaxLevel(9);
    testing_support::HeardEvents heard({351});
    panel->applyFilter(false);
    EXPECT_TRUE(heard.drain().empty()) << "only saving tells the bag";
    EXPECT_EQ(panel->getQualityChooser()->getQuality(), (std::vector<int>{2}));
    // The button keeps its own copy of the choice, so it is checked apart from the chooser.
    EXPECT_EQ(panel->getQualityButton()->getQuality(), (std::vector<int>{2}));
    EXPECT_EQ(panel->getLevelFilter()->getMaxLevel(), 40);
    // The stored filter was not touched by the edits either.
    EXPECT_EQ(World::sharedInstance().user().getBagMaxLevel(), 40);
}

} // namespace
