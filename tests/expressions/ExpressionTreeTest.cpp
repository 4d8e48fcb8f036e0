// Building trees from their AMF descriptions, the accessors, the argument
// order, the name table and the evaluation context.
#include "ExpressionFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace expressions_test;
using core::Amf;

namespace {

// Turns Amf descriptions into ExpressionTree nodes and checks what they hold and what they
// evaluate to. A description goes into the tree's constructor, which settles the node kind, the
// bound function and the arguments, and apply() then computes a number against an
// ExpressionContext. The name table decides which "prefix.name" strings bind, and the sort index
// decides in which order arguments reach a function. The context carries the three objects, the
// variables and the error text. The tests share no mutable state, so they can run in any order.
Amf null() {
    return Amf(Amf::TypeNull);
}

} // namespace

// The accessors can be called on any kind of node and give zero or an empty string where the kind
// holds no such value. A Long also reads as a double, so -7 gives -7.0, but a Double does not read
// as a long: 2.5 leaves longValue() at 0.
TEST(ExpressionTreeBuildTest, NodeKindAndValuesFollowTheDescription) {
    struct Case {
        Amf description;
        ExpressionTree::NodeType kind;
        // Also decides the expected boolean below, so a row's boolean cannot be chosen apart from
        // its long value.
        int longValue;
        double doubleValue;
        std::string stringValue;
    };
    Case const cases[] = {
        {Amf(), ExpressionTree::None, 0, 0.0, ""},
        {null(), ExpressionTree::None, 0, 0.0, ""},
        {Amf(Amf::TypeDate), ExpressionTree::None, 0, 0.0, ""},
        {Amf(std::vector<char>{'x'}), ExpressionTree::None, 0, 0.0, ""},
        {Amf(true), ExpressionTree::Boolean, 1, 0.0, ""},
        {Amf(false), ExpressionTree::Boolean, 0, 0.0, ""},
        {Amf(-7), ExpressionTree::Long, -7, -7.0, ""},
        {Amf(2.5), ExpressionTree::Double, 0, 2.5, ""},
        {Amf("text"), ExpressionTree::String, 0, 0.0, "text"},
        {dense({Amf(1), Amf(2)}), ExpressionTree::Array, 0, 0.0, ""},
        {object({{"x", 1}}), ExpressionTree::Array, 0, 0.0, ""},
        {fn("value.level"), ExpressionTree::Func, 0, 0.0, ""},
    };
    for (Case const& c : cases) {
        // The tree is built directly for the accessor checks, while run() further down takes the
        // same description and evaluates it. Both paths therefore have to accept even empty, null
        // and date values.
        ExpressionTree const tree(c.description);
        EXPECT_EQ(tree.nodeType, c.kind) << c.description.dump();
        EXPECT_EQ(tree.longValue(), c.longValue) << c.description.dump();
        EXPECT_EQ(tree.doubleValue(), c.doubleValue) << c.description.dump();
        EXPECT_EQ(tree.stringValue(), c.stringValue) << c.description.dump();
        // Truth follows the long value alone. -7 counts as true, while 2.5 and "text" count as
        // false because their long value is 0.
        EXPECT_EQ(tree.booleanValue(), c.longValue != 0) << c.description.dump();
        // Leaves and arrays evaluate to 0; only functions compute.
        EXPECT_EQ(run(c.description), 0.0) << c.description.dump();
    }
    // A default-constructed tree has to behave like one built from an empty description. Applying
    // it with three null objects must give 0.
    ExpressionTree const empty;
    EXPECT_EQ(empty.nodeType, ExpressionTree::None);
    EXPECT_EQ(empty.methodValue(), nullptr);
    ExpressionContext context(nullptr, nullptr, nullptr);
    EXPECT_EQ(empty.apply(context), 0.0);
}

