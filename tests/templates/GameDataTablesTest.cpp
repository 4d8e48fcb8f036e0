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

TEST(GameDataTablesTest, SpellBuffAndInjuryFields) {
    FieldRow const rows[] = {
        FIELDS(Spell, "id", "title", "dmgType", "firstSpellId", "itemTplId", "nextSpellId", "order",
               "rank", "upgradeCost", "dragonFormSpell"),
        FIELDS(DmgType, "code", "title", "trends", "attr", "color", "bgColor", "substanceItemTplId",
               "bigIcon", "growUpItem", "upItemCapacity", "hiddenInSpellBook", "classIcon",
               "classTitle"),
        FIELDS(FightStand, "id", "bonus", "description", "title", "type"),
        FIELDS(PersonalSpell, "id", "title", "code", "itemTplId"),
        FIELDS(SpellGroup, "id", "title"),
        FIELDS(SpellRank, "rank", "attr", "level"),
        FIELDS(BuffItem, "id", "title", "order", "condVisible", "articleId", "buffId",
               "vipBuffGroupsId"),
        FIELDS(VipBuffGroup, "id", "title", "order", "condVisible", "iconMobile"),
        FIELDS(Template::InjuryTpl, "id", "title", "assaultId", "slot", "itemTplId", "minTime",
               "maxTime", "injuryHealK"),
        FIELDS(HealRank, "id", "quality", "itemTplId"),
        FIELDS(Curse, "id", "itemTplId", "order"),
    };
    messages_test::expectFieldTables(rows);
}

// The types the readers rely on where the data is odd.
TEST(GameDataTablesTest, OddlyTypedFieldsKeepTheirTypes) {
    Curse const curse(object({{"order", 2.5}}));
    EXPECT_EQ(curse.get<"order">(), 2.5) << "a curse's order is a double";
    DmgType const school(object({{"code", 4}, {"color", 0xFF8800}}));
    EXPECT_EQ(school.get<"color">(), "16746496") << "a school's colour is kept as its text";

    // "upgradeCost" maps item template ids to counts: its keys carry meaning.
    Spell const spell(object({{"upgradeCost", object({{"501", 3}, {"77", 1}})}}));
    EXPECT_EQ(spell.get<"upgradeCost">(), (AmfLongMap<int>{{77, 1}, {501, 3}}));
    EXPECT_TRUE(Spell(object({})).get<"upgradeCost">().empty()) << "no cost: no items needed";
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

TEST_F(GameDataWorldTest, ARepeatedSpellKeyKeepsTheLaterEntryWhole) {
    // "07" sorts before "7": the record of "7" is kept, none of "07" is mixed in.
    Amf file(Amf::TypeArray);
    file["07"] = object({{"id", 7}, {"title", "old"}, {"rank", 2}, {"order", 9}});
    file["7"] = object({{"id", 7}, {"title", "new"}});
    world.setSpells(AmfLongMap<Spell>(file));
    ASSERT_EQ(world.getSpells().size(), 1u);
    Spell const* spell = world.getSpellById(7);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->get<"title">(), "new");
    EXPECT_EQ(spell->count(7), 0u) << "no rank from the earlier entry";
    EXPECT_EQ(spell->count(6), 0u) << "no order from the earlier entry";
}

} // namespace
