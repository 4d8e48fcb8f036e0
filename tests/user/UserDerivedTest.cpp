// The player's derived values on a set server clock: health and agility
// restoring between their two times (NaN times give 0), the maximum health
// truncated, the current area's side, capture-the-flag teams, buffs, and
// which clans the player's clan may attack.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "messages/records/ClanRecords.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "templates/AreaTemplates.h"
#include "user/ActiveEvents.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using core::Amf;
using testing_support::object;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The area tables, the Model and the server clock are shared by the whole process, so the fixture
// clears tables and Model on both sides of a test and takes times relative to now instead of as
// absolute numbers.
class UserDerivedTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        // The server clock well past 0, so times on both sides of it exist.
        MorvikServer::shared()->update(100000.0f);
        // Read after the update above. That update adds to the clock, as the countdown test shows
        // by passing -now to reach 0, so the value can differ between tests and has to be asked
        // for here.
        now = Morvik::Network::Default::getTime();
        user = std::make_unique<UserVO>();
        user->setNick("Me");
    }
    void TearDown() override {
        // The player goes first, so its destructor runs while the tables and the Model still hold
        // what the test gave them.
        user.reset();
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }
    Detail::UserVOImpl& state() { return user->getImpl(); }
    // Puts the same pair of times on health and both agilities, so one row of a table can check
    // three getters at once.
    void restore(double t0, double t1) {
        state().hpT0 = state().agilT0 = state().instAgilT0 = t0;
        state().hpT1 = state().agilT1 = state().instAgilT1 = t1;
    }

    double now = 0;
    std::unique_ptr<UserVO> user;
};

// The restored value is the maximum times (now - t0) / (t1 - t0), held between 0 and the maximum.
// For now - 1 to now + 2 the share is 1/3: health 200 / 3 = 66.67 is cut to 66, while agility
// stays 10 / 3. The maximum 4.9 is cut to 4 before it is multiplied, hence 4 / 3.
TEST_F(UserDerivedTest, HealthAndAgilityRestoreBetweenTheirTimes) {
    user->setSkills(
        AmfMap<double>(object({{"maxHp", 200.0}, {"maxAgil", 10.0}, {"maxInstAgil", 4.9}})));
    struct Case {
        double t0, t1;
        int hp;
        double agil, instAgil;
    };
    for (Case const& c : std::vector<Case>{
             {now, now + 100, 0, 0.0, 0.0},             // at t0
             {now + 1, now + 100, 0, 0.0, 0.0},         // before t0
             {now - 100, now, 200, 10.0, 4.0},          // at t1: by the interpolation
             {now - 100, now - 1, 200, 10.0, 4.0},      // past t1
             {now - 50, now + 50, 100, 5.0, 2.0},       // halfway, not rounded
             {now - 1, now + 2, 66, 10.0 / 3, 4.0 / 3}, // health truncates
             {now - 10, kNaN, 0, 0.0, 0.0},             // a missing t1
             {kNaN, now + 10, 0, 0.0, 0.0},             // a missing t0
         }) {
        restore(c.t0, c.t1);
        // The message prints the times as offsets from now, which is how the rows are written.
        EXPECT_EQ(user->getHp(), c.hp) << c.t0 - now << " " << c.t1 - now;
        EXPECT_DOUBLE_EQ(user->getAgil(), c.agil) << c.t0 - now << " " << c.t1 - now;
        EXPECT_DOUBLE_EQ(user->getInstAgil(), c.instAgil) << c.t0 - now << " " << c.t1 - now;
    }
}

// Converting a double outside int's range, or NaN, to int is undefined in C++, so the getters have
// to bound the value first: 1e300 becomes the largest int and NaN becomes 0. A player with no
// skills set also answers 0.
TEST_F(UserDerivedTest, MaxHpAndSkillsTruncateAndSaturate) {
    EXPECT_EQ(user->getMaxHp(), 0);
    for (auto [value, expected] : std::vector<std::pair<double, int>>{
             {99.9, 99}, {-0.5, 0}, {1e300, std::numeric_limits<int>::max()}, {kNaN, 0}}) {
        user->setSkills(AmfMap<double>(object({{"maxHp", value}, {"maxAgil", value}})));
        EXPECT_EQ(user->getMaxHp(), expected) << value;
        EXPECT_EQ(user->getSkill("maxAgil"), expected) << value;
    }
    // A huge maximum restores without overflow.
    user->setSkills(AmfMap<double>(object({{"maxHp", 1e300}})));
    restore(now - 10, now + 10);
    // Halfway through, 2147483647 * 0.5 is 1073741823.5, cut to 1073741823. Multiplying the
    // maximum by the 10 elapsed seconds in int arithmetic would overflow.
    EXPECT_EQ(user->getHp(), std::numeric_limits<int>::max() / 2);
}

