// Cost of evaluating a 50-node condition of the kind the game data writes (a
// conjunction of comparisons, ranges, sets, arithmetic and an error text)
// against one object, as the windows do for every offer, achievement and
// teleport they show. The baseline also copies the tree before each
// evaluation: the least that handing every function its own copy of its
// arguments would cost.
#include "FiftyNodeCondition.h"

#include "expressions/ExpressionTree.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

namespace {

using core::Amf;

using bench_condition::condition;
using bench_condition::countNodes;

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
