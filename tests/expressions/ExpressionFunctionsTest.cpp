// The function library: arithmetic, logic and its stops, variables, the
// queries of the object, the activator, the player and the fight, the kinds
// of object some functions need, and the context functions.
#include "ExpressionFakes.h"

#include "amf/AmfMap.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/UserInfoParts.h"
#include "templates/BotTpl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

using namespace expressions_test;
using core::Amf;

namespace {

// One row of a table test. The result is compared exactly, so an expected value must be the very
// double the function computes, and NaN can't be a row because it equals nothing, itself included.
struct Case {
    Amf description;
    double expected;
};

// A mismatch doesn't stop the table: EXPECT_EQ records the row, names it by its dumped description
// and goes on. The context holds pointers to the fakes rather than snapshots, so tests below
// change a fake after building its context and pass the same context again.
void expectAll(std::initializer_list<Case> cases, ExpressionContext const& base) {
    for (Case const& c : cases) {
        // Evaluation can store variables and an error text in the context. The copy keeps what one
        // row stores from reaching the next and leaves the caller's base as it was.
        ExpressionContext context = base;
        EXPECT_EQ(run(c.description, context), c.expected) << c.description.dump();
    }
}

// Expected where a function divides by zero without a guard: 1/0 gives inf and -1/0 gives -inf.
double const inf = std::numeric_limits<double>::infinity();

} // namespace

// Plain leaves and nested calls aren't interchangeable. value.const takes a plain number and gives
// 0 for a bool, a string or a nested call, while value.add evaluates its arguments, and a plain
// leaf evaluates to 0, so Amf(2) and Amf(3) add up to 0. value.vnot flips the bits of a plain
// integer: 5 becomes -6, and a nested call reads as 0 and becomes -1. value.floor rounds down, not
// towards zero, so -2.5 becomes -3.
TEST(ExpressionFunctionsTest, ArithmeticConstantsAndStubs) {
    // Nothing in this table asks an object, an activator or a player, so null pointers are enough.
    ExpressionContext const none(nullptr, nullptr, nullptr);
    expectAll(
        {
            {fn("value.vconst", {Amf(5)}), 5.0},
            {fn("value.const", {Amf(2.5)}), 2.5},
            {fn("value.const", {Amf(true)}), 0.0},
            {fn("value.const", {Amf("5")}), 0.0},
            {fn("value.const", {c(5)}), 0.0},
            {fn("value.add", {c(2), c(3)}), 5.0},
            {fn("value.add", {Amf(2), Amf(3)}), 0.0},
            {fn("value.sub", {c(2), c(3)}), -1.0},
            {fn("value.mul", {c(2), c(3)}), 6.0},
            {fn("value.div", {c(3), c(2)}), 1.5},
            {fn("value.div", {c(1), c(0)}), inf},
            {fn("value.div", {c(-1), c(0)}), -inf},
            {fn("value.neg", {c(2)}), -2.0},
            {fn("value.floor", {c(-2.5)}), -3.0},
            {fn("value.floor", {c(2.5)}), 2.0},
            {fn("value.addArr", {dense({c(1), c(2), c(3)})}), 6.0},
            {fn("value.addArr", {dense({})}), 0.0},
            {fn("value.mulArr", {dense({c(2), c(3), c(4)})}), 24.0},
            {fn("value.mulArr", {dense({})}), 1.0},
            {fn("value.vnot", {Amf(0)}), -1.0},
            {fn("value.vnot", {Amf(5)}), -6.0},
            {fn("value.vnot", {c(5)}), -1.0},
            // Only the first argument: the data gets it back as it stands.
            {fn("value.vand", {Amf(6), Amf(3)}), 6.0},
            {fn("value.vor", {Amf(6), Amf(3)}), 6.0},
            {fn("value.vxor", {Amf(6), Amf(3)}), 0.0},
            {fn("value.random", {c(6)}), 0.0},
            {fn("cond.random", {c(6)}), 0.0},
            {fn("value.persGetVar", {Amf("x")}), 0.0},
            {fn("cond.persSwitchedToDragon"), 0.0},
            {fn("cond.userMobile"), 1.0},
            {fn("cond.ctrue"), 1.0},
            {fn("cond.cfalse"), 0.0},
        },
        none);
    // 0/0 is NaN, which would fail any EXPECT_EQ, so it is checked apart from the table.
    ExpressionContext context(nullptr, nullptr, nullptr);
    EXPECT_TRUE(std::isnan(run(fn("value.div", {c(0), c(0)}), context)));
}

