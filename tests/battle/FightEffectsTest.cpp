/*
 * Checks the effects on a fighter: how records add, merge, replace and drop them, and how the
 * values derived from them keep up. Those values are the stun count, the mount's effect id, the
 * immunity mask and the count by spell group. The stun count and the mount follow each change at
 * once, while the mask stays as it is after a single drop until it is recomputed. Target types and
 * item templates are read from the shared World, which the fixture fills and empties again. The
 * last test covers how a dragon form takes over a record.
 */
#include "battle/effects/FightEffects.h"

#include "messages/BaseEvent.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::object;

// A drop record of type 61 with just an id, which is all that dropEffect needs to find the effect.
std::shared_ptr<BaseEvent> effDrop(int id) {
    return BaseEvent::construct(object({{"id", id}}), BaseEvent::Type{61});
}

class FightEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The immunity checks read these numbers to tell a direct spell ("opp" or "self") from an
        // indirect one ("mass"), so the spellTargetType values in the templates below have to
        // match them.
        world.setFightConsts(AmfMap<AmfMap<int>>(
            object({{"spellTargetType", object({{"opp", 1}, {"self", 2}, {"mass", 3}})}})));
    }
    void TearDown() override {
        // The World is shared by all tests, so constants and templates are emptied here and cannot
        // leak into a test that expects none.
        world.setFightConsts({});
        world.setItemTpls({});
    }

    World& world = World::sharedInstance();
};

