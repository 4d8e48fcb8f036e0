// The social field-map events and replies: optional fields engaged only when
// sent, the "m_" keys of a mentor member, member maps from arrays and objects,
// and the clan war history.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/SocialEvents.h"
#include "messages/records/SocialReplies.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Each test builds a message, lets the factory turn it into an event or reply, and reads the
// fields by number. This helper serves the events, while replies are built from a command name
// passed beside the message and cast in place. A message that gives no event and one that gives
// another class both end as a null pointer, and the failure prints the message. The check is
// EXPECT_NE because the ASSERT macros cannot be used in a function that returns a value.
template <class T> std::shared_ptr<T const> build(Amf const& message) {
    auto event = std::dynamic_pointer_cast<T const>(EventFactory::construct(message));
    EXPECT_NE(event, nullptr) << message.dump();
    return event;
}

TEST(SocialEventsTest, ClanInfoCarriesOnlyWhatWasSent) {
    auto info = build<ClanInfoEvent>(object({{"evt", "clanInfo"}, {"money", object({{"2", 8}})}}));
    ASSERT_TRUE(info->get<3>());
    // Field 3 is the money, whose key "2" holds the real coins.
    EXPECT_EQ(info->get<3>()->getRealCoins(), 8);
    // The money is the one stored field, as evt is not counted.
    EXPECT_EQ(info->size(), 1u);
    EXPECT_FALSE(info->get<0>());
    EXPECT_FALSE(info->get<15>());

    auto zeros = build<ClanInfoEvent>(
        object({{"evt", "clanInfo"}, {"clanChestSize", 0}, {"declaredWar", false}}));
    // Zero and false are values that were sent, so their fields are engaged. Testing the number
    // itself instead of the optional would mistake them for missing.
    ASSERT_TRUE(zeros->get<0>());
    EXPECT_EQ(*zeros->get<0>(), 0);
    ASSERT_TRUE(zeros->get<15>());
}

TEST(SocialEventsTest, ClanMemberUpdatedNullVoteIsNotSent) {
    auto update = build<ClanMemberUpdatedEvent>(
        object({{"evt", "clanMemberUpdated"}, {"nick", "m"}, {"vote", null()}, {"areaId", 4}}));
    // Field 4 is the vote. A null leaves no entry in the map, so looking it up and reading it both
    // show it as not sent.
    EXPECT_EQ(update->find(4), update->end());
    EXPECT_FALSE(update->get<4>());
    ASSERT_TRUE(update->get<1>());
    // This 4 is the area id from the message and has nothing to do with field 4 above.
    EXPECT_EQ(*update->get<1>(), 4);
    // Field 2 is not optional, so when absent it reads as plain 0.
    EXPECT_EQ(update->get<2>(), 0);

    auto voted = build<ClanMemberUpdatedEvent>(object(
        {{"evt", "clanMemberUpdated"}, {"vote", object({{"nick", "v"}})}, {"clanRoleId", 3}}));
    ASSERT_TRUE(voted->get<4>());
    EXPECT_EQ(voted->get<4>()->get<1>(), "v");
    // The role id is kept as text, so the number 3 arrives as "3".
    EXPECT_EQ(*voted->get<3>(), "3");
}

TEST(SocialEventsTest, MentorMemberKeysCarryThePrefix) {
    auto member = build<MentorsMemberInfo>(
        object({{"evt", "mentorsMemberInfo"}, {"level", 7}, {"m_kind", 2}, {"m_nick", "x"}}));
    // The 7 was sent as level, without the prefix, and is not picked up. m_kind on the next line
    // has the prefix and is.
    EXPECT_EQ(member->get<2>(), 0);
    EXPECT_EQ(member->get<3>(), 2);
    EXPECT_EQ(member->get<6>(), "");
}