// A name binds by its first two dot-separated pieces, matched with case. "value.level.extra"
// therefore binds like "value.level", while "value..level" fails because its second piece is
// empty.
TEST(ExpressionTreeBuildTest, FunctionNamesBindOrLeaveNone) {
    struct Case {
        Amf func;
        // Null means that the name must not bind, and the loop then also expects the node kind
        // None.
        ExpressionTree::Method bound;
    };
    Case const cases[] = {
        {Amf("value.level"), &ExpressionTree::value_level},
        // A third piece is not part of the name.
        {Amf("value.level.extra"), &ExpressionTree::value_level},
        {Amf("value.const"), &ExpressionTree::value_vconst},
        {Amf("value.vconst"), &ExpressionTree::value_vconst},
        {Amf("cond.cand"), &ExpressionTree::cond_cand},
        // "const" becomes "vconst" whatever the prefix: cond.vconst is no function.
        {Amf("cond.const"), nullptr},
        {Amf("nodot"), nullptr},
        {Amf("value."), nullptr},
        {Amf(".level"), nullptr},
        {Amf(""), nullptr},
        {Amf("value..level"), nullptr},
        {Amf("Value.level"), nullptr},
        {Amf("value.nothing"), nullptr},
        // Read as its decimal text, which has one piece.
        {Amf(7), nullptr},
        {Amf(7.5), nullptr},
        {dense({Amf("value.level")}), nullptr},
    };
    for (Case const& c : cases) {
        // Each name sits in an otherwise identical object with one argument. An object that has a
        // "func" key which does not bind becomes None, not Array, although an object without
        // "func" such as {"x": 1} is an Array.
        Amf const description = object({{"func", c.func}, {"a.0", 5}});
        ExpressionTree const tree(description);
        EXPECT_EQ(tree.nodeType, c.bound ? ExpressionTree::Func : ExpressionTree::None)
            << description.dump();
        EXPECT_EQ(tree.methodValue(), c.bound) << description.dump();
    }
    // Evaluation confirms what the pointers show: both spellings return their argument 5. The
    // unbound "cond.const" gives 0, so its argument is not passed through.
    EXPECT_EQ(run(fn("value.const", {Amf(5)})), 5.0);
    EXPECT_EQ(run(fn("value.vconst", {Amf(5)})), 5.0);
    EXPECT_EQ(run(fn("cond.const", {Amf(5)})), 0.0);
}

// Subtraction is used because swapped arguments change its sign. With "x.2" as 10 and "x.10" as 1
// the result is 10 - 1 = 9, and byte order would give -9.
TEST(ExpressionTreeBuildTest, ArgumentsComeInTheOrderOfTheirIndex) {
    // Byte order would put "x.10" first.
    EXPECT_EQ(run(object({{"func", "value.sub"}, {"x.10", c(1)}, {"x.2", c(10)}})), 9.0);
    // Plain leaves take part as 0.
    EXPECT_EQ(run(object({{"func", "value.sub"}, {"x.10", 1}, {"x.2", 10}})), 0.0);
    // .-1 before .0; a key without a dot, or with the dot last, has index 0.
    EXPECT_EQ(run(object({{"func", "value.sub"}, {"b.0", c(3)}, {"a.-1", c(10)}})), 7.0);
    // The key without a number counts as index 0 and so goes before "b.1": 10 - 3 = 7. Were it
    // placed last, the result would be -7.
    EXPECT_EQ(run(object({{"func", "value.sub"}, {"b.1", c(3)}, {"nodot", c(10)}})), 7.0);
    EXPECT_EQ(run(object({{"func", "value.sub"}, {"b.1", c(3)}, {"dotlast.", c(10)}})), 7.0);
    // Equal indexes keep the keys' byte order: "a.1" before "b.1".
    EXPECT_EQ(run(object({{"func", "value.sub"}, {"b.1", c(3)}, {"a.1", c(10)}})), 7.0);
    // "a" and "b" both have index 0 and keep their byte order, and "c.1" comes third. The result
    // stays 10 - 3 = 7, so subtraction uses the first two arguments and ignores the 100.
    EXPECT_EQ(run(object({{"func", "value.sub"}, {"a", c(10)}, {"b", c(3)}, {"c.1", c(100)}})),
              7.0);
    // The dense part of a function object is ignored.
    Amf withDense = object({{"func", "value.addArr"}, {"a.0", dense({c(1), c(2)})}});
    // Appending gives the object an element without a string key next to its keyed ones. The sum
    // must stay 1 + 2 = 3.
    withDense.add(c(100));
    EXPECT_EQ(run(withDense), 3.0);
}

