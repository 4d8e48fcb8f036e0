// The shared conditions and values ("userConditions", "userValues",
// "dropValues"): their records, the functions that evaluate them in the
// caller's context, the bound on references that come back to themselves,
// and the bound on the work of one evaluation.
#include "ExpressionFakes.h"
#include "support/AmfWriter.h"

#include "templates/ConditionTables.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace expressions_test;
using core::Amf;
using testing_support::AmfWriter;

namespace {

// Writes "value.add" of two copies of the tree one level down, `levels` deep,
// each copy after the first an AMF reference (about ten bytes a level); the
// bottom is `leaf`. Returns the reference index of the tree.
int writeFan(AmfWriter& out, int levels, void (*leaf)(AmfWriter&)) {
    int const self = out.array();
    if (levels == 0) {
        leaf(out);
    } else {
        out.key("func").string("value.add").key("a.0");
        int const below = writeFan(out, levels - 1, leaf);
        out.key("a.1").ref(below);
    }
    out.endKeys();
    return self;
}

void leafOne(AmfWriter& out) {
    out.key("func").string("value.const").key("a.0").integer(1);
}

void leafSelf(AmfWriter& out) {
    out.key("func").string("value.userValue").key("a.0").integer(1);
}

// {"1": {"id": 1, "value": fan}} as bytes.
AmfWriter valueTable(int levels, void (*leaf)(AmfWriter&)) {
    AmfWriter out;
    out.array();
    out.key("1");
    out.array();
    out.key("id").integer(1).key("value");
    writeFan(out, levels, leaf);
    out.endKeys();
    out.endKeys();
    return out;
}

// Loads the three tables into World for one test and empties them after.
class SharedExpressions : public ::testing::Test {
protected:
    ~SharedExpressions() override {
        World& world = World::sharedInstance();
        world.setUserValues({});
        world.setDropValues({});
        world.setUserConditions({});
    }

    static void values(Amf const& table) {
        World::sharedInstance().setUserValues(AmfLongMap<UserValue>(table));
    }
    static void drops(Amf const& table) {
        World::sharedInstance().setDropValues(AmfLongMap<DropValue>(table));
    }
    static void conditions(Amf const& table) {
        World::sharedInstance().setUserConditions(AmfLongMap<UserCondition>(table));
    }

    static Amf value(Amf const& tree) { return object({{"id", 0}, {"value", tree}}); }
    static Amf cond(Amf const& tree) { return object({{"id", 0}, {"cond", tree}}); }
};

} // namespace

TEST_F(SharedExpressions, RecordsKeepTheirTreeUnderFieldOne) {
    UserCondition const condition(object({{"id", 4}, {"cond", fn("cond.ctrue")}}));
    EXPECT_EQ(condition.get<0>(), 4);
    EXPECT_EQ(condition.get<1>().nodeType, ExpressionTree::Func);
    EXPECT_EQ(UserValue(object({{"id", 4}})).get<1>().nodeType, ExpressionTree::None);
    EXPECT_EQ(DropValue(object({{"value", Amf(Amf::TypeNull)}})).get<1>().nodeType,
              ExpressionTree::None);
    EXPECT_EQ(DropValue(object({{"value", 3}})).get<1>().nodeType, ExpressionTree::Long);
}

TEST_F(SharedExpressions, LookedUpByTableKeyAndEvaluatedInTheCallersContext) {
    // The table key counts, not the "id" field.
    values(object({{"7", object({{"id", 99}, {"value", c(2.5)}})},
                   {"8", object({{"id", 8}})},
                   {"9", value(fn("value.setVar", {Amf("w"), fn("value.getVar", {Amf("v")})}))}}));
    drops(dense({value(c(1)), value(fn("value.level"))}));
    conditions(object({{"3", cond(fn("cond.err", {c(0), Amf("Нужен клан")}))},
                       {"4", cond(fn("cond.persPvPFight"))},
                       {"5", object({{"id", 5}})}}));
    FakeObject subject;
    subject.a.level = 6;
    subject.a.pvp = 2;
    ExpressionContext context(&subject, &subject, nullptr);
    EXPECT_EQ(run(fn("value.userValue", {Amf(7)}), context), 2.5);
    EXPECT_EQ(run(fn("value.userValue", {Amf(99)}), context), 0.0);
    EXPECT_EQ(run(fn("value.userValue", {Amf(8)}), context), 0.0);
    EXPECT_EQ(run(fn("value.dropValue", {Amf(0)}), context), 1.0);
    EXPECT_EQ(run(fn("value.dropValue", {Amf(1)}), context), 6.0);
    EXPECT_EQ(run(fn("value.dropValue", {Amf(7)}), context), 0.0);
    // Passed through unchanged.
    EXPECT_EQ(run(fn("cond.userCond", {Amf(4)}), context), 2.0);
    EXPECT_EQ(run(fn("cond.userCond", {Amf(5)}), context), 0.0);
    EXPECT_EQ(run(fn("cond.userCond", {Amf(6)}), context), 0.0);
    // The shared expression sees and changes the caller's variables and error text.
    context.setVariable("v", 11.0);
    EXPECT_EQ(run(fn("value.userValue", {Amf(9)}), context), 11.0);
    EXPECT_EQ(context.getVariable("w"), 11.0);
    EXPECT_EQ(run(fn("cond.userCond", {Amf(3)}), context), 0.0);
    EXPECT_EQ(context.getCondErr(), "Нужен клан");
    // A chain of different records is followed to its end.
    values(object({{"1", value(fn("value.add", {c(1), fn("value.userValue", {Amf(2)})}))},
                   {"2", value(fn("value.add", {c(1), fn("value.dropValue", {Amf(0)})}))}}));
    EXPECT_EQ(run(fn("value.userValue", {Amf(1)}), context), 3.0);
}

