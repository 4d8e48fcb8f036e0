// The player's clan against a real game peer on loopback: the peer pushes
// the player's entry data and then the clan's news on the event stream, and
// the player model takes them through its door as the game does: a clan
// reputation's new rank (149 before 385), alliance requests from another
// clan (a card) and from the own clan (none), and members leaving (the
// player himself: the clan is gone), and the farm points of the area (the
// clan's kinds of point go to the clan and stay there).
#include "network/GameChannelFixture.h"

#include "app/bus/EventRead.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using core::Amf;
using network_test::list;
using network_test::object;
using peers::HttpGamePeer;

namespace {

class Cards : public UserVO::ClanCards {
public:
    void addAllianceRequestCard(ClanChatData const& from) override {
        alliances.push_back(from.get<"id">());
    }
    void removeClanInviteCard(int) override {}
    void addClanInviteCard(int clanId, BaseUser const&) override { invites.push_back(clanId); }

    std::vector<int> alliances;
    std::vector<int> invites;
};

class UserClanServerTest : public network_test::GameChannelFixture {
protected:
    void SetUp() override {
        GameChannelFixture::SetUp();
        World& world = World::sharedInstance();
        // "glory" is a clan reputation with ranks from 0, 100 and 200.
        world.setReputations(AmfLongMap<Reputation>(
            object({{"3", object({{"id", 3}, {"attr", "glory"}, {"isClanReputation", true}})},
                    {"4", object({{"id", 4}, {"attr", "fame"}})}})));
        world.setReputationRanks(ReputationRanks(
            object({{"30", object({{"id", 30}, {"reputationId", 3}, {"attrValue", 0}})},
                    {"31", object({{"id", 31}, {"reputationId", 3}, {"attrValue", 100}})},
                    {"32", object({{"id", 32}, {"reputationId", 3}, {"attrValue", 200}})},
                    {"40", object({{"id", 40}, {"reputationId", 4}, {"attrValue", 100}})}})));
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"farm", object({{"clanWar", 3}, {"sidians", 4}, {"lighthouse", 5}})}})));
        // A point's kind is its farm's code. 61 a clan-war point, 62 a plain
        // one, 63 a lighthouse.
        world.setFarms(AmfLongMap<Farm>(object(
            {{"3", object({{"id", 3}, {"code", 3}})}, {"5", object({{"id", 5}, {"code", 5}})}})));
        world.setFarmPoints(
            AmfLongMap<FarmPoint>(object({{"61", object({{"id", 61}, {"farmId", 3}})},
                                          {"62", object({{"id", 62}, {"farmId", 1}})},
                                          {"63", object({{"id", 63}, {"farmId", 5}})}})));
        UserVO::setClanCards(&cards);
        user = std::make_unique<UserVO>();
        login(peer.url());
        server()->enter();
        ASSERT_TRUE(network_test::runUntil([&] { return peer.streamRequests() == 1; }));
        push({object({{"evt", "userInfo"},
                      {"nick", "Me"},
                      {"clan", object({{"id", 5},
                                       {"title", "Wolves"},
                                       {"instanceAttrs", object({{"glory", 150}, {"fame", 50}})},
                                       {"members", list({object({{"nick", "Me"}, {"leader", true}}),
                                                         object({{"nick", "Ann"}})})}})}})});
        ASSERT_EQ(codes(), (std::vector<int>{180}));
        ASSERT_TRUE(heard.received[0].second.count("userInfo"));
    }
    void TearDown() override {
        user.reset();
        UserVO::setClanCards(nullptr);
        World::sharedInstance().setFarmPoints({});
        World::sharedInstance().setFarms({});
        World::sharedInstance().setEnums({});
        World::sharedInstance().setReputations({});
        World::sharedInstance().setReputationRanks({});
        GameChannelFixture::TearDown();
    }

    // The peer pushes one message of events; the frames run until the
    // player has handled it and the events it raised were delivered.
    void push(std::vector<Amf> const& events) {
        heard.received.clear();
        Amf const message = object({{"events", Amf(Amf::Vec(events.begin(), events.end()))}});
        int const streams = peer.streamRequests();
        peer.pushStream(
            HttpGamePeer::Answer::body(HttpGamePeer::frame(network_test::encode(message))));
        ASSERT_TRUE(network_test::runUntil([&] { return peer.streamRequests() > streams; }));
        // Past the drain of the server events and the one of what they raised.
        network_test::runFor(std::chrono::milliseconds(60));
    }
    std::vector<int> codes() const {
        std::vector<int> out;
        for (auto const& entry : heard.received) out.push_back(static_cast<int>(entry.first));
        return out;
    }
    static Amf clanChat(int id) { return object({{"id", id}, {"title", "C"}}); }

    Cards cards;
    std::unique_ptr<UserVO> user;
    network_test::Recorder heard{*Model::sharedInstance(),
                                 {static_cast<Evt>(149), static_cast<Evt>(170),
                                  static_cast<Evt>(180), static_cast<Evt>(184),
                                  static_cast<Evt>(188), static_cast<Evt>(385)}};
};

