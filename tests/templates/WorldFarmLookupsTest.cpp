// World's farm, event-counter, collection and clan-rank lookups: the order
// of a group's farm points (with points whose templates are missing), the
// points that yield an item, the seeds and improvements of a point, the
// counters of an event, the collections of an item and the rank a clan
// member is shown with.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "app/digest/Algorithm.h"
#include "messages/BaseUser.h"
#include "messages/records/ClanRecords.h"
#include "templates/TemplateRecords.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <string>
#include <unordered_set>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

// World is one shared instance, so a table set by one test would still be there for the next. The
// reset therefore runs on both sides of each test: before it, to drop what other tests of the
// program left behind, and after it, to leave nothing for them. Helpers build the tables from {id,
// fields} rows, and the checks then compare lists of ids.
class WorldFarmLookupsTest : public testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }

    // Farm points by id: {id, fields}.
    void points(std::vector<std::pair<int, Amf>> const& rows) {
        // The rows are const, so each record is a copy of its fields with the id added. Key and
        // "id" field thus always agree, and a test row needs to give the id only once.
        AmfLongMap<FarmPoint> table;
        for (auto const& [id, fields] : rows) {
            Amf record = fields;
            record["id"] = id;
            table.emplace(id, FarmPoint(record));
        }
        world.setFarmPoints(std::move(table));
    }
    // The same for a table of any other record type that can be built from an Amf: the row's
    // number becomes both the key and the "id" field, which is the field idsOf reads back.
    template <class Record> AmfLongMap<Record> table(std::vector<std::pair<int, Amf>> const& rows) {
        AmfLongMap<Record> out;
        for (auto const& [id, fields] : rows) {
            Amf record = fields;
            record["id"] = id;
            out.emplace(id, Record(record));
        }
        return out;
    }

    // A reference to the shared instance, not a World of the test's own: whatever is set through
    // it outlives the test until TearDown resets it.
    World& world = World::sharedInstance();
};

// Turns a lookup's result into plain ids in list order, so that one comparison checks content,
// order and repeats. A null entry becomes -1 instead of being dereferenced, which lets a test put
// nulls in a list and see where they end up.
template <class Record> std::vector<int> idsOf(std::list<Record const*> const& found) {
    std::vector<int> ids;
    for (Record const* record : found)
        ids.push_back(record == nullptr ? -1 : record->template get<"id">());
    return ids;
}

// Checks the three sort keys one after another: quality ascending, then the title of the
// resource's item, then the point's id. UTF-16 would start the emoji with the surrogate 0xD83D,
// below 0xFF21, which is why this pair of titles tells the two orders apart.
TEST_F(WorldFarmLookupsTest, AGroupRunsByQualityThenItemTitleThenId) {
    // Resource 1: quality 2; 2 and 3: quality 1, items titled in code point
    // order "Ａ" (U+FF21) before "😀" (U+1F600), which UTF-16 units would
    // put the other way round; 4: quality 1, the same title as resource 2.
    world.setItemTpls(table<ItemTpl>({{10, object({{"title", "Ａ"}})},
                                      {11, object({{"title", "😀"}})},
                                      {12, object({{"title", "Ａ"}})}}));
    // The resource ids deliberately do not follow the expected order: resource 4 has to tie with
    // resource 3 by title although their items, 12 and 10, differ.
    world.setFarmResources(table<FarmResource>({{1, object({{"quality", 2}, {"itemTplId", 10}})},
                                                {2, object({{"quality", 1}, {"itemTplId", 11}})},
                                                {3, object({{"quality", 1}, {"itemTplId", 10}})},
                                                {4, object({{"quality", 1}, {"itemTplId", 12}})}}));
    // Points 7 and 8 swap resources 4 and 3, so a sort by resource id or item id would put 8
    // before 7. Only the point's own id gives 7 before 8. Point 9 is in group 8 and must stay out
    // of the first answer.
    points({{5, object({{"farmPointGroupId", 7}, {"resourceId", 1}})},
            {6, object({{"farmPointGroupId", 7}, {"resourceId", 2}})},
            {7, object({{"farmPointGroupId", 7}, {"resourceId", 4}})},
            {8, object({{"farmPointGroupId", 7}, {"resourceId", 3}})},
            {9, object({{"farmPointGroupId", 8}, {"resourceId", 3}})}});
    std::list<FarmPoint const*> found;
    world.getFarmPointsByGroupId(7, found);
    // Points 7 and 8 tie on quality 1 and title "Ａ" and go by id; 6 has quality 1 with the later
    // title; 5 comes last with quality 2.
    EXPECT_EQ(idsOf(found), (std::vector<int>{7, 8, 6, 5}));

    // What the list held before is sorted with the group.
    found = {world.getFarmPointById(9)};
    world.getFarmPointsByGroupId(7, found);
    // Point 9 is kept although it belongs to group 8. Its resource 3 gives quality 1 and title
    // "Ａ", so it ties with 7 and 8 and its id places it after them, ahead of 6.
    EXPECT_EQ(idsOf(found), (std::vector<int>{7, 8, 9, 6, 5}));
}

