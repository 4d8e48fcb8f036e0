// A fighter merged from server records: death and its events, the state
// bits, the stamps that keep older hit points out, the percentages, the keys
// restated by every record, the mount, the gender's name, the counters and
// the opponent taken from the pair state, nested to a bound.
#include "battle/BattleModelSupport.h"

#include "amf/AmfMap.h"
#include "battle/BattleEvents.h"
#include "world/World.h"

#include <climits>

namespace {

using namespace battle_model_test;

class FighterRecordTest : public BattleModelFixture {};

TEST_F(FighterRecordTest, ADeadRecordZeroesHitPointsAndRaisesChangeDeathChange) {
    // Created without a record so that the recorder can be attached before the first merge, whose
    // events are what the test checks.
    auto user = FightUserVO::createFightUserVO(nullptr);
    Recorder heard(*user, {39, 33});
    // The record contradicts itself, and death wins: the 50 hit points do not survive the merge.
    user->setUser(record(object({{"id", 5}, {"dead", 1}, {"hp", 50}})));
    EXPECT_EQ(user->getHp(), 0);
    EXPECT_EQ(user->getHpRate(), 0);
    EXPECT_EQ(heard.codes, (std::vector<int>{39, 33, 39}))
        << "setDead's two, none from the rates of a dead fighter, one at the end";
    // The death event already carries the id from the same record, so the id has to be merged
    // before the death is handled.
    EXPECT_EQ(heard.intAt(1, "persId"), 5);
}

TEST_F(FighterRecordTest, TheStateBitsGiveTheRatesAndZeroKills) {
    // The low seven bits hold the hit point rate and the next seven the mana rate: 5 + 40 * 128 is
    // 5125 and splits into 5 and 40.
    auto user = fighter(object({{"id", 5}, {"state", 5 + 40 * 128}}));
    EXPECT_EQ(user->getHpRate(), 5);
    EXPECT_EQ(user->getMpRate(), 40);
    EXPECT_EQ(user->getDead(), 0);
    // The low bits are now 0 with the mana rate still 40. Zero hit points alone set the dead flag,
    // with no "dead" key in the record.
    user->setUser(record(object({{"id", 5}, {"state", 40 * 128}})));
    EXPECT_EQ(user->getDead(), 1);
}

TEST_F(FighterRecordTest, StampsKeepOlderHitPointsAndManaOut) {
    auto user = fighter(object({{"id", 5}}));
    struct Step {
        // The time orders the batches and the position orders records inside one batch. Position 0
        // at 11.0 therefore beats position 6 at 10.0, because positions are compared for equal
        // times only.
        double time;
        int position;
        int hp;
        int expectedHp;
    } const steps[] = {
        {10.0, 4, 100, 100}, // first value
        {10.0, 3, 90, 100},  // same batch, earlier position: dropped
        {10.0, 4, 80, 80},   // same position: taken
        {10.0, 6, 70, 70},   // later position: taken
        {9.0, 9, 60, 70},    // earlier batch: dropped
        {11.0, 0, 50, 50},   // later batch: taken
    };
    // The steps build on one fighter, so their order matters: a dropped record leaves the value of
    // the step before it.
    for (Step const& step : steps) {
        SCOPED_TRACE(step.hp);
        // Both values are sent as the same number, so one expected figure checks the two.
        user->setUser(record(object({{"id", 5}, {"hp", step.hp}, {"mp", step.hp}}), 49, step.time,
                             step.position));
        EXPECT_EQ(user->getHp(), step.expectedHp);
        EXPECT_EQ(user->getMp(), step.expectedHp);
    }
}

TEST_F(FighterRecordTest, RatesOfFightersKnownForRealStayPositiveAndDoNotOverflow) {
    struct Case {
        int hp;
        int maxHp;
        // 1 of 1000 would round down to 0, but a fighter with hit points left shows at least 1.
        // 30000000 * 100 does not fit a 32-bit int, so that row fails if the product is formed in
        // int.
        int rate;
    } const cases[] = {
        {1, 1000, 1},
        {0, 1000, 0},
        {500, 1000, 50},
        {30000000, 40000000, 75},
        {INT_MAX, INT_MAX, 100},
        {200, 100, 100}, // more than the maximum shows a full gauge
        {INT_MAX, 1, 100},
    };
    auto self = fighter(object({{"id", 5}, {"team", 1}}));
    // The rate is worked out from the hit points for a fighter whose real values are known, so the
    // fighter has to be the player's first.
    controlled(self);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.hp);
        self->setHp(c.hp);
        self->setMaxHp(c.maxHp);
        self->calcHpMpRate();
        EXPECT_EQ(self->getHpRate(), c.rate);
    }
    // 1 of 10 would give 10, so the 33 can come from the state bits alone.
    auto other = fighter(object({{"id", 6}, {"team", 2}, {"state", 33}, {"maxHp", 10}, {"hp", 1}}));
    EXPECT_EQ(other->getHpRate(), 33) << "others' rates come only from the state";
    // The fields can hold up to 127. Here 127 and 120 are packed, and merging them into a fighter
    // cuts both to 100.
    auto packed = fighter(object({{"id", 8}, {"team", 2}, {"state", 127 | (120 << 7)}}));
    EXPECT_EQ(packed->getHpRate(), 100);
    EXPECT_EQ(packed->getMpRate(), 100);
    auto unknown = fighter(object({{"id", 7}}));
    Recorder heard(*unknown, {39});
    // Hit points that were never sent stay at -1, and the calculation must turn that into a rate
    // of 0, not a negative one.
    controlled(unknown);
    unknown->calcHpMpRate();
    EXPECT_EQ(unknown->getHp(), -1) << "never sent";
    EXPECT_EQ(unknown->getHpRate(), 0);
    EXPECT_EQ(heard.codes, (std::vector<int>{39}));
}

