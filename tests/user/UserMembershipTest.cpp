// Where other players stand relative to the player: raid, party and clan
// membership and leadership by nick (byte for byte), friends, clan rights by
// role, punishments, unread tickets and complaints, the level tests of the
// chat channels; and a registered player in prison whose command the session
// refuses before sending it.
#include "network/GameChannelFixture.h"

#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/TemplateValues.h"

#include "app/bus/Model.h"
#include "gui/main/MainGUI.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/NoticeEvents.h"
#include "network/commands/GameCommands.h"
#include "network/game/CommandDenial.h"
#include "network/game/MorvikServer.h"
#include "templates/FeatureSettings.h"
#include "templates/Settings.h"
#include "user/ChatPanelPort.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using network_test::list;
using testing_support::object;

namespace {

// Builds a player record from a nick. The role key is set only when a role is given, so a user
// without one lacks the key altogether and does not carry an empty role.
BaseUser user(std::string const& nick, bool leader = false, std::string const& role = "") {
    Amf amf = object({{"nick", nick}, {"leader", leader}});
    if (!role.empty()) amf["clanRoleId"] = role;
    return BaseUser(amf);
}

// The events the player scheduled on Model, drained by the next frame.
using Heard = testing_support::HeardEvents;

// Each test gets a player called "Me" and mostly writes straight into its state, without messages,
// so that the membership questions are checked on their own.
class UserMembershipTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        user_ = std::make_unique<UserVO>();
        // The questions about the player itself compare this nick with the stored members, so it
        // must be set before the first of them.
        user_->setNick("Me");
    }
    void TearDown() override {
        user_.reset();
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }
    // Gives direct access to the player's stored data, past the setters and the events they raise.
    Detail::UserVOImpl& state() { return user_->getImpl(); }

    // Clan 5: "Me" of role r1, the leader "Boss", "Ann" of a role the clan
    // does not have. Role r1 lists "chest_log" granted and "diplom" false.
    void joinClan() {
        // The roles are filed under "k1" and "k2" while their ids are "r1" and "r2", so a member's
        // role has to be found by the id inside the record and not by the key.
        state().clan.setClan(ClanType(object(
            {{"id", 5},
             {"title", "Wolves"},
             {"members", list({object({{"nick", "Me"}, {"clanRoleId", "r1"}}),
                               object({{"nick", "Boss"}, {"leader", true}}),
                               object({{"nick", "Ann"}, {"clanRoleId", "r9"}})})},
             {"roles",
              object({{"k2", object({{"id", "r2"}, {"permissions", object({{"rights", true}})}})},
                      {"k1", object({{"id", "r1"},
                                     {"permissions",
                                      object({{"chest_log", true}, {"diplom", false}})}})}})}})));
    }

    std::unique_ptr<UserVO> user_;
};

// The leader has every right, even an empty or unlisted one. For others the role must list the
// right, and being listed is what counts: "diplom" is granted to "Me" although its value is false.
TEST_F(UserMembershipTest, ClanRightsFollowTheLeaderAndTheRole) {
    joinClan();
    struct Case {
        char const* nick;
        char const* right;
        bool granted;
    };
    for (Case const& c : std::vector<Case>{
             {"Boss", "shipwright", true}, // the leader: any right, also one no role lists
             {"Boss", "", true},
             {"Me", "chest_log", true},
             {"Me", "diplom", true},      // listed as false: still granted
             {"Me", "rights", false},     // a right of another role
             {"Ann", "chest_log", false}, // a role the clan does not have
             {"me", "chest_log", false},  // nicks differ by case
             {"BOSS", "shipwright", false},
             {"Nobody", "chest_log", false},
         })
        EXPECT_EQ(user_->getUserClanAccess(c.nick, c.right), c.granted) << c.nick << " " << c.right;

    // The short form asks the same question for the player's own nick, here "Me" with role r1.
    EXPECT_TRUE(user_->getClanAccess("chest_log"));
    EXPECT_FALSE(user_->getClanAccess("except"));
    // Members keep the order of the message, so index 2 is "Ann". Her role is unknown to the clan,
    // but she is a member all the same.
    EXPECT_TRUE(user_->isClanMember(&state().clan.getClanMembers()[2]));
    EXPECT_FALSE(user_->isMeClanLeader());
    // Only the nick changes, not the clan data: leadership is worked out anew from the current
    // nick at each call.
    user_->setNick("Boss");
    EXPECT_TRUE(user_->isMeClanLeader());
    EXPECT_TRUE(user_->getClanAccess("anything"));

    // Out of the clan nobody has rights or membership.
    user_->dissolveClan();
    // The player is still called "Boss" here, so it is the end of the clan and not the nick that
    // takes the rights away.
    EXPECT_FALSE(user_->getClanAccess("anything"));
    BaseUser const ann = user("Ann");
    EXPECT_FALSE(user_->isClanMember(&ann));
    EXPECT_FALSE(user_->isMeClanLeader());
}