TEST_F(FightEffectsTest, AMergeNeverMovesAnEffectsEndEarlierAndTheDropRecordTakesTheLatest) {
    FightEffectVO effect(object(
        {{"id", 4}, {"dropRound", 7}, {"expireTime", 100.5}, {"evtId", 1}, {"evtTime", 10}}));
    // Round 5 is earlier than 7 and time 90.0 is earlier than 100.5, so both old ends stay. The
    // drop data follows another rule: it is replaced as a whole, which is why its id is gone
    // afterwards.
    effect.deserialize(object({{"dropRound", 5}, {"expireTime", 90.0}, {"evtId", 2}}));
    EXPECT_EQ(effect.getDropRound(), 7);
    EXPECT_DOUBLE_EQ(effect.getExpireTime(), 100.5);
    EXPECT_EQ(static_cast<int>(effect.getDropData()["evtId"]), 2);
    EXPECT_TRUE(effect.getDropData()["id"].isUndef()) << "absent in the latest record";
    // A later round does move the end: 9 is greater than 7. The expiry time is missing from this
    // record.
    effect.deserialize(object({{"dropRound", 9}}));
    EXPECT_EQ(effect.getDropRound(), 9);

    // Each flag has three states, not two: 1 for true, 2 for false and 3 when the key is absent.
    // As bits, 3 is 1 and 2 together, so an absent key matches both kinds.
    struct Case {
        char const* name;
        core::Amf record;
        int direct;
        int botCast;
    } const cases[] = {
        {"absent", object({}), 3, 3},
        {"true", object({{"direct", true}, {"botCast", 1}}), 1, 1},
        {"false", object({{"direct", false}, {"botCast", 0}}), 2, 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        FightEffectVO read(c.record);
        EXPECT_EQ(read.getDirectValue(), c.direct);
        EXPECT_EQ(read.getBotCastValue(), c.botCast);
    }
}

TEST_F(FightEffectsTest, ImmunityNeedsTheDamageTypeTheCasterAndTheDirectnessToMatch) {
    // Target type 1 makes this spell direct and 3 makes the next one indirect, with the same
    // damage type 4, so those two differ only in directness. The third changes the damage type to
    // 8.
    ItemTpl const directFire(object({{"spellDmgType", 4}, {"spellTargetType", 1}}));
    ItemTpl const massFire(object({{"spellDmgType", 4}, {"spellTargetType", 3}}));
    ItemTpl const directIce(object({{"spellDmgType", 8}, {"spellTargetType", 2}}));
    // The field bot tells whether a bot casts the spell; blocked is the expected answer of
    // checkImmuns.
    struct Case {
        char const* name;
        core::Amf effect;
        ItemTpl const* tpl;
        bool bot;
        bool blocked;
    } const cases[] = {
        {"no keys: every caster, both kinds", object({{"id", 1}, {"immuns", 4}}), &directFire,
         false, true},
        {"no keys, a bot's mass spell", object({{"id", 1}, {"immuns", 4}}), &massFire, true, true},
        {"other damage type", object({{"id", 1}, {"immuns", 4}}), &directIce, false, false},
        {"indirect only, direct spell", object({{"id", 1}, {"immuns", 4}, {"direct", false}}),
         &directFire, false, false},
        {"indirect only, mass spell", object({{"id", 1}, {"immuns", 4}, {"direct", false}}),
         &massFire, false, true},
        {"bots only, a player casts", object({{"id", 1}, {"immuns", 4}, {"botCast", true}}),
         &directFire, false, false},
        {"not an immunity", object({{"id", 1}, {"immuns", 0}}), &directFire, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own set, since an immunity left over from an earlier row would block
        // the spells of the later ones.
        FightEffects effects;
        effects.addEffect(c.effect);
        // All three conditions have to hold. Mask 4 shares no bit with damage type 8, so that row
        // passes through; with "direct" false, the mass spell is blocked and the direct one is
        // not.
        EXPECT_EQ(effects.checkImmuns(*c.tpl, c.bot), c.blocked);
    }
}

TEST_F(FightEffectsTest, StunsAndTheMountCountOncePerIdAndDropsKeepMasksUntilRecomputed) {
    FightEffects effects;
    effects.addEffect(object({{"id", 3}, {"type", "stuns"}}));
    // The second record with id 3 replaces the first, so the count has to stay at 1 and not become
    // 2.
    effects.addEffect(object({{"id", 3}, {"type", "stuns"}}));
    effects.addEffect(object({{"id", 5}, {"type", "mounts"}, {"immuns", 2}}));
    EXPECT_EQ(effects.getStuns(), 1);
    EXPECT_EQ(effects.getMountEffectId(), 5);

    struct Heard : EventListener {
        int drops = 0;
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++drops; }
    } heard;
    // The listener sits on the effect itself, so it has to be added while the effect is still
    // held; after the drop there is no effect left to look up.
    effects.getEffectById(3)->addEventListener(EvtEffectDropped, &heard);
    EXPECT_TRUE(effects.dropEffect(*effDrop(3)));
    // The second drop finds nothing, so it returns false, sends no notice and must not take the
    // stun count below 0.
    EXPECT_FALSE(effects.dropEffect(*effDrop(3))) << "an unknown id";
    EXPECT_EQ(effects.getStuns(), 0);
    EXPECT_EQ(heard.drops, 1);

    EXPECT_TRUE(effects.dropEffect(*effDrop(5)));
    EXPECT_EQ(effects.getMountEffectId(), 0);
    EXPECT_EQ(effects.getImmuns(), 2) << "dropEffect leaves the masks";
    // The mask is built again from the effects still held. Effect 5 was the one that gave bit 2,
    // so nothing is left and the mask becomes 0.
    effects.updateImmuns();
    EXPECT_EQ(effects.getImmuns(), 0);

    effects.addEffect(object({{"id", 6}, {"immuns", 1}}));
    // The unknown id 99 comes after a real one and does not stop the batch; the mask goes from 1
    // to 0 without a separate call of updateImmuns.
    effects.dropEffects({effDrop(6), effDrop(99)});
    EXPECT_EQ(effects.getImmuns(), 0) << "dropEffects recomputes them";
}

// Steps of effects put and dropped, each followed by the value a derived
// count should read.
struct Step {
    bool put; // else drop
    int id;
    char const* type;
    int expected;
};
// A named run of steps that starts from an empty set of effects; the order of the steps is part of
// the case.
struct StepCase {
    char const* name;
    std::vector<Step> steps;
};

// The value to check is passed as a member function pointer, so the stun count and the mount's
// effect id can be played through the same steps.
void playSteps(StepCase const& c, int (FightEffects::*read)() const) {
    SCOPED_TRACE(c.name);
    FightEffects effects;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        Step const& step = c.steps[i];
        if (step.put)
            effects.addEffect(object({{"id", step.id}, {"type", step.type}}));
        else
            effects.dropEffect(*effDrop(step.id));
        // The value is checked after each step and not just at the end, because a wrong count can
        // cancel itself out by the last drop.
        EXPECT_EQ((effects.*read)(), step.expected) << "after step " << i;
    }
}

