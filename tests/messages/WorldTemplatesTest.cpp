// World's tables of area links, mounts, offsets and world events: the passage
// search map, the cheapest route by money, and the lookups by label.
#include "support/AmfValues.h"

#include "messages/records/AreaRecords.h"
#include "messages/records/MountRecords.h"
#include "messages/records/QueueRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

// Fills the tables of the shared World with small hand-written rows and checks what its searches
// and lookups give back. Rows of numbers become area links through links(), the tests install them
// with setAndReInitAreaLinks(), and cheapest() runs the route search and returns total and path
// together. The World is one instance for the whole program, so its tables outlive a test; each
// test therefore installs the tables it reads before asking anything.
struct Link {
    int id;
    int from;
    int to;
    int cost;
    int agil;
    int kind;
};

// Each link is built from a message object, so the key names are exercised too. The map key
// repeats the id, and since emplace keeps the first entry, two rows with the same id would leave
// just the first.
AmfLongMap<AreaLink> links(std::vector<Link> const& rows) {
    AmfLongMap<AreaLink> table;
    for (Link const& row : rows)
        table.emplace(row.id, AreaLink(object({{"id", row.id},
                                               {"fromId", row.from},
                                               {"toId", row.to},
                                               {"cost", row.cost},
                                               {"agilAmount", row.agil},
                                               {"kind", row.kind}})));
    return table;
}

struct Route {
    int total;
    std::list<int> path;
};

// The default kind 1 still finds the links of kind 0 used in most tests. The path starts with a
// link id that no table holds, so a search that merely appended, or left the list alone, would be
// noticed.
Route cheapest(int from, int to, int kind = 1) {
    Route route;
    route.path = {99}; // cleared by the search
    route.total = World::sharedInstance().costAmountPath(from, to, kind, route.path);
    return route;
}

TEST(WorldTemplatesTest, CheapestRouteByCost) {
    World& world = World::sharedInstance();
    world.setAndReInitAreaLinks(
        links({{1, 1, 2, 5, 0, 0}, {2, 2, 3, 5, 0, 0}, {3, 1, 3, 12, 0, 0}}));
    Route route = cheapest(1, 3);
    // Two links of 5 beat the direct one of 12, and the path lists link ids, not areas.
    EXPECT_EQ(route.total, 10);
    EXPECT_EQ(route.path, (std::list<int>{1, 2}));

    // An equal direct link was recorded first and is not improved upon.
    world.setAndReInitAreaLinks(
        links({{1, 1, 2, 5, 0, 0}, {2, 2, 3, 5, 0, 0}, {3, 1, 3, 10, 0, 0}}));
    EXPECT_EQ(cheapest(1, 3).path, (std::list<int>{3}));
    // At 11 the direct link is one dearer than the detour of 10, so the longer path wins again.
    world.setAndReInitAreaLinks(
        links({{1, 1, 2, 5, 0, 0}, {2, 2, 3, 5, 0, 0}, {3, 1, 3, 11, 0, 0}}));
    EXPECT_EQ(cheapest(1, 3).path, (std::list<int>{1, 2}));
}

TEST(WorldTemplatesTest, NoRouteGivesZeroAndAnEmptyPath) {
    World& world = World::sharedInstance();
    world.setAndReInitAreaLinks(links({{1, 1, 2, 5, 0, 0}, {2, 3, 4, 0, 7, 0}}));
    // Four ways to have no route: start and goal are the same, the link runs the other way, the
    // link costs no money (0, with 7 in agilAmount), and the areas are unknown.
    for (Route const& route : {cheapest(1, 1), cheapest(2, 1), cheapest(3, 4), cheapest(8, 9)}) {
        EXPECT_EQ(route.total, 0);
        EXPECT_TRUE(route.path.empty());
    }
}

TEST(WorldTemplatesTest, LinksOfAnotherKindAreNotUsed) {
    World::sharedInstance().setAndReInitAreaLinks(links({{1, 1, 2, 3, 0, 2}, {2, 1, 2, 9, 0, 0}}));
    // Kind 1 may not take the cheaper link 1, which is of kind 2, and falls back on link 2 of kind
    // 0. Kind 2 may use both and picks the price 3 over 9.
    EXPECT_EQ(cheapest(1, 2, 1).path, (std::list<int>{2}));
    EXPECT_EQ(cheapest(1, 2, 2).path, (std::list<int>{1}));
}

TEST(WorldTemplatesTest, TotalsDoNotWrapAround) {
    World::sharedInstance().setAndReInitAreaLinks(
        links({{1, 1, 2, 2147483000, 0, 0}, {2, 2, 3, 2147483000, 0, 0}, {3, 1, 3, 5, 0, 0}}));
    // The detour costs 4294966000. Wrapped to 32 bits that would be -1296 and would beat the
    // direct price of 5.
    EXPECT_EQ(cheapest(1, 3).path, (std::list<int>{3}));
    World::sharedInstance().setAndReInitAreaLinks(
        links({{1, 1, 2, 2147483000, 0, 0}, {2, 2, 3, 2147483000, 0, 0}}));
    // With no other way the sum stops at the largest int.
    EXPECT_EQ(cheapest(1, 3).total, 2147483647);
}