// Any nonzero value counts as true, negative ones too, and the logic functions answer 1 or 0
// rather than hand back an operand: cond.cand of 1 and 2 gives 1, cond.cor of 0 and -1 gives 1. An
// empty conjunction is true and an empty disjunction false. Both bounds of cond.range belong to
// the range, so 1 and 3 lie within 1 to 3.
TEST(ExpressionFunctionsTest, ComparisonsAndLogic) {
    // This is a description, not a number: each use evaluates 0/0 afresh. Every comparison with
    // NaN is false except "not equal", which is why cond.ne gives 1 and cond.range gives 0 for it.
    Amf const nan = fn("value.div", {c(0), c(0)});
    ExpressionContext const none(nullptr, nullptr, nullptr);
    expectAll(
        {
            {fn("cond.eq", {c(2), c(2)}), 1.0},
            {fn("cond.eq", {c(2), c(3)}), 0.0},
            {fn("cond.ne", {c(2), c(3)}), 1.0},
            {fn("cond.ne", {nan, nan}), 1.0},
            {fn("cond.eq", {nan, nan}), 0.0},
            {fn("cond.lt", {c(2), c(3)}), 1.0},
            {fn("cond.lt", {c(3), c(3)}), 0.0},
            {fn("cond.le", {c(3), c(3)}), 1.0},
            {fn("cond.gt", {c(4), c(3)}), 1.0},
            {fn("cond.ge", {c(3), c(3)}), 1.0},
            {fn("cond.ge", {c(2), c(3)}), 0.0},
            {fn("cond.cnot", {c(0)}), 1.0},
            {fn("cond.cnot", {c(-2)}), 0.0},
            {fn("cond.cand", {dense({})}), 1.0},
            {fn("cond.cor", {dense({})}), 0.0},
            {fn("cond.cand", {dense({c(1), c(2)})}), 1.0},
            {fn("cond.cand", {dense({c(1), c(0)})}), 0.0},
            {fn("cond.cor", {dense({c(0), c(-1)})}), 1.0},
            {fn("cond.cor", {dense({c(0), Amf(5)})}), 0.0},
            {fn("cond.set", {c(3), dense({c(1), c(3)})}), 1.0},
            {fn("cond.set", {c(2), dense({c(1), c(3)})}), 0.0},
            {fn("cond.set", {c(2), dense({})}), 0.0},
            {fn("cond.range", {c(1), c(1), c(3)}), 1.0},
            {fn("cond.range", {c(3), c(1), c(3)}), 1.0},
            {fn("cond.range", {c(4), c(1), c(3)}), 0.0},
            {fn("cond.range", {c(0), c(1), c(3)}), 0.0},
            {fn("cond.range", {nan, c(1), c(3)}), 0.0},
        },
        none);
}

// Shows which arguments get evaluated by giving one of them a side effect. An unset variable reads
// as 0 and the side effect writes 3, so the variable's value after the run tells whether that
// argument was reached.
TEST(ExpressionFunctionsTest, StopsLeaveLaterSideEffectsUndone) {
    // value.setVar also returns what it stores. The 3 therefore serves as a true condition, as a
    // value to be found in a set and as an upper bound that lets 2 through.
    auto sets = [](char const* name) { return fn("value.setVar", {Amf(name), c(3)}); };
    struct StopCase {
        // The two numbers are separate checks: the result of the run, and what "v" holds in the
        // context afterwards.
        Amf description;
        double expected;
        double variable;
    };
    // Each stopping row has a partner that goes on. With 0 first, cond.cand is decided and "v"
    // stays 0; with 1 first it must look at the second part, and "v" becomes 3. cond.set stops at
    // its first match, but its first argument is evaluated before the search, so a side effect
    // there does happen.
    StopCase const cases[] = {
        {fn("cond.cand", {dense({c(0), sets("v")})}), 0.0, 0.0},
        {fn("cond.cand", {dense({c(1), sets("v")})}), 1.0, 3.0},
        {fn("cond.cor", {dense({c(1), sets("v")})}), 1.0, 0.0},
        {fn("cond.cor", {dense({c(0), sets("v")})}), 1.0, 3.0},
        {fn("cond.set", {c(1), dense({c(1), sets("v")})}), 1.0, 0.0},
        {fn("cond.set", {sets("v"), dense({c(3)})}), 1.0, 3.0},
        // x below the lower bound never evaluates the upper bound.
        {fn("cond.range", {c(0), c(1), sets("v")}), 0.0, 0.0},
        {fn("cond.range", {c(2), c(1), sets("v")}), 1.0, 3.0},
    };
    for (StopCase const& c : cases) {
        // expectAll would throw its copy away, and here the variable has to be read after the run.
        // A new context for each row also keeps an earlier 3 from passing for a later one.
        ExpressionContext context(nullptr, nullptr, nullptr);
        EXPECT_EQ(run(c.description, context), c.expected) << c.description.dump();
        EXPECT_EQ(context.getVariable("v"), c.variable) << c.description.dump();
    }
}

// The steps share one context and depend on their order: each check of the error text relies on
// what the run before it left there.
TEST(ExpressionFunctionsTest, VariablesAndConditionErrors) {
    ExpressionContext context(nullptr, nullptr, nullptr);
    // A variable that was never set reads as 0 and is no error.
    EXPECT_EQ(run(fn("value.getVar", {Amf("never")}), context), 0.0);
    EXPECT_EQ(run(fn("value.setVar", {Amf("v"), c(4)}), context), 4.0);
    EXPECT_EQ(context.getVariable("v"), 4.0);
    // Arguments are evaluated from left to right: "w" is set to 2 first and then read back as 2,
    // giving 4. In the other order the read would give 0 and the sum 2.
    EXPECT_EQ(
        run(fn("value.add", {fn("value.setVar", {Amf("w"), c(2)}), fn("value.getVar", {Amf("w")})}),
            context),
        4.0);

    // The condition's own value comes back; the text is stored only for 0.
    EXPECT_EQ(run(fn("cond.err", {c(2), Amf("Нельзя")}), context), 2.0);
    // The condition was 2, so its text must not have been stored.
    EXPECT_EQ(context.getCondErr(), "");
    EXPECT_EQ(run(fn("cond.err", {c(0), Amf("Нужен 10 уровень")}), context), 0.0);
    EXPECT_EQ(context.getCondErr(), "Нужен 10 уровень");
    // A later failure replaces the text; a message that is no text stores "".
    EXPECT_EQ(run(fn("cond.err", {c(0), Amf(5)}), context), 0.0);
    // The previous text is gone, although the new message had none to offer. A failing cond.err
    // overwrites in either case.
    EXPECT_EQ(context.getCondErr(), "");
    // Inside a conjunction the first failing part leaves its text.
    ExpressionContext fresh(nullptr, nullptr, nullptr);
    // The first part is 1 and stores nothing, the second is 0, stores "b" and ends the
    // conjunction. Were the third part still evaluated, "c" would replace "b", since a later
    // failure overwrites the text.
    EXPECT_EQ(run(fn("cond.cand",
                     {dense({fn("cond.err", {c(1), Amf("a")}), fn("cond.err", {c(0), Amf("b")}),
                             fn("cond.err", {c(0), Amf("c")})})}),
                  fresh),
              0.0);
    EXPECT_EQ(fresh.getCondErr(), "b");
}

