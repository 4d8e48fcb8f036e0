// How the factory picks, orders and completes events.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/PlainEvents.h"
#include "messages/records/ChatRecords.h"
#include "support/AmfWriter.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;
using testing_support::AmfWriter;

namespace {

Amf event(char const* name, int marker) {
    return object({{"evt", Amf(name)}, {"msg", Amf(std::to_string(marker))}});
}

std::vector<int> ids(BaseEvent::Events const& events) {
    std::vector<int> result;
    for (auto const& e : events) result.push_back(e->getEvtId());
    return result;
}

TEST(EventFactoryTest, UnknownOrMissingNamesGiveNoEvent) {
    for (Amf const& message : {object({}), object({{"evt", Amf("noSuchEvent")}}),
                               object({{"evt", Amf(144)}}), object({{"evt", null()}}),
                               object({{"evt", Amf("ChatMessage")}}), Amf("chatMessage"), Amf()})
        EXPECT_EQ(EventFactory::construct(message), nullptr) << message.dump();
}

TEST(EventFactoryTest, UnknownCommandGivesACommonReplyNamedAfterIt) {
    auto reply = EventFactory::constructReply("noSuchCommand",
                                              object({{"evt", Amf("x")}, {"status", Amf(false)}}));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(testing_support::dynamicType(reply), std::type_index(typeid(CommonReply)));
    EXPECT_EQ(reply->getType(), 188);
    EXPECT_EQ(reply->getEvtName(), "noSuchCommand");
    EXPECT_FALSE(reply->getStatus());
    EXPECT_EQ(EventFactory::constructReply("", Amf())->getType(), 188);
}

TEST(EventFactoryTest, DenseCollectionKeepsItsOrderAndIndexes) {
    auto events = EventFactory::constructArray(
        dense({event("chatMessage", 0), event("chatMessage", 1), event("newLogin", 2)}), 100.5);
    ASSERT_EQ(events->size(), 3u);
    EXPECT_EQ(ids(*events), (std::vector<int>{0, 1, 2}));
    for (auto const& e : *events) EXPECT_EQ(e->getEvtTime(), 100.5);
    EXPECT_EQ(std::static_pointer_cast<ChatMessage>((*events)[1])->getMsg(), "1");
}

TEST(EventFactoryTest, KeyedCollectionIsOrderedByNumericKey) {
    auto events = EventFactory::constructArray(object({{"10", event("chatMessage", 10)},
                                                       {"2", event("chatMessage", 2)},
                                                       {"x", event("chatMessage", 99)},
                                                       {"-1", event("chatMessage", -1)}}),
                                               1.0);
    EXPECT_EQ(ids(*events), (std::vector<int>{-1, 2, 10}));
    EXPECT_EQ(std::static_pointer_cast<ChatMessage>((*events)[2])->getMsg(), "10");
}

TEST(EventFactoryTest, EntriesThatBuildNothingAreSkipped) {
    auto events = EventFactory::constructArray(
        dense({Amf(5), event("unknownEvent", 1), null(), event("chatMessage", 3)}), 0.0);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0]->getEvtId(), 3);
    EXPECT_TRUE(EventFactory::constructArray(Amf("x"), 0.0)->empty());
    EXPECT_TRUE(EventFactory::constructArray(Amf(), 0.0)->empty());
}

TEST(EventFactoryTest, NestedEventsGetTheSameTime) {
    Amf inner = event("chatMessage", 2);
    inner["events"] = dense({event("newLogin", 3)});
    Amf outer = event("chatMessage", 1);
    outer["events"] = object({{"7", inner}});
    auto events = EventFactory::constructArray(dense({outer}), 42.0);
    ASSERT_EQ(events->size(), 1u);
    auto sub = (*events)[0]->getSubEventsSharedPtr();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->size(), 1u);
    EXPECT_EQ((*sub)[0]->getEvtId(), 7);
    EXPECT_EQ((*sub)[0]->getEvtTime(), 42.0);
    auto deeper = (*sub)[0]->getSubEventsSharedPtr();
    ASSERT_NE(deeper, nullptr);
    ASSERT_EQ(deeper->size(), 1u);
    EXPECT_EQ(testing_support::dynamicType((*deeper)[0]), std::type_index(typeid(NewLogin)));
    EXPECT_EQ((*deeper)[0]->getEvtTime(), 42.0);
    // An event without "events" has none.
    EXPECT_EQ((*deeper)[0]->getSubEventsSharedPtr(), nullptr);
}