// The count after each step is the number of "stuns" effects held: a record
// of a held id with another type replaces the effect and its count, a drop
// takes back only what the dropped effect held.
TEST_F(FightEffectsTest, TheStunCountFollowsTheEffectsHeldThroughReplacementsAndDrops) {
    // In the last case the count goes 1, 2, then 1 as effect 3 becomes a mount, then 0 as effect 4
    // is dropped. Dropping 3 twice more keeps it at 0: neither a mount nor an effect already gone
    // may lower it.
    StepCase const cases[] = {
        {"a stun replaced by a plain effect, then dropped",
         {{true, 3, "stuns", 1}, {true, 3, "", 0}, {false, 3, "", 0}}},
        {"a plain effect replaced by a stun, then dropped",
         {{true, 3, "", 0}, {true, 3, "stuns", 1}, {false, 3, "", 0}}},
        {"two stuns, one turned into a mount",
         {{true, 3, "stuns", 1},
          {true, 4, "stuns", 2},
          {true, 3, "mounts", 1},
          {false, 4, "", 0},
          {false, 3, "", 0},
          {false, 3, "", 0}}},
    };
    for (StepCase const& c : cases) playSteps(c, &FightEffects::getStuns);

    // A fighter's full list that names a held stun without its type.
    FightEffects effects;
    effects.addEffect(object({{"id", 8}, {"type", "stuns"}}));
    // The effect is known by the id inside the record, 8, and not by the key "10". The record has
    // no type, and the old "stuns" is not carried over to the new effect.
    effects.updateEffects(object({{"10", object({{"id", 8}})}}), 7);
    EXPECT_EQ(effects.getStuns(), 0);
}

// The mount's effect id after each step names a held "mounts" effect: a
// record of a held id with another type takes the mount with it or brings
// one, and a drop lets the mount go only with the effect that holds it, to
// another held "mounts" effect when there is one.
TEST_F(FightEffectsTest, TheMountsEffectIdFollowsTheEffectsHeldThroughReplacementsAndDrops) {
    // A plain value that was just cleared on a drop would fail here: with mounts 3 and 5 held,
    // dropping 5 has to give 3 again, while dropping 3 first has to leave 5.
    StepCase const cases[] = {
        {"a mount replaced by a plain effect, then dropped",
         {{true, 3, "mounts", 3}, {true, 3, "", 0}, {false, 3, "", 0}}},
        {"a mount retyped while a plain effect is dropped",
         {{true, 3, "mounts", 3}, {true, 4, "", 3}, {true, 3, "stuns", 0}, {false, 4, "", 0}}},
        {"a plain effect replaced by a mount, then another dropped",
         {{true, 3, "", 0},
          {true, 4, "", 0},
          {true, 3, "mounts", 3},
          {false, 4, "", 3},
          {false, 3, "", 0}}},
        {"a mount replaced by a mount keeps it",
         {{true, 3, "mounts", 3}, {true, 3, "mounts", 3}, {false, 3, "", 0}}},
        {"an older mount dropped leaves the newer one's",
         {{true, 3, "mounts", 3}, {true, 5, "mounts", 5}, {false, 3, "", 5}, {false, 5, "", 0}}},
        {"a newer mount dropped falls back to the older one's",
         {{true, 3, "mounts", 3}, {true, 5, "mounts", 5}, {false, 5, "", 3}, {false, 3, "", 0}}},
        {"a newer mount retyped falls back to the older one's",
         {{true, 3, "mounts", 3}, {true, 5, "mounts", 5}, {true, 5, "", 3}, {false, 3, "", 0}}},
    };
    for (StepCase const& c : cases) playSteps(c, &FightEffects::getMountEffectId);

    // A fighter's full list that names a held effect as a mount now.
    FightEffects effects;
    effects.addEffect(object({{"id", 8}}));
    // The full list has to bring a mount as well as take one away: effect 8 was held without a
    // type and becomes the mount by this record.
    effects.updateEffects(object({{"10", object({{"id", 8}, {"type", "mounts"}})}}), 7);
    EXPECT_EQ(effects.getMountEffectId(), 8);
}

