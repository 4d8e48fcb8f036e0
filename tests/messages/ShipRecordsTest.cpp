// Dock and ship events: payloads from the whole event object, the ship item
// event's own code, default construction.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/ShipRecords.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Messages go through the factory and come back as the expected event class, whose payload is then
// read by field number. The event is owned by a static pointer, one for each Event type, so the
// returned reference stays valid until the next call with the same type. A result of another class
// makes the reference cast throw, which fails the test. Some tests skip the factory and construct
// the event directly.
template <class Event> Event const& built(Amf const& message) {
    static std::shared_ptr<BaseEvent> keep;
    keep = EventFactory::construct(message);
    return dynamic_cast<Event const&>(*keep);
}

TEST(ShipRecordsTest, DockStateFromTheTopLevel) {
    DockState const& state =
        built<DockStateChanged>(object({{"evt", "dockStateChanged"}, {"id", 3}, {"state", 2}}))
            .getData();
    EXPECT_EQ(state.get<0>(), 3);
    EXPECT_EQ(state.get<1>(), 2);
    // Two of the three keys sent are counted: evt names the event and is not a field of the state.
    EXPECT_EQ(state.size(), 2u);
    // Fields that were not sent read as the default of their type, here 0.0 and an empty text.
    EXPECT_EQ(state.get<2>(), 0.0);
    EXPECT_EQ(state.get<4>(), "");
}

TEST(ShipRecordsTest, ShipItemsFromAnArrayAreKeyedByIndexText) {
    ShipInfo const& info =
        built<ShipInfo>(object({{"evt", "shipInfo"},
                                {"id", "s1"},
                                {"items", dense({object({{"id", "a"}}), object({{"id", "b"}})})},
                                {"buffs", object({{"4", object({{"itemTplId", 9}})}})}}));
    AmfMap<ItemData> const& items = info.getData().get<4>();
    ASSERT_EQ(items.size(), 2u);
    // The array positions 0 and 1 become the text keys "0" and "1", because this map is keyed by
    // text. The buffs below are keyed by number, so their "4" is looked up as 4.
    EXPECT_EQ(items.at("0").getId(), "a");
    EXPECT_EQ(items.at("1").getId(), "b");
    EXPECT_EQ(info.getData().get<5>().at(4).get<1>(), 9);
    EXPECT_EQ(info.getData().get<0>(), "s1");
}

TEST(ShipRecordsTest, ShipItemInfoHasItsOwnCode) {
    ShipItemInfo const& item =
        built<ShipItemInfo>(object({{"evt", "shipItemInfo"}, {"shipId", "s2"}, {"slot", 4}}));
    EXPECT_EQ(item.getType(), 210);
    EXPECT_EQ(item.getShipId(), "s2");
    // Field 2 is slot, read from the same object that holds shipId.
    EXPECT_EQ(item.get<2>(), 4);
    // Without evt or shipId the constructor still works and the id reads as empty.
    EXPECT_EQ(ShipItemInfo(object({})).getShipId(), "");
    EXPECT_EQ(ShipItemInfo().getType(), 210);
}

TEST(ShipRecordsTest, NullCaptainIsNotStored) {
    ShipStateChanged const& changed =
        built<ShipStateChanged>(object({{"evt", "shipStateChanged"}, {"captain", null()}}));
    // Captain is field 9, the last of ShipState. Counting the entry shows that it is absent, which
    // a read could hide behind a default value.
    EXPECT_EQ(changed.getData().count(9), 0u);
}

TEST(ShipRecordsTest, BuffAndInviteFromTheWholeEvent) {
    AddShipBuff const& buff = built<AddShipBuff>(
        object({{"evt", "addShipBuff"}, {"shipId", "s3"}, {"id", 5}, {"itemTplId", 77}}));
    // The ship id belongs to the event while id and itemTplId belong to its data, yet all three
    // lie side by side in the message.
    EXPECT_EQ(buff.getShipId(), "s3");
    EXPECT_EQ(buff.getData().get<0>(), 5);
    EXPECT_EQ(buff.getData().get<1>(), 77);

    ShipInvite const& invite = built<ShipInvite>(
        object({{"evt", "shipInvite"}, {"shipId", "s4"}, {"clan", object({{"title", "Sea"}})}}));
    // Field 2 of the invite is the clan, and field 3 of the clan is its title.
    EXPECT_EQ(invite.getData().get<2>().get<3>(), "Sea");

    DockInfo dock;
    EXPECT_EQ(dock.getType(), 206);
    // No message was given, so there is none to hand back, but the type code is already set.
    EXPECT_TRUE(dock.getAmf().isUndef());
    dock.setData(DockInfoData(object({{"ships", object({{"s", object({{"id", "s"}})}})}})));
    EXPECT_EQ(dock.getData().get<6>().at("s").get<0>(), "s");
}

} // namespace
