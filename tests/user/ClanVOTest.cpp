// The clan model: the empty clan, a whole clan from its record (a second
// record leaves nothing of the first), members and exactions by nick,
// instance attributes, the chest, the relation of another clan with its icon,
// allies and their wars, alliance requests kept under fresh keys, and the
// clan as template expressions see it through the player.
#include "support/AmfValues.h"

#include "expressions/ExpressionTree.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/SocialEvents.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

// The path expected from getIconByWarRelation for the relations that show a fight; the comparison
// is on the whole string, so moving the image means changing it here too.
char const kFight[] = "static/data/gui/user_menu/user_fight.png";

// Builds the user from a record with just these two fields. Tests that look users up by nick can
// leave the id out, while the ones below give equal nicks different ids to tell which entry was
// hit.
BaseUser user(char const* nick, int id = 0) {
    return BaseUser(object({{"nick", nick}, {"id", id}}));
}

// Keeps the list's order, so comparing the result checks both which users are left and where they
// stand.
std::vector<int> idsOf(std::vector<BaseUser> const& users) {
    std::vector<int> ids;
    for (BaseUser const& u : users) ids.push_back(u.getId());
    return ids;
}

// Pairs the key an entry is stored under with the id inside it. The two are unrelated: the first
// request of id 1 sits under key 0, so a test has to look at both.
std::vector<std::pair<int, int>> keysAndIds(AmfLongMap<ClanChatData> const& map) {
    std::vector<std::pair<int, int>> out;
    for (auto const& [key, entry] : map) out.emplace_back(key, entry.get<"id">());
    return out;
}

// An id is enough for a request here, because removal finds the entry by the id it carries and not
// by its map key.
ClanChatData chat(int id) {
    return ClanChatData(object({{"id", id}}));
}

TEST(ClanVOTest, TheEmptyClanAnswersNothingButItself) {
    ClanVO clan;
    EXPECT_EQ(clan.getId(), 0);
    EXPECT_EQ(clan.getLevel(), 0);
    EXPECT_EQ(clan.getMoney(), 0);
    EXPECT_EQ(clan.getReal(), 0);
    EXPECT_EQ(clan.getClanInWar(), 0);
    EXPECT_EQ(clan.getAttr("x"), 0.0);
    EXPECT_EQ(clan.getNick(), "");
    EXPECT_EQ(clan.getClanPtr(), &clan);
    // An empty nick must not match anything in an empty member list; the lookup reports a miss as
    // null, which callers have to check.
    EXPECT_EQ(clan.getClanMember(""), nullptr);
    EXPECT_EQ(clan.getAlliancerByClanId(0), nullptr);
    EXPECT_EQ(clan.getFarmPointById(1), nullptr);
    EXPECT_TRUE(clan.getItems()->empty());
    // Without a clan, clan id 0 is the own one.
    EXPECT_EQ(clan.getRelationsWithClan(0, ""), ClanVO::RelationOwn);
    // Resetting votes with no members must neither fail nor create one.
    clan.resetVotingData();
    EXPECT_TRUE(clan.getClanMembers().empty());
}

