// The clan, war, alliance, trade and pursuit messages through the player's
// door, built by the factory from the server's objects: what each changes in
// the clan or the player and which events it raises with what payload; the
// clan of a user info; the clan invitation; messages whose class does not
// match their type number change nothing.
#include "support/AmfValues.h"
#include "support/HeardEvents.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/EventFactory.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/TradeEvents.h"
#include "messages/records/UserInfoParts.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

using Heard = testing_support::HeardEvents;

// Notes the card calls as text in order, so a test can see both what was shown and that an old
// card went before the new one.
class Cards : public UserVO::ClanCards {
public:
    void addAllianceRequestCard(ClanChatData const& from) override {
        log.push_back("alliance " + std::to_string(from.get<"id">()));
    }
    void removeClanInviteCard(int clanId) override {
        log.push_back("remove " + std::to_string(clanId));
    }
    void addClanInviteCard(int clanId, BaseUser const& leader) override {
        // The leader suffix shows whether the user handed over is marked as leader, which the
        // invitation's own record does not say.
        log.push_back("invite " + std::to_string(clanId) + " " + leader.getNick() +
                      (leader.getLeader() ? " leader" : ""));
    }
    std::vector<std::string> log;
};

// Every test starts with player "Me" in clan 5, at war with 7, with a request received from 9, one
// sent to 40, and the members Me and Ann. The ids in the tests refer back to these.
class UserClanMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        Model::sharedInstance()->clear();
        // Set before the first message, because the user info already asks for a card. The pointer
        // is to a member of this fixture, so TearDown has to unset it before the fixture goes.
        UserVO::setClanCards(&cards);
        user = std::make_unique<UserVO>();
        send(object(
            {{"evt", "userInfo"},
             {"nick", "Me"},
             {"clan",
              object({{"id", 5},
                      {"leaderVoteStarted", true},
                      {"clanAllianceRequests", object({{"toMe", dense({object({{"id", 9}})})},
                                                       {"my", dense({object({{"id", 40}})})}})},
                      {"members",
                       dense({object({{"nick", "Me"}}), object({{"nick", "Ann"}, {"id", 2}})})},
                      {"inWar", object({{"id", 7}, {"score", 1}})}})}}));
    }
    void TearDown() override {
        user.reset();
        UserVO::setClanCards(nullptr);
        Model::sharedInstance()->clear();
    }

    // Takes a server object through the factory and the player, then returns the codes of the
    // events heard since the last drain. Their payloads can be read until the next call, so
    // payload always speaks of the latest send.
    std::vector<int> send(Amf const& message) {
        std::shared_ptr<BaseEvent> event = EventFactory::construct(message);
        EXPECT_TRUE(event) << static_cast<std::string>(message["evt"]);
        // A failed EXPECT does not stop the function, so the null event is kept from the player
        // here.
        if (event) user->onMessage(event);
        return heard.drain();
    }
    // The index is the event's position in the list last drained. A missing key, or a value of
    // another type, fails the test and gives a default T, so the test runs on without reading
    // through null.
    template <class T> T payload(std::size_t index, char const* key) const {
        T const* value = findEventData<T>(heard.payloads.at(index), key);
        EXPECT_NE(value, nullptr) << key;
        return value ? *value : T();
    }
    ClanVO& clan() { return user->getClan(); }

    Cards cards;
    std::unique_ptr<UserVO> user;
    // Only codes from this range are listened for, so an empty result from send means no event in
    // the range, not that nothing happened.
    Heard heard{Heard::range(140, 400)};
};

