// The field lists of the shop, upgrade and gift records against the wire
// format, and what their tables keep of the shapes the data comes in.
#include "TemplateValues.h"
#include "messages/RecordTableRows.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

using core::Amf;
using messages_test::FieldRow;
using testing_support::dense;
using testing_support::object;

namespace {

TEST(GameDataTablesTest, ShopUpgradeAndGiftFields) {
    FieldRow const rows[] = {
        FIELDS(EnchantSlot, "id", "title", "code", "order", "backPicture", "backPictureBig"),
        FIELDS(DoubleHandUpgrade, "id", "upgrade", "from", "to"),
        FIELDS(ItemUpgrade, "id", "itemTplId", "order", "toItemTplId", "price", "moneyType",
               "condCraft", "bonusImpact", "admin"),
        FIELDS(ItemUpgradeIngredient, "id", "itemUpgradeId", "order", "itemTplId", "amount"),
        FIELDS(RecomendedItem, "itemTplId", "clientData", "rightHandLevel"),
        FIELDS(GiftTpl, "id", "title", "giftType", "description", "picture", "quality", "price",
               "moneyType", "personal", "forClan", "validity", "anyKind", "denyDrop", "denyAnonym",
               "inf", "stacked"),
        FIELDS(GiftType, "id", "title", "order", "picture", "bigPicture", "emptyText",
               "hideInStore", "clan"),
    };
    messages_test::expectFieldTables(rows);
}

class GameDataWorldTest : public ::testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }
    World& world = World::sharedInstance();
};

TEST_F(GameDataWorldTest, ShopTablesAreReadByIdOrByName) {
    world.setEnchantSlots(AmfMap<EnchantSlot>(
        object({{"ring", object({{"title", "Ring"}, {"order", 3}})}, {"neck", object({})}})));
    ASSERT_NE(world.getEnchantSlotByName("ring"), nullptr);
    EXPECT_EQ(world.getEnchantSlotByName("ring")->get<"order">(), 3);
    EXPECT_EQ(world.getEnchantSlotByName("Ring"), nullptr);

    // A recommended item has no id: its table key is its identity.
    world.setRecomendedItems(AmfLongMap<RecomendedItem>(
        dense({object({{"itemTplId", 40}}), object({{"itemTplId", 41}, {"rightHandLevel", 0}})})));
    ASSERT_NE(world.getRecomendedItemById(1), nullptr);
    EXPECT_EQ(world.getRecomendedItemById(1)->get<"itemTplId">(), 41);
    EXPECT_EQ(world.getRecomendedItemById(1)->count(2), 1u) << "0 given is kept as given";
}

} // namespace
