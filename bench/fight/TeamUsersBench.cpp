// A fight team list's rebuild against a baseline in the same run: the
// provider's refresh over 60 fighters of the player's side (filter, order
// by group, stable) beside a bare stable sort of 60 ids; and what a frame
// costs after ten changes of the list (one rebuild) beside a frame after
// one change. The "rebuilds" counter is the rebuilds per frame.
#include "battle/FightModel.h"
#include "fight/gui/GUIFightTeam.h"
#include "fight/gui/TeamUsersProvider.h"
#include "messages/BaseEvent.h"
#include "support/AmfValues.h"
#include "support/BenchView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using testing_support::object;

constexpr int kFighters = 60;

// 60 fighters of team 1: the player (id 30), his dragon, five he owns.
void fillBattle() {
    FightModel::resetSharedInstance();
    FightModel& model = *FightModel::shared();
    std::vector<int> ids(kFighters);
    std::iota(ids.begin(), ids.end(), 1);
    std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
    for (int id : ids) {
        core::Amf record = object({{"id", id}, {"team", 1}, {"nick", "F" + std::to_string(id)}});
        if (id % 11 == 0) record["ownerId"] = 30;
        if (id == 30) record["summonedDragonId"] = 44;
        model.getUsers().setUser(BaseEvent::construct(record, BaseEvent::Type{49}));
    }
    auto self = model.getUsers().getUser(30);
    model.setSelfUserId(30);
    model.setSelfUserTeam(1);
    model.setSelfInfo(self);
    model.setOwnerInfo(self);
}

void BM_ProviderRefresh60(benchmark::State& state) {
    fillBattle();
    TeamUsersProvider provider("my");
    for (auto _ : state) {
        provider.refresh();
        benchmark::DoNotOptimize(provider.getItems().data());
    }
    FightModel::resetSharedInstance();
}
BENCHMARK(BM_ProviderRefresh60);

void BM_BareStableSort60(benchmark::State& state) {
    std::vector<std::pair<int, int>> source;
    for (int id = 1; id <= kFighters; ++id) source.emplace_back(id % 11 == 0 ? 2 : 3, id);
    for (auto _ : state) {
        auto ranked = source;
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](auto const& a, auto const& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(ranked.data());
    }
}
BENCHMARK(BM_BareStableSort60);

void framesAfterChanges(benchmark::State& state, int changes) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    fillBattle();
    auto users = GUIFightTeamUsers::teamUsers("my");
    users->setWidthAndHeight(400, 300);
    users->clientUpdate(1.0f / 30);
    int const before = users->getProvider()->getRefreshCount();
    for (auto _ : state) {
        for (int i = 0; i < changes; ++i) users->changeFightUserAlive(i);
        users->clientUpdate(1.0f / 30);
    }
    state.counters["rebuilds"] =
        double(users->getProvider()->getRefreshCount() - before) / double(state.iterations());
    users.reset();
    FightModel::resetSharedInstance();
}

void BM_FrameAfterTenChanges(benchmark::State& state) {
    framesAfterChanges(state, 10);
}
BENCHMARK(BM_FrameAfterTenChanges);

void BM_FrameAfterOneChange(benchmark::State& state) {
    framesAfterChanges(state, 1);
}
BENCHMARK(BM_FrameAfterOneChange);

} // namespace

BENCHMARK_MAIN();