TEST_F(SharedExpressions, ReferencesBackToThemselvesEnd) {
    FakeObject subject;
    FakePlayer player;
    player.events = {1};
    FakeHost host;
    host.user = &player;
    // Directly, through each other, through a copy of the context, through the
    // fresh context of an event, and fanning out at every level.
    values(object({
        {"1", value(fn("value.add", {c(1), fn("value.userValue", {Amf(1)})}))},
        {"2", value(fn("value.userValue", {Amf(3)}))},
        {"3", value(fn("cond.userCond", {Amf(1)}))},
        {"4", value(fn("context.activator", {fn("value.userValue", {Amf(4)})}))},
        {"5", value(fn("context.event", {Amf(1), fn("value.userValue", {Amf(5)})}))},
        {"6", value(fn("value.add",
                       {fn("value.userValue", {Amf(6)}), fn("value.userValue", {Amf(6)})}))},
        {"7",
         value(fn("value.addArr",
                  {dense({fn("value.userValue", {Amf(7)}), fn("value.userValue", {Amf(7)}),
                          fn("value.userValue", {Amf(7)}), fn("value.userValue", {Amf(7)})})}))},
    }));
    conditions(object({{"1", cond(fn("value.dropValue", {Amf(1)}))}}));
    drops(object({{"1", value(fn("value.userValue", {Amf(2)}))}}));

    for (int id = 1; id <= 7; ++id) {
        ExpressionContext context(&subject, &subject, nullptr);
        double const result = run(fn("value.userValue", {Amf(id)}), context);
        EXPECT_TRUE(std::isfinite(result)) << id;
    }
    // Each chain ends at a fixed depth, where the innermost reference gives 0.
    ExpressionContext context(&subject, &subject, nullptr);
    double const depth = run(fn("value.userValue", {Amf(1)}), context);
    EXPECT_GT(depth, 1.0);
    EXPECT_LE(depth, 64.0);
    // The same context evaluates again in full: the bound belongs to one
    // outermost reference, not to the context.
    EXPECT_EQ(run(fn("value.userValue", {Amf(1)}), context), depth);
    EXPECT_EQ(
        run(fn("value.add", {fn("value.userValue", {Amf(1)}), fn("value.userValue", {Amf(1)})}),
            context),
        2 * depth);
}

TEST_F(SharedExpressions, WorkThatFansOutEndsAtTheBudgetWithZero) {
    // 12 levels of two references each, with the shared value itself at the
    // 4096 leaves: every leaf starts an outermost reference of its own, whose
    // ten thousand expansions each walk the whole fan again. Without a bound
    // on the work this one evaluation runs for hours.
    AmfWriter const bytes = valueTable(12, leafSelf);
    EXPECT_LT(bytes.bytes().size(), 200u);
    Amf table = bytes.decoded();
    ASSERT_TRUE(table.isArray());
    values(table);
    FakeObject subject;
    ExpressionContext context(&subject, &subject, nullptr);
    EXPECT_EQ(run(table["1"]["value"], context), 0.0);
    // The same, reached through the reference.
    EXPECT_EQ(run(fn("value.userValue", {Amf(1)}), context), 0.0);
    // The budget belongs to one evaluation: the next one starts afresh.
    EXPECT_EQ(run(fn("value.add", {c(2), c(3)}), context), 5.0);
}

TEST_F(SharedExpressions, WorkWithinTheBudgetGivesItsValue) {
    // A fan of shared subtrees is evaluated in full: 1024 leaves of 1.
    Amf const table = valueTable(10, leafOne).decoded();
    ASSERT_TRUE(table.isArray());
    values(table);
    FakeObject subject;
    ExpressionContext context(&subject, &subject, nullptr);
    EXPECT_EQ(run(fn("value.userValue", {Amf(1)}), context), 1024.0);

    // The visits of the shared value count each time it is referred to: one
    // reference visits 2048 nodes.
    auto sumOf = [&](int references) {
        Amf::Vec elements(static_cast<std::size_t>(references), fn("value.userValue", {Amf(1)}));
        return run(fn("value.addArr", {Amf(elements)}), context);
    };
    int const fitting = ExpressionTree::kMaxVisitedNodes / 2048 - 2;
    EXPECT_EQ(sumOf(fitting), 1024.0 * fitting);
    EXPECT_EQ(sumOf(fitting + 4), 0.0);
    EXPECT_EQ(sumOf(1), 1024.0);
}
