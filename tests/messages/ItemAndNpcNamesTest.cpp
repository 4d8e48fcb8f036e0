// The names of the item, drop, auction, NPC dialog and NPC store classes: each
// "evt" and "cmd" gives its class with its code.
#include "NameRows.h"
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/PlainEvents.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/NpcStoreRecords.h"

#include <gtest/gtest.h>

#include <typeindex>

using core::Amf;
using testing_support::object;

namespace {

using messages_test::NameRow;

NameRow const kEventNames[] = {
    ROW("areaItems", AreaItems, 4),
    ROW("areaItemInfo", AreaItemInfo, 5),
    ROW("areaItemDrop", AreaItemDrop, 6),
    ROW("addBuff", AddBuff, 14),
    ROW("dropBuff", DropBuff, 15),
    ROW("addDragonBuff", AddDragonBuff, 16),
    ROW("dropDragonBuff", DropDragonBuff, 17),
    ROW("itemDrop", ItemDrop, 57),
    ROW("addGift", AddGift, 63),
    ROW("dropGift", DropGift, 64),
    ROW("npcDialog", NpcDialog, 147),
    ROW("taskInfo", TaskInfo, 148),
    ROW("taskGoalInfo", TaskGoalInfo, 149),
};

NameRow const kReplyNames[] = {
    ROW("processQuest", ProcessQuestReply, 151), ROW("processStore", ProcessStoreReply, 146),
    ROW("auctionQuery", AuctionQueryReply, 159), ROW("auctionStart", AuctionCmdReply, 160),
    ROW("auctionBid", AuctionCmdReply, 160),     ROW("auctionBuyout", AuctionCmdReply, 160),
    ROW("auctionCancel", AuctionCmdReply, 160),  ROW("auctionGetItem", AuctionCmdReply, 160),
    ROW("auctionClean", AuctionCmdReply, 160),
};

TEST(ItemAndNpcNamesTest, EveryEventNameGivesItsClassAndCode) {
    messages_test::expectEventNames(kEventNames);
}

TEST(ItemAndNpcNamesTest, EveryCommandNameGivesItsReplyClassAndCode) {
    messages_test::expectReplyNames(kReplyNames);
}

TEST(ItemAndNpcNamesTest, DefaultConstructedClassesCarryTheirOwnCode) {
    EXPECT_EQ(ItemDrop().getType(), 57);
    EXPECT_EQ(AreaItemDrop().getType(), 6);
    EXPECT_EQ(AreaItemInfo().getType(), 5);
    EXPECT_EQ(AreaItems().getType(), 4);
    EXPECT_EQ(AddBuff().getType(), 14);
    EXPECT_EQ(AddDragonBuff().getType(), 16);
    EXPECT_EQ(TaskInfo().getType(), 148);
    EXPECT_EQ(TaskGoalInfo().getType(), 149);
    EXPECT_EQ(AuctionQueryReply().getType(), 159);
}

} // namespace
