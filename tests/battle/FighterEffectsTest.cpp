// A fighter's effects with their stun, icon and mount consequences, the
// opponent records stored ahead, and the small relation answers.
#include "battle/BattleModelSupport.h"

#include "battle/ArenaPort.h"
#include "battle/BattleEvents.h"
#include "battle/GUIFightEffects.h"

namespace {

using namespace battle_model_test;

// Stands in for the fighter's figure. It notes calls in order and stores the callback of mountDie
// instead of running it, so the test decides when the death has finished playing.
class FakeChar : public ArenaChar {
public:
    void startStun() override { calls.push_back("startStun"); }
    void stopStun() override { calls.push_back("stopStun"); }
    void mountDie(std::function<void()> done) override {
        calls.push_back("mountDie");
        pending = std::move(done);
    }
    std::vector<std::string> calls;
    std::function<void()> pending;
};

// Turns each icon call into a short text that holds the clearFirst flag and the number of effects
// passed: one effect without clearing gives "add 1".
class FakeIcons : public GUIFightEffects {
public:
    void addEffects(FightEffects::Effects const& effects, bool clearFirst) override {
        calls.push_back((clearFirst ? "replace " : "add ") + std::to_string(effects.size()));
    }
    void onNewRound() override { calls.push_back("round"); }
    std::vector<std::string> calls;
};

// Builds the record that addEffect takes. The default type is neither a stun nor a mount effect,
// so a test that wants those consequences has to name the type.
std::shared_ptr<BaseEvent> effAdd(int id, char const* type = "buff") {
    return record(object({{"id", id}, {"type", type}}), 60);
}

// A drop record needs just the id; the type of the effect is known from the one held.
std::shared_ptr<BaseEvent> effDrop(int id) {
    return record(object({{"id", id}}), 61);
}

class FighterEffectsTest : public BattleModelFixture {};

TEST_F(FighterEffectsTest, AnUpdatedEffectIsHeardOnItselfAndAddsNoIcon) {
    auto user = fighter(object({{"id", 5}}));
    auto icons = std::make_shared<FakeIcons>();
    user->setAvatarEffIcons(icons);
    user->addEffect(effAdd(1));
    auto effect = user->getFightEffects().getEffectById(1);
    ASSERT_TRUE(effect);
    // Attached to the effect after its first arrival, so the 66 below can come from the repeated
    // record alone.
    Recorder heard(*effect, {66});
    // The same id updates the effect already held. The icons were told of one addition and hear
    // nothing more, so their call list stays at "add 1".
    user->addEffect(effAdd(1));
    EXPECT_EQ(heard.codes, (std::vector<int>{66}));
    EXPECT_EQ(icons->calls, (std::vector<std::string>{"add 1"}));
    user->setRound(2);
    EXPECT_EQ(icons->calls.back(), "round");
}

TEST_F(FighterEffectsTest, AStunInViewStartsAndStopsOnTheFigureAndTellsTheModelForThePlayer) {
    auto self = fighter(object({{"id", 5}}));
    controlled(self);
    Recorder heard(model(), {61});
    // Without a figure the stun is still counted, so the count is right when a figure is attached
    // later, but the model gets no 61.
    self->addEffect(effAdd(1, "stuns"));
    EXPECT_TRUE(heard.codes.empty()) << "no figure: nothing to show";
    EXPECT_EQ(self->getStun(), 1);

    auto figure = std::make_shared<FakeChar>();
    self->setChar(figure);
    // The second stun takes the count to 2 and starts the stun on the new figure. Dropping effect
    // 1 leaves 1, so the figure goes on; dropping effect 2 leaves 0 and stops it. The model hears
    // 61 at the start and at the stop.
    self->addEffect(effAdd(2, "stuns"));
    self->dropEffects({effDrop(1)}, true);
    EXPECT_EQ(figure->calls, (std::vector<std::string>{"startStun"})) << "one stun is left";
    self->dropEffects({effDrop(2)}, true);
    EXPECT_EQ(figure->calls, (std::vector<std::string>{"startStun", "stopStun"}));
    EXPECT_EQ(heard.codes, (std::vector<int>{61, 61}));

    auto other = fighter(object({{"id", 6}}));
    // The same figure is shared on purpose: the fighter now has everything a visible stun needs,
    // and differs from the first in not being the player's.
    other->setChar(figure);
    other->addEffect(effAdd(3, "stuns"));
    EXPECT_EQ(heard.codes.size(), 2u) << "another fighter's stun is not the player's";
}

TEST_F(FighterEffectsTest, ADropWithoutTheMountEffectKillsTheMount) {
    struct Case {
        char const* name;
        // Passed as the second argument of dropEffects. The last field, mountAfter, is the state
        // right after the drop, before a stored callback has run.
        bool keepMount;
        bool invis;
        bool queued;
        bool mountAfter;
    } const cases[] = {
        {"kept", true, false, false, true},
        {"invisible: at once", false, true, false, false},
        {"visible: played first", false, false, true, true},
    };
    // The death is a step of the running battle.
    model().setStarted(true);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        auto user =
            fighter(object({{"id", 5}, {"invis", c.invis}, {"mount", object({{"id", 3}})}}));
        auto figure = std::make_shared<FakeChar>();
        user->setChar(figure);
        user->addEffect(effAdd(1));
        // An invisible fighter loses the mount inside this call, with no mountDie. A visible one
        // hands mountDie a callback and keeps the mount until that callback runs.
        user->dropEffects({effDrop(1)}, c.keepMount);
        EXPECT_EQ(figure->pending != nullptr, c.queued);
        EXPECT_EQ(user->getMountVO() != nullptr, c.mountAfter);
        if (figure->pending) {
            figure->pending();
            EXPECT_FALSE(user->getMountVO()) << "dropped once the death has played";
        }
        // The command queue is shared by the rows, so steps left in it are dropped before the next
        // one. Removing the fighter makes the next row build id 5 and its mount anew.
        CommandsManager::shared()->clear();
        users().removeUser(5);
    }
}