// For an array node it is the other way round from a function object: the dense elements become
// children and the keyed ones are dropped. The first case sums 1 + 2 = 3 without the 100, and an
// array with keyed elements only sums to 0.
TEST(ExpressionTreeBuildTest, ArraysTakeOnlyTheirDenseElements) {
    Amf elements = dense({c(1), c(2)});
    elements["k"] = c(100);
    EXPECT_EQ(run(fn("value.addArr", {elements})), 3.0);
    EXPECT_EQ(run(fn("value.addArr", {object({{"k", c(100)}})})), 0.0);
}

// The number may have leading spaces and a sign, and reading stops at the first character that is
// no digit, so "x.7abc" gives 7. Text without a number gives 0. A number too large for int is
// clamped to the nearest limit and does not wrap, which keeps such keys at the proper end of the
// order.
TEST(ExpressionTreeBuildTest, SortIndexReadsTheNumberAfterTheLastDot) {
    std::map<std::string, int> const cases = {
        {"x.2", 2},
        {"x.10", 10},
        {"a.b.3", 3},
        {"x.-1", -1},
        {"x.+4", 4},
        {"x. 12", 12},
        {"x.7abc", 7},
        {"x.abc", 0},
        {"x.", 0},
        {"nodot", 0},
        {"", 0},
        {"x.99999999999999999999", std::numeric_limits<int>::max()},
        {"x.-99999999999999999999", std::numeric_limits<int>::min()},
    };
    for (auto const& [key, index] : cases) EXPECT_EQ(getSortIndex(key), index) << key;
    // The indexes compare as numbers, 2 before 10, although the text "a.10" sorts before "a.2".
    EXPECT_TRUE(sortByIndex("a.2", "a.10"));
    EXPECT_FALSE(sortByIndex("a.10", "a.2"));
    // Equal indexes must compare as not less, as the standard sorting algorithms require of a
    // comparator. The byte order among such keys therefore has to come from their order before
    // sorting, not from this function.
    EXPECT_FALSE(sortByIndex("a.1", "b.1"));
}