TEST(SocialEventsTest, MembersFromArraysOrObjects) {
    auto byIndex = build<RaidRequestEvent>(
        object({{"evt", "raidRequest"}, {"members", dense({object({}), object({}), object({})})}}));
    EXPECT_EQ(byIndex->get<2>().size(), 3u);
    // Array positions become the number keys 0, 1 and 2, so the largest key is 2.
    EXPECT_EQ(byIndex->get<2>().rbegin()->first, 2);

    auto byId = build<PartyRequestEvent>(
        object({{"evt", "partyRequest"},
                {"members", object({{"501", object({{"nick", "a"}})}, {"x", object({})}})},
                {"level", "3"}}));
    // Member keys have to be numbers here: "501" becomes 501, and the entry under "x" is dropped.
    ASSERT_EQ(byId->get<3>().size(), 1u);
    EXPECT_EQ(byId->get<3>().at(501).getNick(), "a");
    EXPECT_EQ(byId->get<2>(), 3);
}

TEST(SocialEventsTest, AllianceAndVoteRecords) {
    auto request = build<ClanAllianceRequestEvent>(
        object({{"evt", "clanAllianceRequest"}, {"from", object({{"title", "F"}})}}));
    EXPECT_EQ(request->get<0>().get<1>(), "F");
    // The request list was not sent and reads as an empty map.
    EXPECT_TRUE(request->get<1>().empty());
    auto result = build<ClanLeaderVoteResult>(
        object({{"evt", "clanLeaderVoteResult"}, {"newLeader", object({{"nick", "n"}})}}));
    EXPECT_EQ(result->get<1>().getNick(), "n");
    // The name on the wire is clanDissolved, which the class name does not repeat exactly.
    EXPECT_EQ(build<ClanDissolveEvent>(object({{"evt", "clanDissolved"}, {"dummy", 1}}))->get<0>(),
              1);
}

TEST(SocialRepliesTest, HistoryWithoutWarIdReadsEmpty) {
    auto reply = EventFactory::constructReply(
        "getClanWarHistory",
        object({{"history", object({{"3", object({{"winner", true}, {"started", 5.5}})},
                                    {"4", object({{"clanWarId", ""}})}})}}));
    auto const& history = dynamic_cast<ClanWarHistoryReply const&>(*reply).get<0>();
    ASSERT_EQ(history.size(), 2u);
    // Entry 3 has no clanWarId, so the optional is not engaged. Entry 4 sends an empty one, which
    // is engaged and holds an empty text.
    EXPECT_FALSE(history.at(3).get<4>());
    EXPECT_TRUE(history.at(3).get<1>());
    EXPECT_DOUBLE_EQ(history.at(3).get<2>(), 5.5);
    ASSERT_TRUE(history.at(4).get<4>());
    EXPECT_EQ(*history.at(4).get<4>(), "");
}

TEST(SocialRepliesTest, LedgerAndPunishments) {
    auto ledger = EventFactory::constructReply(
        "getClanLedger", object({{"clanLedger", dense({object({{"amount", 12}, {"nick", "n"}})})},
                                 {"clanMembers", object({{"9", object({{"nick", "m"}})}})}}));
    auto const& lines = dynamic_cast<ClanLedgerReply const&>(*ledger);
    // The ledger came as an array, so its first line has key 0; the members came as an object and
    // keep their key 9.
    EXPECT_EQ(lines.get<0>().at(0).get<8>(), 12);
    EXPECT_EQ(lines.get<1>().at(9).getNick(), "m");

    auto punishments = EventFactory::constructReply(
        "getPunishments",
        object({{"punishments", object({{"1", object({{"reason", "r"}})}, {"one", object({})}})}}));
    auto const& list = dynamic_cast<Punishments const&>(*punishments).get<0>();
    // One of the two entries is left, since "one" is not a number and cannot be a key.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(1).get<4>(), "r");

    auto description =
        EventFactory::constructReply("setClanDescription", object({{"clanDescription", "d"}}));
    EXPECT_EQ(dynamic_cast<ClanSetDescriptionReply const&>(*description).get<0>(), "d");
}

} // namespace