// A point whose resource is missing sorts after every point that has one. A missing item only
// matters within one quality: such a point goes behind the titled ones of its own quality, but
// still ahead of higher qualities.
TEST_F(WorldFarmLookupsTest, PointsWithMissingTemplatesGoLastInTheirOrder) {
    world.setItemTpls(table<ItemTpl>({{10, object({{"title", "b"}})}}));
    // Resource 2 refers to item 99, which is not in the item table, while resource 3 has an item
    // but a higher quality. Together they show which of the two counts first.
    world.setFarmResources(table<FarmResource>({{1, object({{"quality", 1}, {"itemTplId", 10}})},
                                                {2, object({{"quality", 1}, {"itemTplId", 99}})},
                                                {3, object({{"quality", 3}, {"itemTplId", 10}})}}));
    // 4, 6 and 8 have no resource; 5 has one without its item.
    points({{4, object({{"farmPointGroupId", 1}, {"resourceId", 50}})},
            {5, object({{"farmPointGroupId", 1}, {"resourceId", 2}})},
            {6, object({{"farmPointGroupId", 1}})},
            {7, object({{"farmPointGroupId", 1}, {"resourceId", 3}})},
            {8, object({{"farmPointGroupId", 1}, {"resourceId", 51}})},
            {9, object({{"farmPointGroupId", 1}, {"resourceId", 1}})}});
    std::list<FarmPoint const*> found;
    world.getFarmPointsByGroupId(1, found);
    // Point 9 has quality 1 and a title, 5 has quality 1 without an item, 7 has quality 3. Then
    // come 4, 6 and 8, which have no resource to compare and stay in id order.
    EXPECT_EQ(idsOf(found), (std::vector<int>{9, 5, 7, 4, 6, 8}));

    // A list of only such points keeps its order, whatever it held first.
    found = {world.getFarmPointById(8), nullptr, world.getFarmPointById(4)};
    // No point is in group 2, so the call adds nothing and only sorts what the list held. Points 8
    // and 4 and the null all count as equal, so a sort that is not stable, or one that falls back
    // to the id here, would break the expected {8, -1, 4}.
    world.getFarmPointsByGroupId(2, found);
    EXPECT_EQ(idsOf(found), (std::vector<int>{8, -1, 4}));
}

// A point yields an item in one of three ways: through its own resource, through the seeds of its
// type if its farm is the farmer's, or through the resources of its type on another farm. One
// point is listed once for each match.
TEST_F(WorldFarmLookupsTest, ThePointsThatYieldAnItem) {
    // The farmer's farm is recognised by its code, compared with the constant "farmer" of the
    // "farm" enum. Here that is 3, so farm 1 is the farmer's and farm 2, with code 4, is not.
    world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"farmer", 3}})}})));
    world.setFarms(table<Farm>({{1, object({{"code", 3}})}, {2, object({{"code", 4}})}}));
    world.setFarmResources(
        table<FarmResource>({{1, object({{"itemTplId", 70}, {"farmPointTypeId", 5}})},
                             {2, object({{"itemTplId", 71}, {"farmPointTypeId", 5}})},
                             {3, object({{"itemTplId", 70}, {"farmPointTypeId", 6}})}}));
    // Seeds 1 and 2 both grow item 70 on type 5, which is what makes point 3 appear twice; seed 3
    // grows another item and must not add a third entry.
    world.setFarmSeeds(
        table<FarmSeed>({{1, object({{"resourceTplId", 70}, {"farmPointTypeId", 5}})},
                         {2, object({{"resourceTplId", 70}, {"farmPointTypeId", 5}})},
                         {3, object({{"resourceTplId", 71}, {"farmPointTypeId", 5}})}}));
    points({// its own resource, of the item and of another item
            {1, object({{"farmId", 2}, {"resourceId", 1}})},
            {2, object({{"farmId", 2}, {"resourceId", 2}})},
            // a farmer's bed of type 5: two seeds grow the item
            {3, object({{"farmId", 1}, {"farmPointTypeId", 5}})},
            // another farm of type 6: one resource of that type
            {4, object({{"farmId", 2}, {"farmPointTypeId", 6}})},
            // no farm
            {5, object({{"farmId", 9}, {"resourceId", 1}})},
            // its own resource is missing: the resources of its type are
            // not asked
            {6, object({{"farmId", 2}, {"resourceId", 40}, {"farmPointTypeId", 6}})}});
    // The list starts with a null to show that this lookup replaces the content, unlike
    // getFarmPointsByGroupId and getSeedsByFarmPoint, which keep what was there.
    std::list<FarmPoint const*> found{nullptr};
    world.getFarmPointsByItemTplId(70, found);
    // Point 1 matches by its own resource, 3 by two seeds, 4 by resource 3 of type 6. Point 2
    // yields item 71, point 5 names farm 9, which does not exist, and point 6 names a missing
    // resource.
    EXPECT_EQ(idsOf(found), (std::vector<int>{1, 3, 3, 4}));
    // Nothing yields item 72, and the four entries of the call before must be gone as well.
    world.getFarmPointsByItemTplId(72, found);
    EXPECT_TRUE(found.empty());
}