TEST_F(UserClanMessagesTest, TheUserInfosClanShowsItsReceivedRequestsAndRaises180) {
    // SetUp's user info: the one received request has its card.
    EXPECT_EQ(cards.log, (std::vector<std::string>{"alliance 9"}));
    EXPECT_EQ(clan().getId(), 5);
    EXPECT_EQ(clan().getOppClan().getId(), 7);
    // A second player with a bare clan record, so the codes and payload below do not come from
    // SetUp's message.
    UserVO fresh;
    Model::sharedInstance()->clear();
    fresh.onMessage(EventFactory::construct(
        object({{"evt", "userInfo"}, {"clan", object({{"id", 3}, {"leaderVoteStarted", true}})}})));
    EXPECT_EQ(heard.drain(), (std::vector<int>{180}));
    // Code 180 is raised for a user info and for a clan info alike; this flag tells them apart and
    // is false in the clan info test.
    EXPECT_TRUE(payload<bool>(0, "userInfo"));
    EXPECT_TRUE(payload<bool>(0, "leaderVoteStarted"));
    // A reset drops the clan.
    fresh.reset("init");
    EXPECT_EQ(fresh.getClanId(), 0);
}

// War needs two ids, the player's own clan and the opponent's. A record with only a score of 3
// leaves the opponent's id at 0 and so counts as peace, as does opponent 7 for a player whose clan
// id is 0.
TEST_F(UserClanMessagesTest, TheClanIsAtWarWhenItsOpponentHasAnId) {
    struct Case {
        char const* name;
        int clanId;
        Amf inWar; // undefined: no "inWar" in the record
        int atWar;
    };
    Case const cases[] = {
        {"an opponent with an id", 5, object({{"id", 7}}), 1},
        {"a war record without an opponent's id", 5, object({{"score", 3}}), 0},
        {"no war record", 5, Amf(), 0},
        {"no clan of his own", 0, object({{"id", 7}}), 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Amf record = object({{"id", c.clanId}});
        // The key is left out altogether for the undefined row, so that row tests a missing record
        // and not an empty one.
        if (!c.inWar.isUndef()) record["inWar"] = c.inWar;
        UserVO fresh;
        fresh.onMessage(EventFactory::construct(object({{"evt", "userInfo"}, {"clan", record}})));
        EXPECT_EQ(fresh.getClanInWar(), c.atWar);
    }
    heard.drain();
}

TEST_F(UserClanMessagesTest, ClanInfoChangesWhatItCarriesAndTheAlliance) {
    // Starts from a known 10, so the 30 below can only have come from the message.
    clan().setClanChestSize(10);
    EXPECT_EQ(send(object({{"evt", "clanInfo"}, {"clanChestSize", 30}})), (std::vector<int>{180}));
    EXPECT_EQ(clan().getClanChestSize(), 30);
    EXPECT_FALSE(payload<bool>(0, "userInfo"));
    EXPECT_TRUE(payload<bool>(0, "leaderVoteStarted")) << "unchanged";
    // The message has no requests in it, so the one sent to 40 must still be there.
    EXPECT_EQ(clan().getClanAllianceRequests().get<"my">().size(), 1u);

    // Joined: the id of the first ally, the request to it answered.
    send(object({{"evt", "clanInfo"},
                 {"alliance", object({{"4", object({{"id", 40}, {"clanAllianceId", "A"}})},
                                      {"9", object({{"id", 41}, {"clanAllianceId", "B"}})}})}}));
    EXPECT_EQ(clan().getClanAllianceId(), "A");
    // The request is matched by clan id 40, not by the ally's map key 4.
    EXPECT_TRUE(clan().getClanAllianceRequests().get<"my">().empty());
    EXPECT_EQ(clan().getAllianceClans().size(), 2u);
    // Already in one: only the allies change.
    send(object({{"evt", "clanInfo"},
                 {"alliance", object({{"1", object({{"id", 42}, {"clanAllianceId", "C"}})}})}}));
    EXPECT_EQ(clan().getClanAllianceId(), "A");
    // The ally is looked up by its clan id 42, although it came under the key 1.
    ASSERT_NE(clan().getAlliancerByClanId(42), nullptr);
    // Left it.
    send(object({{"evt", "clanInfo"}, {"alliance", object({})}}));
    // The key is present but holds no allies, and that clears the alliance id along with the list.
    EXPECT_EQ(clan().getClanAllianceId(), "");
    EXPECT_TRUE(clan().getAllianceClans().empty());
}

TEST_F(UserClanMessagesTest, MembersComeGoAndChangeAllyMembersToo) {
    send(object(
        {{"evt", "clanInfo"},
         {"alliance",
          object({{"1", object({{"id", 8}, {"members", dense({object({{"nick", "Bob"}})})}})}})}}));

    // The clanId in the message decides where the nick is looked for: 5 is the own clan, 8 the
    // ally added above.
    EXPECT_EQ(
        send(object({{"evt", "clanMemberOnline"}, {"nick", "Ann"}, {"areaId", 12}, {"clanId", 5}})),
        (std::vector<int>{185}));
    // Field 16 is the online flag and field 18 the area id, as the online and offline messages
    // here set them.
    EXPECT_TRUE(clan().getClanMember("Ann")->get<16>());
    EXPECT_EQ(clan().getClanMember("Ann")->get<18>(), 12);
    send(object({{"evt", "clanMemberOnline"}, {"nick", "Bob"}, {"areaId", 3}, {"clanId", 8}}));
    EXPECT_EQ(clan().getAllianceMember("Bob", 8)->get<18>(), 3);
    EXPECT_EQ(send(object({{"evt", "clanMemberOffline"}, {"nick", "Bob"}, {"clanId", 8}})),
              (std::vector<int>{186}));
    EXPECT_FALSE(clan().getAllianceMember("Bob", 8)->get<16>());

    EXPECT_EQ(send(object({{"evt", "clanMemberUpdated"},
                           {"nick", "Ann"},
                           {"clanId", 5},
                           {"clanRoleId", "r2"},
                           {"voteAuthority", 4}})),
              (std::vector<int>{187}));
    // This message names no area; the 12 was stored by the online message earlier in this test, so
    // the order of the two matters.
    EXPECT_EQ(payload<int>(0, "areaId"), 12) << "as the member stands";
    EXPECT_EQ(payload<std::string>(0, "clanRoleId"), "r2");
    EXPECT_EQ(payload<int>(0, "voteAuthority"), 4);
    // Nobody of that nick: 187 all the same, with nothing known.
    EXPECT_EQ(
        send(object({{"evt", "clanMemberUpdated"}, {"nick", "Zed"}, {"clanId", 5}, {"areaId", 9}})),
        (std::vector<int>{187}));
    EXPECT_EQ(payload<std::string>(0, "nick"), "Zed");
    // The message said 9, yet the payload has 0: apart from the nick, the values are read from the
    // stored member and not from the message.
    EXPECT_EQ(payload<int>(0, "areaId"), 0);
    EXPECT_EQ(payload<std::string>(0, "clanRoleId"), "");
    EXPECT_EQ(payload<int>(0, "voteAuthority"), 0);

    // A member's record: overwrites the member of its nick, else joins; an
    // exaction of that nick is settled.
    clan().addClanExaction(BaseUser(object({{"nick", "New"}})));
    EXPECT_EQ(send(object({{"evt", "clanMemberInfo"}, {"nick", "Ann"}, {"id", 22}})),
              (std::vector<int>{183}));
    send(object({{"evt", "clanMemberInfo"}, {"nick", "New"}, {"id", 23}}));
    // Two members from SetUp plus New make three; Ann was overwritten, her id going from 2 to 22,
    // and not added twice.
    EXPECT_EQ(clan().getClanMembers().size(), 3u);
    EXPECT_EQ(clan().getClanMember("Ann")->getId(), 22);
    EXPECT_EQ(clan().getClanExaction("New"), nullptr);
    EXPECT_EQ(payload<BaseUser>(0, "user").getId(), 23);
}

TEST_F(UserClanMessagesTest, AWarIsDeclaredStartedScoredAndFinished) {
    // Set by hand so that the zero below shows the declaration clearing it.
    clan().setClanWarWanted(5);
    EXPECT_EQ(send(object({{"evt", "clanWarDeclared"}, {"clanWarStartTime", 1000.0}})),
              (std::vector<int>{189}));
    EXPECT_EQ(clan().getClanWarStartTime(), 1000.0);
    EXPECT_EQ(clan().getClanWarWanted(), 0.0);

    // An alliancer of 0 marks the clan's own war, so opponent 11 takes the place of 7. The
    // alliance in the same message is applied too, which gives the clan the id "Q".
    EXPECT_EQ(
        send(object({{"evt", "clanWarStarted"},
                     {"alliancer", 0},
                     {"clanWarFinishTime", 2000.0},
                     {"oppClan", object({{"id", 11}, {"emblemId", 6}})},
                     {"alliance", object({{"2", object({{"id", 8}, {"clanAllianceId", "Q"}})}})}})),
        (std::vector<int>{190}));
    EXPECT_EQ(clan().getOppClan().getId(), 11);
    EXPECT_TRUE(clan().getOppClan().getIsWar());
    EXPECT_EQ(user->getClanInWar(), 1);
    EXPECT_EQ(clan().getClanWarFinishTime(), 2000.0);
    EXPECT_EQ(clan().getClanAllianceId(), "Q");
    // An ally's war: the own war state stays.
    send(object(
        {{"evt", "clanWarStarted"},
         {"alliancer", 8},
         {"oppClan", object({{"id", 12}})},
         {"alliance", object({{"2", object({{"id", 8}, {"inWar", object({{"id", 12}})}})}})}}));
    EXPECT_EQ(clan().getOppClan().getId(), 11);
    // Enemy 12 is known only through the inWar record of ally 8, not through the own opponent,
    // which is still 11.
    EXPECT_TRUE(clan().clanIsMyAlliancersEnemy(12));

    // Scores are keyed by clan id: 30 goes to the own clan 5 and 20 to the opponent 11, while 99
    // is neither and changes nothing. Opponent 11 must have been set by the start message for its
    // score to be found.
    EXPECT_EQ(send(object({{"evt", "clanWarScoreUpdated"},
                           {"score", object({{"5", 30}, {"11", 20}, {"99", 1}})}})),
              (std::vector<int>{384}));
    EXPECT_EQ(clan().getScore(), 30);
    EXPECT_EQ(clan().getOppClan().getScore(), 20);

    // With alliancer 8 only the ally's war ends; the own one goes on until the message with
    // alliancer 0.
    EXPECT_EQ(send(object({{"evt", "clanWarFinished"}, {"alliancer", 8}})),
              (std::vector<int>{191}));
    EXPECT_FALSE(clan().clanIsMyAlliancersEnemy(12));
    EXPECT_EQ(clan().getOppClan().getId(), 11);
    send(object({{"evt", "clanWarFinished"}, {"alliancer", 0}, {"winner", object({{"id", 5}})}}));
    EXPECT_EQ(clan().getOppClan().getId(), 0);
    EXPECT_EQ(clan().getOppClan().getEmblemId(), 6) << "clear keeps the emblem";
    EXPECT_FALSE(clan().getOppClan().getIsWar());
    // Follows from the opponent's id being 0 again, by the same rule as in the table of war
    // records above.
    EXPECT_EQ(user->getClanInWar(), 0);
    EXPECT_EQ(clan().getClanWarStartTime(), 0.0);
}

TEST_F(UserClanMessagesTest, RanksExactionsDeclinedRequestsAndTheLeaderVote) {
    EXPECT_EQ(send(object({{"evt", "clanRoleInfo"},
                           {"id", "r1"},
                           {"title", "Officer"},
                           {"permissions", object({{"kick", true}})}})),
              (std::vector<int>{195}));
    // Ranks are stored under the id from the message, and the removal below finds them by it.
    EXPECT_EQ(clan().getRoles().at("r1").get<"title">(), "Officer");
    EXPECT_EQ(payload<AmfMap<bool>>(0, "permissions").count("kick"), 1u);
    EXPECT_EQ(send(object({{"evt", "clanRoleRemoved"}, {"id", "r1"}})), (std::vector<int>{196}));
    EXPECT_TRUE(clan().getRoles().empty());

    EXPECT_EQ(send(object({{"evt", "clanExaction"}, {"nick", "Kid"}})), (std::vector<int>{172}));
    EXPECT_NE(clan().getClanExaction("Kid"), nullptr);
    EXPECT_EQ(send(object({{"evt", "clanExactionDeclined"}, {"nick", "Kid"}})),
              (std::vector<int>{173}));
    EXPECT_EQ(clan().getClanExaction("Kid"), nullptr);

    // Declined: the own request to 40, then the one received from 9.
    EXPECT_EQ(send(object({{"evt", "clanAllianceRequestDeclined"},
                           {"from", object({{"id", 40}})},
                           {"to", object({{"id", 5}})}})),
              (std::vector<int>{171}));
    EXPECT_TRUE(clan().getClanAllianceRequests().get<"my">().empty());
    send(object({{"evt", "clanAllianceRequestDeclined"},
                 {"from", object({{"id", 5}})},
                 {"to", object({{"id", 9}})}}));
    EXPECT_TRUE(clan().getClanAllianceRequests().get<"toMe">().empty());

    EXPECT_EQ(send(object({{"evt", "clanLeaderVoteStarted"},
                           {"leaderVoteStarted", true},
                           {"leaderVoteStartTime", 50.0}})),
              (std::vector<int>{192}));
    EXPECT_EQ(clan().getLeaderVoteStartTime(), 50.0);
    // Given a value first, so that the 0 after the result shows the vote clearing it.
    clan().getClanMember("Ann")->set<36>(3);
    // The records carry the state before the change: Me still has the leader flag and Ann has
    // none. The result has to set both flags itself, and copying the records as they are would
    // leave the wrong leader.
    EXPECT_EQ(send(object({{"evt", "clanLeaderVoteResult"},
                           {"oldLeader", object({{"nick", "Me"}, {"leader", true}, {"id", 1}})},
                           {"newLeader", object({{"nick", "Ann"}, {"id", 2}})}})),
              (std::vector<int>{193}));
    EXPECT_EQ(clan().getLeader()->getNick(), "Ann");
    EXPECT_FALSE(clan().getClanMember("Me")->getLeader());
    EXPECT_TRUE(clan().getClanMember("Ann")->getLeader());
    EXPECT_EQ(clan().getClanMember("Ann")->get<36>(), 0);
    // The vote is over with its result, although both SetUp and the start message had set this
    // flag.
    EXPECT_FALSE(clan().getLeaderVoteStarted());
}

TEST_F(UserClanMessagesTest, TheClanIsDissolvedAndAnInvitationReplacesItsCard) {
    EXPECT_EQ(send(object({{"evt", "clanDissolved"}})), (std::vector<int>{188}));
    EXPECT_EQ(user->getClanId(), 0);

    cards.log.clear();
    // An invitation raises no event in the range heard; it shows only through the cards.
    EXPECT_TRUE(
        send(object({{"evt", "clanRequest"},
                     {"leader", object({{"nick", "Boss"}, {"clan", object({{"id", 14}})}})}}))
            .empty());
    // The clan id 14 is taken from the leader's own clan record. The old card for that clan is
    // removed first, so a repeated invitation does not leave two.
    EXPECT_EQ(cards.log, (std::vector<std::string>{"remove 14", "invite 14 Boss leader"}));
    user->addIgnore("Boss");
    send(object({{"evt", "clanRequest"},
                 {"leader", object({{"nick", "Boss"}, {"clan", object({{"id", 14}})}})}}));
    // The log was not cleared in between, so 2 means that the second invitation neither removed
    // nor added a card.
    EXPECT_EQ(cards.log.size(), 2u) << "an ignored leader shows nothing";
}

TEST_F(UserClanMessagesTest, TheTradeAndThePursuits) {
    EXPECT_FALSE(user->isTrading());
    struct Case {
        Amf message;
        int code;
        char const* key;
    };
    // The rows run in order on one player: the first opens the trade and the rest must leave it
    // open, the other side's confirm and cancel included. A null key means the payload is not
    // looked at.
    Case const cases[] = {
        {object(
             {{"evt", "tradeInfo"}, {"money", 5}, {"note", "hi"}, {"opp", object({{"money", 2}})}}),
         257, "note"},
        {object({{"evt", "tradeOppItemInfo"}, {"id", "i1"}, {"itemTplId", 3}}), 262, "item"},
        {object({{"evt", "tradeOppItemDrop"}, {"id", "i1"}}), 261, "itemId"},
        {object({{"evt", "tradeOppMoney"}, {"amount", 40}}), 263, "amount"},
        {object({{"evt", "tradeOppNote"}, {"text", "ok"}}), 264, "text"},
        {object({{"evt", "tradeOppConfirm"}}), 260, nullptr},
        {object({{"evt", "tradeOppCancel"}}), 259, nullptr},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(send(c.message), (std::vector<int>{c.code}));
        if (c.key) {
            EXPECT_EQ(heard.payloads.at(0).count(c.key), 1u) << c.code;
        }
        EXPECT_TRUE(user->isTrading()) << c.code;
    }
    // Sent again for the value itself, as the table checks only that the key is there.
    EXPECT_EQ(send(object({{"evt", "tradeOppMoney"}, {"amount", 40}})), (std::vector<int>{263}));
    EXPECT_EQ(payload<int>(0, "amount"), 40);
    // Among the trade messages here, this is the one that ends the trade.
    EXPECT_EQ(send(object({{"evt", "tradeClose"}})), (std::vector<int>{258}));
    EXPECT_FALSE(user->isTrading());

    auto tracking = [](char const* nick, int areaId) {
        return object({{"evt", "userTrackingUpdated"},
                       {"target", object({{"nick", nick}})},
                       {"areaId", areaId}});
    };
    EXPECT_EQ(send(tracking("Rat", 1)), (std::vector<int>{221}));
    send(tracking("Cat", 2));
    send(tracking("Rat", 3));
    ASSERT_EQ(user->getUserTrackings().size(), 2u);
    // The second message for Rat changed his entry in place: two entries remain, he is still
    // first, and his area went from 1 to 3.
    EXPECT_EQ(user->getUserTrackings()[0].get<2>(), 3);
    EXPECT_EQ(send(object({{"evt", "userTrackingFinished"}, {"nick", "Rat"}})),
              (std::vector<int>{222}));
    ASSERT_EQ(user->getUserTrackings().size(), 1u);
    EXPECT_EQ(user->getUserTrackings()[0].get<0>().getNick(), "Cat");
    // The event is raised even when nobody of that nick is tracked, but the list stays as it was.
    EXPECT_EQ(send(object({{"evt", "userTrackingFinished"}, {"nick", "None"}})),
              (std::vector<int>{222}));
    EXPECT_EQ(user->getUserTrackings().size(), 1u);
}

// The type number chooses how a message is handled, but the object here is a plain BaseEvent
// without that message's fields. The handling has to check the class before using it, or it would
// read members that do not exist.
TEST_F(UserClanMessagesTest, AMessageOfAnotherClassUnderAClanNumberChangesNothing) {
    for (int type : {109, 110, 120, 130, 132, 166, 173, 174}) {
        // Built directly instead of through send, because the factory picks the class from the
        // message and could not produce this mismatch.
        user->onMessage(BaseEvent::construct(object({{"nick", "Me"}}), BaseEvent::Type{type}));
        EXPECT_TRUE(heard.drain().empty()) << type;
    }
    // The events were checked in the loop; this shows that the clan from SetUp also came through,
    // with the dissolving and clearing messages among the kinds a player handles.
    EXPECT_EQ(clan().getId(), 5);
}

} // namespace
