/*
 * Checks what a damage command does with a hit: the reactions it derives, the hp it writes to the
 * target, and the nested events it runs. Records become events through EventFactory, and the hp
 * tests run the command through the manager. The player is fighter 1, paired with enemy 2, while
 * fighter 3 belongs to no pair. There are no characters on screen, so a hit ends as soon as it is
 * added.
 */
#include "battle/BattleTestSupport.h"

#include "app/bus/Model.h"
#include "fight/commands/DamageCmd.h"
#include "messages/EventFactory.h"
#include "support/AmfValues.h"

namespace {

using namespace battle_test;
using testing_support::object;

class DamageCmdTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        FightModel& model = *FightModel::shared();
        self = fighter(1, 1);
        enemy = fighter(2, 2);
        other = fighter(3, 2);
        model.setSelfUserId(1);
        model.setSelfInfo(self);
        // Fighter 3 is left out on purpose: the hp test relies on it having no opponent.
        self->setOppUser(enemy);
    }
    static std::shared_ptr<FightUserVO> fighter(int id, int team) {
        return FightModel::shared()->getUsers().setUser(BaseEvent::construct(
            object({{"id", id}, {"team", team}, {"hp", 20}, {"maxHp", 100}}), BaseEvent::Type{49}));
    }
    static std::shared_ptr<DamageCmd> damage(core::Amf record) {
        record["evt"] = "damage";
        return std::make_shared<DamageCmd>("damage", EventFactory::construct(record), true);
    }

    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;
    std::shared_ptr<FightUserVO> other;
};

TEST_F(DamageCmdTest, TheReactionsFollowWhatTheHitCarries) {
    // For crit and death the key alone counts, so false and 0 still give a reaction. Armor depends
    // on the value: a number or true is passed on, while false and the string "12" give nothing.
    // Block adds magicShield with dmgType 2 but not with 1, and a wound needs negative hp.
    struct Case {
        core::Amf record;
        core::Amf reactions;
    } const cases[] = {
        {object({{"hp", -5}}), object({{"wound", true}})},
        {object({{"hp", 5}}), object({})},
        {object({{"crit", false}, {"death", 0}}), object({{"crit", true}, {"death", true}})},
        {object({{"block", true}, {"dmgType", 1}}), object({{"block", true}})},
        {object({{"block", true}, {"dmgType", 2}}),
         object({{"block", true}, {"magicShield", true}})},
        {object({{"dmgType", 3}}), object({})},
        {object({{"armor", false}}), object({})},
        {object({{"armor", 12}}), object({{"armor", 12}})},
        {object({{"armor", true}}), object({{"armor", true}})},
        {object({{"armor", "12"}}), object({})},
        {object({{"resist", 4}}), object({{"resist", 4}})},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.record.dump());
        core::Amf record = c.record;
        record["targetId"] = 2;
        // Comparing the dumps catches extra keys and wrong value types as well as missing
        // reactions.
        EXPECT_EQ(damage(record)->getReactions().dump(), c.reactions.dump());
    }
}

TEST_F(DamageCmdTest, HpFloorsAtZeroAndStaysWithFightersNotShownOrHoldingNewerData) {
    // Each case starts from 20 hp: 20 - 30 stops at 0 and 20 + 15 gives 35. The huge heal would
    // overflow an int and stays at its largest value, which also shows that maxHp, 100 here, does
    // not cap it.
    struct Case {
        char const* what;
        int target;
        core::Amf extra;
        bool invisible;
        int hp;
    } const cases[] = {
        {"a blow past the hp", 2, object({{"hp", -30}}), false, 0},
        {"a heal", 2, object({{"hp", 15}}), false, 35},
        {"an invisible enemy", 2, object({{"hp", -5}}), true, 20},
        {"the player's own, invisible", 1, object({{"hp", -5}}), true, 15},
        {"a fighter of no pair", 3, object({{"hp", -5}}), false, 20},
        {"a huge heal saturates", 2, object({{"hp", 2147483647.0}}), false, 2147483647},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        auto user = FightModel::shared()->getUsers().getUser(c.target);
        // Both hp and invisibility are set anew, since the cases share the fighters of the
        // fixture.
        user->setHp(20, 0, 0, false);
        user->setInvis(c.invisible);
        core::Amf record = c.extra;
        record["targetId"] = c.target;
        auto cmd = damage(record);
        manager().addAsyncCmd(cmd, {});
        EXPECT_TRUE(cmd->getResulted()) << "no character: nothing to wait for";
        EXPECT_EQ(user->getHp(), c.hp);
        user->setInvis(false);
    }

    // Newer data on the fighter: the blow is skipped unless it is a dodge.
    auto newer = BaseEvent::construct(object({{"id", 2}}), BaseEvent::Type{49});
    // The fighter's data is stamped 100 and the blows below 50, which makes them the older news.
    newer->setEvtTime(100.0);
    enemy->setData(newer);
    enemy->setUrgentCutOff(true);
    enemy->setHp(50, 0, 0, false);
    // The plain blow leaves 50 and the dodge takes 5, giving 45; 40 would mean that both were
    // applied.
    for (bool dodge : {false, true}) {
        core::Amf record = object({{"evt", "damage"}, {"targetId", 2}, {"hp", -5}});
        if (dodge) record["dodge"] = true;
        auto stale = EventFactory::construct(record);
        stale->setEvtTime(50.0);
        manager().addAsyncCmd(std::make_shared<DamageCmd>("damage", stale, true), {});
    }
    EXPECT_EQ(enemy->getHp(), 45) << "only the dodge";
    enemy->setUrgentCutOff(false);
}

TEST_F(DamageCmdTest, NestedEventsRunAtOnceMarkedAsFromADamage) {
    Log log;
    auto hold = ProbeCmd::make("hold", log);
    // Keeps the "fight" queue busy, so a nested heal that had to wait there would not have landed
    // by the check.
    manager().addAsyncCmd(hold, CommandsQueue::FIGHT);
    auto event =
        EventFactory::constructArray(
            testing_support::dense(
                {object({{"evt", "damage"},
                         {"targetId", 3},
                         {"events", testing_support::dense({object(
                                        {{"evt", "heal"}, {"targetId", 2}, {"hp", 7}})})}})}),
            0)
            ->front();
    // An assertion that stops the test, because without the nested heal the hp check below would
    // mean nothing.
    ASSERT_NE(event->getSubEventsSharedPtr(), nullptr);
    auto cmd = std::make_shared<DamageCmd>("damage", event, true);
    cmd->setInCast(true);
    manager().addAsyncCmd(cmd, CommandsQueue::FPAIRS);
    // 20 + 7 = 27, read while hold is still running.
    EXPECT_EQ(enemy->getHp(), 27) << "past the held fight queue";
    hold->result();
}

} // namespace
