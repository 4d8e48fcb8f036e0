// GUICell: the template's icon fitted inside the cell and drawn there, the
// hint data and module name of a filled cell, an unknown template, and the
// enchant sockets of a two-handed weapon.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/EventRead.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/GUIEnchantSlot.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/ShopTemplates.h"
#include "templates/TemplateValues.h"
#include "world/World.h"

namespace {

using testing_support::object;

// Neither name needs a picture on disk: SetUp enters both in the sprite frame cache as second
// names for skin pieces.
constexpr char const* kIcon = "static/data/gui/items/ring.png";
constexpr char const* kWide = "static/data/gui/items/axe_wide.png";

class CellTest : public guitest::ToolkitTest {
protected:
    // The base SetUp runs first because it readies the frame cache used here. A skip raised there
    // only returns from that call, so IsSkipped has to be asked again before the tables are
    // filled.
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        // World is a shared instance, so tables filled by an earlier test would still be there
        // without this reset.
        templates_test::resetWorldTables();
        auto& frames = engine::SpriteFrameCache::shared();
        // The two names stand for different skin pieces, so a cell showing the wrong one of them
        // can be told apart by name and by drawn colour.
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), kIcon);
        frames.addSpriteFrame(frames.spriteFrameByName("skinTR.png"), kWide);
        World& world = World::sharedInstance();
        // Template 5012 has a picture only, while 6 adds a wide picture, a weapon type and an
        // enchant slot group, which the two-handed test needs together.
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"5012", object({{"id", 5012}, {"picture", kIcon}})},
            {"6", object({{"id", 6},
                          {"picture", kIcon},
                          {"wPicture", kWide},
                          {"weaponType", 4},
                          {"enchantSlotGroupId", 2}})},
        })));
        // The cell finds a weapon two-handed by way of this enum: template 6 has weaponType 4, the
        // value listed under doubleHand.
        world.setEnums(AmfMap<AmfMap<int>>(object({{"weaponType", object({{"doubleHand", 4}})}})));
        world.setEnchantSlotGroups(AmfLongMap<EnchantSlotGroup>(object(
            {{"2", object({{"id", 2}, {"slots", object({{"0", "red"}, {"1", "blue"}})}})}})));
        // The order values run against the group's own sequence: red is slot 0 but has order 2, so
        // a row that merely copied the group would fail the socket test.
        world.setEnchantSlots(AmfMap<EnchantSlot>(object({
            {"red", object({{"code", "red"}, {"order", 2}})},
            {"blue", object({{"code", "blue"}, {"order", 1}})},
        })));
    }
    // gtest calls TearDown even after a skipped SetUp, so the reset must work on tables that were
    // never filled.
    void TearDown() override {
        templates_test::resetWorldTables();
        guitest::ToolkitTest::TearDown();
    }
};

TEST_F(CellTest, IconIsFittedInsideTheCellAndDrawnThere) {
    auto cell = GUICell::cell("", "bag", GUICell::defaultOverlayImageFileName());
    EXPECT_EQ(cell->getOverlayImageFileName(), "static/data/gui/userInfo/item_info_overlay.png");
    EXPECT_FALSE(cell->getIsEnabled());
    EXPECT_FALSE(cell->getIcon()->getIsVisible());
    cell->setWidthAndHeight(36, 20);
    EXPECT_TRUE(cell->setCell(5012, 0)) << "the picture is in the caches";
    EXPECT_TRUE(cell->getIcon()->getIsVisible());
    // The 16 × 16 picture in 2 pixels from every edge: the smaller share.
    EXPECT_FLOAT_EQ(cell->getIcon()->getSpriteScaleX(), 1.0f);
    // Worked through: the 36 × 20 cell less 2 on each edge leaves 32 × 16, which gives shares of 2
    // across and 1 down. The smaller one, 1, keeps the icon at 16 × 16, set against the left edge
    // and not centred in the spare width.
    EXPECT_EQ(cell->getIcon()->getX(), 2);
    EXPECT_EQ(cell->getIcon()->getY(), 2);

    cell->setPosition(10, 10, AnchorLeft | AnchorBottom);
    scene->addChild(cell);
    auto const f = frame();
    auto const c = guitest::pieceColor(5);
    // GL coordinates: the icon covers x and y from 12 to 27.
    EXPECT_TRUE(gltest::rgbIs(f, 12, 12, {c[0], c[1], c[2], 255}));
    EXPECT_TRUE(gltest::rgbIs(f, 27, 27, {c[0], c[1], c[2], 255}));
    // x = 30 is still inside the cell, which spans 10 to 45, and y = 20 is a height the icon
    // covers, so only the icon's right edge decides this pixel.
    EXPECT_FALSE(gltest::rgbIs(f, 30, 20, {c[0], c[1], c[2], 255})) << "nothing right of the icon";
}

