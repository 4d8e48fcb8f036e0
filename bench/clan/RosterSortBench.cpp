// The roster's order (Gui::Clan::sortRoster: the leader, granted permissions,
// the upper-cased rank title, the level, the upper-cased nick) over 1,000
// members of 16 ranks, against a sort of the same records by nick alone, in
// the same run. Each iteration sorts a fresh copy of the same shuffled
// members; reported in µs a sort, "ratio" is the roster's time over the
// nick sort's.
#include "amf/AmfMap.h"
#include "gui/windows/clan/GUIMembersPage.h"
#include "messages/BaseUser.h"
#include "messages/records/ClanRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kMembers = 1000;
constexpr int kRanks = 16;

using bench_support::object;

struct Roster {
    std::vector<BaseUser> members;
    AmfMap<ClanRole> roles;

    Roster() {
        char const* const accesses[] = {"accept", "except", "rights", "diplom", "chest_log"};
        for (int r = 0; r < kRanks; ++r) {
            core::Amf permissions = object({});
            for (int a = 0; a < 5; ++a) permissions[accesses[a]] = (r >> (a % 4)) % 2 == 1;
            std::string const id = "r" + std::to_string(r);
            roles[id] = ClanRole(object({{"id", id},
                                         {"title", "Rank " + std::to_string(r % 8)},
                                         {"permissions", permissions}}));
        }
        std::mt19937 random(7);
        for (int i = 0; i < kMembers; ++i)
            members.emplace_back(object({{"nick", "member" + std::to_string(random() % 100000)},
                                         {"level", int(random() % 60)},
                                         {"leader", i == 500},
                                         {"clanRoleId", "r" + std::to_string(random() % kRanks)}}));
    }
};

double nickSortSeconds = 0;

void BM_SortByNickAlone(benchmark::State& state) {
    Roster const roster;
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<BaseUser> members = roster.members;
        std::sort(members.begin(), members.end(),
                  [](BaseUser const& a, BaseUser const& b) { return a.getNick() < b.getNick(); });
        benchmark::DoNotOptimize(members.data());
    }
    nickSortSeconds = bench_support::secondsPerIteration(start, state);
    state.counters["us_per_sort"] = nickSortSeconds * 1e6;
}

void BM_RosterOrder(benchmark::State& state) {
    Roster const roster;
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<BaseUser> members = roster.members;
        Gui::Clan::sortRoster(members, roster.roles);
        benchmark::DoNotOptimize(members.data());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["us_per_sort"] = seconds * 1e6;
    if (nickSortSeconds > 0) state.counters["ratio"] = seconds / nickSortSeconds;
}

} // namespace

BENCHMARK(BM_SortByNickAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RosterOrder)->Unit(benchmark::kMicrosecond)->UseRealTime();
