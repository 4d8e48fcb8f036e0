// The route search on its dense search map gives the very answers (totals
// and link ids) of the first search, the one over an ordered map of link-id
// lists that looked every link up in the table, on random worlds: small
// ones, where ties, unusable links and kinds meet often, and large sparse
// ones. The link counts of one whole search match each route's length.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "messages/records/AreaRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <random>
#include <unordered_map>

using testing_support::object;

namespace {

using ReferenceMap = std::map<int, std::list<int>>;

// Groups the usable links by the area they start from, with the ids in table order. That order
// decides which of two equal routes is found first, so it is part of the answer being compared. A
// link stays if either weight is usable; referencePath drops it when the weight it asks for is
// not.
ReferenceMap referenceMap(World const& world) {
    ReferenceMap searchMap;
    for (auto const& [id, link] : world.getAreaLinks())
        if (link.getToId() != 0 && (link.getAgilAmount() > 0 || link.getCost() >= 1))
            searchMap[link.getFromId()].push_back(id);
    return searchMap;
}

// The first search, kept as it was: the reference for the answers.
int referencePath(World const& world, ReferenceMap const& searchMap, int fromAreaId, int toAreaId,
                  int kind, std::list<int>& path, int (AreaLink::*weight)() const) {
    // Cleared before anything else, so that a destination out of reach leaves an empty path and
    // not the route of an earlier call.
    path.clear();
    // What is known of a reached area: the link that led to it on the best route so far, the sum
    // of that route, and the sum with which its own links were last followed.
    struct Record {
        int linkId;
        int total;
        std::optional<int> expandedWith;
    };
    std::unordered_map<int, Record> reached;
    // The start has no link leading to it, so its area id fills the field. It is not read as a
    // link, since the walk back stops at the start; and it is not replaced, since no sum is below
    // 0.
    reached[fromAreaId] = {fromAreaId, 0, std::nullopt};
    std::deque<int> queue{fromAreaId};
    while (!queue.empty()) {
        int area = queue.front();
        queue.pop_front();
        // A route through the destination cannot be a shorter way to it, as every weight used is
        // at least 1.
        if (area == toAreaId) continue;
        Record& record = reached[area];
        // An area can be in the queue twice if its sum fell while it waited, say from 5 to 3. The
        // first turn follows its links with 3, and the second finds the same sum and stops here.
        if (record.expandedWith == record.total) continue;
        record.expandedWith = record.total;
        int const total = record.total;
        auto links = searchMap.find(area);
        if (links == searchMap.end()) continue;
        for (int linkId : links->second) {
            AreaLink const* link = world.getAreaLinkById(linkId);
            if (link == nullptr) continue;
            int w = (link->*weight)();
            // A weight below 1 closes the link for this search only. It also means that sums grow
            // with each link, so going round a loop never improves an area and the search ends.
            if (w < 1) continue;
            // Links of kind 0 are open to every search, others only to a search of the same kind.
            // A search of kind 0 thus uses links of kind 0 alone.
            if (link->getKind() != 0 && link->getKind() != kind) continue;
            // Added in 64 bits and capped at INT_MAX, because an int sum could overflow.
            int candidate = static_cast<int>(
                std::min<std::int64_t>(std::int64_t(total) + w, std::int64_t(INT_MAX)));
            int next = link->getToId();
            auto found = reached.find(next);
            if (found == reached.end()) {
                reached.emplace(next, Record{linkId, candidate, std::nullopt});
                queue.push_back(next);
            } else if (found->second.total > candidate) {
                // Reached only by a strictly smaller sum, so among equal routes the link found
                // first stays. The area is queued again to pass the smaller sum on to its
                // neighbours.
                found->second.linkId = linkId;
                found->second.total = candidate;
                queue.push_back(next);
            }
        }
    }
    auto destination = reached.find(toAreaId);
    // 0 stands for no route, but also for a start that is its own destination; the path is empty
    // in both cases.
    if (destination == reached.end()) return 0;
    int current = toAreaId;
    // The walk goes backwards from the destination over the stored links, hence push_front. The
    // limit on steps ends it even if those links formed a ring.
    for (std::size_t steps = 0; current != fromAreaId && steps < reached.size(); ++steps) {
        auto record = reached.find(current);
        if (record == reached.end()) break;
        path.push_front(record->second.linkId);
        AreaLink const* link = world.getAreaLinkById(record->second.linkId);
        if (link == nullptr) break;
        current = link->getFromId();
    }
    return destination->second.total;
}

struct Shape {
    int areas;
    int links;
    int maxWeight; // small weights make many equal totals
};

// A random world: weights from 0 (unusable by that weight) up, links without
// a destination, links of kind 1 or 2, parallel links and loops.
AmfLongMap<AreaLink> randomLinks(Shape shape, std::mt19937& random) {
    std::uniform_int_distribution<int> area(1, shape.areas), weight(0, shape.maxWeight),
        roll(0, 19);
    AmfLongMap<AreaLink> table;
    for (int id = 1; id <= shape.links; ++id) {
        // Each draw advances the same generator, and the braces below evaluate theirs from left to
        // right. Adding or moving a draw therefore changes all later links and worlds of the seed.
        int const kind = roll(random);
        // With rolls from 0 to 19, about one link in twenty has no destination, one is of kind 1
        // and one of kind 2.
        table.emplace(id, AreaLink(object({{"id", id},
                                           {"fromId", area(random)},
                                           {"toId", roll(random) == 0 ? 0 : area(random)},
                                           {"agilAmount", weight(random)},
                                           {"cost", weight(random)},
                                           {"kind", kind == 0   ? 1
                                                    : kind == 1 ? 2
                                                                : 0}})));
    }
    return table;
}

class WorldRoutesReferenceTest : public testing::Test {
protected:
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override { templates_test::resetWorldTables(); }