// Loads a full record, then a sparse one, and checks that each field the second leaves out falls
// back to its empty value instead of keeping the first clan's. A field newly added to setClan
// needs the same reset.
TEST(ClanVOTest, ASecondRecordLeavesOnlyItsOwnContent) {
    ClanVO clan;
    clan.setClan(ClanType(object(
        {{"id", 5},
         {"title", "Wolves"},
         {"level", 4},
         {"money", object({{"1", 300}, {"2", 7}})},
         {"instanceAttrs", object({{"glory", 12.0}})},
         {"inWar", object({{"id", 9}, {"clanAllianceId", "south"}})},
         {"members",
          dense({object({{"nick", "A"}, {"id", 1}}), object({{"nick", "B"}, {"id", 2}})})},
         {"clanExactions", object({{"1", object({{"nick", "X"}, {"id", 7}})}})},
         {"alliance", object({{"3", object({{"id", 20}, {"clanAllianceId", "north"}})}})},
         {"farmPoints", object({{"61", object({{"seedId", 2}})}})},
         {"areaFarmPoints", object({{"62", object({{"seedId", 3}})}, {"63", object({})}})}})));
    EXPECT_EQ(clan.getId(), 5);
    // The record of a point carries no id of its own: the map key "61" becomes its farm point id.
    ASSERT_NE(clan.getFarmPointById(61), nullptr);
    EXPECT_EQ(clan.getFarmPointById(61)->getSeedId(), 2);
    EXPECT_EQ(clan.getFarmPointById(61)->getFarmPointId(), 61);
    ASSERT_NE(clan.getAreaFarmPointById(62), nullptr);
    EXPECT_EQ(clan.getAreaFarmPointById(62)->getSeedId(), 3);
    // The entry under "63" is an empty object and still makes a point, hence two and not one.
    EXPECT_EQ(clan.getAreaFarmPoints().size(), 2u);
    // Taken before the second record so that the end of the test can show what the copy still
    // holds.
    ClanVO const copy = clan;
    EXPECT_EQ(copy.getFarmPointById(61), clan.getFarmPointById(61)) << "a copy shares the points";
    EXPECT_EQ(clan.getNick(), "Wolves");
    // The two purses come from one "money" map: key "1" answers getMoney and key "2" answers
    // getReal.
    EXPECT_EQ(clan.getMoney(), 300);
    EXPECT_EQ(clan.getReal(), 7);
    EXPECT_EQ(clan.getAttr("glory"), 12.0);
    EXPECT_EQ(clan.getClanInWar(), 1);
    EXPECT_EQ(clan.getOppClan().getId(), 9);
    EXPECT_TRUE(clan.getOppClan().getIsWar());
    EXPECT_EQ(idsOf(clan.getClanMembers()), (std::vector<int>{1, 2}));
    EXPECT_EQ(idsOf(clan.getClanExactions()), (std::vector<int>{7}));
    // Found by the ally's clan id 20, not by the key "3" it has in the alliance map.
    ASSERT_NE(clan.getAlliancerByClanId(20), nullptr);

    // Has neither war, alliance, money, attributes, exactions nor farm points, so the checks below
    // all rest on setClan clearing them.
    clan.setClan(
        ClanType(object({{"id", 6}, {"members", dense({object({{"nick", "C"}, {"id", 3}})})}})));
    EXPECT_EQ(clan.getId(), 6);
    EXPECT_EQ(idsOf(clan.getClanMembers()), (std::vector<int>{3}));
    EXPECT_TRUE(clan.getClanExactions().empty());
    EXPECT_EQ(clan.getClanInWar(), 0);
    EXPECT_EQ(clan.getOppClan().getId(), 0);
    EXPECT_EQ(clan.getAlliancerByClanId(20), nullptr);
    EXPECT_EQ(clan.getAttr("glory"), 0.0);
    EXPECT_EQ(clan.getMoney(), 0);
    EXPECT_EQ(clan.getFarmPointById(61), nullptr);
    EXPECT_TRUE(clan.getAreaFarmPoints().empty());
    // Copies share the point objects, so setClan has to let go of its points and not empty or
    // alter them in place; otherwise this earlier copy would lose its seed id 2.
    EXPECT_EQ(copy.getFarmPointById(61)->getSeedId(), 2);
}