// A missing argument acts as 0, as an empty list or as a function that gives 0, depending on what
// the callee expects. So cond.range of 2 and 1 has the upper bound 0 and fails, while -1 with the
// lower bound -2 lies between -2 and 0 and passes. value.div of 1 alone becomes 1/0.
TEST(ExpressionFunctionsTest, MissingArgumentsReadAsEmpty) {
    FakeObject object;
    // A level other than 0 makes the context.activator row count: its 0 comes from the missing
    // inner function, not from an activator whose answers are all zero.
    object.a.level = 3;
    ExpressionContext const base(&object, &object, nullptr);
    expectAll(
        {
            {fn("value.add", {c(2)}), 2.0},
            {fn("value.sub"), 0.0},
            {fn("value.div", {c(1)}), inf},
            {fn("value.vconst"), 0.0},
            {fn("value.addArr"), 0.0},
            {fn("value.mulArr"), 1.0},
            {fn("value.vnot"), -1.0},
            {fn("cond.cand"), 1.0},
            {fn("cond.cor"), 0.0},
            {fn("cond.set", {c(0)}), 0.0},
            {fn("cond.range", {c(2), c(1)}), 0.0},
            {fn("cond.range", {c(-1), c(-2)}), 1.0},
            {fn("cond.err"), 0.0},
            {fn("value.setVar"), 0.0},
            {fn("context.event", {Amf(3)}), 0.0},
            {fn("context.activator"), 0.0},
            {fn("cond.persBotTplIdInTeam", {Amf(1)}), 100.0},
            {fn("cond.hasDock"), 0.0},
            {fn("value.userValue"), 0.0},
        },
        base);
}

// With a null activator each answer has to come from the object. The results are the object's own
// numbers, in places scaled or compared: value.persHP is a fraction, 30/120 = 0.25, and functions
// such as cond.area compare the object's answer with their argument and give 1 or 0.
TEST(ExpressionFunctionsTest, QueriesOfTheObject) {
    FakeObject object;
    Answers& a = object.a;
    a.level = 12;
    a.hp = 30;
    a.maxHp = 120;
    a.mp = 7;
    a.kind = 2;
    a.gender = 1;
    a.rank = 4;
    a.rank2 = 5;
    a.real = 100;
    a.money = 2000;
    // The fake knows this one attribute name, so asking for "other" gives 0 and shows that the
    // name is passed on.
    a.attrName = "dragonform";
    a.attr = 2.5;
    a.active = 1;
    a.bot = 1;
    a.botTplId = 44;
    a.allyArea = 1;
    a.enemyArea = 0;
    a.pvp = 2;
    a.tournament = 1;
    a.areaId = 17;
    a.trend = 3;
    a.assaultId = 9;
    a.clanInWar = 1;
    a.notClosableFight = 1;
    a.dragon = 1;
    a.activeMountWeapon = 1;
    a.event = true;
    ExpressionContext const base(nullptr, &object, nullptr);
    expectAll(
        {
            {fn("value.level"), 12.0},
            {fn("value.persHP"), 0.25},
            {fn("value.persAbsMP"), 7.0},
            {fn("value.kind"), 2.0},
            {fn("value.gender"), 1.0},
            {fn("value.rank"), 4.0},
            {fn("value.rank2"), 5.0},
            {fn("value.real"), 100.0},
            {fn("value.money"), 2000.0},
            {fn("value.attr", {Amf("dragonform")}), 2.5},
            {fn("value.attr", {Amf("other")}), 0.0},
            {fn("value.persSpellCnt", {Amf(5)}), 3.0},
            {fn("value.persSpellUsedCnt", {Amf(5)}), 4.0},
            {fn("value.persGetFightVar", {Amf("hits")}), 6.0},
            {fn("cond.persActive"), 1.0},
            {fn("cond.persAlive"), 1.0},
            {fn("cond.persNoOpp"), 1.0},
            {fn("cond.persUnbound"), 0.0},
            {fn("cond.persActiveMountWeapon"), 1.0},
            {fn("cond.persActiveMount", {Amf(7)}), 1.0},
            {fn("cond.persActiveMount", {Amf(8)}), 0.0},
            {fn("cond.persBotTplIdInTeam", {Amf(1), Amf(2), Amf(3)}), 123.0},
            {fn("cond.persBotGroupId", {Amf(1)}), 5.0},
            // Passed through, not reduced to 1/0.
            {fn("cond.persPvPFight"), 2.0},
            {fn("cond.persTournamentFight"), 1.0},
            {fn("cond.persBot"), 1.0},
            {fn("cond.allyArea"), 1.0},
            {fn("cond.enemyArea"), 0.0},
            {fn("cond.persNotClosableFight"), 1.0},
            {fn("cond.persAssaultFight"), 9.0},
            {fn("cond.persDragon"), 1.0},
            {fn("cond.clanInWar"), 1.0},
            {fn("cond.haveBuff", {Amf(9)}), 3.0},
            {fn("cond.haveBuff", {Amf(8)}), 0.0},
            {fn("cond.eventIsActive"), 1.0},
            {fn("cond.persAreaId", {Amf(17)}), 1.0},
            {fn("cond.area", {Amf(17)}), 1.0},
            {fn("cond.area", {Amf(18)}), 0.0},
            {fn("cond.persBotTplId", {Amf(44)}), 1.0},
            {fn("cond.gender", {Amf(1)}), 1.0},
            {fn("cond.trend", {Amf(3)}), 1.0},
            {fn("cond.kind", {Amf(3)}), 0.0},
        },
        base);

    // The count of an effect is 1 unless a positive second argument says more.
    struct CountCase {
        // The result is 2 in every row, so it says nothing about the count. That is checked
        // through the arguments the fake recorded from the last call.
        Amf description;
        int count;
    };
    // A missing, zero or negative count becomes 1, and a positive one such as 3 is passed on
    // unchanged.
    CountCase const counts[] = {
        {fn("cond.persSpellGroup", {Amf(4)}), 1},
        {fn("cond.persSpellGroup", {Amf(4), Amf(0)}), 1},
        {fn("cond.persSpellGroup", {Amf(4), Amf(-4)}), 1},
        {fn("cond.persSpellGroup", {Amf(4), Amf(3)}), 3},
    };
    for (CountCase const& c : counts) {
        ExpressionContext context(nullptr, &object, nullptr);
        EXPECT_EQ(run(c.description, context), 2.0);
        EXPECT_EQ(object.a.lastGroup, 4);
        EXPECT_EQ(object.a.lastCount, c.count) << c.description.dump();
    }

    // The stun is asked only of an active object.
    object.a.active = 0;
    // The cond.persActive row in the table ran on an active object and already asked for the stun,
    // so the counter has to start again from 0.
    object.a.stunAsked = 0;
    ExpressionContext context(nullptr, &object, nullptr);
    EXPECT_EQ(run(fn("cond.persActive"), context), 0.0);
    EXPECT_EQ(object.a.stunAsked, 0);
    object.a.active = 1;
    // Active but stunned gives 0 as well. The counter, now 1, tells this case from the inactive
    // one, where the question was never put.
    object.a.stun = 1;
    EXPECT_EQ(run(fn("cond.persActive"), context), 0.0);
    EXPECT_EQ(object.a.stunAsked, 1);

    // There is no guard for a maximum of 0: 30/0 comes out as inf, not as 0 or 1.
    object.a.maxHp = 0;
    EXPECT_EQ(run(fn("value.persHP"), context), inf);
}