TEST_F(FighterRecordTest, EveryRecordRestatesVisibilityAndTheGhostKeyNamesGost) {
    auto user = fighter(object({{"id", 5}, {"invis", true}, {"ghost", true}}));
    EXPECT_TRUE(user->getInvis());
    EXPECT_TRUE(user->getGost());
    // A record that leaves invis out means visible, so a partial record has to repeat it to keep
    // the fighter hidden.
    user->setUser(record(object({{"id", 5}})));
    EXPECT_FALSE(user->getInvis());
    EXPECT_TRUE(user->getGost()) << "only invis is cleared by its absence";
    // No sounds were sent so far, so these are the defaults. The next record names the body sound
    // and replaces it.
    EXPECT_EQ(user->getBodySound(), "derm");
    EXPECT_EQ(user->getLeftHandSound(), "body");
    user->setUser(record(object({{"id", 5}, {"sounds", object({{"body", "steel"}})}})));
    EXPECT_EQ(user->getBodySound(), "steel");
}

TEST_F(FighterRecordTest, AMountGoesWithOpponentAndObserverRecordsThatLackIt) {
    struct Case {
        // The type of the second record, which carries no mount. For 29, 34 and 35 the absence
        // means that the mount is gone; for the others it means no news.
        int type;
        bool kept;
    } const cases[] = {{29, false}, {34, false}, {35, false}, {49, true}, {145, true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.type);
        auto user = fighter(object({{"id", 5}, {"mount", object({{"id", 3}, {"weapon", true}})}}));
        ASSERT_TRUE(user->getMountVO());
        EXPECT_TRUE(user->getMountVO()->getWeapon());
        EXPECT_EQ(user->checkActiveMountGroupId(0), 1) << "any group, even without a template";
        user->setUser(record(object({{"id", 5}}), c.type));
        EXPECT_EQ(user->getMountVO() != nullptr, c.kept);
        // Without this the next row would merge into the same fighter instead of building a new
        // one.
        users().removeUser(5);
    }
}