// A group counts only while it has an id. The raid loses its id with the members still stored, and
// the party gets its members before its id; both must answer no in that state.
TEST_F(UserMembershipTest, GroupsAnswerByExactNickWhileTheyExist) {
    // The members are given with key "2" before key "1", so that the order checked below can only
    // come from the keys.
    RaidType raid(
        object({{"id", "raid-1"},
                {"members", object({{"2", object({{"nick", "Ann"}})},
                                    {"1", object({{"nick", "Me"}, {"leader", true}})}})}}));
    Heard heard({138});
    user_->setRaid(raid);
    EXPECT_EQ(heard.drain(), std::vector<int>{138});
    ASSERT_EQ(user_->getRaid().getMembers().size(), 2u);
    EXPECT_EQ(user_->getRaid().getMembers()[0].getNick(), "Me"); // key order
    BaseUser const ann = user("Ann"), me = user("Me"), lowerAnn = user("ann");
    EXPECT_TRUE(user_->isRaidMember(&ann));
    EXPECT_FALSE(user_->isRaidMember(&lowerAnn));
    // A null user is a valid question and is simply not a member.
    EXPECT_FALSE(user_->isRaidMember(nullptr));
    EXPECT_TRUE(user_->isRaidLeader(&me));
    EXPECT_FALSE(user_->isRaidLeader(&ann));
    EXPECT_TRUE(user_->isMeRaidLeader());
    EXPECT_TRUE(user_->checkRaid());

    // Left (its id emptied): the old members stay stored but count no more.
    state().raid.clear();
    // Clearing leaves both members in the list, so code that reads the list directly must check
    // the raid first.
    EXPECT_EQ(user_->getRaid().getMembers().size(), 2u);
    EXPECT_FALSE(user_->isRaidMember(&ann));
    EXPECT_FALSE(user_->isMeRaidLeader());
    EXPECT_FALSE(user_->checkRaid());

    PartyVO& party = state().party;
    // Here the nick and the leader flag are stored already, and only the missing id holds the
    // answer back.
    party.setMembers({user("Me", true), user("Ann")});
    EXPECT_FALSE(user_->isPartyMember(&ann)); // no party id yet
    party.setId("p-1");
    EXPECT_TRUE(user_->isPartyMember(&ann));
    EXPECT_FALSE(user_->isPartyMember(&lowerAnn));
    EXPECT_TRUE(user_->isMePartyLeader());
    // Renaming the player to "me" loses the leadership held by "Me", because nicks are compared
    // with their case.
    user_->setNick("me");
    EXPECT_FALSE(user_->isMePartyLeader());
    EXPECT_FALSE(user_->isMe(&me));
    EXPECT_TRUE(user_->isMe(std::string("me")));
}

// A chat panel that does nothing but note the friends it was told about.
class FriendsPanel : public ChatPanelPort {
public:
    std::vector<std::shared_ptr<ChatChannelTabPort>> getChatChannelTabs() const override {
        return {};
    }
    // The panel says it is closed, and the removal of a friend is still reported to it.
    bool isOpen() const override { return false; }
    bool isEditEmpty() const override { return true; }
    void setEditString(std::string const&) override {}
    void setMessagesToMeHint(std::string const&) override {}
    void setExclamationChatValue(int) override {}
    void onFriendRemoved(std::string const& nick) override { removed.push_back(nick); }
    std::vector<std::string> removed;
};

