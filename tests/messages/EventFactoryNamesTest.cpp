// The factory's vocabulary: every "evt" and "cmd" name built so far gives its
// class with its code. One row per name; a group adds its rows here.
#include "NameRows.h"
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/PlainEvents.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/FightRecords.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/ShipRecords.h"

#include <gtest/gtest.h>

#include <typeindex>

using core::Amf;
using testing_support::object;

namespace {

using messages_test::NameRow;

// Pairs each server name with the class and type code that the factory must give for it, in one
// table for pushed events and one for command replies. Two tests hand the tables to shared
// helpers, and a third checks that a name from one table means nothing to the other. Rows follow
// no numeric order, and names need not be unique per class: "persDragonInfo" and "dragon" both
// give PersDragonInfo with code 150.
NameRow const kEventNames[] = {
    ROW("newLogin", NewLogin, 11),
    ROW("areaBots", AreaBotsEvent, 2),
    ROW("areaBotsDead", AreaBotsDead, 3),
    ROW("itemInfo", ItemInfo, 52),
    ROW("raidDissolved", RaidDissolvedEvent, 86),
    ROW("partyDissolved", PartyDissolvedEvent, 94),
    ROW("persDragonInfo", PersDragonInfo, 150),
    ROW("dragon", PersDragonInfo, 150),
    ROW("fightState", FightState, 18),
    ROW("damage", Damage, 24),
    ROW("cast", FightCast, 23),
    ROW("fightInfo", FightInfo, 62),
    ROW("fightFinish", FightFinish, 25),
    ROW("attackWait", AttackWait, 26),
    ROW("attackNow", AttackNow, 27),
    ROW("mana", Mana, 28),
    ROW("oppNew", OppNew, 29),
    ROW("pairChange", PairChange, 30),
    ROW("oppWait", OppWait, 33),
    ROW("obsNew", ObsNew, 34),
    ROW("trgNew", TrgNew, 35),
    ROW("persListChange", PersListChange, 47),
    ROW("persListState", PersListState, 48),
    ROW("persList", PersList, 49),
    ROW("persListRemove", PersListRemove, 50),
    ROW("resurrect", Resurrect, 51),
    ROW("fightResults", FightResults, 53),
    ROW("effAdd", EffAdd, 60),
    ROW("effDrop", EffDrop, 61),
    ROW("spellCost", SpellCost, 65),
    ROW("newRound", NewRound, 66),
    ROW("spellCountChange", SpellCountChange, 67),
    ROW("heal", Heal, 54),
    ROW("viewChange", ViewChange, 36),
    ROW("addAnim", AddAnim, 45),
    ROW("dragonformChange", DragonformChange, 19),
    ROW("dragonformActionPoints", DragonformActionPoints, 20),
    ROW("rage", Rage, 21),
    ROW("changeStand", ChangeStand, 22),
    ROW("bgInfo", BgInfo, 37),
    ROW("bgFinish", BgFinish, 38),
    ROW("bgPhaseStarted", BgPhaseStarted, 39),
    ROW("bgPhaseFinished", BgPhaseFinished, 40),
    ROW("bgAddAttr", BgAddAttr, 43),
    ROW("bgAddScore", BgAddScore, 41),
    ROW("bgMemberUpdated", BgMemberUpdated, 42),
    ROW("bgLeave", BgLeave, 44),
    ROW("seaFightState", SeaFightState, 196),
    ROW("seaFightNewRound", SeaFightNewRound, 197),
    ROW("seaFightRepaired", SeaFightRepaired, 198),
    ROW("seaFightRecommendation", SeaFightRecommendation, 199),
    ROW("queueInfo", QueueInfo, 69),
    ROW("queueDeclined", QueueDeclined, 71),
    ROW("queueHidden", QueueHidden, 72),
    ROW("queueRequest", QueueRequest, 73),
    ROW("chatUsers", ChatUsers, 142),
    ROW("chatUsersDiff", ChatUsersDiff, 143),
    ROW("chatMessage", ChatMessage, 144),
    ROW("dockStateChanged", DockStateChanged, 205),
    ROW("dockInfo", DockInfo, 206),
    ROW("shipStateChanged", ShipStateChanged, 207),
    ROW("shipInfo", ShipInfo, 208),
    ROW("shipItemInfo", ShipItemInfo, 210),
    ROW("shipInvite", ShipInvite, 214),
    ROW("addShipBuff", AddShipBuff, 217),
};

// Several commands may share a reply class: the six auction commands all give AuctionCmdReply with
// 160, and "assault" and "clanAssault" both give AssaultReply with 152. Neither the class nor the
// code therefore tells which of those commands was answered.
NameRow const kReplyNames[] = {
    ROW("getQueuesInfo", QueuesInfo, 68),        ROW("assault", AssaultReply, 152),
    ROW("clanAssault", AssaultReply, 152),       ROW("castSpell", CastSpellReply, 157),
    ROW("auctionStart", AuctionCmdReply, 160),   ROW("auctionBid", AuctionCmdReply, 160),
    ROW("auctionBuyout", AuctionCmdReply, 160),  ROW("auctionCancel", AuctionCmdReply, 160),
    ROW("auctionGetItem", AuctionCmdReply, 160), ROW("auctionClean", AuctionCmdReply, 160),
    ROW("summonDragon", SummonDragonReply, 158),
};

// The helper receives the whole table, so a new row is covered without touching this test.
TEST(EventFactoryNamesTest, EveryEventNameGivesItsClassAndCode) {
    messages_test::expectEventNames(kEventNames);
}

// Replies need their own table and helper because the command name is passed to constructReply as
// an argument, while an event's name is read from "evt" in the message.
TEST(EventFactoryNamesTest, EveryCommandNameGivesItsReplyClassAndCode) {
    messages_test::expectReplyNames(kReplyNames);
}

// The two entry points treat an unknown name differently, so the two checks differ as well:
// construct returns null, while constructReply falls back to a general reply.
TEST(EventFactoryNamesTest, CommandNamesAreNotEventNamesAndViceVersa) {
    // The two vocabularies are separate: a reply's class is never built for
    // a pushed event of the same name, nor the other way round.
    EXPECT_EQ(EventFactory::construct(object({{"evt", Amf("getQueuesInfo")}})), nullptr);
    // The result can be dereferenced at once because an unknown command still yields an object. As
    // an event "chatMessage" has code 144, so getting 188, the code of CommonReply, shows that the
    // event names were not consulted.
    EXPECT_EQ(EventFactory::constructReply("chatMessage", object({}))->getType(), 188);
}

} // namespace
