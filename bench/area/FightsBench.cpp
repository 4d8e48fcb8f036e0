// The location's fight list without widgets: 200 fights of 10 fighters each
// added to the provider (each names its fighters, upper-cased) and one
// search over them, beside the same with the empty search (which only
// rebuilds the visible list). The time per fight is the "per_fight" counter.
#include "area/fights/AreaBattleProviders.h"

#include "messages/records/OtherReplies.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kFights = 200, kFighters = 10;

std::vector<AreaFight> makeFights() {
    std::vector<AreaFight> fights;
    for (int f = 0; f < kFights; ++f) {
        core::Amf pers(core::Amf::Map{});
        for (int i = 0; i < kFighters; ++i) {
            core::Amf fighter(core::Amf::Map{});
            fighter["nick"] = "Воин_" + std::to_string(f) + "_" + std::to_string(i);
            fighter["level"] = i;
            fighter["team"] = 1 + i % 2;
            pers[std::to_string(i)] = fighter;
        }
        core::Amf record(core::Amf::Map{});
        record["id"] = "fight" + std::to_string(f);
        record["title"] = std::string("Бой");
        record["pvp"] = f % 2 == 0;
        record["persList"] = pers;
        fights.emplace_back(record);
    }
    return fights;
}

void run(benchmark::State& state, std::wstring const& filter) {
    std::vector<AreaFight> const fights = makeFights();
    for (auto _ : state) {
        AreaBattlesProvider provider(1000);
        for (AreaFight const& fight : fights) provider.addFight(fight);
        provider.setFilter(filter);
        benchmark::DoNotOptimize(provider.getCount());
    }
    // Seconds per fight (shown with its unit prefix).
    state.counters["per_fight"] = benchmark::Counter(
        kFights, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FightsWithEmptySearch(benchmark::State& state) {
    run(state, L"");
}
BENCHMARK(BM_FightsWithEmptySearch)->Unit(benchmark::kMicrosecond);

void BM_FightsWithNameSearch(benchmark::State& state) {
    run(state, L"воин_199_9");
}
BENCHMARK(BM_FightsWithNameSearch)->Unit(benchmark::kMicrosecond);

} // namespace