TEST(EventFactoryTest, NestingDeeperThanTheBoundIsNotBuilt) {
    Amf chain = event("newLogin", 0);
    for (int i = 0; i < EventFactory::kMaxNesting + 5; ++i) {
        Amf outer = event("newLogin", i);
        outer["events"] = dense({chain});
        chain = outer;
    }
    auto events = EventFactory::constructArray(dense({chain}), 0.0);
    int depth = 0;
    for (auto level = events; level && !level->empty();
         level = (*level)[0]->getSubEventsSharedPtr())
        ++depth;
    EXPECT_EQ(depth, EventFactory::kMaxNesting + 1);
}

// An array of two copies of the array one level down, `levels` deep, each
// second copy an AMF reference: 2^levels leaves from a few bytes a level.
int writeFan(AmfWriter& out, int levels) {
    int const self = out.array(levels == 0 ? 0 : 2);
    if (levels == 0) out.key("x").integer(1);
    out.endKeys();
    if (levels > 0) out.ref(writeFan(out, levels - 1));
    return self;
}

// An event whose "events" hold one event like it, `levels` deep; the innermost
// carries the fan.
void writeChain(AmfWriter& out, int levels, int fanLevels) {
    out.array();
    out.key("evt").string("newLogin");
    if (levels == 0) {
        out.key("payload");
        writeFan(out, fanLevels);
    } else {
        out.key("events");
        out.array(1);
        out.endKeys();
        writeChain(out, levels - 1, fanLevels);
    }
    out.endKeys();
}

std::int64_t nodes(Amf const& value) {
    std::int64_t count = 1;
    for (auto const& [key, member] : value) count += nodes(member);
    for (auto it = value.beginDense(); it != value.endDense(); ++it) count += nodes(*it);
    return count;
}

// The values the events hold, sub-events included.
std::int64_t nodesHeld(BaseEvent::EventsPtr const& events) {
    std::int64_t count = 0;
    if (events)
        for (auto const& e : *events)
            count += nodes(e->getAmf()) + nodesHeld(e->getSubEventsSharedPtr());
    return count;
}

TEST(EventFactoryTest, NestedEventsCostAFewCopiesOfTheCollectionAtMost) {
    // Every event copies its message, so each level of a chain copies the
    // large value at its end again. The collection: that chain, and an event
    // with one small nested event.
    AmfWriter out;
    out.array(2);
    out.endKeys();
    writeChain(out, EventFactory::kMaxNesting + 2, 12);
    out.array();
    out.key("evt").string("newLogin").key("events");
    out.array(1);
    out.endKeys();
    out.array();
    out.key("evt").string("newLogin").endKeys();
    out.endKeys();
    EXPECT_LT(out.bytes().size(), 240u);
    Amf const collection = out.decoded();
    ASSERT_TRUE(collection.isArray());
    std::int64_t const decoded = nodes(collection);
    ASSERT_GT(decoded, 8000);

    auto const events = EventFactory::constructArray(collection, 0.0);
    ASSERT_EQ(events->size(), 2u);
    // The events of the collection hold one copy of it; the nested ones at
    // most kNestedCopies more (the allowance above them is small next to
    // this collection).
    EXPECT_LE(nodesHeld(events), (EventFactory::kNestedCopies + 1) * decoded + decoded / 10);
    int depth = 0;
    for (auto level = events; level && !level->empty();
         level = (*level)[0]->getSubEventsSharedPtr())
        ++depth;
    EXPECT_GE(depth, 2);
    EXPECT_LE(depth, EventFactory::kNestedCopies + 2);
    // Level by level: the chain's deep copies do not crowd out the second
    // event's nested event.
    auto const second = (*events)[1]->getSubEventsSharedPtr();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->size(), 1u);
}

} // namespace
