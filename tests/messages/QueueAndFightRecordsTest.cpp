// Queue records with their "info" maps, world event templates, fight results.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/FightRecords.h"
#include "messages/records/QueueRecords.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// One "info" object feeds two maps: entries with numeric keys go to both, the others only to the
// map by name.
TEST(QueueRecordsTest, InfoFillsEachMapThatGetsEntries) {
    struct Case {
        Amf info;
        boost::optional<AmfLongMap<int>> byId;
        boost::optional<AmfMap<int>> byName;
    };
    // For {"a": 1, "2": 5} the id map gets 2 and the name map gets both "2" and "a". With "a"
    // alone the id map stays unset. An array counts as numeric keys from 0.
    Case const cases[] = {
        {object({{"a", Amf(1)}, {"2", Amf(5)}}), AmfLongMap<int>{{2, 5}},
         AmfMap<int>{{"2", 5}, {"a", 1}}},
        {object({{"a", Amf(1)}}), boost::none, AmfMap<int>{{"a", 1}}},
        {dense({7, 8}), AmfLongMap<int>{{0, 7}, {1, 8}}, AmfMap<int>{{"0", 7}, {"1", 8}}},
        {object({}), boost::none, boost::none},
        {null(), boost::none, boost::none},
    };
    for (Case const& c : cases) {
        QueueData queue(object({{"id", Amf(1)}, {"info", c.info}}));
        EXPECT_TRUE(queue.getInfoOptional() == c.byId) << c.info.dump();
        EXPECT_TRUE(queue.getStringInfoOptional() == c.byName) << c.info.dump();
        // The same info in the other queue record: here an unset map reads as an empty one, so
        // callers need no check.
        UserQueue kept(object({{"info", c.info}}));
        EXPECT_EQ(kept.getInfo(), c.byId.value_or(AmfLongMap<int>{})) << c.info.dump();
        EXPECT_EQ(kept.getStringInfo(), c.byName.value_or(AmfMap<int>{})) << c.info.dump();
    }
}

TEST(QueueRecordsTest, QueueInfoIsBuiltFromTheWholeEvent) {
    // The id sits beside "evt" at the top level, not in a nested object, and still ends up in the
    // queue data.
    auto event = EventFactory::construct(object({{"evt", Amf("queueInfo")}, {"id", Amf(4)}}));
    auto const& info = dynamic_cast<QueueInfo const&>(*event);
    EXPECT_EQ(info.getData().get<0>(), 4);
    // Fields that were not sent stay unset and do not turn into zero.
    EXPECT_FALSE(info.getData().get<1>().has_value());
    EXPECT_FALSE(info.getData().get<12>().has_value());
    EXPECT_FALSE(info.getData().getInfoOptional().has_value());

    QueueInfo empty;
    EXPECT_EQ(empty.getType(), 69);
    EXPECT_TRUE(empty.getData().empty());
    // Replacing the data brings its info map along. The key "x" is not numeric, so the map by name
    // is the one to check.
    empty.setData(QueueData(object({{"id", Amf(2)}, {"info", object({{"x", Amf(1)}})}})));
    EXPECT_EQ(empty.getData().get<0>(), 2);
    EXPECT_TRUE(empty.getData().getStringInfoOptional().has_value());
}

TEST(QueueRecordsTest, UserQueueNumbersFieldsAfterMy) {
    UserQueue queue(object({{"id", Amf(3)}, {"my", Amf(true)}, {"teamId", Amf(6)}}));
    EXPECT_EQ(queue.get<0>(), 3);
    // "my" takes number 1, which moves the team id to number 2. Code reading fields by number must
    // count it.
    EXPECT_TRUE(queue.get<1>());
    EXPECT_EQ(queue.get<2>(), 6);
}

TEST(QueueRecordsTest, SmallQueueEventsAndTheReply) {
    QueueRequest request(object({{"id", Amf(9)}}));
    EXPECT_EQ(request.getId(), 9);
    EXPECT_EQ(request.getExpireTime(), 0.0);
    // The queue list is a dense array, so its first queue is found under key 0.
    auto reply = EventFactory::constructReply(
        "getQueuesInfo", object({{"queueList", dense({object({{"id", Amf(5)}})})}}));
    auto const& queues = dynamic_cast<QueuesInfo const&>(*reply);
    EXPECT_EQ(queues.getQueueList().at(0).get<0>(), 5);
}

TEST(QueueRecordsTest, WorldEventTemplates) {
    // Areas sent as an array become a map from index to area, so 10 is under key 0. The number 1
    // is accepted as a true flag.
    Event event(object({{"id", Amf(3)}, {"areas", dense({10, 11})}, {"freeAssaults", Amf(1)}}));
    EXPECT_EQ(event.getId(), 3);
    EXPECT_TRUE(event.getFreeAssaults());
    EXPECT_EQ(event.getAreas(), (AmfLongMap<int>{{0, 10}, {1, 11}}));
    EXPECT_TRUE(event.getCalendarAreas().empty());
    EventGroup group(object({{"title", Amf("t")}, {"maxLevel", Amf(30)}}));
    EXPECT_EQ(group.getTitle(), "t");
    EXPECT_EQ(group.getMaxLevel(), 30);
}

// Only the default constructor marks a result as empty. Building from any value clears the mark,
// even from an undefined one, and an "empty" key in the message has no effect.
TEST(FightRecordsTest, EmptyMarksOnlyThePlaceholder) {
    EXPECT_TRUE(FightResultVO().getEmpty());
    EXPECT_FALSE(FightResultVO(object({})).getEmpty());
    EXPECT_FALSE(FightResultVO(Amf()).getEmpty());
    EXPECT_FALSE(FightResultVO(object({{"empty", Amf(true)}})).getEmpty());
}

TEST(FightRecordsTest, AddDropItemKeepsAnExistingCount) {
    FightResultVO result(object({{"dropItems", object({{"a", Amf(2)}})}}));
    // Adding "a" with 0 must not overwrite its count of 2, while the unknown "b" gets an entry
    // with 0.
    result.addDropItem("a", 0);
    result.addDropItem("b", 0);
    EXPECT_EQ(result.getDropItems(), (AmfMap<int>{{"a", 2}, {"b", 0}}));
}

TEST(FightRecordsTest, ResultsCarryInjuriesFromTheWholeEvent) {
    auto event = EventFactory::construct(
        object({{"evt", Amf("fightResults")},
                {"exp", Amf(40)},
                {"destroyedItems", dense({1})},
                {"injuries", dense({object({{"id", Amf(1)}, {"injuryId", Amf(7)}})})}}));
    // The result data is held by the event, so the references taken below are valid only while the
    // event lives.
    auto const& results = dynamic_cast<FightResults const&>(*event);
    FightResultVO const& data = results.getData();
    EXPECT_EQ(data.getExp(), 40);
    // A bare number in the list of destroyed items yields no entry.
    EXPECT_TRUE(data.getDestroyedItems().empty());
    Injury const& injury = data.getInjuries().at(0);
    EXPECT_EQ(injury.getId(), 1);
    EXPECT_EQ(injury.getInjuryId(), 7);
    // Nicks missing from an injury read as empty strings.
    EXPECT_EQ(injury.getInitNick(), "");
    EXPECT_EQ(injury.getTargetNick(), "");
}

} // namespace
