// Routes between areas: the same search by agility and by money over the
// area links (the cheaper route, an equal one found first, the player's
// kind, no route), which links are searchable, and the links of an area.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "messages/records/AreaRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using testing_support::object;

namespace {

// One row of the link table in short form. Rows written with four numbers get kind 0, which the
// searches open to every player kind, so only the cases about kinds need to name one.
struct Link {
    int id;
    int from;
    int to;
    int weight; // both the agility amount and the cost, unless said
    int kind = 0;
};

// Builds the table keyed by link id, so the rows of one test need different ids. The weight goes
// into both "cost" and "agilAmount", which lets one expected total serve both searches.
AmfLongMap<AreaLink> links(std::vector<Link> const& rows) {
    AmfLongMap<AreaLink> table;
    for (Link const& row : rows)
        table.emplace(row.id, AreaLink(object({{"id", row.id},
                                               {"fromId", row.from},
                                               {"toId", row.to},
                                               {"cost", row.weight},
                                               {"agilAmount", row.weight},
                                               {"kind", row.kind}})));
    return table;
}

class WorldRoutesTest : public testing::Test {
protected:
    // World is one shared instance for the whole test program, so its tables are reset before and
    // after each test to keep links from leaking either way.
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }

    World& world = World::sharedInstance();
};

// The path lists link ids in travel order, not areas. No route is written as total 0 with an empty
// path.
struct RouteCase {
    char const* what;
    std::vector<Link> links;
    int from;
    int to;
    int kind;
    int total;
    std::list<int> path;
};

TEST_F(WorldRoutesTest, TheCheapestRouteByAgilityAndByMoney) {
    // The way through area 2 weighs 5 + 5 = 10. Each case adds one direct link around that figure
    // to decide which route wins.
    std::vector<Link> const triangle{{1, 1, 2, 5}, {2, 2, 3, 5}};
    auto with = [&](Link direct) {
        std::vector<Link> rows = triangle;
        rows.push_back(direct);
        return rows;
    };
    // A later route must be strictly cheaper to replace the one already recorded: 10 does not
    // displace a direct 10 but does displace 11. Start = end gives the same 0 and empty path as no
    // route, so the result alone cannot tell the two apart.
    RouteCase const cases[] = {
        {"through area 2 beats a direct 12", with({3, 1, 3, 12}), 1, 3, 1, 10, {1, 2}},
        {"a direct 10 was recorded first", with({3, 1, 3, 10}), 1, 3, 1, 10, {3}},
        {"a direct 11 is improved upon", with({3, 1, 3, 11}), 1, 3, 1, 10, {1, 2}},
        {"a direct link of kind 2 is not for kind 1", with({3, 1, 3, 1, 2}), 1, 3, 1, 10, {1, 2}},
        {"a direct link of kind 2 is for kind 2", with({3, 1, 3, 1, 2}), 1, 3, 2, 1, {3}},
        {"kind 0 is for every kind", with({3, 1, 3, 1, 0}), 1, 3, 7, 1, {3}},
        {"start = end", with({3, 1, 3, 12}), 1, 1, 1, 0, {}},
        {"links lead one way", with({3, 1, 3, 12}), 3, 1, 1, 0, {}},
        {"an area without links", with({3, 1, 3, 12}), 8, 9, 1, 0, {}},
        {"only a link of another kind", {{1, 1, 2, 5, 2}}, 1, 2, 1, 0, {}},
    };
    for (RouteCase const& c : cases) {
        world.setAndReInitAreaLinks(links(c.links));
        for (bool agility : {true, false}) {
            // The leftover 99 makes the cases without a route meaningful: a search that returned
            // early without emptying the list would fail on them.
            std::list<int> path{99}; // emptied by the search
            int const total = agility ? world.agilAmountPath(c.from, c.to, c.kind, path)
                                      : world.costAmountPath(c.from, c.to, c.kind, path);
            EXPECT_EQ(total, c.total) << c.what << (agility ? " (agility)" : " (money)");
            EXPECT_EQ(path, c.path) << c.what << (agility ? " (agility)" : " (money)");
        }
    }
}

// Both totals are 4, once from the single link 1 and once as 2 + 2, so the path is what proves
// which weight was read. A weight of 0 takes a link out of that search only.
TEST_F(WorldRoutesTest, EachSearchReadsOnlyItsOwnWeight) {
    // 1 -> 2 costs agility only, 1 -> 3 -> 2 money only.
    AmfLongMap<AreaLink> table;
    auto add = [&](int id, int from, int to, int cost, int agil) {
        table.emplace(id, AreaLink(object({{"id", id},
                                           {"fromId", from},
                                           {"toId", to},
                                           {"cost", cost},
                                           {"agilAmount", agil}})));
    };
    add(1, 1, 2, 0, 4);
    add(2, 1, 3, 2, 0);
    add(3, 3, 2, 2, 0);
    world.setAndReInitAreaLinks(std::move(table));
    std::list<int> path;
    // The same list serves both calls. If the second search appended instead of starting afresh,
    // link 1 would still stand at its front.
    EXPECT_EQ(world.agilAmountPath(1, 2, 1, path), 4);
    EXPECT_EQ(path, (std::list<int>{1}));
    EXPECT_EQ(world.costAmountPath(1, 2, 1, path), 4);
    EXPECT_EQ(path, (std::list<int>{2, 3}));
}

// Link 3 would be a free direct way from 1 to 2 if a weight of 0 were accepted, giving total 0.
// The expected 10 is link 1 (5) plus link 9 (5).
TEST_F(WorldRoutesTest, ALinkWithoutDestinationOrWeightIsNotSearchedButListed) {
    // Link 2 leads nowhere, link 3 weighs nothing, link 9 starts elsewhere.
    world.setAndReInitAreaLinks(links({{3, 1, 2, 0}, {9, 4, 2, 5}, {2, 1, 0, 5}, {1, 1, 4, 5}}));
    std::list<int> path;
    EXPECT_EQ(world.agilAmountPath(1, 2, 1, path), 10) << "only through area 4";
    EXPECT_EQ(path, (std::list<int>{1, 9}));

    std::vector<int> ids;
    // The list by area goes by the starting area and comes in id order, although the rows were
    // given as 3, 9, 2, 1. It still holds links 2 and 3, which the search leaves out.
    for (AreaLink const* link : world.getAreaLinksByAreaId(1)) ids.push_back(link->getId());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // Area 2 is only a destination here, and a link is not listed under the area it leads to.
    EXPECT_TRUE(world.getAreaLinksByAreaId(2).empty());
    ASSERT_EQ(world.getAreaLinksByAreaId(4).size(), 1u);
    EXPECT_EQ(world.getAreaLinksByAreaId(4).front(), world.getAreaLinkById(9))
        << "a pointer into the table";
}

// The detour sums to 4,000,000,000, above the int limit of 2,147,483,647. Wrapped to 32 bits it
// would become -294,967,296 and beat the direct 7, so the sum has to be kept wider or cut off.
TEST_F(WorldRoutesTest, TotalsThatPassTheIntRangeDoNotWrap) {
    int const huge = 2'000'000'000;
    world.setAndReInitAreaLinks(links({{1, 1, 2, huge}, {2, 2, 3, huge}, {3, 1, 3, 7}}));
    std::list<int> path;
    EXPECT_EQ(world.agilAmountPath(1, 3, 1, path), 7);
    EXPECT_EQ(path, (std::list<int>{3}));
}

} // namespace