// The table is pinned in three ways: by its total, by the count for each prefix and by the list of
// names. Adding or removing a function means changing all three, and the counts must still add up:
// 5 + 41 + 80 = 126.
TEST(ExpressionTreeBuildTest, NameTableHoldsTheLibrary) {
    auto const& table = ExpressionTree::methodTable();
    EXPECT_EQ(table.size(), 126u);
    std::map<std::string, int> prefixes;
    for (auto const& [name, method] : table) {
        EXPECT_NE(method, nullptr) << name;
        // Counts names by the text before the first dot. The comparison after the loop is exact,
        // so a name under an unexpected prefix fails even if the total still fits.
        ++prefixes[name.substr(0, name.find('.'))];
        // Looking a name up must give the same function as walking the table, so the "const"
        // spelling cannot lead to a different entry.
        EXPECT_EQ(ExpressionTree::methodByName(name), method) << name;
    }
    EXPECT_EQ(prefixes, (std::map<std::string, int>{{"context", 5}, {"value", 41}, {"cond", 80}}));
    char const* const names[] = {"context.activator",
                                 "context.clan",
                                 "context.instance",
                                 "context.event",
                                 "context.dragon",
                                 "value.vconst",
                                 "value.const",
                                 "value.add",
                                 "value.sub",
                                 "value.mul",
                                 "value.div",
                                 "value.neg",
                                 "value.vnot",
                                 "value.vand",
                                 "value.vor",
                                 "value.vxor",
                                 "value.addArr",
                                 "value.mulArr",
                                 "value.floor",
                                 "value.random",
                                 "value.getVar",
                                 "value.setVar",
                                 "value.level",
                                 "value.persHP",
                                 "value.persSpellCnt",
                                 "value.persGetVar",
                                 "value.bagItemCnt",
                                 "value.slotItemCnt",
                                 "value.kind",
                                 "value.gender",
                                 "value.persGetFightVar",
                                 "value.persSpellUsedCnt",
                                 "value.persAbsMP",
                                 "value.attr",
                                 "value.collectionsItemCnt",
                                 "value.rank",
                                 "value.rank2",
                                 "value.moneyBonus",
                                 "value.userValue",
                                 "value.dropValue",
                                 "value.real",
                                 "value.money",
                                 "value.clanChestItemCnt",
                                 "value.persBagSpellCnt",
                                 "value.persCollectionsSpellCnt",
                                 "value.persGetFightLevel",
                                 "cond.cfalse",
                                 "cond.ctrue",
                                 "cond.random",
                                 "cond.cand",
                                 "cond.cor",
                                 "cond.cnot",
                                 "cond.persBgFight",
                                 "cond.persActive",
                                 "cond.persAlive",
                                 "cond.persActivatorTeam",
                                 "cond.persActivator",
                                 "cond.persNoOpp",
                                 "cond.persActivatorOpp",
                                 "cond.persActivatorCoclan",
                                 "cond.persSpellGroup",
                                 "cond.persPvPFight",
                                 "cond.persTournamentFight",
                                 "cond.persAreaId",
                                 "cond.persBotTplIdInTeam",
                                 "cond.persBot",
                                 "cond.persBotTplId",
                                 "cond.allyArea",
                                 "cond.enemyArea",
                                 "cond.eq",
                                 "cond.ne",
                                 "cond.lt",
                                 "cond.le",
                                 "cond.gt",
                                 "cond.ge",
                                 "cond.set",
                                 "cond.range",
                                 "cond.err",
                                 "cond.persNotClosableFight",
                                 "cond.persBotGroupId",
                                 "cond.persActiveMountWeapon",
                                 "cond.persAssaultFight",
                                 "cond.persDragon",
                                 "cond.taskFinished",
                                 "cond.taskGoalInProgress",
                                 "cond.taskAssigned",
                                 "cond.userAdmin",
                                 "cond.userHasMount",
                                 "cond.recipeLearned",
                                 "cond.clanInWar",
                                 "cond.eventIsActive",
                                 "cond.gender",
                                 "cond.trend",
                                 "cond.kind",
                                 "cond.inAreaGroup",
                                 "cond.haveBuff",
                                 "cond.hasDock",
                                 "cond.userMobile",
                                 "cond.area",
                                 "cond.haveAchievement",
                                 "cond.userCond",
                                 "cond.persFreeAssaultFight",
                                 "cond.persUnbound",
                                 "cond.persSummonedDragon",
                                 "cond.persSwitchedToDragon",
                                 "cond.persActiveMount",
                                 "cond.spellLearned",
                                 "cond.married",
                                 "cond.inAction",
                                 "cond.haveBuffGroup",
                                 "cond.inFight",
                                 "cond.userModerator",
                                 "cond.userGuard",
                                 "cond.userInGuardiansClan",
                                 "cond.userPrisoner",
                                 "cond.userPunished",
                                 "cond.userHasDragon",
                                 "cond.userHaveInjury",
                                 "cond.userHasClanAccess",
                                 "cond.userClanLeader",
                                 "cond.activeFarmProf",
                                 "cond.isBgRole",
                                 "cond.persDragonform",
                                 "cond.dragonformTrend",
                                 "cond.persHasBow",
                                 "cond.persDragonformSummonedAtLeastOnce"};
    // Guards the list itself: with a name left out here, the lookups below would still pass
    // without covering the whole table.
    EXPECT_EQ(std::size(names), 126u);
    for (char const* name : names) EXPECT_NE(ExpressionTree::methodByName(name), nullptr) << name;
    // Two names share one function, so the table holds more names than distinct functions.
    EXPECT_EQ(ExpressionTree::methodByName("value.const"),
              ExpressionTree::methodByName("value.vconst"));
    EXPECT_EQ(ExpressionTree::methodByName("cond.vconst"), nullptr);
    // Names are matched exactly, and a trailing space is not trimmed.
    EXPECT_EQ(ExpressionTree::methodByName("value.level "), nullptr);
}