// Walks the method table itself instead of a list of names, so a function added to the table is
// covered at once. It must give 0 when it has nobody to ask, or be listed as pure if its arguments
// alone give something else.
TEST(ExpressionFunctionsTest, WithoutObjectActivatorOrPlayerEveryQueryIsZero) {
    // Functions that compute from their arguments alone; given plain leaves
    // (which evaluate to 0) these do not give 0.
    std::set<std::string> const pure = {
        "cond.ctrue", "cond.userMobile", "cond.cand",   "cond.cnot",    "cond.range",
        "cond.eq",    "cond.le",         "cond.ge",     "value.mulArr", "value.vnot",
        "value.div",  "value.vconst",    "value.const", "value.vand",   "value.vor"};
    for (auto const& [name, method] : ExpressionTree::methodTable()) {
        // With plain leaves worth 0, cond.eq compares 0 with 0 and gives 1, value.div gives NaN,
        // and value.vconst returns its 1. Such results are right without any object, so these
        // functions are skipped.
        if (pure.count(name) != 0) continue;
        ExpressionContext context(nullptr, nullptr, nullptr);
        EXPECT_EQ(run(fn(name, {Amf(1), Amf(2), Amf(3)}), context), 0.0) << name;
    }
}

// Each relation has its own pair of answers: equal teams (2 and 2), the activator's opponent id
// against the object's id (31 and 31), and clan ids that differ (5 and 6), which makes the coclan
// row 0.
TEST(ExpressionFunctionsTest, ObjectAgainstActivator) {
    FakeObject object, activator;
    object.a.team = 2;
    activator.a.team = 2;
    object.a.id = 31;
    activator.a.opponentId = 31;
    object.a.clanId = 5;
    activator.a.clanId = 6;
    // The activator comes first and the object second. The opponent check isn't symmetric: it
    // needs the activator's opponentId to equal the object's id, so swapping the two would break
    // it.
    ExpressionContext const both(&activator, &object, nullptr);
    expectAll(
        {
            {fn("cond.persActivator"), 0.0},
            {fn("cond.persActivatorTeam"), 1.0},
            {fn("cond.persActivatorOpp"), 1.0},
            {fn("cond.persActivatorCoclan"), 0.0},
        },
        both);
    ExpressionContext const same(&object, &object, nullptr);
    expectAll({{fn("cond.persActivator"), 1.0}}, same);
    // A null activator or object gives 0 even where the answers would match.
    FakeObject zero;
    ExpressionContext const noActivator(nullptr, &zero, nullptr);
    ExpressionContext const noObject(&zero, nullptr, nullptr);
    for (char const* name : {"cond.persActivator", "cond.persActivatorTeam",
                             "cond.persActivatorOpp", "cond.persActivatorCoclan"}) {
        expectAll({{fn(name), 0.0}}, noActivator);
        expectAll({{fn(name), 0.0}}, noObject);
    }
}