TEST_F(UserDerivedTest, AreaSidesAndCaptureTheFlagTeams) {
    World::sharedInstance().setAreas(
        AmfLongMap<Area>(object({{"1", object({{"id", 1}, {"kind", 2}})},
                                 {"2", object({{"id", 2}, {"kind", 3}})},
                                 {"3", object({{"id", 3}, {"kind", 0}})}})));
    // The player's side is 2, so area 1 of kind 2 is an ally's and area 2 of kind 3 an enemy's.
    // Kind 0 belongs to neither side, and neither does area 99, which the table lacks.
    state().kind = 2;
    struct Case {
        int area, ally, enemy;
    };
    for (Case const& c : std::vector<Case>{{1, 1, 0}, {2, 0, 1}, {3, 0, 0}, {99, 0, 0}}) {
        state().areaId = c.area;
        EXPECT_EQ(user->getAllyArea(), c.ally) << c.area;
        EXPECT_EQ(user->getEnemyArea(), c.enemy) << c.area;
    }

    // The player's team is the battleground's own, 2. Ann is in its user list and gets the same
    // team; "ann" is not found, because nicks are compared with their case, and gets the other
    // team, 1.
    BgVO bg;
    bg.setTeam(2);
    AmfLongMap<BgUser> users;
    users.emplace(1, BgUser(object({{"nick", "Ann"}})));
    bg.setUsers(users);
    user->setBg(bg);
    EXPECT_EQ(user->getCTFTeam(), 2);
    EXPECT_EQ(user->getUserCTFTeam(BaseUser(object({{"nick", "Ann"}}))), 2);
    EXPECT_EQ(user->getUserCTFTeam(BaseUser(object({{"nick", "ann"}}))), 1);
}

// Two buffs come from template 70 and are stored as 4, then 2. The lookup answers with the lowest
// id, 2, and haveBuff says 1 for the pair, so it is a yes or no and not a count.
TEST_F(UserDerivedTest, BuffsAndRecipesAnswerTheExpressions) {
    state().buffs[4] = BuffData(object({{"id", 4}, {"itemTplId", 70}}));
    state().buffs[2] = BuffData(object({{"id", 2}, {"itemTplId", 70}}));
    ASSERT_NE(user->getBuffWithItemTplId(70), nullptr);
    EXPECT_EQ(user->getBuffWithItemTplId(70)->get<"id">(), 2);
    EXPECT_EQ(user->getBuffWithItemTplId(71), nullptr);
    ExpressionPlayer const& asExpression = *user;
    EXPECT_EQ(asExpression.haveBuff(70), 1);
    EXPECT_EQ(asExpression.haveBuff(71), 0);
    // An empty record is enough: having the recipe depends on the key being present.
    state().recipes[12] = UserInfoRecipe();
    EXPECT_TRUE(asExpression.hasRecipe(12));
    EXPECT_FALSE(asExpression.hasRecipe(13));
}

TEST_F(UserDerivedTest, ClanAttackByWarOrAllianceOutsideAssaultEvents) {
    auto other = [](int id, char const* title) {
        return BaseUser(object({{"nick", "X"}, {"clan", object({{"id", id}, {"title", title}})}}));
    };
    // sameTitle and noTitle carry the enemy's id 9, so nothing but their titles can turn them
    // down.
    BaseUser const enemy = other(9, "Bears"), allianceEnemy = other(11, "Owls"),
                   neutral = other(12, "Foxes"), sameTitle = other(9, "Wolves"),
                   noTitle = other(9, "");
    EXPECT_FALSE(user->canClanAttack(&enemy)); // no clan
    EXPECT_FALSE(user->getClanWarDeclared());

    // The player's clan 5 is at war with clan 9, and clan 6 of its alliance with clan 11. Clan 12
    // appears in neither war.
    state().clan.setClan(ClanType(object(
        {{"id", 5},
         {"title", "Wolves"},
         {"clanWarStartTime", now},
         {"inWar", object({{"id", 9}, {"title", "Bears"}})},
         {"alliance", object({{"1", object({{"id", 6}, {"inWar", object({{"id", 11}})}})}})}})));
    EXPECT_TRUE(user->getClanWarDeclared());
    EXPECT_TRUE(user->canClanAttack(&enemy));
    EXPECT_FALSE(user->canClanAttack(&sameTitle)); // the own clan's title, even at war
    EXPECT_FALSE(user->canClanAttack(&noTitle));
    EXPECT_FALSE(user->canClanAttack(&neutral));
    EXPECT_FALSE(user->canClanAttack(&allianceEnemy)); // the alliance does not assault
    EXPECT_FALSE(user->canClanAttack(nullptr));
    state().clan.setClanAllianceAssault(true);
    EXPECT_TRUE(user->canClanAttack(&allianceEnemy));

    // Both clans could be attacked just before this, so the refusals below come from the event
    // alone.
    user->getEvents().setIsAssaultEventActive(true);
    for (BaseUser const* u : {&enemy, &allianceEnemy})
        EXPECT_FALSE(user->canClanAttack(u)) << u->get<"clan">().get<"title">();
}

TEST_F(UserDerivedTest, CountdownsReadTheSessionClockOnceItIsKnown) {
    // World installs the clock when it is made.
    World::sharedInstance();
    restore(now - 50, now + 50);
    user->setSkills(AmfMap<double>(object({{"maxAgil", 10.0}})));
    EXPECT_EQ(Morvik::ServerTime::now(), now);
    EXPECT_DOUBLE_EQ(user->getAgil(), 5.0);

    // No server time yet (or again): the device's clock, not an expired 0.
    MorvikServer::shared()->update(static_cast<float>(-now));
    // The cast to float must not round now, or the clock would miss 0 and the next check would
    // prove nothing; 100000 is exact in a float.
    ASSERT_EQ(Morvik::Network::Default::getTime(), 0.0);
    EXPECT_GT(Morvik::ServerTime::now(), 1.0e9);
    // Puts the shared clock back where the test found it.
    MorvikServer::shared()->update(static_cast<float>(now));
}

} // namespace