// The steps build on each other: each setter runs on the node the previous one left behind, so the
// checks also show which older values survive. Reordering the calls changes the expected numbers.
TEST(ExpressionTreeBuildTest, SettersChangeTheKindAndKeepTheRest) {
    ExpressionTree tree(Amf("kept"));
    // Setting a long also sets the double to 4.0, while the text from the constructor stays.
    tree.setLongValue(4);
    EXPECT_EQ(tree.nodeType, ExpressionTree::Long);
    EXPECT_EQ(tree.doubleValue(), 4.0);
    EXPECT_EQ(tree.stringValue(), "kept");
    // The reverse does not hold: setting a double leaves the long at 4, so the two values can
    // differ from here on.
    tree.setDoubleValue(1.5);
    EXPECT_EQ(tree.nodeType, ExpressionTree::Double);
    EXPECT_EQ(tree.longValue(), 4);
    EXPECT_EQ(tree.doubleValue(), 1.5);
    // The long value was 4, which would read as true. The setter has to replace it for
    // booleanValue() to become false.
    tree.setBooleanValue(false);
    EXPECT_EQ(tree.nodeType, ExpressionTree::Boolean);
    EXPECT_FALSE(tree.booleanValue());
    tree.setStringValue("x");
    EXPECT_EQ(tree.nodeType, ExpressionTree::String);
    // The node was a leaf and has no arguments. cond_ctrue needs none and uses no object of the
    // context, so it gives 1 here.
    tree.setMethodValue(&ExpressionTree::cond_ctrue);
    EXPECT_EQ(tree.nodeType, ExpressionTree::Func);
    ExpressionContext context(nullptr, nullptr, nullptr);
    EXPECT_EQ(tree.apply(context), 1.0);
    // A function node without a function evaluates to 0.
    tree.setMethodValue(nullptr);
    EXPECT_EQ(tree.apply(context), 0.0);
}

TEST(ExpressionTreeBuildTest, CopiesAreIndependentAndDeepValuesStayBounded) {
    ExpressionTree original(fn("value.add", {c(1), c(2)}));
    ExpressionTree copy = original;
    // Overwriting the original would take its arguments away from a copy that merely shared them.
    // The copy must still compute 1 + 2 = 3.
    original = ExpressionTree();
    ExpressionContext context(nullptr, nullptr, nullptr);
    EXPECT_EQ(copy.apply(context), 3.0);

    // Built in memory, deeper than any data file can be: the tree stops at
    // a bound instead of recursing without one; nodes past it are None.
    Amf deep;
    // Points at the place where the next level goes. Each pass writes a function name there and
    // moves on to the new "a.0" slot, so the chain grows downwards in place and no outer level is
    // copied.
    Amf* inner = &deep;
    for (int i = 0; i < 1000; ++i) {
        (*inner)["func"] = "value.neg";
        inner = &(*inner)["a.0"];
    }
    *inner = c(1);
    ExpressionTree const tree(deep);
    EXPECT_EQ(tree.nodeType, ExpressionTree::Func);
    // A thousand negations are an even number, so a tree kept in full would give 1. The result 0
    // shows that the cut came before the leaf, and negating the 0 of the None node leaves it 0.
    EXPECT_EQ(tree.apply(context), 0.0);
    // A shallow chain computes in full.
    Amf chain = c(1);
    // Wraps the chain from the inside out, one negation a pass. The even count brings the leaf's
    // sign back, so the result is 1, and the 0 of a cut chain would stand out.
    for (int i = 0; i < 100; ++i) chain = fn("value.neg", {chain});
    EXPECT_EQ(run(chain), 1.0);
}

TEST(ExpressionContextTest, ObjectsVariablesAndErrorText) {
    FakeObject a, b, x;
    // Three distinct objects, so that a constructor or getter mixing up two roles would be
    // noticed.
    ExpressionContext context(&a, &b, &x);
    EXPECT_EQ(context.getActivator(), &a);
    EXPECT_EQ(context.getObject(), &b);
    EXPECT_EQ(context.getExtra(), &x);
    // Each role is set on its own and may be null. Clearing the activator leaves the object and
    // the extra as they were.
    context.setActivator(nullptr);
    context.setObject(&a);
    context.setExtra(nullptr);
    EXPECT_EQ(context.getActivator(), nullptr);
    EXPECT_EQ(context.getObject(), &a);
    EXPECT_EQ(context.getExtra(), nullptr);
    EXPECT_EQ(context.getCondErr(), "");
    context.setCondErr("Нужен 10 уровень");
    EXPECT_EQ(context.getCondErr(), "Нужен 10 уровень");
    // An unset variable reads as 0, so a caller cannot tell it from one that was set to 0.
    EXPECT_EQ(context.getVariable("missing"), 0.0);
    context.setVariable("v", 2.5);
    EXPECT_EQ(context.getVariable("v"), 2.5);
    // Setting a name again replaces its value: the result is -1, not the sum 1.5.
    context.setVariable("v", -1.0);
    EXPECT_EQ(context.getVariable("v"), -1.0);
}