// These functions ask the host's player, not the context. The activator is null and the object
// knows nothing, so a function that asked either of them would miss the values set here.
TEST(ExpressionFunctionsTest, FunctionsOfThePlayer) {
    FakePlayer player;
    FakeHost host;
    // The host isn't passed to a context. Declaring it and setting its user is what lets the
    // functions find the player.
    host.user = &player;

    // The item has a count for each place: 0 in the bag and 2 in the slots. A place that isn't
    // named, as in the collections query, counts as 0.
    ItemData bagItem(object({{"itemTplId", 70}, {"place", object({{"bag", 0}, {"slots", 2}})}}));
    player.bagItem = &bagItem;
    player.bagItemTplId = 70;
    UserMoneyBonus bonus;
    bonus.setBonus(15);
    bonus.setExpireTime(1.0);
    player.moneyBonus = &bonus;
    // Together with taskFinished this drives two functions that exclude each other: while the task
    // is unfinished it is assigned and not finished, and the second table below turns that round.
    player.taskId = 11;
    player.taskFinished = false;
    player.goalId = 12;
    player.goalReached = false;
    player.admin = true;
    player.mounts = {3};
    player.recipes = {4};
    player.dockId = 1;
    // A 0 passed to cond.hasDock leaves that part open: 0 and 0 accept this dock, 6 and 2 match it
    // exactly, 6 and 3 fail on the state, and 7 and 0 fail on the template.
    player.dockTplId = 6;
    player.dockState = 2;
    AccessType access(object({{"gameSuperModerator", true}}));
    player.access = &access;
    player.imprisoned = true;
    player.injury = true;
    // cond.userHasDragon passes this number through, so 2 is expected and not 1.
    player.a.dragon = 2;
    player.clanAccess = "treasury";
    player.farmProf = 8;

    // Whatever the object: here a bare object that knows nothing.
    FakeObject other;
    ExpressionContext const base(nullptr, &other, nullptr);
    expectAll(
        {
            // The first item with the template lies outside the bag: its bag count.
            {fn("value.bagItemCnt", {Amf(70)}), 0.0},
            {fn("value.slotItemCnt", {Amf(70)}), 2.0},
            {fn("value.collectionsItemCnt", {Amf(70)}), 0.0},
            {fn("value.bagItemCnt", {Amf(71)}), 0.0},
            {fn("value.moneyBonus"), 15.0},
            {fn("cond.taskFinished", {Amf(11)}), 0.0},
            {fn("cond.taskAssigned", {Amf(11)}), 1.0},
            {fn("cond.taskAssigned", {Amf(13)}), 0.0},
            {fn("cond.taskGoalInProgress", {Amf(12)}), 1.0},
            {fn("cond.taskGoalInProgress", {Amf(13)}), 0.0},
            {fn("cond.userAdmin"), 1.0},
            {fn("cond.userHasMount", {Amf(3)}), 1.0},
            {fn("cond.userHasMount", {Amf(4)}), 0.0},
            {fn("cond.userHasMount"), 0.0},
            {fn("cond.recipeLearned", {Amf(4)}), 1.0},
            {fn("cond.recipeLearned", {Amf(3)}), 0.0},
            {fn("cond.hasDock", {Amf(0), Amf(0)}), 1.0},
            {fn("cond.hasDock", {Amf(6), Amf(2)}), 1.0},
            {fn("cond.hasDock", {Amf(6), Amf(3)}), 0.0},
            {fn("cond.hasDock", {Amf(7), Amf(0)}), 0.0},
            {fn("cond.userModerator"), 1.0},
            {fn("cond.userGuard"), 0.0},
            {fn("cond.userPrisoner"), 1.0},
            {fn("cond.userPunished"), 0.0},
            {fn("cond.userHasDragon"), 2.0},
            {fn("cond.userHaveInjury"), 1.0},
            {fn("cond.userHasClanAccess", {Amf("treasury")}), 1.0},
            {fn("cond.userHasClanAccess", {Amf("kick")}), 0.0},
            {fn("cond.activeFarmProf", {Amf(8)}), 1.0},
            {fn("cond.activeFarmProf", {Amf(9)}), 0.0},
        },
        base);

    player.taskFinished = true;
    // A dock whose template is 0 counts as no dock, even for the open query with 0 and 0 and with
    // dockId still 1.
    player.dockTplId = 0;
    expectAll({{fn("cond.taskFinished", {Amf(11)}), 1.0},
               {fn("cond.taskAssigned", {Amf(11)}), 0.0},
               {fn("cond.hasDock", {Amf(0), Amf(0)}), 0.0}},
              base);

    // No player: the guarded functions and every other player function give 0.
    host.user = nullptr;
    // The context is the same as before. The player is looked up on the host at each run, so
    // clearing host.user is enough to change every answer.
    for (char const* name :
         {"value.bagItemCnt", "value.moneyBonus", "cond.taskAssigned", "cond.userAdmin",
          "cond.userHasMount", "cond.hasDock", "cond.userModerator", "cond.userInGuardiansClan",
          "cond.userPrisoner", "cond.userHasDragon", "cond.userClanLeader", "cond.isBgRole",
          "cond.activeFarmProf", "context.clan", "context.dragon"})
        expectAll({{fn(name, {Amf(0), Amf(0)}), 0.0}}, base);
}