// Seeds and improvements follow one rule: the farm must be the point's, and the type must be the
// point's or 0, which fits every type.
TEST_F(WorldFarmLookupsTest, SeedsAndImprovementsOfAPoint) {
    // Both tables are built from the same rows, so any difference between the two lookups would
    // show as different ids. For a point of farm 2 and type 5, row 1 fits by type 0 and row 2 by
    // type 5; row 3 has the wrong type and row 4 the wrong farm.
    auto rows = [] {
        return std::vector<std::pair<int, Amf>>{
            {1, object({{"farmId", 2}, {"farmPointTypeId", 0}})},
            {2, object({{"farmId", 2}, {"farmPointTypeId", 5}})},
            {3, object({{"farmId", 2}, {"farmPointTypeId", 6}})},
            {4, object({{"farmId", 3}, {"farmPointTypeId", 5}})}};
    };
    world.setFarmSeeds(table<FarmSeed>(rows()));
    world.setFarmImproves(table<FarmImprove>(rows()));
    points({{1, object({{"farmId", 2}, {"farmPointTypeId", 5}})}});
    FarmPoint const* point = world.getFarmPointById(1);

    std::list<FarmSeed const*> seeds{world.getFarmSeedById(4)};
    world.getSeedsByFarmPoint(point, seeds);
    EXPECT_EQ(idsOf(seeds), (std::vector<int>{4, 1, 2})) << "appended";
    // A null point is accepted and leaves the list as it was, with its three entries.
    world.getSeedsByFarmPoint(nullptr, seeds);
    EXPECT_EQ(seeds.size(), 3u);

    std::list<FarmImprove const*> improves;
    world.getImprovesByFarmPoint(point, improves);
    EXPECT_EQ(idsOf(improves), (std::vector<int>{1, 2}));

    // This lookup hands out FarmPoint values instead of pointers into the table. The list starts
    // with one default record, so a size of 2 shows that the match was appended.
    std::list<FarmPoint> copies(1);
    world.getFarmPointsByTypeId(5, copies);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies.back().get<"id">(), 1);
}