// A fighter record's full effect list drops what it lacks through the
// fighter first and then puts its entries: a swapped or retyped "mounts"
// effect leaves the id of the one held.
TEST_F(FighterEffectsTest, AFullListDropsWhatItLacksFirstThenPutsItsEntries) {
    // An id gets the same evtId and evtTime in both lists, 44 and 30 for id 4, so an effect that
    // stays under its id can differ in its type alone.
    auto effect = [](int id, char const* type) {
        return object({{"id", id}, {"type", type}, {"evtId", 40 + id}, {"evtTime", 30}});
    };
    struct Case {
        char const* name;
        core::Amf before, after;
        // The mount effect id expected after the second list; 0 means that no effect of type
        // "mounts" is held.
        int mountEffectId;
        std::vector<int> held;
    } const cases[] = {
        {"a mount's effect swapped",
         object({{"0", effect(4, "mounts")}}),
         object({{"0", effect(5, "mounts")}}),
         5,
         {5}},
        {"the mount's effect kept",
         object({{"0", effect(4, "mounts")}, {"1", effect(6, "buff")}}),
         object({{"0", effect(4, "mounts")}}),
         4,
         {4}},
        {"the mount's effect gone",
         object({{"0", effect(4, "mounts")}}),
         object({{"0", effect(7, "buff")}}),
         0,
         {7}},
        {"the mount's effect retyped",
         object({{"0", effect(4, "mounts")}}),
         object({{"0", effect(4, "buff")}}),
         0,
         {4}},
        {"a plain effect retyped as the mount's",
         object({{"0", effect(4, "buff")}, {"1", effect(6, "buff")}}),
         object({{"0", effect(4, "mounts")}}),
         4,
         {4}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = fighter(object({{"id", 5}, {"effects", c.before}}));
        // The second record is merged into the fighter already held, which is why the result can
        // be read through the pointer taken before it.
        fighter(object({{"id", 5}, {"effects", c.after}}));
        FightEffects const& effects = user->getFightEffects();
        EXPECT_EQ(effects.getMountEffectId(), c.mountEffectId);
        std::vector<int> held;
        for (auto const& [id, e] : effects.getEffects()) held.push_back(id);
        EXPECT_EQ(held, c.held);
        users().removeUser(5);
    }
}

TEST_F(FighterEffectsTest, StoredOpponentRecordsAreAppliedOnce) {
    auto user = fighter(object({{"id", 5}, {"team", 1}}));
    Recorder heard(model(), {88});
    // The record is kept under the opponent's id and does not touch the current opponent until it
    // is applied.
    user->setOppDataById(6, record(object({{"id", 6}, {"team", 2}, {"nick", "Orc"}}), 29));
    user->applyOppDataById(6);
    ASSERT_TRUE(user->getOppUser());
    EXPECT_EQ(user->getOppUser()->getNick(), "Orc");
    EXPECT_TRUE(user->getOppUser()->getNeedEnter());
    EXPECT_EQ(heard.codes, (std::vector<int>{88}));
    // Applying uses the stored record up. The second call therefore finds nothing for id 6, leaves
    // the fighter without an opponent and sends no further 88.
    EXPECT_FALSE(user->getOppDataById(6));

    user->applyOppDataById(6);
    EXPECT_FALSE(user->getOppUser()) << "nothing stored: the opponent only goes";
    EXPECT_EQ(heard.codes.size(), 1u);
}

TEST_F(FighterEffectsTest, RelationsToThePlayer) {
    // The summoned id 4 is what ties the dragon below to the player; being on the same team makes
    // it a friend as well.
    auto self = fighter(object({{"id", 1}, {"team", 2}, {"summonedDragonId", 4}}));
    auto enemy = fighter(object({{"id", 2}, {"team", 1}}));
    auto dragon = fighter(object({{"id", 4}, {"team", 2}}));
    controlled(self);
    self->setOppUser(enemy);
    EXPECT_EQ(self->getOppTeam(), 1);
    EXPECT_EQ(enemy->getOppTeam(), 2);
    EXPECT_TRUE(self->isMe());
    EXPECT_TRUE(dragon->isFriend());
    EXPECT_FALSE(enemy->isFriend());
    EXPECT_TRUE(enemy->isCurEnemy());
    EXPECT_TRUE(enemy->fromNearPair());
    EXPECT_TRUE(dragon->isMyDragon());
    EXPECT_TRUE(dragon->persWithRealHp());
    // No target was set on the model, and being the player's current opponent does not make a
    // fighter the target.
    EXPECT_FALSE(enemy->inTarget());
    EXPECT_EQ(self->getOpponentId(), 2);

    Recorder heard(*dragon, {39});
    // Rage belongs to the dragon form, so without one the call changes nothing and sends no 39.
    dragon->addRage(3);
    EXPECT_TRUE(heard.codes.empty()) << "not in dragon form";
    dragon->setUser(
        record(object({{"id", 4}, {"dragonform", object({{"botTplId", 9}, {"rage", 1}})}})));
    // Drops whatever the merge of the form raised, so the single 39 below comes from addRage,
    // which takes the rage from 1 to 4.
    heard.reset();
    dragon->addRage(3);
    EXPECT_EQ(dragon->getDragonformVO()->getRage(), 4);
    EXPECT_EQ(heard.codes, (std::vector<int>{39}));
    self->destroyOpponent();
}

TEST_F(FighterEffectsTest, ADeadTargetIsClearedAndTheItemsRefresh) {
    auto self = fighter(object({{"id", 1}, {"team", 1}}));
    controlled(self);
    model().trgInfoData(object({{"persId", 2}, {"id", 2}, {"team", 2}}), false);
    // The local pointer keeps the target alive while setDead makes the model let go of it.
    auto target = model().getTrgEnemyInfo();
    ASSERT_TRUE(target);
    // Code 51 is listened for as well, so that a refresh would show up in the list, which must
    // hold 41 alone.
    Recorder heard(model(), {41, 51});
    target->setDead(1);
    EXPECT_FALSE(model().getTrgEnemyInfo());
    EXPECT_EQ(heard.codes, (std::vector<int>{41})) << "no longer a target: no refresh queued";
}

} // namespace