TEST(ClanVOTest, MembersAndExactionsAreMatchedByNickTheFirstCounting) {
    ClanVO clan;
    clan.addClanMember(user("A", 1));
    clan.addClanMember(user("A", 2)); // no check for the nick
    clan.addClanMember(user("B", 3));
    EXPECT_EQ(clan.getClanMember("A")->getId(), 1);
    EXPECT_FALSE(clan.removeClanMember("Z"));
    // Removes the first match and stops there: of ids 1, 2 and 3 the second "A", id 2, stays.
    EXPECT_TRUE(clan.removeClanMember("A"));
    EXPECT_EQ(idsOf(clan.getClanMembers()), (std::vector<int>{2, 3}));

    clan.addClanExaction(user("X", 7));
    clan.addClanExaction(user("X", 8)); // the nick is held: nothing
    clan.addClanExaction(user("Y", 9));
    EXPECT_EQ(idsOf(clan.getClanExactions()), (std::vector<int>{7, 9}));
    // Removing a nick that is not listed changes nothing; the next call then takes out id 7 and
    // leaves 9.
    clan.removeClanExaction("Q");
    clan.removeClanExaction("X");
    EXPECT_EQ(idsOf(clan.getClanExactions()), (std::vector<int>{9}));

    // A second "B" is added on purpose: the member list is now 2, 3, 3, and the reset has to reach
    // the later duplicate, which a lookup by nick would miss.
    BaseUser voter = user("B", 3);
    voter.set<35>(BaseUser::Vote(object({{"id", 4}, {"nick", "A"}})));
    voter.set<36>(5);
    clan.addClanMember(voter);
    // Both the vote record and the number in field 36 go back to zero; the voter above had 4 and 5
    // there, so a reset of just one of them fails.
    clan.resetVotingData();
    for (BaseUser const& member : clan.getClanMembers()) {
        EXPECT_EQ(member.get<35>().get<"id">(), 0);
        EXPECT_EQ(member.get<36>(), 0);
    }
}

TEST(ClanVOTest, AnInstanceAttributeGainGivesTheTruncatedTotal) {
    struct Case {
        double start;
        bool present;
        int gain;
        int total;
    };
    // Above the largest 32-bit int, 2147483647, so the total cannot be cast as it is.
    double const big = 3e9;
    Case const cases[] = {
        {0, false, 3, 3},
        {3, true, -5, -2},
        {2.7, true, 0, 2},
        {-2.7, true, 0, -2},
        // A server total beyond the int range reads as its bound.
        {big, true, 1, std::numeric_limits<int>::max()},
        {-big, true, -1, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::quiet_NaN(), true, 1, 0},
    };
    for (Case const& c : cases) {
        ClanVO clan;
        // When the attribute is not set the gain starts from 0, so a gain of 3 on a missing "x"
        // gives 3.
        if (c.present) clan.setInstanceAttrs(AmfMap<double>(object({{"x", c.start}})));
        EXPECT_EQ(clan.addInstanceAttr("x", c.gain), c.total) << c.start << " + " << c.gain;
    }
}

TEST(ClanVOTest, TheChestTakesAnItemInfoOnceAndDropsByItemId) {
    ClanVO clan;
    // The item id stays "i1" while the template differs, which makes the second message an update
    // of the same chest entry.
    auto info = [](int tplId) {
        return std::make_shared<ItemInfo>(
            object({{"id", "i1"}, {"itemTplId", tplId}, {"place", object({{"chest", 3}})}}));
    };
    clan.onClanItemInfo(info(7));
    clan.onClanItemInfo(info(8));
    ASSERT_EQ(clan.getItems()->size(), 1u);
    // The later info replaces the earlier one: template 8, not 7, and the chest count stays 3
    // instead of adding up to 6.
    EXPECT_EQ(clan.getItems()->at("i1").getItemTplId(), 8);
    EXPECT_EQ(clan.getItems()->at("i1").getPlaceCount("chest"), 3);
    // A drop for an id the chest does not hold leaves the other items alone.
    clan.onClanItemDrop(std::make_shared<ClanItemDropEvent>(object({{"id", "other"}})));
    EXPECT_EQ(clan.getItems()->size(), 1u);
    clan.onClanItemDrop(std::make_shared<ClanItemDropEvent>(object({{"id", "i1"}})));
    EXPECT_TRUE(clan.getItems()->empty());
}