TEST_F(CellTest, FilledCellPublishesItsHintAndModuleName) {
    struct Case {
        // The module name drops the place's trailing digit, so belt2 gives belt_5012, while the
        // hint data must keep the place in full.
        char const* place;
        char const* moduleName;
    } const cases[] = {{"bag", "bag_5012"}, {"belt2", "belt_5012"}, {"linked2", "linked_5012"}};
    for (auto const& c : cases) {
        auto cell = GUICell::cell("", c.place, GUICell::defaultOverlayImageFileName());
        EXPECT_EQ(cell->getModuleName(), "");
        cell->setCell(5012, 0);
        EXPECT_TRUE(cell->getIsEnabled());
        EXPECT_TRUE(cell->getIsAltEnabled());
        EXPECT_EQ(cell->getModuleName(), c.moduleName);
        EventData const& alt = cell->getAltData();
        EXPECT_EQ(getEventData<std::string>(alt, "type", ""), "cell");
        EXPECT_EQ(getEventData<int>(alt, "itemTplId", 0), 5012);
        EXPECT_EQ(getEventData<std::string>(alt, "place", ""), c.place);
    }

    auto cell = GUICell::cell("", "bag", GUICell::defaultOverlayImageFileName());
    // An exclusive name replaces the one built from place and template, and it has to hold even
    // when the template look-up fails.
    cell->setExclusiveModuleName("tutorialCell");
    cell->setCell(77, 0); // no such template
    // The id is stored although no template answers to it, so a non-zero id alone doesn't prove
    // that the cell has an article.
    EXPECT_EQ(cell->getItemTplId(), 77);
    EXPECT_FALSE(cell->getIsEnabled()) << "the enabled state stays";
    EXPECT_FALSE(cell->getIsAltEnabled());
    EXPECT_EQ(cell->getArticle(), nullptr);
    EXPECT_EQ(cell->getModuleName(), "tutorialCell");

    cell->setQuantity(3);
    EXPECT_EQ(cell->getQuantityLabel()->getString(), "3");
    cell->setIsVisibleQuantityLabel(false);
    EXPECT_FALSE(cell->getQuantityLabel()->getIsVisible());
}

TEST_F(CellTest, TwoHandedWeaponShowsItsWidePictureOnlyWhenAskedAndSocketsTwice) {
    auto cell = GUICell::cell("", "bag", GUICell::defaultOverlayImageFileName());
    cell->setCell(6, 0);
    EXPECT_TRUE(cell->getIsDoubleHand());
    EXPECT_EQ(cell->getIcon()->getImageName(), kIcon);
    // The flag is raised before the same template is set again, so the second setCell chooses the
    // picture with the flag already on.
    cell->setIsWPicture(true);
    cell->setCell(6, 0);
    EXPECT_EQ(cell->getIcon()->getImageName(), kWide);

    // A two-handed weapon fills both rows with the same two sockets. The size is asserted first
    // because the indexing below would otherwise read past the end.
    for (int row : {1, 2}) {
        auto const& slots = cell->getEnchantRow(row)->getWidgets();
        ASSERT_EQ(slots.size(), 2u) << "row " << row;
        // Ascending "order": blue (1) before red (2).
        EXPECT_EQ(std::static_pointer_cast<GUIEnchantSlot>(slots[0])->getSlotName(), "blue");
        EXPECT_EQ(std::static_pointer_cast<GUIEnchantSlot>(slots[1])->getSlotName(), "red");
    }
    cell->setCell(5012, 0); // one hand: the rows empty out with the new template
    EXPECT_EQ(cell->getEnchantRow(1)->getWidgetCount(), 0);
    EXPECT_EQ(cell->getEnchantRow(2)->getWidgetCount(), 0);
    cell->setIsEnchantsVisible(false);
    EXPECT_FALSE(cell->getEnchantRow(1)->getIsVisible());
    EXPECT_FALSE(cell->getEnchantRow(2)->getIsVisible());
}

} // namespace
