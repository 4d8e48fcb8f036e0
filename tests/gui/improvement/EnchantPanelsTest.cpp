// The metas page's panels: one- and two-handed slot rows with their
// connectors, installed metas before planned ones, the summary under the
// slots, and the taps on a slot cell (the meta's information, the
// recommended metas for an empty slot, the question mark's seen mark).
#include "gui/improvement/ImprovementTestSupport.h"

#include "gui/controls/GUISprite.h"
#include "gui/windows/improvement/GUIEnchantPanels.h"
#include "gui/windows/improvement/GUIRecommendedEnchantsWindow.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "messages/records/ItemInfoRecords.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

namespace {

using namespace improvementtest;

// Each test gives the left panel an item and a plan through setData(), then reads the cells and
// connectors built from them, or passes a push to onWidgetAction() and looks at which window
// opened. Slot group 7 decides which cells a row has, and the item's and the plan's tables decide
// which meta each cell shows. SetUp puts the two windows both into the main GUI and into its
// slots, so the taps open the instances the tests hold. Settings are shared by the whole process
// and are reset in TearDown.
class EnchantPanelsTest : public ImprovementTest {
protected:
    void SetUp() override {
        ImprovementTest::SetUp();
        if (IsSkipped()) return;
        startGame();
        setSlots();
        World& world = World::sharedInstance();
        // The group's last name is unknown: "b" is still followed by a spacer.
        world.setEnchantSlotGroups(AmfLongMap<EnchantSlotGroup>(object(
            {{"7", object({{"id", 7}, {"slots", object({{"1", "a"}, {"2", "b"}, {"3", "zz"}})}})}})));
        // Templates 1 and 2 share slot group 7 and differ for the panel in weaponType 2 alone,
        // which brings in the second row and the connectors.
        setTemplates({
            object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}, {"enchantSlotGroupId", 7}}),
            object({{"id", 2}, {"kindId", 1}, {"title", "Молот"}, {"enchantSlotGroupId", 7},
                    {"weaponType", 2}}),
            meta(51, "Рубин", "a", object({{"str", 5}})),
            meta(52, "Сапфир", "a", object({{"agi", 2}})),
        });
        itemInfo = GUIItemInfo::itemInfo();
        gui->addWidget(itemInfo);
        slots().itemInfo = itemInfo;
        recommended = GUIRecommendedEnchantsWindow::createRecommendedEnchantsWindow();
        gui->addWidget(recommended);
        slots().recommendedEnchantsWindow = recommended;
        panel = GUIEnchantsLeftPanel::enchantsLeftPanel(600);
        gui->addWidget(panel);
    }
    void TearDown() override {
        // The fixture gives up its own references first, so it keeps no widget alive when the base
        // TearDown runs.
        panel.reset();
        recommended.reset();
        itemInfo.reset();
        // Takes survival mode off again for the tests that follow, even if a check failed halfway
        // through.
        World::sharedInstance().setSettings(Settings());
        ImprovementTest::TearDown();
    }
    // enchants holds the metas of the first row and enchants2 those of the second, each as slot
    // code to meta template id.
    static ItemData item(int tplId, core::Amf enchants, core::Amf enchants2 = object({})) {
        return ItemData(object({{"id", "w"},
                                {"itemTplId", tplId},
                                {"enchantsInfo", object({{"enchants", std::move(enchants)},
                                                         {"enchants2", std::move(enchants2)}})}}));
    }
    // The cells of a row, left to right.
    static std::vector<GUIEnchantCell*> cellsOf(GUIFrame const& row) {
        std::vector<GUIEnchantCell*> out;
        // Spacers are children of the row too. The cast drops them, so index 0 is slot "a" and
        // index 1 slot "b".
        for (auto const& child : row.getWidgets())
            if (auto* cell = dynamic_cast<GUIEnchantCell*>(child.get())) out.push_back(cell);
        return out;
    }

    std::shared_ptr<GUIItemInfo> itemInfo;
    std::shared_ptr<GUIRecommendedEnchantsWindow> recommended;
    std::shared_ptr<GUIEnchantsLeftPanel> panel;
};

