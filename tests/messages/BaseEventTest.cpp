// The fields every server message shares, the event's own copy of the
// message, and ownership through the base.
#include "support/AmfValues.h"

#include "messages/BaseEvent.h"
#include "messages/records/ChatRecords.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::null;
using testing_support::object;

namespace {

// Builds events from hand-made Amf values and checks the fields that every message class inherits:
// what is read from the message, what starts blank until a setter fills it, and that the caller's
// value is left alone. The last tests delete derived events through base pointers and store data
// the way a factory would. The tests are independent and share just this type code, which getType
// is expected to hand back.
BaseEvent::Type const kSome{10};

TEST(BaseEventTest, StatusIsTrueUnlessTheMessageSaysOtherwise) {
    struct Case {
        Amf message;
        bool status;
    };
    // Presence is decided before conversion: a missing status, or a message that is no object such
    // as Amf(3), counts as true, while a status that is present but null counts as false.
    Case const cases[] = {
        {object({}), true},
        {object({{"status", Amf(false)}}), false},
        {object({{"status", Amf(0)}}), false},
        {object({{"status", null()}}), false},
        {object({{"status", Amf("1")}}), true},
        {object({{"status", Amf(true)}}), true},
        {Amf(3), true},
    };
    for (Case const& c : cases)
        EXPECT_EQ(BaseEvent(c.message, kSome).getStatus(), c.status) << c.message.dump();
}

TEST(BaseEventTest, SeqAndNameComeFromTheMessage) {
    // The fraction is cut off, not rounded: 7.9 is read as 7.
    BaseEvent event(object({{"seq", Amf(7.9)}, {"evt", Amf("chatMessage")}}), kSome);
    EXPECT_EQ(event.getSeq(), 7);
    EXPECT_EQ(event.getEvtName(), "chatMessage");
    EXPECT_EQ(event.getType(), kSome);
    EXPECT_FALSE(event.getSkip());
    EXPECT_EQ(event.getEvtTime(), 0.0);
    EXPECT_EQ(event.getEvtId(), 0);
    EXPECT_TRUE(event.getOwnerPackage().empty());
    EXPECT_EQ(event.getSubEventsSharedPtr(), nullptr);
    EXPECT_EQ(event.getEventsSharedPtr(), nullptr);

    BaseEvent bare(object({}), kSome);
    EXPECT_EQ(bare.getSeq(), 0);
    EXPECT_EQ(bare.getEvtName(), "");
}

TEST(BaseEventTest, TheCallersMessageIsNotChanged) {
    Amf message = object({{"x", Amf(1)}});
    std::string const before = message.dump();
    BaseEvent event(message, kSome);
    EXPECT_EQ(message.dump(), before);
    EXPECT_FALSE(message.isset("evt"));
    EXPECT_FALSE(message.isset("seq"));

    // Looking for evt and seq must not turn a plain number into an array, neither in the caller's
    // value nor in the event's copy.
    Amf number(5);
    BaseEvent fromNumber(number, kSome);
    EXPECT_EQ(number.type(), Amf::TypeInteger);
    EXPECT_EQ(fromNumber.getAmf().type(), Amf::TypeInteger);
}

TEST(BaseEventTest, GetFromAmfAddsTheKeyToTheEventsCopyOnly) {
    Amf message = object({{"a", Amf(2)}});
    BaseEvent event(message, kSome);
    EXPECT_EQ(int(event.getFromAmf("a")), 2);
    // Reading a missing key creates it with an undefined value, so isset answers true from then
    // on. A presence test on the event's copy has to come before the read.
    EXPECT_TRUE(event.getFromAmf("missing").isUndef());
    EXPECT_TRUE(event.getAmf().isset("missing"));
    EXPECT_FALSE(message.isset("missing"));
}

TEST(BaseEventTest, CommonReplyAndConstruct) {
    EXPECT_EQ(CommonReply(object({})).getType(), 188);
    auto plain = BaseEvent::construct(object({{"seq", Amf(3)}}), BaseEvent::Type(31));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(testing_support::dynamicType(plain), std::type_index(typeid(BaseEvent)));
    EXPECT_EQ(plain->getType(), 31);
    EXPECT_EQ(plain->getSeq(), 3);
}

TEST(BaseEventTest, DerivedEventsAreDestroyedThroughTheBase) {
    // Without a virtual destructor the sanitizer reports the wrong delete.
    std::unique_ptr<BaseEvent> owned(new ChatMessage(object({{"msg", Amf("hi")}})));
    // A shared_ptr remembers the type it was created with, so the unique_ptr above is the case
    // that depends on the virtual destructor.
    std::shared_ptr<BaseEvent> shared(new ChatMessage());
    owned.reset();
    shared.reset();
    SUCCEED();
}

TEST(BaseEventTest, SettersKeepWhatTheFactoryAttaches) {
    BaseEvent event(object({}), kSome);
    auto nested = std::make_shared<BaseEvent::Events>();
    event.setSubEventsSharedPtr(nested);
    event.setEvtTime(12.5);
    event.setEvtId(4);
    event.setOwnerPackage("useItem");
    event.setSkip(true);
    // Comparing pointers shows that the event shares the list it was given and makes no copy.
    EXPECT_EQ(event.getSubEventsSharedPtr(), nested);
    EXPECT_EQ(event.getEvtTime(), 12.5);
    EXPECT_EQ(event.getEvtId(), 4);
    EXPECT_EQ(event.getOwnerPackage(), "useItem");
    EXPECT_TRUE(event.getSkip());
}

} // namespace
