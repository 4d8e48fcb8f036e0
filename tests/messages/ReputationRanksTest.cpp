// The reputation rank table: ranks grouped by reputation in ascending value
// (ties in key order), the rank reached with a value, the rank of a quality;
// and the process results event.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/ReputationRecords.h"

#include <gtest/gtest.h>

#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

// Small rank tables are built from rows, turned into the keyed form a message would carry, and
// queried through ReputationRanks. The rows go through table(), and currentId() reduces an
// optional rank to a plain id, so cases can be compared as numbers. The keys matter as much as the
// values, because they settle ties and the search by quality. The last test leaves the table and
// checks which fields of a process results event are engaged.
struct Rank {
    char const* key;
    int id;
    int reputationId;
    int attrValue;
    int quality;
};

// Keys within one table must differ, since a later row with the same key would replace the earlier
// one.
ReputationRanks table(std::vector<Rank> const& rows) {
    core::Amf::Map keyed;
    for (Rank const& row : rows)
        keyed[row.key] = object({{"id", row.id},
                                 {"reputationId", row.reputationId},
                                 {"attrValue", row.attrValue},
                                 {"quality", row.quality}});
    return ReputationRanks(Amf(keyed));
}

// Gives -1 when there is no rank, which works because no row here uses -1 as an id.
int currentId(ReputationRanks const& ranks, int reputationId, int value) {
    auto rank = ranks.getCurrentRank(reputationId, value);
    return rank ? rank->get<0>() : -1;
}

TEST(ReputationRanksTest, CurrentRankIsTheLastNotAboveTheValue) {
    // Keys out of value order; reputation 2 beside them.
    ReputationRanks ranks = table(
        {{"1", 10, 1, 500, 0}, {"2", 11, 1, 0, 0}, {"3", 12, 1, 100, 0}, {"4", 20, 2, 50, 0}});
    // In ascending order the thresholds are 0 (id 11), 100 (id 12) and 500 (id 10). A value of 499
    // therefore stays at 12, 500 itself reaches 10, and -1 lies below the lowest and gives no
    // rank.
    struct Case {
        int value;
        int id;
    } const cases[] = {{-1, -1}, {0, 11}, {99, 11}, {100, 12}, {499, 12}, {500, 10}, {10000, 10}};
    for (auto const& c : cases) EXPECT_EQ(currentId(ranks, 1, c.value), c.id) << c.value;
    EXPECT_EQ(currentId(ranks, 2, 49), -1);
    EXPECT_EQ(currentId(ranks, 2, 50), 20);
    // Reputation 3 has no rows, so even a large value finds nothing.
    EXPECT_EQ(currentId(ranks, 3, 1000), -1);

    std::vector<int> order;
    for (auto const& rank : ranks.getRanksByRepId(1)) order.push_back(rank.get<0>());
    EXPECT_EQ(order, (std::vector<int>{11, 12, 10}));
    EXPECT_TRUE(ranks.getRanksByRepId(3).empty());
}

TEST(ReputationRanksTest, TiesKeepKeyOrderAndTheLastWins) {
    // Keys 9 and 10: by number 9 comes first although "10" sorts first as text.
    ReputationRanks ranks =
        table({{"10", 2, 1, 100, 0}, {"9", 1, 1, 100, 0}, {"3", 3, 1, 100, 0}, {"4", 4, 1, 0, 0}});
    std::vector<int> order;
    for (auto const& rank : ranks.getRanksByRepId(1)) order.push_back(rank.get<0>());
    // Id 4 comes first by its value 0. The three ranks at 100 follow by the numbers 3, 9 and 10;
    // sorted as text, key "10" would put id 2 ahead of 3 and 1.
    EXPECT_EQ(order, (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(currentId(ranks, 1, 100), 2); // the one with the largest key
    EXPECT_EQ(currentId(ranks, 1, 99), 4);
}

TEST(ReputationRanksTest, RankByQualityIsTheFirstInKeyOrder) {
    ReputationRanks ranks =
        table({{"5", 50, 1, 0, 3}, {"2", 20, 1, 10, 3}, {"3", 30, 2, 0, 3}, {"4", 40, 1, 0, 4}});
    auto id = [&](int rep, int quality) {
        auto rank = ranks.getRankByQuality(rep, quality);
        return rank ? rank->get<0>() : -1;
    };
    // Keys 2 and 5 both fit. Key 2 wins although its rank needs 10 and the other needs 0, so the
    // search goes by key and not by value.
    EXPECT_EQ(id(1, 3), 20);
    EXPECT_EQ(id(2, 3), 30);
    EXPECT_EQ(id(1, 4), 40);
    EXPECT_EQ(id(2, 4), -1);
    EXPECT_EQ(id(7, 3), -1);
}

TEST(ReputationRanksTest, ArraysAndEmptyTables) {
    // A plain list works like a keyed table, and quality may be left out.
    ReputationRanks dense_(dense({object({{"id", 1}, {"reputationId", 1}, {"attrValue", 5}}),
                                  object({{"id", 2}, {"reputationId", 1}, {"attrValue", 1}})}));
    EXPECT_EQ(currentId(dense_, 1, 5), 1);
    EXPECT_EQ(currentId(dense_, 1, 4), 2);
    ReputationRanks empty;
    EXPECT_EQ(currentId(empty, 0, 0), -1);
    EXPECT_TRUE(empty.getRanksByRepId(0).empty());
    // Zeros are asked for on purpose: an empty table must not answer with a default rank.
    EXPECT_FALSE(empty.getRankByQuality(0, 0));
}

TEST(ProcessResultsTest, WinnerAndMoneyAreOptional) {
    auto none = EventFactory::construct(object({{"evt", "processResults"}, {"exp", 5}}));
    auto const& data = dynamic_cast<ProcessResultsEvent const&>(*none).getData();
    EXPECT_FALSE(data.get<3>());
    EXPECT_FALSE(data.get<11>());
    EXPECT_EQ(data.get<4>(), 5);

    auto given = EventFactory::construct(object({{"evt", "processResults"},
                                                 {"winner", false},
                                                 {"money", object({{"1", 30}})},
                                                 {"awards", dense({Amf("a")})}}));
    auto const& full = dynamic_cast<ProcessResultsEvent const&>(*given).getData();
    ASSERT_TRUE(full.get<3>());
    // The optional is engaged and holds false, so a lost fight can be told from a message that
    // names no winner.
    EXPECT_FALSE(*full.get<3>());
    ASSERT_TRUE(full.get<11>());
    EXPECT_EQ(full.get<11>()->getGameCoins(), 30);
    EXPECT_EQ(full.get<10>().at(0), "a");
}

} // namespace