TEST_F(UserClanServerTest, AClanReputationRankReachedIsRaisedBeforeTheAttributes) {
    ASSERT_EQ(user->getClan().getId(), 5);
    push({object({{"evt", "clanInstanceAddAttr"}, {"glory", 60}})});
    EXPECT_EQ(codes(), (std::vector<int>{149, 385}));
    EXPECT_EQ(getEventData(heard.received[0].second, "repRankId", 0), 32);
    EXPECT_EQ(user->getClan().getAttr("glory"), 210);

    // Within the rank of 200; "fame" is no clan reputation.
    push({object({{"evt", "clanInstanceAddAttr"}, {"glory", 40}, {"fame", 60}})});
    EXPECT_EQ(codes(), (std::vector<int>{385}));
    EXPECT_EQ(user->getClan().getAttr("glory"), 250);
    EXPECT_EQ(user->getClan().getAttr("fame"), 110);
}

TEST_F(UserClanServerTest, AnAllianceRequestOfAnotherClanShowsACardOneOfTheOwnClanNone) {
    push({object({{"evt", "clanAllianceRequest"}, {"from", clanChat(9)}, {"to", clanChat(5)}})});
    EXPECT_EQ(codes(), (std::vector<int>{170}));
    AllianceRequests const& requests = user->getClan().getClanAllianceRequests();
    ASSERT_EQ(requests.get<"toMe">().size(), 1u);
    EXPECT_EQ(requests.get<"toMe">().at(0).get<"id">(), 9);
    EXPECT_TRUE(requests.get<"my">().empty());
    EXPECT_EQ(cards.alliances, (std::vector<int>{9}));

    push({object({{"evt", "clanAllianceRequest"}, {"from", clanChat(5)}, {"to", clanChat(12)}})});
    EXPECT_EQ(codes(), (std::vector<int>{170}));
    ASSERT_EQ(requests.get<"my">().size(), 1u);
    EXPECT_EQ(requests.get<"my">().at(0).get<"id">(), 12);
    EXPECT_EQ(requests.get<"toMe">().size(), 1u);
    EXPECT_EQ(cards.alliances, (std::vector<int>{9})) << "no card for the own request";
}

TEST_F(UserClanServerTest, AMemberLeavesThenThePlayerHimselfAndTheClanIsGone) {
    push({object({{"evt", "clanMemberRemoved"}, {"nick", "Ann"}})});
    EXPECT_EQ(codes(), (std::vector<int>{184}));
    EXPECT_EQ(user->getClan().getClanMember("Ann"), nullptr);
    // Nobody of that nick: nothing to tell.
    push({object({{"evt", "clanMemberRemoved"}, {"nick", "Bob"}})});
    EXPECT_TRUE(codes().empty());

    push({object({{"evt", "clanMemberRemoved"}, {"nick", "Me"}})});
    EXPECT_EQ(codes(), (std::vector<int>{188}));
    EXPECT_EQ(user->getClan().getId(), 0);
    EXPECT_EQ(user->getClanId(), 0);
    EXPECT_EQ(user->getClan().getClanMember("Me"), nullptr);
}

TEST_F(UserClanServerTest, TheAreasFarmPointsOfTheClansKindsGoToTheClan) {
    auto points = [](std::vector<std::pair<char const*, int>> const& seeds) {
        Amf::Map map;
        for (auto const& [id, seed] : seeds) map.emplace(id, object({{"seedId", seed}}));
        return object({{"evt", "areaFarmPointsInfo"}, {"farmPoints", Amf(map)}});
    };
    push({points({{"61", 1}, {"62", 2}})});
    EXPECT_TRUE(codes().empty());
    ASSERT_NE(user->getClan().getAreaFarmPointById(61), nullptr);
    EXPECT_EQ(user->getClan().getAreaFarmPointById(61)->getSeedId(), 1);
    EXPECT_EQ(user->getClan().getAreaFarmPoints().size(), 1u);
    ASSERT_EQ(user->getAreaFarmPoints().size(), 1u);
    EXPECT_EQ(user->getAreaFarmPoints().at(62)->getSeedId(), 2);

    // A clan point already held keeps its record, refreshed.
    std::shared_ptr<UserFarmPointVO> const held = user->getClan().getAreaFarmPointById(61);
    push({points({{"61", 7}, {"63", 3}})});
    EXPECT_EQ(user->getClan().getAreaFarmPointById(61), held);
    EXPECT_EQ(held->getSeedId(), 7);
    ASSERT_NE(user->getClan().getAreaFarmPointById(63), nullptr);
    EXPECT_TRUE(user->getAreaFarmPoints().empty());

    // An area without points: the clan keeps its own.
    push({points({})});
    EXPECT_TRUE(user->getAreaFarmPoints().empty());
    EXPECT_EQ(user->getClan().getAreaFarmPoints().size(), 2u);
}

} // namespace