// Own clan 1 at war with clan 7 (no alliance of its own); ally 20 is at war
// with clan 30 of the alliance "east"; ally 21 with nobody.
ClanVO warringClan(char const* enemyAlliance) {
    ClanVO clan;
    // The allies' map keys 2 and 5 differ from their clan ids 20 and 21, so a lookup that confused
    // the two would show up in the tests using this clan.
    clan.setClan(ClanType(
        object({{"id", 1},
                {"inWar", object({{"id", 7}, {"clanAllianceId", enemyAlliance}})},
                {"alliance",
                 object({{"2", object({{"id", 20},
                                       {"inWar", object({{"id", 30}, {"clanAllianceId", "east"}})},
                                       {"members", object({{"0", object({{"nick", "Ann"}})}})}})},
                         {"5", object({{"id", 21}, {"inWar", object({{"id", 0}})}})}})}})));
    return clan;
}

TEST(ClanVOTest, AnotherClansRelationAndItsIcon) {
    struct Case {
        char const* enemyAlliance;
        int clanId;
        char const* allianceId;
        ClanVO::ClanWarRelation relation;
    };
    // Several rows fit more than one relation, and they fix which wins. Clan 20 with an empty
    // alliance id also matches an enemy without one, yet it answers as ally; clan 7 is the enemy
    // by id whatever alliance is passed. Clan 30 is recognised by its id alone, clan 44 through
    // "east", the alliance of ally 20's enemy.
    Case const cases[] = {
        {"", 1, "", ClanVO::RelationOwn},
        {"", 7, "x", ClanVO::RelationEnemy},
        {"", 20, "", ClanVO::RelationAlly},
        // Kept as the clan has always answered: two empty alliance ids are
        // one alliance, so while the enemy has none every clan without one
        // counts as of its alliance.
        {"", 9, "", ClanVO::RelationEnemyAlliance},
        {"", 9, "west", ClanVO::RelationNone},
        {"west", 9, "west", ClanVO::RelationEnemyAlliance},
        {"west", 9, "", ClanVO::RelationNone},
        {"west", 30, "", ClanVO::RelationAlliesEnemy},
        {"west", 44, "east", ClanVO::RelationCounterAlliance},
        {"west", 0, "", ClanVO::RelationNone},
    };
    for (Case const& c : cases) {
        ClanVO const clan = warringClan(c.enemyAlliance);
        EXPECT_EQ(clan.getRelationsWithClan(c.clanId, c.allianceId), c.relation)
            << c.clanId << " \"" << c.allianceId << "\" against \"" << c.enemyAlliance << "\"";
    }
    // Without an enemy, neither 2 nor 4.
    ClanVO peaceful;
    // Needed because a clan without an id would take clan id 0 for itself and answer RelationOwn
    // below.
    peaceful.setId(1);
    EXPECT_EQ(peaceful.getRelationsWithClan(0, ""), ClanVO::RelationNone);
    EXPECT_EQ(peaceful.getRelationsWithClan(9, ""), ClanVO::RelationNone);

    // Indexed by the numeric value of the relation: 2, 4, 5 and 6 show the fight icon, 0, 1 and 3
    // none. The loop's bound and this array must grow together with the enum.
    std::string const icons[] = {"", "", kFight, "", kFight, kFight, kFight};
    for (int relation = 0; relation <= 6; ++relation)
        EXPECT_EQ(ClanVO::getIconByWarRelation(static_cast<ClanVO::ClanWarRelation>(relation)),
                  icons[relation])
            << relation;
}