TEST_F(FighterRecordTest, TheOwnFightersMountIsKeptAndFollowsItsRidersGender) {
    auto self = fighter(object({{"id", 5}, {"mount", object({{"id", 3}})}}));
    controlled(self);
    auto mount = self->getMountVO();
    // The record names another mount id, yet the player's mount object stays, and it takes gender
    // 2 from its rider.
    self->setUser(record(object({{"id", 5}, {"gender", 2}, {"mount", object({{"id", 4}})}})));
    EXPECT_EQ(self->getMountVO(), mount) << "not rebuilt";
    EXPECT_EQ(mount->getGender(), 2);
    auto other = fighter(object({{"id", 6}, {"mount", object({{"id", 3}})}}));
    // Holding the old mount keeps its address in use, so the pointers below cannot be equal by
    // chance.
    auto first = other->getMountVO();
    other->setUser(record(object({{"id", 6}, {"mount", object({{"id", 4}})}})));
    EXPECT_NE(other->getMountVO(), first) << "other fighters' mounts are rebuilt";
}

TEST_F(FighterRecordTest, TheGenderIsNamedByTheWorldsEnumeration) {
    // The enumeration maps names to numbers and is searched by number: 2 gives "female", while 9
    // is not listed and gives an empty name.
    World::sharedInstance().setEnums(
        AmfMap<AmfMap<int>>(object({{"gender", object({{"male", 1}, {"female", 2}})}})));
    EXPECT_EQ(fighter(object({{"id", 5}, {"gender", 2}}))->getGenderName(), "female");
    EXPECT_EQ(fighter(object({{"id", 7}, {"gender", 9}}))->getGenderName(), "") << "unnamed";
}

TEST_F(FighterRecordTest, WhileTheOwnIdIsUnsetNoFighterIsTheOwnOne) {
    // The unset own id and the id of a fighter without one are both 0. A plain comparison would
    // take this fighter for the player's, accept the active flag 2 and keep the old mount.
    ASSERT_EQ(model().getSelfUserId(), 0);
    // A record without an id leaves the fighter's id 0 as well.
    auto user = FightUserVO::createFightUserVO(nullptr);
    user->setUser(
        record(object({{"pairState", object({{"active", 2}})}, {"mount", object({{"id", 3}})}})));
    EXPECT_EQ(user->getActive(), 0) << "the pair state's active flag is the own fighter's only";
    auto const first = user->getMountVO();
    ASSERT_TRUE(first);
    user->setUser(record(object({{"mount", object({{"id", 4}})}})));
    EXPECT_NE(user->getMountVO(), first) << "rebuilt like any other fighter's";
}

TEST_F(FighterRecordTest, UsedItemCountsOnlyGrow) {
    auto user = fighter(object({{"id", 5}, {"spellUsedCnt", object({{"10", 2}, {"11", 1}})}}));
    // One key feeds two counters. The spell counts become exactly what was sent, so 11 falls to 0.
    // The item count of 10 becomes 3, not 2 + 3, and that of 11 stays at 1.
    user->setUser(record(object({{"id", 5}, {"spellUsedCnt", object({{"10", 3}})}})));
    EXPECT_EQ(user->spellUsedCountByTplId(11), 0) << "the spell counts are replaced";
    EXPECT_EQ(user->itemUsedCountByTplId(10), 3);
    EXPECT_EQ(user->itemUsedCountByTplId(11), 1) << "the item counts keep what is gone";
    // The two counters are raised separately, and an id not counted before starts from 0.
    user->incItemsUsedCountByTplId(12);
    user->incSpellUsedCountByTplId(12);
    user->incSpellUsedCountByTplId(12);
    EXPECT_EQ(user->itemUsedCountByTplId(12), 1);
    EXPECT_EQ(user->spellUsedCountByTplId(12), 2);
}

