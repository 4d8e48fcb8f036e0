// A clan as the server describes it: the war rule ("inWar" present), the
// alliance rule (the allied clan with the smallest key), the keys that differ
// from the property names, the opposing clan's clear, and clan events and
// replies that carry clans.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/ClanEventRecords.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/SocialReplies.h"

#include <gtest/gtest.h>

#include <string>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Checks how clan data from the server turns into typed records, first for a clan and its opposing
// clan built directly, then for replies and events built by EventFactory from a command or "evt"
// name. Results that come from the factory have a base type, so the tests cast them to the
// expected class before reading fields. Much of the input is chosen so that a wrong key, a wrong
// order or a lost nested record would give a visibly different value.
TEST(ClanTypeTest, InWarPresentWhateverItHolds) {
    ClanType peace(object({{"id", 1}}));
    EXPECT_FALSE(peace.getInWar());
    EXPECT_FALSE(peace.getOppClan().getIsWar());
    EXPECT_EQ(peace.getOppClan().getId(), 0);

    // Null and 0 are in the list because they would fail a test for truth. The key's presence
    // alone must raise the flag, both on the clan and on its opposing clan.
    for (Amf const& enemy : {object({}), null(), Amf(0), object({{"id", 7}, {"title", "E"}})}) {
        ClanType war(object({{"id", 1}, {"inWar", enemy}}));
        EXPECT_TRUE(war.getInWar()) << enemy.dump();
        EXPECT_TRUE(war.getOppClan().getIsWar()) << enemy.dump();
    }
    ClanType war(object({{"inWar", object({{"id", 7}, {"title", "E"}, {"isWar", false}})}}));
    EXPECT_EQ(war.getOppClan().getId(), 7);
    EXPECT_EQ(war.getOppClan().getTitle(), "E");
}

TEST(ClanTypeTest, AllianceIdComesFromTheSmallestAlliedKey) {
    // Each allied clan carries a different id, so the result shows which entry was picked.
    auto allied = [](char const* id) { return object({{"clanAllianceId", id}}); };
    // An entry whose key is no number is not a candidate. When no candidate remains, or the
    // alliance is not a collection at all, the clan keeps the id from its own clanAllianceId, here
    // "own".
    struct Case {
        Amf alliance;
        std::string expected;
    } const cases[] = {
        {object({{"7", allied("seven")}, {"3", allied("three")}}), "three"},
        {object({{"10", allied("ten")}, {"9", allied("nine")}}), "nine"}, // by number, not text
        {dense({allied("zero"), allied("one")}), "zero"},
        {object({{"x", allied("skipped")}}), "own"},
        {object({}), "own"},
        {Amf("none"), "own"},
    };
    for (auto const& c : cases) {
        ClanType clan(object({{"clanAllianceId", "own"}, {"alliance", c.alliance}}));
        EXPECT_EQ(clan.getClanAllianceId(), c.expected) << c.alliance.dump();
    }
}

TEST(ClanTypeTest, NestedRecordsAndRenamedKeys) {
    // Two exchange keys are sent with different amounts so that the result reveals which one is
    // read. Getting 40 means that getClanExchangeInfo is filled from "moneyExchange" and that the
    // 99 under "clanExchangeInfo" is ignored.
    ClanType clan(
        object({{"money", object({{"1", 100}, {"2", 5}})},
                {"limits", object({{"money", object({{"2", 9}})}})},
                {"moneyExchange", object({{"amount", 40}})},
                {"clanExchangeInfo", object({{"amount", 99}})},
                {"leader", object({{"nick", "boss"}})},
                {"roles", object({{"r1", object({{"permissions", object({{"diplom", true}})}})}})},
                {"members", object({{"11", object({{"nick", "m"}})}, {"x", 1}})},
                {"clanAllianceRequests", object({{"toMe", dense({object({{"title", "T"}})})}})}}));
    // Money is keyed by currency number: "1" fills the game coins and "2" the real coins. The same
    // record is used inside limits.
    EXPECT_EQ(clan.getMoney().getGameCoins(), 100);
    EXPECT_EQ(clan.getMoney().getRealCoins(), 5);
    EXPECT_EQ(clan.getLimits().get<0>().getRealCoins(), 9);
    EXPECT_EQ(clan.getClanExchangeInfo().get<1>(), 40);
    EXPECT_EQ(clan.getLeader().getNick(), "boss");
    // Roles and permissions keep text keys, while members need numeric ones, so the member "x" is
    // dropped and one remains.
    EXPECT_TRUE(clan.getRoles().at("r1").get<2>().at("diplom"));
    ASSERT_EQ(clan.getMembers().size(), 1u);
    EXPECT_EQ(clan.getMembers().at(11).getNick(), "m");
    EXPECT_EQ(clan.getClanAllianceRequests().get<1>().at(0).get<1>(), "T");
    // Only "toMe" was sent, and it fills the second field. The first stays empty instead of
    // failing.
    EXPECT_TRUE(clan.getClanAllianceRequests().get<0>().empty());
}

