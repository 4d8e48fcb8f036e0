// Cost of evaluating the 50-node condition of bench/expressions against the
// real player model instead of a fixed fake: the same conjunction of
// comparisons, ranges, sets, arithmetic and an error text, where health is
// restored on the session's clock and the maximum, money and attributes are
// looked up in the player's state. The windows do this for every offer,
// achievement and teleport they show.
#include "../expressions/FiftyNodeCondition.h"

#include "expressions/ExpressionTree.h"
#include "network/game/MorvikServer.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

namespace {

using core::Amf;

using bench_condition::condition;
using bench_condition::countNodes;

// Level 40, kind 2, gender 1, 90 + 20 money, "power" 20, and health halfway
// through its restore to 100 on the session's clock: the fake's answers.
void fillPlayer(UserVO& user) {
    MorvikServer* server = MorvikServer::shared();
    if (server->getServerTime() < 1000.0) server->update(1000.0f);
    double const now = server->getServerTime();
    Detail::UserVOImpl& s = user.getImpl();
    s.nick = "Ольга";
    s.level = 40;
    s.kind = 2;
    s.gender = 1;
    s.money = 90;
    s.real = 20;
    s.attrs["power"] = 20;
    s.skills["maxHp"] = 100.0;
    s.hpT0 = now - 50.0;
    s.hpT1 = now + 50.0;
}

void BM_EvaluateConditionOnThePlayer(benchmark::State& state) {
    Amf const description = condition();
    ExpressionTree const tree(description);
    UserVO user;
    fillPlayer(user);
    double result = 0.0;
    for (auto _ : state) {
        ExpressionContext context(&user, &user, nullptr);
        result = tree.apply(context);
        benchmark::DoNotOptimize(result);
    }
    if (result != 1.0) state.SkipWithError("the condition should hold");
    state.counters["nodes"] = countNodes(description);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateConditionOnThePlayer)->Iterations(100000);

} // namespace
