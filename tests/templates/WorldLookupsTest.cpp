// World's lookups over its tables: by primary key (the same record on every
// call, null when absent), the slot index by mask with its rebuild when the
// table or the game is reset, the lookups by another key, the spell rank
// walks, the chat, tutorial, menu, dragon, tint and catacomb lookups and the
// reputation rank by id.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

// Each test loads just the tables it needs into the one shared World and asks its lookups. The
// resets around it matter for the absent cases: a null or empty answer proves something only if no
// earlier test left rows behind. They also empty the slot index, which is built from the slot
// table on use.
class WorldLookupsTest : public testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }

    World& world = World::sharedInstance();
};

// One row of a slot table. A slot is the player's if its mask is not 0 and the dragon's if its
// dragonMask is not 0; the tests give each row at most one of the two.
struct SlotRow {
    int id;
    int mask;
    int dragonMask;
    std::string title;
};

// Builds the slot table with the row's id as key and as "id" field, since the lookups are checked
// through getId().
AmfLongMap<Slot> slots(std::vector<SlotRow> const& rows) {
    AmfLongMap<Slot> table;
    for (SlotRow const& row : rows)
        table.emplace(row.id, Slot(object({{"id", row.id},
                                           {"mask", row.mask},
                                           {"dragonMask", row.dragonMask},
                                           {"title", row.title}})));
    return table;
}

// Unlike a list that may hold nulls, the slot lists passed here must not contain one: each entry
// is dereferenced.
std::vector<int> idsOf(std::list<Slot const*> const& found) {
    std::vector<int> ids;
    for (Slot const* slot : found) ids.push_back(slot->getId());
    return ids;
}

// Callers may compare and keep the pointer while the table stands, because the lookup returns the
// address of the stored record.
TEST_F(WorldLookupsTest, ALookupByIdGivesTheStoredRecordOrNull) {
    Amf file(Amf::TypeArray);
    // The file's keys are strings, and the table reads "5" as the number 5, which is the key the
    // lookups use.
    file["5"] = object({{"id", 5}, {"title", "Sword"}});
    world.setItemTpls(AmfLongMap<ItemTpl>(file));
    ItemTpl const* first = world.getItemTplById(5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, world.getItemTplById(5)) << "the record inside the table, not a copy";
    // at(5) reaches the record through the table itself, so equal addresses rule out a cached copy
    // that two lookups could share.
    EXPECT_EQ(first, &world.getItemTpls().at(5));
    EXPECT_EQ(world.getItemTplById(7), nullptr);
}

// The index holds one slot for each mask, so of slots 1 and 2, both with mask 0x1, only the later
// one in id order remains reachable by mask.
TEST_F(WorldLookupsTest, OfTwoSlotsOfOneMaskTheHigherIdWins) {
    world.setSlots(slots({{1, 0x1, 0, "a"}, {2, 0x1, 0, "b"}, {3, 0x2, 0, "c"}, {4, 0, 8, "d"}}));
    ASSERT_NE(world.getSlotByMask(0x1), nullptr);
    EXPECT_EQ(world.getSlotByMask(0x1)->getId(), 2);
    EXPECT_EQ(world.getSlotByMask(0x2)->getId(), 3);
    EXPECT_EQ(world.getSlotByMask(0), nullptr) << "a slot without a player mask is not indexed";
    EXPECT_EQ(world.getSlotByMask(0x4), nullptr);
}

// A slot matches when its mask contains all the asked bits, not just one of them. The answer comes
// from the index, so it runs in mask order and shows a single slot for each mask.
TEST_F(WorldLookupsTest, SlotsByBitValueRunByMaskEachOnce) {
    // The index of these rows is 0x1 to slot 3, 0x3 to slot 4 (which displaces slot 2), 0x7 to
    // slot 1 and 0xB to slot 5. Slot 6 has only a dragon mask and is not in it, even though that
    // mask is 0x3.
    world.setSlots(slots({{1, 0x7, 0, ""},
                          {2, 0x3, 0, ""},
                          {3, 0x1, 0, ""},
                          {4, 0x3, 0, ""},
                          {5, 0xB, 0, ""},
                          {6, 0, 0x3, ""}}));
    struct Case {
        int bits;
        std::vector<int> ids;
    };
    // For bits 0x3 the masks 0x3, 0x7 and 0xB match, giving 4, 1, 5; mask 0x1 has just one of the
    // two bits and drops out. Bit 0x8 is only in 0xB. Bits 0 ask for nothing, so every indexed
    // slot matches.
    for (Case const& c : {Case{0x3, {4, 1, 5}}, Case{0x1, {3, 4, 1, 5}}, Case{0x8, {5}},
                          Case{0x10, {}}, Case{0, {3, 4, 1, 5}}})
        EXPECT_EQ(idsOf(world.getSlotsByBitValue(c.bits)), c.ids) << "bits " << c.bits;
}