TEST(OppClanTypeTest, ReadSkipsAssaultAndWarFlags) {
    OppClanType opp(
        object({{"id", 3}, {"clanAllianceAssault", true}, {"isWar", true}, {"emblemId", 8}}));
    // Both flags were sent as true and are ignored. They are set from outside the record: by the
    // setters, or, for the war flag, when a ClanType finds "inWar" in its message.
    EXPECT_FALSE(opp.getClanAllianceAssault());
    EXPECT_FALSE(opp.getIsWar());
    EXPECT_EQ(opp.getEmblemId(), 8);
}

TEST(OppClanTypeTest, ClearKeepsOnlyTheEmblem) {
    OppClanType opp(object({{"id", 3},
                            {"title", "T"},
                            {"emblemId", 8},
                            {"money", object({{"1", 4}})},
                            {"leader", object({{"nick", "l"}})},
                            {"members", dense({object({})})},
                            {"score", 12}}));
    // Reading a message leaves these flags false, so they are raised here by hand. Otherwise the
    // checks after the clear would pass with nothing to reset.
    opp.setIsWar(true);
    opp.setClanAllianceAssault(true);
    opp.clear();
    // The emblem survives the clear, so a non-zero emblem id does not prove that an opposing clan
    // is set.
    EXPECT_EQ(opp.getEmblemId(), 8);
    EXPECT_EQ(opp.getId(), 0);
    EXPECT_EQ(opp.getTitle(), "");
    EXPECT_EQ(opp.getMoney().getGameCoins(), 0);
    EXPECT_TRUE(opp.getLeader().empty());
    EXPECT_TRUE(opp.getMembers().empty());
    EXPECT_EQ(opp.getScore(), 0);
    EXPECT_FALSE(opp.getIsWar());
    EXPECT_FALSE(opp.getClanAllianceAssault());
}

TEST(ClanRepliesTest, ClanListCopiesEachClan) {
    auto reply = EventFactory::constructReply(
        "getClanList",
        object({{"clans", dense({object({{"id", 4}, {"inWar", null()}}),
                                 object({{"id", 5}, {"members", dense({object({})})}})})}}));
    // A cast to a reference throws std::bad_cast when the factory built another class, which fails
    // the test before any field is read.
    auto const& clans = dynamic_cast<ClanListReply const&>(*reply).get<0>();
    ASSERT_EQ(clans.size(), 2u);
    EXPECT_EQ(clans.at(0).getId(), 4);
    // The null "inWar" still counts as war for a clan nested in a reply, so the presence rule
    // holds there as well.
    EXPECT_TRUE(clans.at(0).getInWar());
    EXPECT_EQ(clans.at(1).getId(), 5);
    EXPECT_EQ(clans.at(1).getMembers().size(), 1u);

    auto info = EventFactory::constructReply("getClanPubInfo",
                                             object({{"clan", object({{"title", "C"}})}}));
    EXPECT_EQ(dynamic_cast<ClanPubInfoReply const&>(*info).get<0>().getTitle(), "C");
}