// The leader is found by nick: the clan leader's nick is compared with the player's. The clan is
// replaced step by step under one context, so each block depends on the pointers set just before
// it.
TEST(ExpressionFunctionsTest, ClanMembershipLeaderAndBattlegroundRole) {
    FakePlayer player;
    player.a.nick = "Ольга";
    FakeClan clan;
    clan.a.id = 40;
    BaseUser leader(object({{"nick", "Ольга"}}));
    clan.leader = &leader;
    player.a.clan = &clan;
    FakeHost host;
    host.user = &player;

    ExpressionContext const onPlayer(&player, &player, nullptr);
    expectAll({{fn("cond.userClanLeader"), 1.0}, {fn("cond.userInGuardiansClan"), 0.0}}, onPlayer);
    // Only the case of the first letter differs, and the player is no longer the leader: the
    // comparison is exact.
    BaseUser other(object({{"nick", "ольга"}}));
    clan.leader = &other;
    expectAll({{fn("cond.userClanLeader"), 0.0}}, onPlayer);
    // A clan pointer that is no clan, and no clan pointer.
    FakeObject notAClan;
    // The clan pointer can hold any kind of object, so its kind must be checked before a leader is
    // read from it. A wrong kind gives 0, just as null does.
    player.a.clan = &notAClan;
    expectAll({{fn("cond.userClanLeader"), 0.0}}, onPlayer);
    player.a.clan = nullptr;
    expectAll({{fn("cond.userClanLeader"), 0.0}, {fn("cond.userInGuardiansClan"), 0.0}}, onPlayer);

    // The role belongs to the object's nick, looked up in the player's battleground.
    FakeObject fighter;
    fighter.a.nick = "Борис";
    player.bgRoleNick = "Борис";
    player.bgRole = 3;
    // The player is only the activator here. The nick comes from the fighter, and the player's
    // battleground knows role 3 for "Борис" alone, so renaming the fighter below loses the role.
    ExpressionContext const onFighter(&player, &fighter, nullptr);
    expectAll({{fn("cond.isBgRole", {Amf(3)}), 1.0}, {fn("cond.isBgRole", {Amf(2)}), 0.0}},
              onFighter);
    fighter.a.nick = "Вера";
    expectAll({{fn("cond.isBgRole", {Amf(3)}), 0.0}}, onFighter);
}

// Runs the same descriptions on a player and on a plain object. The host's player is set in both
// rounds, so a function that turned to that player instead of checking the object would give 1 for
// the plain object and fail.
TEST(ExpressionFunctionsTest, FunctionsThatNeedAKindOfObject) {
    FakePlayer player;
    player.bgTplId = 5;
    player.achievements = {21};
    player.spells = {31};
    BaseUser spouse(object({{"nick", "Вера"}}));
    player.married = &spouse;
    player.inAction = true;
    player.buffGroup = 6;
    FakeHost host;
    host.user = &player;

    FakeObject plain;
    plain.a.nick = "x";
    // The casts give both pointers one type, which a braced list in a range-for needs. The loop
    // variable hides the helper object(...) inside the body, so no description can be built with
    // it there.
    for (ExpressionObject* object :
         {static_cast<ExpressionObject*>(&player), static_cast<ExpressionObject*>(&plain)}) {
        double const want = object == &player ? 1.0 : 0.0;
        ExpressionContext const base(&player, object, nullptr);
        expectAll(
            {
                {fn("cond.persBgFight"), want},
                {fn("cond.haveAchievement", {Amf(21)}), want},
                {fn("cond.haveAchievement", {Amf(22)}), 0.0},
                {fn("cond.spellLearned", {Amf(31)}), want},
                {fn("cond.spellLearned", {Amf(32)}), 0.0},
                {fn("cond.married"), want},
                {fn("cond.inAction"), want},
                {fn("cond.haveBuffGroup", {Amf(6)}), want},
                {fn("cond.haveBuffGroup", {Amf(7)}), 0.0},
            },
            base);
    }
    // Having the pointers isn't enough: a finished battleground no longer counts as a fight, and a
    // spouse without a nick no longer counts as a marriage.
    player.bgFinished = true;
    BaseUser nobody(object({}));
    player.married = &nobody;
    ExpressionContext const onPlayer(&player, &player, nullptr);
    expectAll({{fn("cond.persBgFight"), 0.0}, {fn("cond.married"), 0.0}}, onPlayer);

    FakeDragon dragon;
    // A dragon can answer for buff groups as a player does, but not for the battleground, so the
    // two kinds overlap only in part.
    dragon.buffGroup = 4;
    ExpressionContext const onDragon(&player, &dragon, nullptr);
    expectAll({{fn("cond.haveBuffGroup", {Amf(4)}), 1.0}, {fn("cond.persBgFight"), 0.0}}, onDragon);

    // Only the chest counts are added: 5 + 7 = 12. The 9 in the bag is left out, and the item
    // whose place is a string instead of an object adds nothing.
    AmfMap<ItemData> items(object({
        {"a", object({{"place", object({{"chest", 5}, {"bag", 9}})}})},
        {"b", object({{"place", object({{"chest", 7}})}})},
        {"c", object({{"place", "bag"}})},
    }));
    FakeClan clan;
    clan.items = &items;
    ExpressionContext const onClan(&player, &clan, nullptr);
    expectAll({{fn("value.clanChestItemCnt"), 12.0}}, onClan);
    expectAll({{fn("value.clanChestItemCnt"), 0.0}}, onPlayer);
    // The 32-bit sum wraps instead of overflowing.
    AmfMap<ItemData> huge(object({
        {"a", object({{"place", object({{"chest", 2147483647}})}})},
        {"b", object({{"place", object({{"chest", 1}})}})},
    }));
    // 2147483647 + 1 is one more than a signed 32-bit integer can hold, so the sum comes back as
    // -2147483648.
    clan.items = &huge;
    expectAll({{fn("value.clanChestItemCnt"), -2147483648.0}}, onClan);
}