TEST(WorldTemplatesTest, SettingLinksReplacesTheSearchMap) {
    World& world = World::sharedInstance();
    world.setAndReInitAreaLinks(links({{1, 1, 2, 5, 0, 0}}));
    world.setAndReInitAreaLinks(links({{4, 1, 3, 5, 0, 0}, {5, 1, 2, 0, 0, 0}}));
    // The old price of 5 is gone with link 1. Link 5 joins the same areas but costs 0, so the
    // search does not use it, although the lookup by id still finds it.
    EXPECT_EQ(cheapest(1, 2).total, 0);
    EXPECT_EQ(cheapest(1, 3).path, (std::list<int>{4}));
    EXPECT_EQ(world.getAreaLinks().size(), 2u);
    ASSERT_NE(world.getAreaLinkById(5), nullptr);
    EXPECT_EQ(world.getAreaLinkById(1), nullptr);
}

TEST(WorldTemplatesTest, LinksLeadingToAnArea) {
    World& world = World::sharedInstance();
    world.setAndReInitAreaLinks(
        links({{7, 1, 3, 0, 0, 0}, {2, 5, 3, 1, 0, 0}, {4, 3, 1, 1, 0, 0}}));
    // Starts with one default link, which must be gone afterwards: the call replaces the list.
    std::list<AreaLink> found(1);
    world.getAreaLinksWhichLeadToArea(3, found);
    std::vector<int> ids;
    for (AreaLink const& link : found) ids.push_back(link.getId());
    // The ids come in ascending order, not in the order of the rows. Link 7 is included although
    // it costs 0, so this lookup does not share the price rule of the route search.
    EXPECT_EQ(ids, (std::vector<int>{2, 7}));
}

TEST(WorldTemplatesTest, EffectOffsetsByLabel) {
    World& world = World::sharedInstance();
    AmfLongMap<MountEffectOffset> mounts;
    mounts.emplace(3, MountEffectOffset(object({{"animLabel", "hit"}, {"gender", 1}, {"dx", 3}})));
    mounts.emplace(1, MountEffectOffset(object({{"animLabel", "hit"}, {"gender", 2}, {"dx", 1}})));
    mounts.emplace(2, MountEffectOffset(object({{"animLabel", "hit"}, {"gender", 1}, {"dx", 2}})));
    world.setMountEffectsOffset(std::move(mounts));
    ASSERT_NE(world.getMountEffectOffset("hit", 1), nullptr);
    // Entries 2 and 3 both match the label and the gender. The one with the lower id wins,
    // although entry 3 was put in first.
    EXPECT_EQ(world.getMountEffectOffset("hit", 1)->getDx(), 2);
    EXPECT_EQ(world.getMountEffectOffset("miss", 1), nullptr);

    // These offsets are looked up by label alone, with no gender.
    AmfLongMap<DragonformEffectOffset> dragon;
    dragon.emplace(5, DragonformEffectOffset(object({{"animLabel", "cast"}, {"dy", 4}})));
    world.setDragonformEffectsOffset(std::move(dragon));
    ASSERT_NE(world.getDragonformEffectOffset("cast"), nullptr);
    EXPECT_EQ(world.getDragonformEffectOffset("cast")->getDy(), 4);
    EXPECT_EQ(world.getDragonformEffectOffset("hit"), nullptr);
}

TEST(WorldTemplatesTest, TablesAreReplacedWhole) {
    World& world = World::sharedInstance();
    // An array gives its elements their positions as keys, so this event sits under 0, not under
    // its id 1. The second call must remove it.
    world.setEvents(AmfLongMap<Event>(testing_support::dense({object({{"id", 1}})})));
    world.setEvents(AmfLongMap<Event>(object({{"4", object({{"title", "e"}})}})));
    EXPECT_EQ(world.getEventById(0), nullptr);
    // Found by its map key: the object itself carries no id. The mount under 6 works the same way.
    ASSERT_NE(world.getEventById(4), nullptr);
    EXPECT_EQ(world.getEventById(4)->getTitle(), "e");
    world.setEventGroups(AmfLongMap<EventGroup>(object({{"2", object({{"id", 2}})}})));
    EXPECT_EQ(world.getEventGroupById(2)->getId(), 2);
    world.setMountTpls(AmfLongMap<MountTpl>(object({{"6", object({{"title", "horse"}})}})));
    EXPECT_EQ(world.getMountTplById(6)->getTitle(), "horse");
    EXPECT_EQ(world.getMountTpls().size(), 1u);
}

} // namespace
