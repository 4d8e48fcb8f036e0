// The players list provider over 1000 visible users: one user's level
// changed so that its line moves from the middle to an end of the sorted
// list (updateUser: a removal and a binary-search insertion), against the
// full copy and sort the provider does when a filter or the order changes
// (here sortByNick), in the same run. No lines are built: the provider has
// no window.
#include "gui/windows/chat/ChatUsersProvider.h"
#include "messages/BaseUser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kUsers = 1000;

BaseUser user(int index, int level) {
    core::Amf fields(core::Amf::TypeArray);
    char nick[16];
    std::snprintf(nick, sizeof nick, "Player%04d", index);
    fields["nick"] = std::string(nick);
    fields["id"] = index + 1;
    fields["level"] = level;
    fields["online"] = true;
    return BaseUser(fields);
}

void fill(ChatUsersProvider& provider) {
    for (int i = 0; i < kUsers; ++i) provider.addUser(user(i, 1 + i % 100));
}

void BM_UpdateUserMovesOneLine(benchmark::State& state) {
    ChatUsersProvider provider(nullptr);
    fill(provider);
    BaseUser const low = user(kUsers / 2, 0), high = user(kUsers / 2, 1000);
    bool up = true;
    for (auto _ : state) {
        provider.updateUser(up ? high : low);
        up = !up;
        benchmark::DoNotOptimize(provider.getAllUsers().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateUserMovesOneLine)->Unit(benchmark::kMicrosecond);

void BM_RebuildVisibleOfThem(benchmark::State& state) {
    ChatUsersProvider provider(nullptr);
    fill(provider);
    for (auto _ : state) {
        provider.sortByNick();
        benchmark::DoNotOptimize(provider.getAllUsers().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RebuildVisibleOfThem)->Unit(benchmark::kMicrosecond);

} // namespace
