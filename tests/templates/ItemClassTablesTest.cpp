// World's template store over the item classification tables: lookups give
// the record inside the table (or null), a set replaces the whole table, a
// repeated key keeps the later entry whole, and the two searches of the item
// tables pick the first match in id order.
#include "TemplateValues.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

// World is shared by the process, so the tables are cleared before and after a test and the order
// of the tests does not matter.
class ItemClassTablesTest : public ::testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }
    World& world = World::sharedInstance();
};

// A lookup returns the address of the record inside the table, so the same id gives the same
// pointer twice. The pointer should not be kept across a set of that table, which replaces the
// records.
TEST_F(ItemClassTablesTest, LookupsGiveTheStoredRecordOrNull) {
    world.setItemKinds(AmfLongMap<ItemKind>(
        object({{"3", object({{"id", 3}, {"title", "Sword"}, {"subtypeId", 7}})}})));
    ItemKind const* kind = world.getItemKindById(3);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind, &world.getItemKinds().at(3));
    EXPECT_EQ(kind, world.getItemKindById(3));
    EXPECT_EQ(kind->get<1>(), "Sword");
    EXPECT_EQ(kind->get<2>(), 7);
    EXPECT_EQ(kind->get<4>(), 0) << "an absent field reads as its default";
    EXPECT_EQ(world.getItemKindById(4), nullptr);

    world.setSkills(AmfMap<Skill>(object({{"str", object({{"title", "Strength"}})}})));
    ASSERT_NE(world.getSkillByName("str"), nullptr);
    EXPECT_EQ(world.getSkillByName("str")->getTitle(), "Strength");
    // An empty name and a name in another case are plain misses and give null, not an error.
    EXPECT_EQ(world.getSkillByName(""), nullptr);
    EXPECT_EQ(world.getSkillByName("STR"), nullptr);

    // The enums are a map of maps: the lookup gives the inner map of one type, where "real" is
    // then found as 2.
    world.setEnums(AmfMap<AmfMap<int>>(object({{"moneyType", object({{"real", 2}})}})));
    ASSERT_NE(world.getEnumTypeByName("moneyType"), nullptr);
    EXPECT_EQ(world.getEnumTypeByName("moneyType")->at("real"), 2);
    EXPECT_EQ(world.getEnumTypeByName("none"), nullptr);
}

TEST_F(ItemClassTablesTest, ASetReplacesTheWholeTable) {
    world.setMoneyTypes(AmfLongMap<MoneyType>(
        dense({object({{"id", 0}, {"code", 1}}), object({{"id", 1}, {"code", 2}})})));
    ASSERT_EQ(world.getMoneyTypes().size(), 2u);
    // The new record has a title but no id, and is still found under 5, since the table key
    // decides. Keys 0 and 1 of the first load are gone.
    world.setMoneyTypes(AmfLongMap<MoneyType>(object({{"5", object({{"title", "Gold"}})}})));
    EXPECT_EQ(world.getMoneyTypes().size(), 1u);
    EXPECT_EQ(world.getMoneyTypeById(0), nullptr) << "nothing of the old table is merged";
    ASSERT_NE(world.getMoneyTypeById(5), nullptr);
    EXPECT_EQ(world.getMoneyTypeById(5)->get<1>(), "Gold");
}