TEST_F(UserMembershipTest, RemoveFriendDropsTheFirstOfThatNickOnly) {
    auto panel = std::make_shared<FriendsPanel>();
    // The panel is shared by the whole process, so the test takes it out again at its end.
    ChatPanelPort::install(panel);
    // "Ann" is in the list twice, which shows that one call removes one entry: the first goes, the
    // second stays, and the others keep their order.
    state().friends = {user("Ann"), user("Bob"), user("Ann"), user("Cid")};
    EXPECT_TRUE(user_->isFriend(user("Bob")));
    EXPECT_FALSE(user_->isFriend(user("bob")));

    user_->removeFriend("ann"); // not a friend: nothing changes, nobody is told
    EXPECT_EQ(user_->getFriends().size(), 4u);
    EXPECT_TRUE(panel->removed.empty());

    user_->removeFriend("Ann");
    std::vector<std::string> nicks;
    for (BaseUser const& f : user_->getFriends()) nicks.push_back(f.getNick());
    EXPECT_EQ(nicks, (std::vector<std::string>{"Bob", "Ann", "Cid"}));
    // Told once, for the one entry removed.
    EXPECT_EQ(panel->removed, std::vector<std::string>{"Ann"});
    ChatPanelPort::install({});
}

// Any punishment makes the player punished, but only one whose type equals the enum's "prison"
// value, here 3, makes it imprisoned.
TEST_F(UserMembershipTest, PunishmentsAndPrisonByTheEnumValue) {
    World::sharedInstance().setEnums(
        AmfMap<AmfMap<int>>(object({{"punishmentType", object({{"prison", 3}, {"ban", 1}})}})));
    EXPECT_FALSE(user_->isPunished());
    EXPECT_FALSE(user_->isImprisoned());
    // Type 1 is the ban: the player is punished but not in prison.
    user_->setPunishments(
        AmfLongMap<PunishmentTpl>(object({{"7", object({{"id", 7}, {"type", 1}})}})));
    EXPECT_TRUE(user_->isPunished());
    EXPECT_FALSE(user_->isImprisoned());
    user_->setPunishments(AmfLongMap<PunishmentTpl>(object(
        {{"7", object({{"id", 7}, {"type", 1}})}, {"8", object({{"id", 8}, {"type", 3}})}})));
    EXPECT_TRUE(user_->isImprisoned());
    // The expression answers are the same.
    ExpressionPlayer const& asExpression = *user_;
    // Asked through the interface the player implements for expressions, which must not give
    // another answer than the player itself.
    EXPECT_TRUE(asExpression.isImprisoned());
    EXPECT_TRUE(asExpression.isPunished());
}

// A record is unread when its time is later than the last read time. A reset sets that time to
// now, so a ticket at now becomes read and one at now + 1 stays unread.
TEST_F(UserMembershipTest, UnreadCountsStrictlyAfterTheReadTime) {
    MorvikServer::shared()->update(1000.0f);
    double const now = Morvik::Network::Default::getTime();
    state().tickets =
        AmfLongMap<TicketData>(object({{"1", object({{"id", 1}, {"time", now}})},
                                       {"2", object({{"id", 2}, {"time", now + 1}})}}));
    state().complaints = AmfMap<ComplaintData>(
        object({{"a", object({{"msgTime", now - 1}})}, {"b", object({{"msgTime", now}})}}));
    // All four records count before any reset, the earliest at now - 1, so the starting read time
    // lies before that.
    EXPECT_EQ(user_->getUnreadTicketCount(), 2);
    EXPECT_EQ(user_->getUnreadComplainCount(), 2);

    Heard heard({134, 213});
    user_->resetUnreadTicketCount();
    EXPECT_EQ(heard.drain(), std::vector<int>{134});
    EXPECT_EQ(user_->getUnreadTicketCount(), 1); // the one at the read time is read
    user_->resetUnreadComplainCount();
    // Both complaints, at now - 1 and at now, are no later than the read time, so none is left.
    EXPECT_EQ(user_->getUnreadComplainCount(), 0);
    user_->resetUnreadComplainCount(); // nothing unread: still told
    // Two events for two resets: the second is raised although the count was 0 already.
    EXPECT_EQ(heard.drain(), (std::vector<int>{213, 213}));
}

