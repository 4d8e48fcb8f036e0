// Titles of game-data elements by table name and id: a record kept as a
// field map, one with a title property, the item templates, the reputation
// ranks inside their single record, and "InvalidTemplate: " with the name
// for an id that is not loaded, a name in another letter case and a table
// outside the list.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace {

using core::Amf;
using testing_support::object;

class TplElementTitleTest : public testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }
};

TEST_F(TplElementTitleTest, TheTitleOfTheNamedTablesRecord) {
    World& world = World::sharedInstance();
    Amf const titled = object({{"5", object({{"id", 5}, {"title", "Огонь"}})}});
    world.setSpells(AmfLongMap<Spell>(titled));
    world.setItemTypes(AmfLongMap<ItemType>(titled));
    world.setItemTpls(AmfLongMap<ItemTpl>(titled));
    world.setKinds(AmfLongMap<Template::Kind>(object({{"5", object({{"title", "Сад"}})}})));
    world.setReputationRanks(ReputationRanks(
        object({{"9", object({{"id", 9}, {"title", "Друг"}, {"reputationId", 1}})}})));
    world.setPayments(AmfMap<Payment>(object({{"5", object({{"title", "x"}})}})));

    struct Case {
        char const* table;
        int id;
        char const* title;
    };
    Case const cases[] = {
        {"spells", 5, "Огонь"},
        {"itemTypes", 5, "Огонь"},
        {"itemTpls", 5, "Огонь"},
        {"kinds", 5, "Сад"},
        {"reputationRanks", 9, "Друг"},
        {"spells", 6, "InvalidTemplate: spells"},
        {"areas", 5, "InvalidTemplate: areas"},
        {"Spells", 5, "InvalidTemplate: Spells"},
        {"spells ", 5, "InvalidTemplate: spells "},
        {"payments", 5, "InvalidTemplate: payments"},
        {"", 5, "InvalidTemplate: "},
    };
    for (Case const& c : cases)
        EXPECT_EQ(world.getTplElementTitle(c.table, c.id), c.title) << c.table << " " << c.id;
}

} // namespace
