// The party and mentor events, and the crew role rules of PartyVO: which
// members have roles, which roles a member may be given, which members a
// player sees under their roles.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/PartyRole.h"
#include "messages/records/PartyRecords.h"
#include "templates/SeaportSettings.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

constexpr int kCrewTpl = 5;

struct Member {
    std::string nick;
    int roleId;
    bool leader = false;
};

std::vector<BaseUser> members(std::vector<Member> const& rows) {
    std::vector<BaseUser> users;
    for (Member const& row : rows)
        users.emplace_back(
            object({{"nick", Amf(row.nick)}, {"roleId", row.roleId}, {"leader", row.leader}}));
    return users;
}

// The player state's answers, as the role rules see them.
class FakePlayer : public PartyVO::Player {
public:
    FakePlayer(std::string nick, std::string shipwright)
        : nick_(std::move(nick)), shipwright_(std::move(shipwright)) {}
    std::string getNick() const override { return nick_; }
    bool getClanMemberAccess(std::string const& nick,
                             std::string const& permission) const override {
        return permission == "shipwright" && nick == shipwright_;
    }

private:
    std::string nick_;
    std::string shipwright_;
};

class PartyVOTest : public ::testing::Test {
protected:
    void SetUp() override {
        World& world = World::sharedInstance();
        world.setSeaportSettings(SeaportSettings(object({{"partyTplId", kCrewTpl}})));
        AmfLongMap<PartyRole> roles;
        auto role = [&](int id, int tpl, int code) {
            roles.emplace(id, PartyRole(object({{"id", id}, {"partyTplId", tpl}, {"code", code}})));
        };
        role(1, kCrewTpl, 1); // captain
        role(2, kCrewTpl, 0);
        role(3, kCrewTpl, 2);
        role(4, kCrewTpl + 1, 0); // another party's
        world.setPartyRoles(std::move(roles));
        party.setTplId(kCrewTpl);
    }
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setSeaportSettings(SeaportSettings());
        world.setPartyRoles(AmfLongMap<PartyRole>());
        PartyVO::setPlayer(nullptr);
    }

    static std::vector<int> ids(std::vector<std::reference_wrapper<PartyRole const>> const& roles) {
        std::vector<int> out;
        for (PartyRole const& role : roles) out.push_back(role.get<0>());
        return out;
    }
    static std::vector<std::string>
    nicks(std::vector<std::reference_wrapper<BaseUser const>> const& users) {
        std::vector<std::string> out;
        for (BaseUser const& user : users) out.push_back(user.getNick());
        return out;
    }

    PartyVO party;
};

TEST_F(PartyVOTest, RoleByNickNeedsAMemberARoleIdAndATemplate) {
    party.setMembers(members({{"a", 2}, {"none", 0}, {"lost", 99}, {"a", 3}}));
    ASSERT_NE(party.getRoleByNick("a"), nullptr);
    EXPECT_EQ(party.getRoleByNick("a")->get<0>(), 2); // the first "a"
    EXPECT_EQ(party.getRoleByNick("none"), nullptr);
    EXPECT_EQ(party.getRoleByNick("lost"), nullptr);
    EXPECT_EQ(party.getRoleByNick("A"), nullptr);
    EXPECT_EQ(party.getRoleCntMembers(2), 1);
    EXPECT_EQ(party.getRoleCntMembers(0), 1);
}

TEST_F(PartyVOTest, OfferedRolesSkipCurrentCaptainOtherPartiesAndFullRoles) {
    struct Case {
        std::vector<Member> crew;
        std::vector<int> offered; // to member "m"
    } const cases[] = {
        {{{"m", 0}}, {2, 3}},
        {{{"m", 2}}, {3}},
        {{{"m", 3}}, {2}},
        {{{"m", 0}, {"x", 3}, {"y", 3}}, {2, 3}},        // two hold it: still offered
        {{{"m", 0}, {"x", 3}, {"y", 3}, {"z", 3}}, {2}}, // three: no more
        {{{"m", 1}}, {2, 3}},                            // a captain may take another
    };
    for (auto const& c : cases) {
        party.setMembers(members(c.crew));
        BaseUser const& m = party.getMembers().front();
        EXPECT_EQ(ids(party.getPartyRolesData(&m)), c.offered) << c.crew.size();
    }
}

TEST_F(PartyVOTest, OfferedRolesForThePlayerUseThePlayersNick) {
    party.setMembers(members({{"me", 2}, {"x", 3}}));
    EXPECT_EQ(ids(party.getPartyRolesData(nullptr)), (std::vector<int>{2, 3})); // no player yet
    PartyVO::setPlayer(std::make_shared<FakePlayer>("me", ""));
    EXPECT_EQ(ids(party.getPartyRolesData(nullptr)), (std::vector<int>{3}));
}