TEST_F(FighterRecordTest, ThePairStatesOpponentBecomesTheOpponentUnlessItIsThePlayer) {
    auto self = fighter(object({{"id", 5}, {"team", 1}}));
    controlled(self);
    auto other = fighter(object({{"id", 6}, {"team", 2}}));
    // The opponent named here is the player himself. The link is not made and the nested record is
    // not merged either, so his hit points stay at -1 instead of becoming 9.
    other->setUser(record(
        object({{"id", 6}, {"pairState", object({{"opp", object({{"id", 5}, {"hp", 9}})}})}})));
    EXPECT_FALSE(other->getOppUser()) << "the player's own fighter is not taken from others";
    EXPECT_EQ(self->getHp(), -1);

    // In the player's own record the nested id 6 leads to the fighter already held, so the
    // opponent is the same object as the one added above.
    self->setUser(record(object(
        {{"id", 5},
         {"pairState", object({{"active", 1}, {"opp", object({{"id", 6}, {"team", 2}})}})}})));
    EXPECT_EQ(self->getOppUser(), other);
    EXPECT_EQ(self->getActive(), 1);
    EXPECT_FALSE(other->getNeedEnter());
    EXPECT_FALSE(self->getStateOppData()) << "applied and dropped";
}

// Each opponent's record names its own opponent, a hundred deep: they are
// merged to a bound, not until the stack runs out.
TEST_F(FighterRecordTest, OpponentsNestedDeepAreMergedToABound) {
    // Built from the inside out: 200 is the innermost record and 100 the outermost, 101 in all.
    core::Amf nested = object({{"id", 200}});
    for (int id = 199; id >= 100; --id)
        nested = object({{"id", id}, {"pairState", object({{"opp", nested}})}});
    auto const first = fighter(nested);
    EXPECT_EQ(first->getOppUser(), users().getUser(101));
    EXPECT_EQ(users().getUser(101)->getOppUser(), users().getUser(102));
    // The bound itself is left open, anywhere from 3 to 100 fighters. The ids merged run on from
    // 100, so with 10 merged the deepest would be 109, which has no opponent, and 110 would not
    // exist.
    int const merged = static_cast<int>(users().collection().size());
    EXPECT_GT(merged, 2);
    EXPECT_LT(merged, 101);
    EXPECT_FALSE(users().getUser(100 + merged - 1)->getOppUser()) << "the deepest takes none";
    EXPECT_FALSE(users().getUser(100 + merged));
}

TEST_F(FighterRecordTest, TheActiveBeltAndTheStandReachTheModel) {
    // Listens on the model, not on the fighter, because the belt in a fighter's record has to be
    // passed on there with its value.
    Recorder heard(model(), {40});
    auto user = fighter(object({{"id", 5}, {"activeBeltSrcType", 3}, {"stand", 99}}));
    EXPECT_EQ(user->getActiveBeltSrcType(), 3);
    EXPECT_EQ(heard.codes, (std::vector<int>{40}));
    EXPECT_EQ(heard.intAt(0, "activeBeltSrcType"), 3);
    // A stand number that is not known gives null, so callers have to check before they use it.
    EXPECT_EQ(user->getCurStand(), nullptr) << "an unknown stand";
}

TEST_F(FighterRecordTest, MaximaOfAnEffectCutTheValuesWithoutMovingTheStamps) {
    auto user = fighter(object({{"id", 5}, {"hp", 80}, {"maxHp", 100}}));
    // The new maximum of 50 is below the 80 hit points held, so they are cut to 50 with it.
    user->updateHpMpValues(object({{"maxHp", 50}}), 5.0, 1);
    EXPECT_EQ(user->getMaxHp(), 50);
    EXPECT_EQ(user->getHp(), 50);
    // Time 4.0 is earlier than the 5.0 of the effect before, so the higher maximum is refused.
    user->updateHpMpValues(object({{"maxHp", 200}}), 4.0, 1);
    EXPECT_EQ(user->getMaxHp(), 50) << "older than the last effect record";
    // Stamped 1.0, earlier than the effect's 5.0. Had the effect moved the stamp of the hit
    // points, the 40 would be dropped as old.
    user->setUser(record(object({{"id", 5}, {"hp", 40}}), 49, 1.0, 0));
    EXPECT_EQ(user->getHp(), 40) << "the stamp stayed at the record's";
}

} // namespace