TEST_F(EnchantPanelsTest, OneHandedItemsShowOneRowInstalledMetasBeforePlannedOnes) {
    // Slot "a" has 51 installed and 52 planned, and the installed one takes the cell. Slot "b" has
    // only the plan's 52, so its cell is pending. The summary still counts both planned metas
    // beside the installed one, 2 + 1 = 3 blocks.
    panel->setData(item(1, object({{"a", 51}})),
                   EnchantsInfo(object({{"enchants", object({{"a", 52}, {"b", 52}})}})));
    GUIEnchantedItem const& slots = *panel->getEnchantedItem();
    EXPECT_TRUE(slots.getRow1()->getIsVisible());
    EXPECT_FALSE(slots.getRow2()->getIsVisible());
    auto const cells = cellsOf(*slots.getRow1());
    ASSERT_EQ(cells.size(), 2u);
    // Two cells and two spacers make 4. The unknown "zz" adds neither a cell nor a spacer.
    EXPECT_EQ(slots.getRow1()->getWidgetCount(), 4) << "a spacer after each known cell";
    EXPECT_EQ(cells[0]->getItemTplId(), 51);
    EXPECT_FALSE(cells[0]->getPending());
    EXPECT_EQ(cells[1]->getItemTplId(), 52);
    EXPECT_TRUE(cells[1]->getPending());
    EXPECT_EQ(cells[1]->getRow(), 1);
    EXPECT_EQ(slots.getSlotCodes(), (std::set<std::string>{"a", "b"}));
    for (auto const& connector : slots.getConnectors()) EXPECT_FALSE(connector->getIsVisible());
    // The summary: the planned blocks, then the installed one.
    EXPECT_EQ(panel->getStats()->getWidgetCount(), 3);
}

TEST_F(EnchantPanelsTest, TwoHandedItemsShowTheSecondRowAndTheConnectors) {
    // The meta sits in the second table under "b", so it must turn up in row 2 at index 1, with
    // row 1 left empty.
    panel->setData(item(2, object({}), object({{"b", 51}})), EnchantsInfo());
    GUIEnchantedItem const& slots = *panel->getEnchantedItem();
    EXPECT_TRUE(slots.getRow2()->getIsVisible());
    ASSERT_EQ(slots.getConnectors().size(), 2u);
    for (auto const& connector : slots.getConnectors()) EXPECT_TRUE(connector->getIsVisible());
    auto const row2 = cellsOf(*slots.getRow2());
    ASSERT_EQ(row2.size(), 2u);
    EXPECT_EQ(row2[1]->getItemTplId(), 51);
    EXPECT_EQ(row2[1]->getRow(), 2);
}

TEST_F(EnchantPanelsTest, TapsOpenTheMetasInformationOrTheRecommendedMetas) {
    // The plan fills "a" and leaves "b" empty, which gives one cell for each kind of tap.
    panel->setData(item(1, object({})),
                   EnchantsInfo(object({{"enchants", object({{"a", 52}})}})));
    auto const cells = cellsOf(*panel->getEnchantedItem()->getRow1());
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_TRUE(cells[1]->getQuestionMark());
    // The tap on the empty cell has three effects: the mark is hidden, the user's record of it is
    // cleared so that it does not come back, and the recommendations open.
    panel->onWidgetAction(cells[1], GUIEnchantedItem::kRow1Action, EvtWidgetPush, {});
    EXPECT_FALSE(cells[1]->getQuestionMark()->getIsVisible());
    EXPECT_FALSE(World::sharedInstance().user().isSlotWithQuestionMark("enchant_slot", "b"));
    EXPECT_TRUE(recommended->isOpen()) << "an empty slot's best metas";

    // A planned meta is enough for the information window; it need not be installed.
    panel->onWidgetAction(cells[0], GUIEnchantedItem::kRow1Action, EvtWidgetPush, {});
    EXPECT_TRUE(itemInfo->isOpen());
    EXPECT_EQ(itemInfo->getItemTplId(), 52);
    EXPECT_EQ(itemInfo->getPlace(), "enchant_slot");

    // In survival mode no question mark and no recommendation.
    recommended->close();
    // The setting has to change before setData(), which decides on the question marks. The cells
    // are then fetched again, as the earlier pointers belong to the former rows.
    World::sharedInstance().setSettings(Settings(object({{"survival", 1.0}})));
    panel->setData(item(1, object({})), EnchantsInfo());
    auto const survival = cellsOf(*panel->getEnchantedItem()->getRow1());
    EXPECT_FALSE(survival[0]->getQuestionMark());
    panel->onWidgetAction(survival[0], GUIEnchantedItem::kRow1Action, EvtWidgetPush, {});
    // This proves something only because the window, open since the first tap, was closed before
    // survival mode was switched on.
    EXPECT_FALSE(recommended->isOpen());
}

} // namespace
