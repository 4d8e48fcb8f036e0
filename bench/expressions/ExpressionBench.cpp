// Cost of evaluating a 50-node condition of the kind the game data writes (a
// conjunction of comparisons, ranges, sets, arithmetic and an error text)
// against one object, as the windows do for every offer, achievement and
// teleport they show. The baseline also copies the tree before each
// evaluation: the least that handing every function its own copy of its
// arguments would cost.
#include "expressions/ExpressionTree.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

namespace {

using core::Amf;

Amf fn(std::string const& name, std::initializer_list<Amf> args = {}) {
    Amf::Map keyed{{"func", Amf(name)}};
    int index = 0;
    for (Amf const& a : args) keyed.emplace("a." + std::to_string(index++), a);
    return Amf(keyed);
}

Amf c(double value) {
    return fn("value.const", {Amf(value)});
}

Amf list(std::initializer_list<Amf> elements) {
    return Amf(Amf::Vec(elements));
}

int countNodes(Amf const& value) {
    if (!value.isArray()) return 1;
    int count = 1;
    for (auto const& [key, entry] : value)
        if (key != "func") count += countNodes(entry);
    for (auto it = value.beginDense(); it != value.endDense(); ++it) count += countNodes(*it);
    return count;
}

Amf condition() {
    return fn(
        "cond.cand",
        {list({
            fn("cond.ge", {fn("value.level"), c(10)}),
            fn("cond.le", {fn("value.level"), c(80)}),
            fn("cond.cnot", {fn("cond.persBgFight")}),
            fn("cond.range", {fn("value.persHP"), c(0.1), c(1.0)}),
            fn("cond.cor", {list({fn("cond.kind", {Amf(1)}), fn("cond.kind", {Amf(2)})})}),
            fn("cond.set", {fn("value.gender"), list({c(1), c(2)})}),
            fn("cond.err",
               {fn("cond.gt", {fn("value.add", {fn("value.money"), fn("value.real")}), c(100)}),
                Amf("Недостаточно денег")}),
            fn("cond.persAlive"),
            fn("cond.eq", {fn("value.floor", {fn("value.mul", {fn("value.level"), c(0.5)})}),
                           fn("value.attr", {Amf("power")})}),
            fn("cond.ctrue"),
            fn("cond.userMobile"),
        })});
}

class Player : public ExpressionObject {
public:
    int getLevel() const override { return 40; }
    int getHp() const override { return 50; }
    int getMaxHp() const override { return 100; }
    int getKind() const override { return 2; }
    int getGender() const override { return 1; }
    int getMoney() const override { return 90; }
    int getReal() const override { return 20; }
    double getAttr(std::string const& name) const override { return name == "power" ? 20.0 : 0.0; }
    std::string const& getNick() const override { return nick_; }

private:
    std::string nick_ = "Ольга";
};

void BM_EvaluateCondition(benchmark::State& state) {
    Amf const description = condition();
    ExpressionTree const tree(description);
    Player player;
    double result = 0.0;
    for (auto _ : state) {
        ExpressionContext context(&player, &player, nullptr);
        result = tree.apply(context);
        benchmark::DoNotOptimize(result);
    }
    if (result != 1.0) state.SkipWithError("the condition should hold");
    state.counters["nodes"] = countNodes(description);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateCondition)->Iterations(100000);

void BM_EvaluateConditionCopyingTheTree(benchmark::State& state) {
    Amf const description = condition();
    ExpressionTree const tree(description);
    Player player;
    double result = 0.0;
    for (auto _ : state) {
        ExpressionTree const copy = tree;
        ExpressionContext context(&player, &player, nullptr);
        result = copy.apply(context);
        benchmark::DoNotOptimize(result);
    }
    if (result != 1.0) state.SkipWithError("the condition should hold");
    state.counters["nodes"] = countNodes(description);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateConditionCopyingTheTree)->Iterations(100000);

void BM_BuildCondition(benchmark::State& state) {
    Amf const description = condition();
    for (auto _ : state) {
        ExpressionTree tree(description);
        benchmark::DoNotOptimize(tree);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildCondition);

} // namespace
