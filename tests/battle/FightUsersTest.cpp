// The fighters collection: adding, re-adding and removing with their
// events and counts, the dead counts that follow deaths, a restated list,
// the mass-spell question, and fighters that face each other let go.
#include "battle/BattleModelSupport.h"

#include "battle/BattleEvents.h"

namespace {

using namespace battle_model_test;

class FightUsersTest : public BattleModelFixture {};

TEST_F(FightUsersTest, AHeldIdReAddedIsRemovedFirstAndTheCountsFollow) {
    // The recorder is attached before the first fighter is added, so it catches that event too.
    // The reset below drops it, and the codes compared later belong to the re-add alone.
    Recorder heard(model(), {57, 63});
    auto first = fighter(object({{"id", 5}, {"team", 1}, {"dead", 1}}));
    EXPECT_EQ(users().getUserCntByTeam(1), 1);
    EXPECT_EQ(users().getUserDeadCntByTeam(1), 1);
    heard.reset();
    // The same id with another team is a removal followed by an addition, so 57 with the old
    // fighter's id comes before 63. Team 1 must lose its dead count along with its fighter count,
    // both going from 1 to 0.
    auto second =
        users().addUser(FightUserVO::createFightUserVO(record(object({{"id", 5}, {"team", 2}}))));
    EXPECT_EQ(heard.codes, (std::vector<int>{57, 63}));
    EXPECT_EQ(heard.intAt(0, "persId"), 5);
    EXPECT_EQ(users().getUser(5), second);
    EXPECT_EQ(users().getUserCntByTeam(1), 0);
    EXPECT_EQ(users().getUserDeadCntByTeam(1), 0);
    EXPECT_EQ(users().getUserCntByTeam(2), 1);
    EXPECT_EQ(users().getUserCntByTeam(7), 0) << "a team never counted";
    users().removeUser(99);
    EXPECT_EQ(heard.codes.size(), 2u) << "an unknown id removes nothing";
}

TEST_F(FightUsersTest, DeathsMoveTheDeadCountsAndTellTheModel) {
    Recorder heard(model(), {58});
    auto user = fighter(object({{"id", 5}, {"team", 2}}));
    // Setting the flag on the fighter itself is enough: the collection follows it, so team 2's
    // dead count goes 0, 1, 0 and each change sends one 58.
    user->setDead(1);
    EXPECT_EQ(users().getUserDeadCntByTeam(2), 1);
    user->setDead(0);
    EXPECT_EQ(users().getUserDeadCntByTeam(2), 0);
    EXPECT_EQ(heard.codes, (std::vector<int>{58, 58}));
    users().removeUser(5);
    // The local pointer keeps the fighter alive after its removal, so this call is still valid and
    // shows that the link to the model is cut.
    user->setDead(1);
    EXPECT_EQ(heard.codes.size(), 2u) << "a removed fighter is no longer heard";
}

TEST_F(FightUsersTest, AListChangeRecordIsAFullChange) {
    auto user = fighter(object({{"id", 5}}));
    Recorder heard(*user, {39});
    users().setUser(record(object({{"id", 5}, {"level", 9}}), 47));
    EXPECT_EQ(user->getLevel(), 9);
    // Both asserts stop the test before an unsafe access: back() needs a non-empty list, and at()
    // throws on a missing key.
    ASSERT_FALSE(heard.payloads.empty());
    auto const& last = heard.payloads.back();
    ASSERT_TRUE(last.count("fullChange"));
    EXPECT_TRUE(boost::any_cast<bool>(last.at("fullChange")));
}

TEST_F(FightUsersTest, InitRestatesTheFightersWithoutRemovalEvents) {
    fighter(object({{"id", 5}, {"team", 1}}));
    // Attached after fighter 5 was added, so the two 63s belong to fighters 6 and 7. A count of 1
    // for team 1 also shows that fighter 5 was taken out of it.
    Recorder heard(model(), {57, 63});
    users().init(
        dense({object({{"id", 6}, {"team", 1}}), object({{"id", 7}, {"team", 2}, {"dead", 1}})}));
    EXPECT_EQ(heard.codes, (std::vector<int>{63, 63}));
    EXPECT_FALSE(users().getUser(5));
    EXPECT_EQ(users().getUserCntByTeam(1), 1);
    EXPECT_EQ(users().getUserDeadCntByTeam(2), 1);
}

TEST_F(FightUsersTest, AMassSpellOnTheOpposingTeamNeedsTwoLivingOrADeadEnemy) {
    struct Case {
        char const* name;
        int living;
        int dead;
        // Chooses the opponent the player faces: the dead fighter if set, otherwise the last
        // living one. The third row has a dead enemy too, but the player faces the living one, so
        // the answer stays false.
        bool enemyDead;
        bool expected;
    } const cases[] = {
        {"two living", 2, 0, false, true},
        {"one living enemy", 1, 0, false, false},
        {"one living, one dead", 1, 1, false, false},
        {"the enemy dead", 0, 1, true, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows reuse ids 1 and 10, and enemies left from an earlier row would change team 2's
        // counts, so each row starts with a new model.
        FightModel::resetSharedInstance();
        EXPECT_FALSE(users().checkOppTeamMass()) << "no fighter of the player";
        auto self = fighter(object({{"id", 1}, {"team", 1}}));
        controlled(self);
        int id = 10;
        std::shared_ptr<FightUserVO> enemy;
        for (int n = 0; n < c.living; ++n) enemy = fighter(object({{"id", id++}, {"team", 2}}));
        for (int n = 0; n < c.dead; ++n) {
            auto dead = fighter(object({{"id", id++}, {"team", 2}, {"dead", 1}}));
            if (c.enemyDead) enemy = dead;
        }
        self->setOppUser(enemy);
        EXPECT_EQ(users().checkOppTeamMass(), c.expected);
        self->destroyOpponent();
    }
}

TEST_F(FightUsersTest, FightersThatFaceEachOtherAreLetGoByClearAndRemove) {
    // Weak pointers watch the fighters without keeping them alive. Once the inner scope ends, the
    // test holds no strong pointer to them.
    std::weak_ptr<FightUserVO> a, b, c, d;
    {
        auto one = fighter(object({{"id", 1}, {"team", 1}}));
        auto two = fighter(object({{"id", 2}, {"team", 2}}));
        one->setOppUser(two);
        two->setOppUser(one);
        a = one;
        b = two;
        auto three = fighter(object({{"id", 3}, {"team", 1}}));
        auto four = fighter(object({{"id", 4}, {"team", 2}}));
        three->setOppUser(four);
        four->setOppUser(three);
        c = three;
        d = four;
    }
    // Opponents that own each other would stay alive after leaving the collection, so expiry shows
    // that removal breaks the ring. The first pair stays in for clear() to do the same.
    users().removeUser(3);
    users().removeUser(4);
    EXPECT_TRUE(c.expired());
    EXPECT_TRUE(d.expired());
    users().clear();
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
}

} // namespace