TEST_F(WorldLookupsTest, TheSlotIndexFollowsANewTableAndTheReset) {
    world.setSlots(slots({{1, 0x1, 0, ""}}));
    // This lookup is more than a check: it has the index built from the first table. Without it
    // the checks after the next setSlots would pass even if a new table did not discard an old
    // index.
    ASSERT_NE(world.getSlotByMask(0x1), nullptr);

    // A new table: nothing of the old one is reached through the index.
    world.setSlots(slots({{9, 0x2, 0, ""}}));
    EXPECT_EQ(world.getSlotByMask(0x1), nullptr);
    ASSERT_NE(world.getSlotByMask(0x2), nullptr);
    EXPECT_EQ(world.getSlotByMask(0x2)->getId(), 9);

    // The reset empties the index; the table stays and the index is built
    // again on the next use.
    world.resetTemplates();
    // Only the derived index is dropped by resetTemplates; the slot table still has its one row,
    // from which the next lookup can build again.
    EXPECT_EQ(world.getSlots().size(), 1u);
    ASSERT_NE(world.getSlotByMask(0x2), nullptr);
    EXPECT_EQ(world.getSlotByMask(0x2)->getId(), 9);
}

// Titles repeat between owners, so each lookup by title must also look at the mask of its owner.
// Slot 1 comes first in id order but is the dragon's, and the player's lookup has to pass over it
// to reach slot 2.
TEST_F(WorldLookupsTest, SlotsByOwnerMaskAndTitle) {
    world.setSlots(slots({{1, 0, 0x4, "Ring"}, {2, 0x8, 0, "Ring"}, {3, 0, 0x4, "Helm"}}));
    ASSERT_NE(world.getUserSlotByTitle("Ring"), nullptr);
    EXPECT_EQ(world.getUserSlotByTitle("Ring")->getId(), 2) << "the dragon's ring is skipped";
    EXPECT_EQ(world.getDragonSlotByTitle("Ring")->getId(), 1);
    // The only "Helm" is the dragon's, so a matching title alone is not enough.
    EXPECT_EQ(world.getUserSlotByTitle("Helm"), nullptr);
    EXPECT_EQ(world.getUserSlotByTitle("ring"), nullptr);
    // No row has a mount mask, so neither mount lookup may fall back to a slot of the player or
    // the dragon.
    EXPECT_EQ(world.getMountSlotByTitle("Ring"), nullptr);
    // Slots 1 and 3 share dragon mask 0x4 and the lower id wins here, the opposite of
    // getSlotByMask, where the higher id does.
    EXPECT_EQ(world.getSlotByDragonMask(0x4)->getId(), 1) << "the first in id order";
    EXPECT_EQ(world.getSlotByMountMask(0x4), nullptr);
}

