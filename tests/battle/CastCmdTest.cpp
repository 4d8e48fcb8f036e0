/*
 * Turns cast records into events, makes commands of them through ServEvt::createEvent and runs
 * them through the manager, then reads the outcome from the fighters and the fight model. The
 * fixture sets up a duel in which fighter 1 is the player and fighter 2 the enemy. Both start with
 * 20 hp and 10 mp, the base of the sums below.
 */
#include "battle/BattleTestSupport.h"

#include "fight/commands/CastCmd.h"
#include "messages/EventFactory.h"
#include "support/AmfValues.h"

namespace {

using namespace battle_test;
using testing_support::dense;
using testing_support::object;

class CastCmdTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        FightModel& model = *FightModel::shared();
        self = fighter(1, 1);
        enemy = fighter(2, 2);
        model.setSelfUserId(1);
        model.setSelfInfo(self);
        // The two point at each other, which makes a cast between them the player's own duel.
        self->setOppUser(enemy);
        enemy->setOppUser(self);
    }
    static std::shared_ptr<FightUserVO> fighter(int id, int team) {
        return FightModel::shared()->getUsers().setUser(BaseEvent::construct(
            object({{"id", id}, {"team", team}, {"hp", 20}, {"mp", 10}, {"maxHp", 100}}),
            BaseEvent::Type{49}));
    }
    // Takes the record by value, so adding the event name leaves the caller's record untouched.
    static std::shared_ptr<BaseEvent> cast(core::Amf record) {
        record["evt"] = "cast";
        return EventFactory::constructArray(dense({record}), 0)->front();
    }
    // No flags and no queue names are passed, so the command goes to the queues it chose itself.
    static void play(std::shared_ptr<BaseEvent> const& event) {
        manager().addSyncCmd(ServEvt::createEvent("cast", event, nullptr),
                             core::Amf(core::Amf::Map{}), {});
    }

    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;
};

TEST_F(CastCmdTest, ItsNestedHitsLandOnceAndAReflectionSendsThemBackWithTheSidesSwapped) {
    auto const hit = object({{"evt", "damage"}, {"targetId", 2}, {"hp", -5}});
    auto plain = cast(object({{"persId", 1}, {"targetId", 2}, {"events", dense({hit})}}));
    auto cmd = std::dynamic_pointer_cast<CastCmd>(ServEvt::createEvent("cast", plain, nullptr));
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->getQueues(), CommandsQueue::FPAIR1) << "the player's own duel";
    EXPECT_FALSE(cmd->getReflected());
    manager().addSyncCmd(cmd, core::Amf(core::Amf::Map{}), {});
    EXPECT_EQ(enemy->getHp(), 15);

    // The hit still names fighter 2 and lands once: 15 - 5 = 10. Playing it both through the cast
    // and by itself would leave 5.
    play(cast(
        object({{"persId", 1}, {"targetId", 2}, {"reflect", true}, {"events", dense({hit})}})));
    EXPECT_EQ(enemy->getHp(), 10) << "carried by the reflected cast, not played twice";
}

TEST_F(CastCmdTest, ManaStatisticsAndThePendingCastSettleWhenItEnds) {
    FightModel& model = *FightModel::shared();
    struct Case {
        char const* what;
        int caster;
        bool invisible;
        int mp;
    } const cases[] = {
        {"the player's own", 1, false, 7},
        {"the player's own, invisible", 1, true, 7},
        {"an invisible enemy", 2, true, 10},
        {"a visible enemy", 2, false, 7},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        auto user = model.getUsers().getUser(c.caster);
        // The fighters are shared by the cases, so mana goes back to 10 before each cast: 10 - 3 =
        // 7 where the cost is applied, 10 where an invisible enemy keeps it.
        user->setMp(10, 0, 0, false);
        user->setInvis(c.invisible);
        model.setCastTpl(70);
        // 3 - caster picks the other of fighters 1 and 2 as the target.
        play(cast(object({{"persId", c.caster},
                          {"targetId", 3 - c.caster},
                          {"mp", -3},
                          {"dmg", 40},
                          {"statKilledUsers", 1}})));
        EXPECT_EQ(user->getMp(), c.mp);
        EXPECT_EQ(model.getCastTpl(), 0) << "the player is in every one of these";
        user->setInvis(false);
    }
    // All four casts carry 40 damage and one kill, yet the model ends with 40 and 1: neither 80
    // for the player's two casts nor 160 for all four.
    EXPECT_EQ(model.getFullDamage(), 40);
    EXPECT_EQ(model.getKilledUsers(), 1);
}

} // namespace