TEST(ClanVOTest, AlliesTheirWarsAndTheirMembers) {
    ClanVO clan = warringClan("");
    EXPECT_TRUE(clan.anyAlliancersInWarMode());
    EXPECT_TRUE(clan.clanIsMyAlliancersEnemy(30));
    EXPECT_FALSE(clan.clanIsMyAlliancersEnemy(0)) << "ally 21's war of id 0 is none";
    // An empty alliance id is no counter-alliance, unlike the enemy's alliance, where two empty
    // ids count as equal.
    EXPECT_FALSE(clan.isCounterAlliancer(""));
    EXPECT_TRUE(clan.isCounterAlliancer("east"));

    // The member is looked for inside the ally of that clan id, so both must fit. The pointer
    // leads into the clan's own data, which is why a change through it is seen by the next lookup.
    BaseUser* ann = clan.getAllianceMember("Ann", 20);
    ASSERT_NE(ann, nullptr);
    ann->set<16>(true);
    EXPECT_TRUE(clan.getAllianceMember("Ann", 20)->get<16>()) << "changed in place";
    EXPECT_EQ(clan.getAllianceMember("Ann", 21), nullptr) << "an ally without members";
    EXPECT_EQ(clan.getAllianceMember("Bob", 20), nullptr);
    EXPECT_EQ(clan.getAllianceMember("Ann", 99), nullptr);

    clan.removeInWarForAlliancer(99);
    EXPECT_TRUE(clan.anyAlliancersInWarMode());
    // Ends the war of ally 20. Ally 21 still has a war record, but its id is 0, so no ally counts
    // as being at war afterwards.
    clan.removeInWarForAlliancer(20);
    EXPECT_FALSE(clan.anyAlliancersInWarMode());
    EXPECT_FALSE(clan.clanIsMyAlliancersEnemy(30));

    clan.setClanAllianceId("old");
    clan.setAllianceClans(
        AmfLongMap<Alliancer>(object({{"3", object({{"id", 40}, {"clanAllianceId", "X"}})},
                                      {"5", object({{"id", 41}, {"clanAllianceId", "Y"}})}})));
    // The clan takes its alliance id from the entry under the lowest key, 3, so "X" replaces "old"
    // and "Y" is not used.
    EXPECT_EQ(clan.getClanAllianceId(), "X");
    clan.setAllianceClans({});
    EXPECT_TRUE(clan.getAllianceClans().empty());
    EXPECT_EQ(clan.getClanAllianceId(), "X") << "an empty alliance keeps the id";
}