// Both walks give the highest rank whose threshold is reached, "attr" for getMyRank and "level"
// for the other. They differ when none is reached: 0 from the first, -1 from the second.
TEST_F(WorldLookupsTest, SpellRanksAreWalkedFromTheHighestDown) {
    // Each row is {rank, attr, level}, and the ids count up from 1 in row order.
    auto ranks = [](std::vector<std::vector<int>> const& rows) {
        Amf file(Amf::TypeArray);
        int id = 1;
        for (auto const& row : rows)
            file[std::to_string(id++)] =
                object({{"rank", row[0]}, {"attr", row[1]}, {"level", row[2]}});
        return AmfLongMap<SpellRank>(file);
    };
    // Rank 3 is stored before rank 2, so a walk by id instead of by rank would fail: from the
    // highest id down, value 20 would stop at rank 2 and not reach rank 3.
    world.setSpellRanks(ranks({{1, 0, 5}, {3, 20, 15}, {2, 10, 10}}));
    struct Case {
        int value;
        int myRank;
        int byLevel;
    };
    // Thresholds are inclusive: 10 gives rank 2 and 20 gives rank 3, while 15 stays at 2. Value -1
    // is below even the threshold 0 of rank 1 and gives 0. This loop reads only myRank.
    for (Case const& c : {Case{0, 1, -1}, Case{15, 2, 3}, Case{20, 3, 3}, Case{-1, 0, -1},
                          Case{5, 1, 1}, Case{10, 2, 2}})
        EXPECT_EQ(world.getMyRank(c.value), c.myRank) << c.value;
    // Level 4 is under the lowest threshold of 5 and gives -1; 12 lies between 10 and 15 and gives
    // rank 2. The myRank of these rows is a filler that is not read.
    for (Case const& c : {Case{4, 0, -1}, Case{5, 0, 1}, Case{12, 0, 2}, Case{99, 0, 3}})
        EXPECT_EQ(world.getAvailibleByLevelRank(c.value), c.byLevel) << c.value;

    world.setSpellRanks(AmfLongMap<SpellRank>());
    // With an empty table even a high value gets the same "no rank" answers as one that is too
    // low.
    EXPECT_EQ(world.getMyRank(100), 0);
    EXPECT_EQ(world.getAvailibleByLevelRank(100), -1);
}

// These tables are keyed by something other than the asked field, so several records can match;
// the first in key order is returned.
TEST_F(WorldLookupsTest, LookupsByAnotherKeyGiveTheFirstMatchInIdOrder) {
    Amf levels(Amf::TypeArray);
    // Keys 4 and 6 both carry level 2. The amount tells which record came back: 40 belongs to key
    // 4.
    levels["4"] = object({{"level", 2}, {"money", 40}});
    levels["6"] = object({{"level", 2}, {"money", 60}});
    world.setLevels(AmfLongMap<Level>(levels));
    ASSERT_NE(world.getLevelByLevel(2), nullptr);
    EXPECT_EQ(world.getLevelByLevel(2)->get<"money">(), 40);
    EXPECT_EQ(world.getLevelByLevel(3), nullptr);

    Amf stands(Amf::TypeArray);
    stands["1"] = object({{"type", 3}, {"title", "Guard"}});
    world.setFightStands(AmfLongMap<FightStand>(stands));
    ASSERT_NE(world.getFightStandByType(3), nullptr);
    EXPECT_EQ(world.getFightStandByType(3)->get<"title">(), "Guard");
    EXPECT_EQ(world.getFightStandByType(0), nullptr);

    Amf tutorials(Amf::TypeArray);
    // "b" is written first and must still lose to "a": the order is that of the names, not that of
    // insertion.
    tutorials["b"] = object({{"taskTypeId", 7}, {"description", "second"}});
    tutorials["a"] = object({{"taskTypeId", 7}, {"description", "first"}});
    world.setTutorials(AmfMap<Tutorial>(tutorials));
    ASSERT_NE(world.getTutorialByTaskType(7), nullptr);
    EXPECT_EQ(world.getTutorialByTaskType(7)->get<"description">(), "first") << "by name order";
    EXPECT_EQ(world.getTutorialByTaskType(8), nullptr);

    Amf trends(Amf::TypeArray);
    trends["12"] = object({{"title", "Mage"}});
    world.setTrends(AmfLongMap<Trend>(trends));
    EXPECT_EQ(world.getTrendByCode(12), world.getTrendById(12));
    // Needed next to the equality above, since two null answers would be equal too.
    EXPECT_NE(world.getTrendByCode(12), nullptr);
}

// The lookup takes two steps, from the quality to the heal rank and from its itemTplId to the item
// template. A miss in either step gives null.
TEST_F(WorldLookupsTest, TheHealItemIsTheTemplateOfTheRankOfThatQuality) {
    Amf ranks(Amf::TypeArray);
    // Rank 1 leads to item 50, which is loaded below; rank 2 leads to item 99, which is not. That
    // separates a missing template from a missing rank.
    ranks["1"] = object({{"quality", 2}, {"itemTplId", 50}});
    ranks["2"] = object({{"quality", 3}, {"itemTplId", 99}});
    world.setHealRanks(AmfLongMap<HealRank>(ranks));
    Amf items(Amf::TypeArray);
    items["50"] = object({{"id", 50}});
    world.setItemTpls(AmfLongMap<ItemTpl>(items));

    EXPECT_EQ(world.getHealRankByQuality(2)->get<"itemTplId">(), 50);
    EXPECT_EQ(world.getHealCollectionItemTplByQuality(2), world.getItemTplById(50));
    EXPECT_EQ(world.getHealCollectionItemTplByQuality(3), nullptr) << "no template 99";
    EXPECT_EQ(world.getHealCollectionItemTplByQuality(4), nullptr) << "no rank";
}