    World& world = World::sharedInstance();
};

// Each world is asked the same questions through both searches, and the sum and the exact list of
// link ids must agree for both weights.
TEST_F(WorldRoutesReferenceTest, RandomWorldsGiveTheAnswersOfTheFirstSearch) {
    std::mt19937 random(45);
    Shape const shapes[] = {{6, 14, 2}, {12, 40, 3}, {40, 120, 5}, {300, 900, 10}, {2000, 6000, 9}};
    int queries = 0;
    for (Shape const shape : shapes) {
        for (int world_ = 0; world_ < 4; ++world_) {
            // Must come before referenceMap, which reads the links the world holds at that moment.
            world.setAndReInitAreaLinks(randomLinks(shape, random));
            ReferenceMap const reference = referenceMap(world);
            // Areas 0 and one past the last are in no link.
            std::uniform_int_distribution<int> area(0, shape.areas + 1), kind(0, 2);
            for (int q = 0; q < 30; ++q, ++queries) {
                // The queries 0, 10 and 20 of each world ask for the way from an area to itself,
                // which must give 0 and an empty path.
                int const from = area(random), to = q % 10 == 0 ? from : area(random);
                int const k = kind(random);
                std::list<int> expected, path;
                int const agility = referencePath(world, reference, from, to, k, expected,
                                                  &AreaLink::getAgilAmount);
                EXPECT_EQ(world.agilAmountPath(from, to, k, path), agility)
                    << from << " to " << to << " kind " << k;
                EXPECT_EQ(path, expected) << from << " to " << to << " kind " << k;
                int const cost =
                    referencePath(world, reference, from, to, k, expected, &AreaLink::getCost);
                EXPECT_EQ(world.costAmountPath(from, to, k, path), cost)
                    << from << " to " << to << " kind " << k;
                EXPECT_EQ(path, expected) << from << " to " << to << " kind " << k;
            }
        }
    }
    // 5 shapes, 4 worlds each and 30 queries each make 600; the check fails if a changed loop
    // silently skips some.
    EXPECT_EQ(queries, 600);
}

// Compares the link counts from one search over all areas with the length of the reference route
// to each destination.
TEST_F(WorldRoutesReferenceTest, OneWholeSearchCountsTheLinksOfEveryRoute) {
    std::mt19937 random(4545);
    for (Shape const shape : {Shape{10, 30, 2}, Shape{60, 200, 4}, Shape{150, 450, 10}}) {
        world.setAndReInitAreaLinks(randomLinks(shape, random));
        ReferenceMap const reference = referenceMap(world);
        // The step gives ten starting areas for each shape: 1 for 10 areas, 6 for 60 and 15 for
        // 150.
        for (int from = 1; from <= shape.areas; from += std::max(1, shape.areas / 10)) {
            for (int kind = 0; kind <= 2; ++kind) {
                std::map<int, int> counts;
                for (auto const& [area, links] : world.agilPathLinkCounts(from, kind))
                    EXPECT_TRUE(counts.emplace(area, links).second) << "area " << area << " twice";
                for (int to = 0; to <= shape.areas + 1; ++to) {
                    std::list<int> path;
                    referencePath(world, reference, from, to, kind, path, &AreaLink::getAgilAmount);
                    auto const found = counts.find(to);
                    // An area without an entry counts as 0, which agrees with the empty path of an
                    // area out of reach.
                    int const count = found == counts.end() ? 0 : found->second;
                    EXPECT_EQ(count, static_cast<int>(path.size()))
                        << from << " to " << to << " kind " << kind;
                }
            }
        }
    }
}

} // namespace