// First the fighter's own state, then the running fight. An argument of 0 asks for any dragon form
// or any bow, while another number must match the template: 90 and 15 do, 91 and 16 don't.
TEST(ExpressionFunctionsTest, FightersAndTheFight) {
    FakeFighter fighter;
    fighter.dragonForm = true;
    fighter.hasDragonform = true;
    fighter.dragonformBotTplId = 90;
    fighter.dragonformSummoned = true;
    fighter.bowTplId = 15;
    ExpressionContext const onFighter(nullptr, &fighter, nullptr);
    expectAll(
        {
            {fn("cond.persDragonform", {Amf(0)}), 1.0},
            {fn("cond.persDragonform", {Amf(90)}), 1.0},
            {fn("cond.persDragonform", {Amf(91)}), 0.0},
            {fn("cond.persHasBow", {Amf(0)}), 1.0},
            {fn("cond.persHasBow", {Amf(15)}), 1.0},
            {fn("cond.persHasBow", {Amf(16)}), 0.0},
            {fn("cond.persDragonformSummonedAtLeastOnce"), 1.0},
        },
        onFighter);
    fighter.dragonForm = false;
    fighter.bowTplId = 0;
    // dragonformSummoned stays true, yet the "summoned at least once" query now gives 0, because
    // it also needs the fighter to have a dragonform.
    fighter.hasDragonform = false;
    expectAll(
        {
            {fn("cond.persDragonform", {Amf(0)}), 0.0},
            {fn("cond.persHasBow", {Amf(0)}), 0.0},
            {fn("cond.persDragonformSummonedAtLeastOnce"), 0.0},
        },
        onFighter);
    // The form is on again and the template id is still 90, but without hasDragonform that id
    // isn't consulted, so asking for 90 gives 0.
    fighter.dragonForm = true;
    expectAll({{fn("cond.persDragonform", {Amf(90)}), 0.0}}, onFighter);
    FakeObject plain;
    ExpressionContext const onPlain(nullptr, &plain, nullptr);
    expectAll({{fn("cond.persHasBow", {Amf(0)}), 0.0}}, onPlain);

    FakePlayer player;
    FakeDragon dragon;
    dragon.a.id = 77;
    FakeFight fight;
    FakeFighter self;
    // This id ties the dragon to the player's own fighter: it equals dragon.a.id, and the dragon
    // queries below depend on that match.
    self.summonedDragonId = 77;
    fight.level = 14;
    fight.freeAssault = true;
    FakeHost host;
    host.user = &player;
    host.fightModel = &fight;
    ExpressionContext const onPlayer(&player, &player, nullptr);
    ExpressionContext const onDragon(&player, &dragon, nullptr);
    // No fight running.
    expectAll({{fn("value.persGetFightLevel"), 0.0},
               {fn("cond.persFreeAssaultFight"), 0.0},
               {fn("cond.inFight"), 0.0},
               {fn("cond.persSummonedDragon"), 0.0}},
              onPlayer);
    // Knowing the own fighter is enough for cond.persSummonedDragon, but cond.inFight also needs
    // the fight to be running, so the dragon still gets 0 on the next line.
    fight.self = &self;
    // The summoned dragon is asked whether or not a fight runs.
    expectAll({{fn("cond.persSummonedDragon"), 1.0}}, onPlayer);
    expectAll({{fn("cond.inFight"), 0.0}}, onDragon);
    // From here the level, the free assault flag and cond.inFight all show through. Their values
    // were set before, and only the running flag held them back.
    fight.running = true;
    expectAll({{fn("value.persGetFightLevel"), 14.0},
               {fn("cond.persFreeAssaultFight"), 1.0},
               {fn("cond.inFight"), 1.0}},
              onPlayer);
    expectAll({{fn("cond.inFight"), 1.0}}, onDragon);
    // The dragon is now 78 while the fighter's summoned id is still 77, so it is a stranger to
    // this fight although the fight goes on.
    dragon.a.id = 78;
    expectAll({{fn("cond.inFight"), 0.0}}, onDragon);
    // Without an own fighter there is no summoned id to compare with. Both queries give 0 and
    // don't fail on the null pointer, even while the fight is running.
    fight.self = nullptr;
    expectAll({{fn("cond.inFight"), 0.0}, {fn("cond.persSummonedDragon"), 0.0}}, onDragon);
    // Neither a player nor a dragon.
    expectAll({{fn("cond.inFight"), 0.0}}, onPlain);
}