TEST_F(WorldLookupsTest, AReputationRankIsFoundByItsId) {
    Amf file(Amf::TypeArray);
    file["3"] = object({{"id", 3}, {"reputationId", 1}, {"title", "Friend"}});
    world.setReputationRanks(ReputationRanks(file));
    ASSERT_NE(world.getReputationRankById(3), nullptr);
    EXPECT_EQ(world.getReputationRankById(3)->get<"title">(), "Friend");
    // Two separate calls are compared: they must return the same address, so the answer cannot be
    // a copy made for each call.
    EXPECT_EQ(world.getReputationRankById(3), world.getReputationRankById(3));
    EXPECT_EQ(world.getReputationRankById(4), nullptr);
    EXPECT_EQ(world.getReputationRanks().getRanksByRepId(1).size(), 1u)
        << "both members are stored";
}

// Each lookup here searches by a field that differs from the table's key, or goes through a
// constant first.
TEST_F(WorldLookupsTest, ChatAndNetworkLookups) {
    // Both smiles have id 4. ":(" comes before ":)" because "(" is 0x28 and ")" is 0x29, so it is
    // the one returned although ":)" is written first.
    world.setSmiles(
        AmfMap<Smile>(object({{":)", object({{"id", 4}})}, {":(", object({{"id", 4}})}})));
    ASSERT_NE(world.getSmileById(4), nullptr);
    EXPECT_EQ(world.getSmileById(4), world.getSmileByName(":(")) << "the first name in byte order";
    EXPECT_EQ(world.getSmileById(5), nullptr);

    world.setSocnets(AmfMap<Socnet>(object({{"vk", object({{"code", "vkontakte"}})}})));
    EXPECT_EQ(world.getSocnetByCode("vkontakte"), world.getSocnetByName("vk"));
    // "vk" is the name of the record, not its code, and the lookup by code must not accept it.
    EXPECT_EQ(world.getSocnetByCode("vk"), nullptr);

    // A channel is asked for by the name of its constant: "trade" gives 3 in the "chatChannel"
    // enum, and then the record with channel 3 is found. Without this enum every name would end at
    // channel 0.
    world.setEnums(AmfMap<AmfMap<int>>(object({{"chatChannel", object({{"trade", 3}})}})));
    Amf channels(Amf::TypeArray);
    channels["1"] = object({{"title", "General"}, {"channel", 0}});
    channels["2"] = object({{"title", "Trade"}, {"channel", 3}});
    world.setChatChannels(AmfLongMap<ChatChannel>(channels));
    ASSERT_NE(world.getChannelByCode("trade"), nullptr);
    EXPECT_EQ(world.getChannelByCode("trade")->get<"title">(), "Trade");
    ASSERT_NE(world.getChannelByCode("missing"), nullptr);
    EXPECT_EQ(world.getChannelByCode("missing")->get<"title">(), "General")
        << "a code the constants lack is channel 0";

    Amf levels(Amf::TypeArray);
    // The key is 2 and the level 5, so finding the record by 5 shows that the field is searched
    // and not the key.
    levels["2"] = object({{"level", 5}, {"exp", 100}});
    world.setClanLevels(AmfLongMap<ClanLevel>(levels));
    EXPECT_EQ(world.getClanLevelByLevel(5)->get<"exp">(), 100);
    EXPECT_EQ(world.getClanLevelByLevel(1), nullptr);
}

// Tips "a" and "c" belong to t1 and come back with "c" in front, the reverse of the table's own
// order; "b" belongs to another tutorial. Tutorial ids are compared with their case.
TEST_F(WorldLookupsTest, TheTipsOfATutorialRunInDescendingNameOrder) {
    world.setTutorialTips(AmfMap<TutorialTip>(object({{"a", object({{"tutorialId", "t1"}})},
                                                      {"c", object({{"tutorialId", "t1"}})},
                                                      {"b", object({{"tutorialId", "t2"}})}})));
    std::list<TutorialTip const*> const tips = world.getTipsByTutorialId("t1");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips.front(), world.getTutorialTipByName("c"));
    EXPECT_EQ(tips.back(), world.getTutorialTipByName("a"));
    EXPECT_TRUE(world.getTipsByTutorialId("T1").empty());
}