// With true the level must equal the minimum, with false it must be at least the minimum. At level
// 10 trade passes both tests, while the party search with its minimum of 4 passes only the second.
TEST_F(UserMembershipTest, ChannelLevelTests) {
    World& world = World::sharedInstance();
    world.setSettings(Settings(object({{"tradeMinLevel", 10}})));
    world.setPartySettings(PartySettings(object({{"minLevel", 4}})));
    struct Case {
        int level;
        bool tradeExact, tradeAtLeast, partyExact, partyAtLeast;
    };
    for (Case const& c : std::vector<Case>{{3, false, false, false, false},
                                           {4, false, false, true, true},
                                           {9, false, false, false, true},
                                           {10, true, true, false, true},
                                           {11, false, true, false, true}}) {
        state().level = c.level;
        EXPECT_EQ(user_->checkTrade(true), c.tradeExact) << c.level;
        EXPECT_EQ(user_->checkTrade(false), c.tradeAtLeast) << c.level;
        EXPECT_EQ(user_->checkPartySearch(true), c.partyExact) << c.level;
        EXPECT_EQ(user_->checkPartySearch(false), c.partyAtLeast) << c.level;
    }
}

// The registered player in prison: the session refuses "itemToBag" with an
// alert and spends no sequence number; out of prison it is sent.
class PrisonRefusalTest : public network_test::GameChannelFixture {
protected:
    // The session is logged in and entered before the player exists. Constructing the player is
    // enough to register it; no further call is made.
    void SetUp() override {
        GameChannelFixture::SetUp();
        World::sharedInstance().setEnums(
            AmfMap<AmfMap<int>>(object({{"punishmentType", object({{"prison", 3}})}})));
        login(peer.url());
        server()->enter();
        user = std::make_unique<UserVO>();
    }
    // The player goes first, while the enum values and the channel are still there.
    void TearDown() override {
        user.reset();
        World::sharedInstance().setEnums({});
        GameChannelFixture::TearDown();
    }
    std::unique_ptr<UserVO> user;
};

TEST_F(PrisonRefusalTest, RefusesItemToBagWithoutSpendingASequenceNumber) {
    namespace Request = Morvik::Network::Default::Request;
    // A reference to the live list, not a copy, so that alerts shown later can be counted through
    // it.
    auto const& alerts = World::sharedInstance().gui()->getShownAlerts();
    std::size_t const before = alerts.size();
    user->setPunishments(
        AmfLongMap<PunishmentTpl>(object({{"8", object({{"id", 8}, {"type", 3}})}})));
    // The number the next command will use. It has to be the same after the refusal.
    int const seq = Morvik::Network::Default::getSeq();
    // A refused command returns -1, where a sent one returns its sequence number.
    EXPECT_EQ(Request::itemToBag("i1", "", 1, 0, false), -1);
    EXPECT_EQ(Morvik::Network::Default::getSeq(), seq);
    ASSERT_EQ(alerts.size(), before + 1);
    EXPECT_EQ(alerts.back().title, "Внимание");
    EXPECT_EQ(alerts.back().text,
              "Невозможно выполнить данное действие, на Вас наложено наказание");

    user->setPunishments({});
    // The same call now goes through and gets the very number noted before the refusal.
    EXPECT_EQ(Request::itemToBag("i1", "", 1, 0, false), seq);
    // The peer has seen "enter" and then this one command.
    ASSERT_TRUE(network_test::runUntil([&] { return peer.commands().size() == 2; }));
    EXPECT_EQ(static_cast<std::string>(commandsSent()[1]["cmd"]), "itemToBag");
}

// The newest player is the registered one. When an older one is destroyed it must not take that
// registration away, or the newer player's prison would go unnoticed.
TEST_F(PrisonRefusalTest, AnOlderPlayerGoingLeavesTheNewerOneRegistered) {
    auto newer = std::make_unique<UserVO>();
    user.reset();
    newer->setPunishments(
        AmfLongMap<PunishmentTpl>(object({{"8", object({{"id", 8}, {"type", 3}})}})));
    // The refusal shows that the session still asks the newer player.
    EXPECT_EQ(Morvik::Network::Default::Request::itemToBag("i1", "", 1, 0, false), -1);
    // Once the last player is gone nobody is imprisoned.
    newer.reset();
    int const seq = Morvik::Network::Default::getSeq();
    // With no player registered there is nobody to ask, and the command is sent as usual.
    EXPECT_EQ(Morvik::Network::Default::Request::itemToBag("i1", "", 1, 0, false), seq);
}

} // namespace