TEST_F(ItemClassTablesTest, ARepeatedKeyKeepsTheLaterEntryWhole) {
    // "07" then "7" in byte order: the second entry is the one kept, with
    // its derived spell texts and delay, not a mix of both.
    AmfLongMap<ItemTpl> tpls(object(
        {{"07",
          object({{"title", "first"}, {"spellAnim", "cast/view#hit:500/target"}, {"level", 3}})},
         {"7", object({{"title", "second"}, {"spellAnim", "wave#boom:250"}})}}));
    ASSERT_EQ(tpls.size(), 1u);
    ItemTpl const& tpl = tpls.at(7);
    EXPECT_EQ(tpl.get<1>(), "second");
    EXPECT_EQ(tpl.get<16>(), 0) << "no field of the earlier entry survives";
    // In "wave#boom:250" the part before "#" is the actor's label and the part after it the
    // target's, with the delay in milliseconds behind the colon: 250 becomes 0.25 seconds. There
    // is no "/" part, so the view is empty; "view" here would be left over from "07".
    EXPECT_EQ(tpl.getActorSpellLabel(), "wave");
    EXPECT_EQ(tpl.getActorSpellView(), "");
    EXPECT_EQ(tpl.getTargetSpellLabel(), "boom");
    EXPECT_FLOAT_EQ(tpl.getTargetSpellLabelDelay(), 0.25f);

    AmfLongMap<Slot> slots(object({{"1", object({{"title", "a"}, {"mask", 4}})},
                                   {"+1", object({{"title", "b"}, {"shipMask", 8}})}}));
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots.at(1).getTitle(), "a") << "\"1\" sorts after \"+1\"";
    EXPECT_EQ(slots.at(1).getShipMask(), 0);
}

// As text the keys would run "10", "12", "9" and give "b12"; as numbers 9 comes first, so "b9" is
// the answer. Key 10 has another source type and is passed over.
TEST_F(ItemClassTablesTest, BeltPlaceBySourceTypeTakesTheSmallestKey) {
    world.setBeltPlaces(AmfLongMap<BeltPlace>(
        object({{"9", object({{"code", 1}, {"id", 9}, {"srcType", 4}, {"place", "b9"}})},
                {"12", object({{"id", 12}, {"srcType", 4}, {"place", "b12"}})},
                {"10", object({{"id", 10}, {"srcType", 5}})}})));
    ASSERT_NE(world.getBeltPlaceBySrcType(4), nullptr);
    EXPECT_EQ(world.getBeltPlaceBySrcType(4)->get<3>(), "b9");
    EXPECT_EQ(world.getBeltPlaceBySrcType(4)->get<0>(), 1) << "field 0 is the code";
    EXPECT_EQ(world.getBeltPlaceBySrcType(6), nullptr);
}

// Parts 2 and 3 share code 16, and the smaller id wins. Just part 2 has pair set, which confirms
// the choice.
TEST_F(ItemClassTablesTest, PartByBinCodeAndFightConstants) {
    world.setParts(AmfLongMap<Part>(object({{"2", object({{"code", 16}, {"pair", true}})},
                                            {"1", object({{"code", 32}})},
                                            {"3", object({{"code", 16}})}})));
    ASSERT_NE(world.getPartByBinCode(16), nullptr);
    EXPECT_EQ(world.getPartByBinCode(16), world.getPartById(2));
    EXPECT_TRUE(world.getPartByBinCode(16)->getPair());
    EXPECT_EQ(world.getPartByBinCode(64), nullptr);

    world.setFightConsts(AmfMap<AmfMap<int>>(object({{"side", object({{"opp", 2}})}})));
    // A missing name and a missing group both read as 0, so the caller cannot tell them from a
    // constant whose value is 0.
    EXPECT_EQ(world.getFightConstValue("side", "opp"), 2);
    EXPECT_EQ(world.getFightConstValue("side", "self"), 0);
    EXPECT_EQ(world.getFightConstValue("none", "opp"), 0);
}

// The single records exist before their data arrives and read as defaults, so a reader needs no
// null check. Field 2 of the versions is androidMin.
TEST_F(ItemClassTablesTest, SingleRecordsAreEmptyBeforeTheirLoad) {
    EXPECT_TRUE(world.getSettings().empty());
    EXPECT_EQ(world.getSettings().get<16>(), 0);
    EXPECT_TRUE(world.getMobileVersions().get<2>().empty());
    world.setMobileVersions(MobileVersions(object({{"androidMin", "1.2"}})));
    EXPECT_EQ(world.getMobileVersions().get<2>(), "1.2");
}

} // namespace