// resetMenuButtonLevel changes the record inside the loaded table, so the level of 12 is gone
// until a new table is set. An unknown name changes nothing.
TEST_F(WorldLookupsTest, AMenuButtonLevelIsResetUntilTheTableIsLoadedAgain) {
    // Makes a new table for each call, since the one set before has been changed by the reset and
    // could not bring the 12 back.
    auto buttons = [] { return AmfMap<MenuButton>(object({{"bag", object({{"level", 12}})}})); };
    world.setMenuButtons(buttons());
    world.resetMenuButtonLevel("missing");
    EXPECT_EQ(world.getMenuButtonByName("bag")->get<"level">(), 12);
    world.resetMenuButtonLevel("bag");
    EXPECT_EQ(world.getMenuButtonByName("bag")->get<"level">(), 0);
    world.setMenuButtons(buttons());
    EXPECT_EQ(world.getMenuButtonByName("bag")->get<"level">(), 12);
}

TEST_F(WorldLookupsTest, DragonTintAndCatacombLookups) {
    Amf ranks(Amf::TypeArray);
    ranks["3"] = object({{"level", 4}, {"exp", 30}});
    // Key 3 is written before key 2, yet the rank with 20 is expected: ties go by id, not by order
    // of writing.
    ranks["2"] = object({{"level", 4}, {"exp", 20}});
    world.setDragonRanks(AmfLongMap<DragonRank>(ranks));
    EXPECT_EQ(world.getDragonRankByLevel(4)->get<"exp">(), 20) << "the lower id";
    EXPECT_EQ(world.getDragonRankByLevel(5), nullptr);

    Amf attacks(Amf::TypeArray);
    attacks["8"] = object({{"code", 1}, {"title", "Bite"}});
    world.setDragonAttacks(AmfLongMap<DragonAttack>(attacks));
    EXPECT_EQ(world.getDragonAttackByCode(8), world.getDragonAttackById(8));
    EXPECT_EQ(world.getDragonAttackByCode(1), nullptr) << "the code is the table's key";

    Amf tints(Amf::TypeArray);
    // The two tints write their colour in different notations, "#" and "0x". Both must be read as
    // hexadecimal, since the lookup compares numbers.
    tints["1"] = object({{"id", 1}, {"color", "#FFCC99"}});
    tints["2"] = object({{"id", 2}, {"color", "0x336699"}});
    world.setSkinTints(AmfLongMap<SkinTint>(tints));
    ASSERT_NE(world.getSkinTintByColor(0x336699), nullptr);
    EXPECT_EQ(world.getSkinTintByColor(0x336699)->get<"id">(), 2);
    EXPECT_EQ(world.getSkinTintByColor(0xFFCC99)->get<"id">(), 1);
    EXPECT_EQ(world.getSkinTintByColor(0x123456), nullptr);

    Amf maps(Amf::TypeArray);
    // Keys 1 and 2 differ from the ids 11 and 12, and the ids are what the two lookups return.
    maps["1"] = object({{"id", 11}, {"mapAttribute", 5}, {"eventId", 7}});
    maps["2"] = object({{"id", 12}, {"mapAttribute", 5}, {"eventId", 8}});
    world.setCatacombMaps(AmfLongMap<CatacombMap>(maps));
    struct Case {
        int key;
        int byAttribute;
        int byEvent;
    };
    // 0 means that no map was found. Key 5 matches the attribute of both maps and gives the first,
    // 11, but is no event; 7 and 8 are events and not attributes. Key 0 finds nothing either way.
    for (Case const& c : {Case{5, 11, 0}, Case{7, 0, 11}, Case{8, 0, 12}, Case{0, 0, 0}}) {
        EXPECT_EQ(world.getCatacombMapIdByAttribute(c.key), c.byAttribute) << c.key;
        EXPECT_EQ(world.getCatacombMapIdByEvent(c.key), c.byEvent) << c.key;
    }
}

} // namespace