TEST(ClanEventsTest, AttributeAdditionsDropOnlyTheMessageKeys) {
    Amf message = object({{"evt", "addAttr"}, {"seq", 3}, {"time", 1.5}, {"str", 2}, {"agi", "4"}});
    auto add = EventFactory::construct(message);
    auto const& attrs = dynamic_cast<AddAttr const&>(*add).getAddAttrs();
    // The attributes have no key of their own; they are what is left of the message once evt, seq
    // and time are taken out. The text "4" is converted to 4.
    EXPECT_EQ(attrs, (AmfMap<int>{{"agi", 4}, {"str", 2}}));

    auto clan = EventFactory::construct(
        object({{"evt", "clanInstanceAddAttr"}, {"status", true}, {"wood", 7}}));
    // The status key stays among the attributes, with true converted to 1, even though the base
    // event also reads it as the message status.
    EXPECT_EQ(dynamic_cast<ClanInstanceAddAttr const&>(*clan).getAddAttrs(),
              (AmfMap<int>{{"status", 1}, {"wood", 7}}));
}

TEST(ClanEventsTest, WarEventsReadTheirOwnKeys) {
    auto started = EventFactory::construct(object({{"evt", "clanWarStarted"},
                                                   {"alliancer", 12},
                                                   {"oppClan", object({{"id", 9}})},
                                                   {"alliance", object({{"2", object({})}})}}));
    auto const& war = dynamic_cast<ClanWarStarted const&>(*started);
    // The key is "alliancer", without the "Id" of the getter. When it is absent the id is 0, as
    // the last check of this group shows.
    EXPECT_EQ(war.getAlliancerId(), 12);
    EXPECT_EQ(war.getOppClan().getId(), 9);
    EXPECT_EQ(war.getAlliance().size(), 1u);
    EXPECT_EQ(ClanWarStarted(object({})).getAlliancerId(), 0);

    auto score = EventFactory::construct(
        object({{"evt", "clanWarScoreUpdated"}, {"score", object({{"4", 30}})}}));
    EXPECT_EQ(dynamic_cast<ClanWarScoreUpdated const&>(*score).getScores().at(4), 30);
    // Only the singular "score" is read. The same data under "scores" leaves the map empty and
    // raises no error.
    EXPECT_TRUE(ClanWarScoreUpdated(object({{"scores", object({{"4", 30}})}})).getScores().empty());

    auto finished = EventFactory::construct(
        object({{"evt", "clanWarFinished"}, {"winner", object({{"title", "W"}})}}));
    EXPECT_EQ(dynamic_cast<ClanWarFinished const&>(*finished).getWinner().getTitle(), "W");
}

TEST(ClanEventsTest, MemberAndItemEvents) {
    auto item = EventFactory::construct(object({{"evt", "clanItemInfo"}, {"id", "it"}}));
    // The pointer form of the cast gives null on a wrong class, so the assertion can report it
    // before the fields are used.
    auto const* info = dynamic_cast<ItemInfo const*>(item.get());
    ASSERT_NE(info, nullptr);
    // The object can be used as an ItemInfo but has its own code, 124, where a plain "itemInfo"
    // has 52. Code that must tell the two apart has to look at the type, not at the class.
    EXPECT_EQ(item->getType(), 124);
    EXPECT_EQ(info->get<0>(), "it");

    auto member = EventFactory::construct(object({{"evt", "clanMemberInfo"}, {"nick", "m"}}));
    // The user's fields lie at the top level of the message beside "evt", not in a nested object.
    // The same goes for the online and exaction events below.
    EXPECT_EQ(dynamic_cast<ClanMemberInfoEvent const&>(*member).getUser().getNick(), "m");
    auto online = EventFactory::construct(
        object({{"evt", "clanMemberOnline"}, {"nick", "m"}, {"areaId", 3}, {"clanId", 2}}));
    auto const& on = dynamic_cast<ClanMemberOnlineEvent const&>(*online);
    EXPECT_EQ(on.getAreaId(), 3);
    EXPECT_EQ(on.getClanId(), 2);
    auto exaction = EventFactory::construct(object({{"evt", "clanExaction"}, {"nick", "x"}}));
    EXPECT_EQ(dynamic_cast<ClanExactionEvent const&>(*exaction).getExactionUser().getNick(), "x");
}

} // namespace