TEST(ClanVOTest, AnAllianceRequestGoesUnderTheLargestKeyPlusOne) {
    ClanVO clan;
    // An empty map starts at key 0, and the next request goes to 0 + 1 = 1.
    clan.addMyAllianceRequest(chat(1)); // A
    clan.addMyAllianceRequest(chat(2)); // B
    EXPECT_EQ(keysAndIds(clan.getClanAllianceRequests().get<"my">()),
              (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    clan.removeMyAllianceRequest(chat(1));
    EXPECT_EQ(keysAndIds(clan.getClanAllianceRequests().get<"my">()),
              (std::vector<std::pair<int, int>>{{1, 2}}));
    // The count (1) is a taken key: a request after a removal is not lost.
    clan.addMyAllianceRequest(chat(3)); // C
    EXPECT_EQ(keysAndIds(clan.getClanAllianceRequests().get<"my">()),
              (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    clan.removeMyAllianceRequest(chat(9));
    EXPECT_EQ(clan.getClanAllianceRequests().get<"my">().size(), 2u);

    // The other direction is its own map; a server map's largest key is
    // the end of it.
    clan.setClanAllianceRequests(AllianceRequests(object(
        {{"toMe",
          object({{std::to_string(std::numeric_limits<int>::max()), object({{"id", 4}})}})}})));
    // The largest key is already the int maximum, so one more would overflow; the request is
    // dropped and the map stays as it was.
    clan.addToMeAllianceRequest(chat(5));
    EXPECT_EQ(keysAndIds(clan.getClanAllianceRequests().get<"toMe">()),
              (std::vector<std::pair<int, int>>{{std::numeric_limits<int>::max(), 4}}));
    clan.removeToMeAllianceRequest(chat(4));
    // With the map empty again, numbering restarts at 0 and the same request is now accepted.
    clan.addToMeAllianceRequest(chat(5));
    EXPECT_EQ(keysAndIds(clan.getClanAllianceRequests().get<"toMe">()),
              (std::vector<std::pair<int, int>>{{0, 5}}));
    // Setting requests from the server replaces both directions: the two entries made above are
    // gone, as the record had no "my".
    EXPECT_TRUE(clan.getClanAllianceRequests().get<"my">().empty());
}

TEST(ClanVOTest, RanksAreKeptByIdAndACopyIsItsOwn) {
    ClanVO clan;
    clan.addClanRole(ClanRole(object({{"id", "r1"}, {"title", "Old"}})));
    clan.addClanRole(ClanRole(object({{"id", "r1"}, {"title", "New"}})));
    clan.addClanRole(ClanRole(object({{"id", "r2"}})));
    ASSERT_EQ(clan.getRoles().size(), 2u);
    EXPECT_EQ(clan.getRoles().at("r1").get<"title">(), "New");
    // Unlike the farm points, ranks are copied by value: removing "r1" from the clan leaves both
    // ranks in the copy.
    ClanVO const copy = clan;
    clan.removeClanRole("r1");
    clan.removeClanRole("none");
    EXPECT_EQ(clan.getRoles().size(), 1u);
    EXPECT_EQ(copy.getRoles().size(), 2u);
}

// The player as the expressions' user.
class PlayerHost : public ExpressionHost {
public:
    // Registers itself as the shared host for its lifetime. The player is borrowed, so it has to
    // be declared before the host and outlive it.
    explicit PlayerHost(UserVO* user) : user_(user) { ExpressionHost::setShared(this); }
    // Clears the shared pointer so that later tests do not reach a destroyed host.
    ~PlayerHost() override { ExpressionHost::setShared(nullptr); }
    ExpressionPlayer* getUser() const override { return user_; }

private:
    UserVO* user_;
};

// Builds a call node as the expression tree reads it: the name under "func" and the arguments
// under "a.0", "a.1" and so on. A nested call is simply an argument, so context.clan with
// value.level becomes a "func" entry plus an "a.0" holding the inner node.
Amf fn(std::string const& name, std::initializer_list<Amf> args = {}) {
    Amf::Map keyed{{"func", Amf(name)}};
    int index = 0;
    for (Amf const& a : args) keyed.emplace("a." + std::to_string(index++), a);
    return Amf(keyed);
}

TEST(ClanVOTest, ThePlayersClanIsWhatContextClanAsks) {
    UserVO player;
    PlayerHost host(&player);
    EXPECT_EQ(player.getClanPtr(), &player.getClan());
    ExpressionContext context(nullptr, &player, nullptr);
    EXPECT_EQ(ExpressionTree(fn("context.clan", {fn("value.level")})).apply(context), 0.0);

    // Fills the clan in place through the player's reference; the context made earlier sees the
    // new values without being rebuilt.
    player.getClan().setClan(ClanType(object(
        {{"id", 5},
         {"level", 4},
         {"inWar", object({{"id", 9}})},
         {"items", object({{"a", object({{"id", "a"}, {"place", object({{"chest", 3}})}})},
                           {"b", object({{"id", "b"}, {"place", object({{"chest", 2}})}})}})}})));
    EXPECT_EQ(player.getClanId(), 5);
    EXPECT_EQ(player.getClanInWar(), 1);
    EXPECT_EQ(ExpressionTree(fn("context.clan", {fn("value.level")})).apply(context), 4.0);
    // Sums the "chest" places over the items: 3 from "a" and 2 from "b".
    EXPECT_EQ(ExpressionTree(fn("context.clan", {fn("value.clanChestItemCnt")})).apply(context),
              5.0);
    EXPECT_EQ(ExpressionTree(fn("context.clan", {fn("cond.clanInWar")})).apply(context), 1.0);

    // Empties the clan but keeps the object, so expressions go on reading a clan of level 0
    // instead of meeting a null pointer.
    player.dissolveClan();
    EXPECT_EQ(player.getClanId(), 0);
    EXPECT_EQ(player.getClanPtr(), &player.getClan()) << "never null";
    EXPECT_EQ(ExpressionTree(fn("context.clan", {fn("value.level")})).apply(context), 0.0);
}

} // namespace