// The player has level 10, the activator 20 and the clan 3, so the number that comes back tells
// which object the inner function was asked about.
TEST(ExpressionContextFunctionsTest, ActivatorClanAndInstance) {
    FakePlayer player;
    player.a.level = 10;
    FakeClan clan;
    clan.a.level = 3;
    player.a.clan = &clan;
    clan.a.clan = &clan;
    FakeObject activator;
    activator.a.level = 20;
    FakeHost host;
    host.user = &player;

    ExpressionContext context(&activator, &player, nullptr);
    EXPECT_EQ(run(fn("context.activator", {fn("value.level")}), context), 20.0);
    EXPECT_EQ(run(fn("context.clan", {fn("value.level")}), context), 3.0);
    EXPECT_EQ(run(fn("context.instance", {fn("value.level")}), context), 3.0);
    EXPECT_EQ(run(fn("value.level"), context), 10.0);

    // Variables and error text set inside a copy stay there...
    Amf const failing = fn("cond.err", {fn("value.setVar", {Amf("v"), c(0)}), Amf("нет")});
    // The inner value.setVar returns 0, which makes cond.err fail and store its text, so this one
    // description tries both kinds of side effect inside the switched context.
    EXPECT_EQ(run(fn("context.activator", {failing}), context), 0.0);
    EXPECT_EQ(run(fn("context.clan", {failing}), context), 0.0);
    EXPECT_EQ(context.getCondErr(), "");
    EXPECT_EQ(context.getVariable("v"), 0.0);
    // ...but the copy sees the caller's variables.
    context.setVariable("seen", 5.0);
    // Variables pass one way: 5 is copied in from the caller, though changes made inside don't
    // come back.
    EXPECT_EQ(run(fn("context.activator", {fn("value.getVar", {Amf("seen")})}), context), 5.0);
    // context.instance hands its text back only when the caller has none.
    EXPECT_EQ(run(fn("context.instance", {failing}), context), 0.0);
    // The caller's text was empty, so it took this one. The next run fails with another text and
    // the first stays, unlike a direct cond.err, which replaces whatever is there.
    EXPECT_EQ(context.getCondErr(), "нет");
    EXPECT_EQ(run(fn("context.instance", {fn("cond.err", {c(0), Amf("другое")})}), context), 0.0);
    EXPECT_EQ(context.getCondErr(), "нет");

    // context.clan only for the player itself, and without evaluating otherwise.
    FakeFighter fighter;
    fighter.a.clan = &clan;
    ExpressionContext onFighter(&player, &fighter, nullptr);
    // value.setVar returns what it stores, so running the inner function would give 1. The clan is
    // set, and only the kind of object rules it out.
    EXPECT_EQ(run(fn("context.clan", {fn("value.setVar", {Amf("v"), c(1)})}), onFighter), 0.0);
    EXPECT_EQ(onFighter.getVariable("v"), 0.0);
    // context.instance asks any object for its clan.
    EXPECT_EQ(run(fn("context.instance", {fn("value.level")}), onFighter), 3.0);
    fighter.a.clan = nullptr;
    // The inner function would again return 1 if it ran, so the 0 shows that context.instance
    // gives up when the object has no clan.
    EXPECT_EQ(run(fn("context.instance", {fn("value.setVar", {Amf("v"), c(1)})}), onFighter), 0.0);
    EXPECT_EQ(onFighter.getVariable("v"), 0.0);
    // Switched to a null clan, the inner functions give 0.
    player.a.clan = nullptr;
    ExpressionContext onPlayer(&player, &player, nullptr);
    // The player itself answers 1, so the 0 on the next line comes from the switch to the null
    // clan and not from the fake's own answer.
    EXPECT_EQ(run(fn("cond.persAlive"), onPlayer), 1.0);
    EXPECT_EQ(run(fn("context.clan", {fn("cond.persAlive")}), onPlayer), 0.0);
}

// context.event and context.dragon move the evaluation to something the player holds. They differ
// in what happens when it isn't there: an unknown event gives 0, while a dragon that can't be used
// leads to a second function.
TEST(ExpressionContextFunctionsTest, EventAndDragon) {
    FakePlayer player;
    player.events = {5};
    FakeDragon dragon;
    dragon.a.level = 33;
    player.dragonVO = &dragon;
    player.a.level = 10;
    FakeHost host;
    host.user = &player;

    ExpressionContext context(&player, &player, nullptr);
    context.setVariable("v", 4.0);
    // The player knows event 5, and the inner function is asked about that event. Event 6 isn't
    // among the player's events, so the next line gives 0.
    EXPECT_EQ(run(fn("context.event", {Amf(5), fn("cond.eventIsActive")}), context), 1.0);
    EXPECT_EQ(run(fn("context.event", {Amf(6), fn("cond.eventIsActive")}), context), 0.0);
    // A fresh context: the caller's variables are hidden, and nothing comes back.
    EXPECT_EQ(run(fn("context.event", {Amf(5), fn("value.getVar", {Amf("v")})}), context), 0.0);
    EXPECT_EQ(run(fn("context.event", {Amf(5), fn("cond.err", {c(0), Amf("x")})}), context), 0.0);
    // Even an empty error text in the caller isn't filled from the event, unlike with
    // context.instance.
    EXPECT_EQ(context.getCondErr(), "");
    // The player's level is 10, so a 0 shows that the event has taken the player's place as the
    // object and has no level to offer.
    EXPECT_EQ(run(fn("context.event", {Amf(5), fn("value.level")}), context), 0.0);

    // The dragon without a template: the fallback in the caller's own context.
    Amf const dragonLevel = fn("context.dragon", {fn("value.level"), fn("value.level")});
    // The dragon exists, but its article isn't set, so the second argument runs on the player and
    // gives 10. With no second argument, as on the next line, the result is 0 and not the dragon's
    // 33.
    EXPECT_EQ(run(dragonLevel, context), 10.0);
    EXPECT_EQ(run(fn("context.dragon", {fn("value.level")}), context), 0.0);
    BotTpl tpl;
    // Any template will do, even an empty one: now the first argument runs, with the dragon as the
    // object.
    dragon.article = &tpl;
    EXPECT_EQ(run(dragonLevel, context), 33.0);
    // No dragon at all takes the same way out as a dragon without a template: the fallback, with
    // the player's 10.
    player.dragonVO = nullptr;
    EXPECT_EQ(run(dragonLevel, context), 10.0);
}