TEST_F(PartyVOTest, MembersWithRoleShowCaptainsOnlyToClanShipwrights) {
    party.setMembers(members({{"me", 2}, {"a", 3}, {"cap", 1}, {"none", 0}, {"lost", 99}}));
    BaseUser const& me = party.getMembers().front();
    EXPECT_EQ(nicks(party.getMembersWithRole(me)), (std::vector<std::string>{"a"}));

    PartyVO::setPlayer(std::make_shared<FakePlayer>("me", "me"));
    EXPECT_EQ(nicks(party.getMembersWithRole(me)), (std::vector<std::string>{"a", "cap"}));

    party.setTplId(kCrewTpl + 1);
    EXPECT_TRUE(party.getMembersWithRole(me).empty());
}

TEST_F(PartyVOTest, LeaderAndClear) {
    party.setMembers(members({{"a", 0}, {"b", 0, true}, {"c", 0, true}}));
    ASSERT_NE(party.getLeader(), nullptr);
    EXPECT_EQ(party.getLeader()->getNick(), "b");
    party.setMembers(members({{"a", 0}}));
    EXPECT_EQ(party.getLeader(), nullptr);

    party.setId("p1");
    party.setLevel(3);
    party.setDropMode(2);
    party.setInstance(true);
    party.clear();
    EXPECT_EQ(party.getId(), "");
    EXPECT_EQ(party.getTplId(), 0);
    EXPECT_EQ(party.getLevel(), 0);
    EXPECT_EQ(party.getDropMode(), 0);
    EXPECT_FALSE(party.getInstance());
    EXPECT_TRUE(party.getMembers().empty());
    EXPECT_TRUE(party.getItems().empty());
}

TEST(PartyEventsTest, MemberInfoIsOnlineOnlyWhenBlank) {
    EXPECT_TRUE(PartyMemberInfoEvent().getOnline());
    PartyMemberInfoEvent read(
        object({{"nick", "a"}, {"roleId", 4}, {"gag", object({{"period", 3}})}}));
    EXPECT_FALSE(read.getOnline());
    EXPECT_EQ(read.getNick(), "a");
    EXPECT_EQ(read.getRoleId(), 4);
    EXPECT_EQ(read.getGag().get<0>(), 3);
}

TEST(PartyEventsTest, WholeObjectRecords) {
    auto info = EventFactory::construct(object(
        {{"evt", "partyInfo"},
         {"id", "p"},
         {"tplId", 5},
         {"members", testing_support::dense({object({{"nick", "a"}}), object({{"nick", "b"}})})},
         {"items", object({{"i1", object({{"id", "i1"}, {"vote", 2}, {"itemTplId", 9}})}})}}));
    auto const& data = dynamic_cast<PartyInfo const&>(*info).getData();
    EXPECT_EQ(data.get<0>(), "p");
    EXPECT_EQ(data.get<1>(), 5);
    ASSERT_EQ(data.get<5>().size(), 2u);
    EXPECT_EQ(data.get<5>().at(1).getNick(), "b");
    ASSERT_EQ(data.get<6>().count("i1"), 1u);
    EXPECT_EQ(data.get<6>().at("i1").getVote(), 2);
    EXPECT_EQ(data.get<6>().at("i1").getItemTplId(), 9);

    auto item =
        EventFactory::construct(object({{"evt", "partyItemInfo"}, {"id", "x"}, {"vote", 1}}));
    EXPECT_EQ(dynamic_cast<PartyItemInfoEvent const&>(*item).getPartyItem().getId(), "x");
    EXPECT_EQ(dynamic_cast<PartyItemInfoEvent const&>(*item).getPartyItem().getVote(), 1);

    Amf from = object({{"nick", "n"}, {"any", 1}});
    Complaint complaint(
        object({{"author", "a"}, {"from", from}, {"to", testing_support::dense({Amf("x")})}}));
    EXPECT_EQ(complaint.getData().get<1>().dump(), from.dump());
    EXPECT_EQ(complaint.getData().get<2>().at(0), "x");
    EXPECT_TRUE(MentorsInfo().getData().empty());
}

TEST(PartyEventsTest, ItemDropIsAnItemDropOfItsOwnCode) {
    auto drop = EventFactory::construct(object({{"evt", "partyItemDrop"}, {"id", 17}}));
    auto const* asDrop = dynamic_cast<ItemDrop const*>(drop.get());
    ASSERT_NE(asDrop, nullptr);
    EXPECT_EQ(drop->getType(), 98);
    EXPECT_EQ(asDrop->getId(), "17");
    EXPECT_EQ(PartyItemDropEvent().getType(), 98);
}

} // namespace