// Counters of one event run by ascending order value, and equal values keep id order.
TEST_F(WorldFarmLookupsTest, TheCountersOfAnEventByOrder) {
    // NaN compares false with every number, so a plain "less than" on the orders would not be a
    // valid ordering for a sort. Event 6 mixes two NaN orders with two real ones to cover this.
    double const nan = std::numeric_limits<double>::quiet_NaN();
    AmfLongMap<EventCounter> counters;
    auto add = [&](int id, int eventId, double order) {
        counters.emplace(
            id, EventCounter(object({{"id", id}, {"eventId", eventId}, {"order", order}})));
    };
    add(1, 4, 2.5);
    add(2, 4, 1.0);
    add(3, 4, 2.5);
    add(4, 5, 0.0);
    add(5, 6, nan);
    add(6, 6, 3.0);
    add(7, 6, nan);
    add(8, 6, 1.0);
    world.setEventCounters(std::move(counters));
    // Counter 2 has order 1.0; 1 and 3 share 2.5 and stay in id order. Counter 4 is left out
    // because it belongs to event 5.
    EXPECT_EQ(idsOf(world.getEventCountersByEventId(4)), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(idsOf(world.getEventCountersByEventId(6)), (std::vector<int>{8, 6, 5, 7}))
        << "an order that is not a number goes last";
    EXPECT_TRUE(world.getEventCountersByEventId(9).empty());
}

TEST_F(WorldFarmLookupsTest, TheCollectionsOfAnItem) {
    AmfLongMap<Template::Collection> collections;
    // The key and the "id" field differ on purpose (1 and 11, 2 and 12, 3 and 13), so the checks
    // can tell which of the two the lookups return: it is the field.
    auto add = [&](int key, int id, Amf items, int target) {
        collections.emplace(
            key, Template::Collection(
                     object({{"id", id}, {"items", std::move(items)}, {"targetItem", target}})));
    };
    add(1, 11, object({{"a", 5}, {"b", 6}}), 9);
    add(2, 12, object({{"c", 6}}), 5);
    add(3, 13, object({{"d", 7}}), 9);
    world.setCollections(std::move(collections));
    EXPECT_EQ(world.getCollectionIdSetByItemTplId(6), (std::unordered_set<int>{11, 12}));
    // Item 9 is only a target, never a member of "items", so the lookup by member does not find
    // it. The two lookups do not mix their fields.
    EXPECT_EQ(world.getCollectionIdSetByItemTplId(9), (std::unordered_set<int>{}));
    EXPECT_EQ(world.getCollectionIdSetByTargetItemTplId(9), (std::unordered_set<int>{11, 13}));
    // Item 5 is also a member of collection 11, but only collection 12 has it as its target.
    EXPECT_EQ(world.getCollectionIdSetByTargetItemTplId(5), (std::unordered_set<int>{12}));
}

// The order of the choice is: leader first, then a member without a rank, then the title of the
// rank. An unknown rank or a null member gives an empty string.
TEST_F(WorldFarmLookupsTest, TheRankAClanMemberIsShownWith) {
    AmfMap<std::string> translations;
    // Translations are keyed by the MD5 of the source text, so the entries must be made from
    // exactly the strings the lookup hashes; a changed letter here would leave the two names
    // untranslated.
    translations.emplace(Morvik::Algorithm::getMd5("Глава клана"), "Leader");
    translations.emplace(Morvik::Algorithm::getMd5("Новичок"), "Novice");
    world.setTranslations(std::move(translations));
    // r1 and r3 share a title so that the search by name has a tie to settle.
    AmfMap<ClanRole> roles(object({{"r1", object({{"id", "r1"}, {"title", "Воин"}})},
                                   {"r2", object({{"id", "r2"}, {"title", "Казначей"}})},
                                   {"r3", object({{"id", "r3"}, {"title", "Воин"}})}}));
    auto member = [](Amf fields) { return BaseUser(fields); };
    BaseUser const leader = member(object({{"nick", "A"}, {"leader", true}, {"clanRoleId", "r2"}}));
    BaseUser const novice = member(object({{"nick", "B"}}));
    BaseUser const treasurer = member(object({{"nick", "C"}, {"clanRoleId", "r2"}}));
    // Rank r9 is not among the roles. This member must get an empty name and not "Novice", which
    // is for members with no rank id at all.
    BaseUser const lost = member(object({{"nick", "D"}, {"clanRoleId", "r9"}}));

    EXPECT_EQ(world.getClanRoleNameOf(roles, &leader), "Leader") << "even with a rank";
    EXPECT_EQ(world.getClanRoleNameOf(roles, &novice), "Novice");
    EXPECT_EQ(world.getClanRoleNameOf(roles, &treasurer), "Казначей");
    EXPECT_EQ(world.getClanRoleNameOf(roles, &lost), "");
    EXPECT_EQ(world.getClanRoleNameOf(roles, nullptr), "");

    EXPECT_EQ(World::getClanRoleIdOf(&treasurer), "r2");
    EXPECT_EQ(World::getClanRoleIdOf(nullptr), "");
    EXPECT_EQ(World::getClanRoleIdByName(roles, "Воин"), "r1") << "the first by rank id";
    // The title is compared with its case: a lower-case first letter finds no rank.
    EXPECT_EQ(World::getClanRoleIdByName(roles, "воин"), "");

    // The same asked of the player's clan, members by nick.
    world.user().getClan().setClan(ClanType(
        object({{"id", 4},
                {"roles", object({{"r2", object({{"id", "r2"}, {"title", "Казначей"}})}})},
                {"members", object({{"0", object({{"nick", "A"}, {"leader", true}})},
                                    {"1", object({{"nick", "C"}, {"clanRoleId", "r2"}})}})}})));
    EXPECT_EQ(world.getClanRoleNameByNick("A"), "Leader");
    EXPECT_EQ(world.getClanRoleNameByNick("C"), "Казначей");
    EXPECT_EQ(world.getClanRoleNameByNick("c"), "") << "nicks compare byte for byte";
    // The lookups by nick take no roles argument. They find the member and the role in the clan
    // set just above, and an unknown nick gives an empty string as an unknown rank does.
    EXPECT_EQ(world.getClanRoleIdByNick("C"), "r2");
    EXPECT_EQ(world.getClanRoleIdByNick("Z"), "");
    EXPECT_EQ(world.getClanRoleIdByName("Казначей"), "r2");
    // The clan belongs to the user, and resetWorldTables has no step of its own for it, so the
    // test empties it here. The checks above are all EXPECT, which lets a failing run still reach
    // this line.
    world.user().getClan().setClan(ClanType());
    world.setTranslations(AmfMap<std::string>());
}

} // namespace