TEST_F(FightEffectsTest, AFullListReplacesTheEffectsWithNewObjects) {
    FightEffects effects;
    auto kept = effects.addEffect(object({{"id", 1}, {"targetId", 7}}));
    effects.addEffect(object({{"id", 2}, {"targetId", 7}}));
    // The list holds effect 1 again and a new effect 8, and leaves out effect 2. Its records have
    // no target, so the second argument, 7, supplies it.
    effects.updateEffects(object({{"10", object({{"id", 1}, {"dropRound", 3}})},
                                  {"11", object({{"id", 8}, {"type", "stuns"}})}}),
                          7);
    EXPECT_NE(effects.getEffectById(1), kept) << "a new object";
    EXPECT_EQ(effects.getEffectById(1)->getDropRound(), 3);
    EXPECT_EQ(effects.getEffectById(8)->getTargetId(), 7);
    EXPECT_EQ(effects.getStuns(), 1);
    // An effect missing from the list is dropped through the fighter it belongs to. With no
    // fighter 7 registered, that step finds nobody and effect 2 stays.
    EXPECT_TRUE(effects.getEffectById(2)) << "no fighter 7 in the battle to drop it through";

    effects.clearEffects();
    EXPECT_TRUE(effects.getEffects().empty());
    EXPECT_EQ(effects.getStuns(), 0);
}

TEST_F(FightEffectsTest, EffectsAreCountedBySpellGroupOfTheirTemplates) {
    // Template 20 belongs to group 3, and template 21 to groups 3 and 4. The numbers stored under
    // the groups do not enter the count.
    world.setItemTpls(AmfLongMap<ItemTpl>(
        object({{"20", object({{"id", 20}, {"spellGroup", object({{"3", 2}})}})},
                {"21", object({{"id", 21}, {"spellGroup", object({{"3", 1}, {"4", 1}})}})}})));
    FightEffects effects;
    effects.addEffect(object({{"id", 1}, {"itemTplId", 20}}));
    effects.addEffect(object({{"id", 2}, {"itemTplId", 99}})); // unknown template
    // One effect of group 3 is held, so 1 is found and 2 is not, even though template 20 stores a
    // 2 under that group. The effect with the unknown template adds nothing, and asking for 0
    // gives false.
    EXPECT_TRUE(effects.findEffectByGroup(3, 1));
    EXPECT_FALSE(effects.findEffectByGroup(3, 2));
    EXPECT_FALSE(effects.findEffectByGroup(3, 0));
    effects.addEffect(object({{"id", 3}, {"itemTplId", 21}}));
    // Effect 3 is the second one of group 3, so the count of 2 is reached there, while group 4 has
    // this one effect only.
    EXPECT_TRUE(effects.findEffectByGroup(3, 2));
    EXPECT_FALSE(effects.findEffectByGroup(4, 2));
}

TEST(DragonformVO, ARecordResetsAllButTheActionPointsAndRageItLacks) {
    // Each field starts with a value other than its default, so a field that the next record
    // resets can be told from one that it leaves alone.
    DragonformVO form(DragonformVO::ConstructorDummyTag{}, object({{"rage", 40},
                                                                   {"actionPoints", 3},
                                                                   {"weaponTplId", 9},
                                                                   {"spellDmgType", 2},
                                                                   {"summoned", true},
                                                                   {"parts", object({{"a", 1}})}}));
    // The record names only botTplId. Rage 40 and the 3 action points survive, while the weapon
    // and damage type fall to 0, summoned to false and the parts to undefined.
    form.deserialize(object({{"botTplId", 5}}));
    EXPECT_EQ(form.getBotTplId(), 5);
    EXPECT_EQ(form.getRage(), 40);
    EXPECT_EQ(form.getActionPoints(), 3);
    EXPECT_EQ(form.getWeaponTplId(), 0);
    EXPECT_EQ(form.getSpellDmgType(), 0);
    EXPECT_FALSE(form.getSummoned());
    EXPECT_TRUE(form.getParts().isUndef());
}

} // namespace
