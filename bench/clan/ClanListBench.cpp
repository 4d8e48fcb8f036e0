// The clan list's rows as its list asks for them: 200 clans of one faction
// through ClanListProvider::get (each a ClanInfoFrame: a table row, emblem
// icon, title, level, member count, leader line, info icon and the green
// application button of a player without a clan), against 200 bare
// TableRows of the same four widths, in the same run. Reported in µs a row;
// "ratio" is a clan row's time over a bare row's. No frame is drawn.
//
// Then the two clan lists refilled as their pages refill them, with the same
// data, every row asked for again: the 200 clans of the list (the reply to
// a new request) and a roster of 200 members (a member's status changed);
// thread CPU beside as many plain labels as the rows hold, in the same run.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/clan/ClanInfoFrame.h"
#include "gui/windows/clan/GUIClanListPage.h"
#include "gui/windows/clan/GUIMembersPage.h"
#include "gui/windows/clan/TableRow.h"
#include "platform/render/RasterImage.h"
#include "resources/cache/Image.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "support/LabelBaseline.h"
#include "templates/ClanTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 200;
constexpr int kWidth = 1800;
constexpr char const* kIcon = "static/data/gui/location/monster_info.png";

using bench_support::object;

struct Bench : bench_support::BenchScene {
    std::shared_ptr<ClanListProvider> provider = std::make_shared<ClanListProvider>(kWidth);

    Bench()
        : BenchScene("clan", 1600, 1000, {{'0', '9'}, {'A', 'Z'}},
                     {"normal.fnt", "normal_bold.fnt"}) {
        engine::RasterImage image;
        ok = ok && image.initWithPixels(64, 64, 4, std::vector<std::uint8_t>(64 * 64 * 4, 90)) &&
             Image::createTextureFromImage(std::make_shared<engine::RasterImage>(image), kIcon);
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object({{"kind", object({{"sadar", 1}})}})));
        world.setClanEmblems(AmfLongMap<ClanEmblem>(
            object({{"1", object({{"id", 1}, {"icon", kIcon}, {"picture", kIcon}})}})));
        world.user().setKind(1);
        for (int i = 1; i <= kRows; ++i)
            provider->addClan(ClanType(object({{"id", i},
                                               {"title", "CLAN " + std::to_string(i)},
                                               {"kind", 1},
                                               {"level", 1 + i % 5},
                                               {"emblemId", 1},
                                               {"memberCnt", i},
                                               {"leader", object({{"nick", "LEADER"}})}})));
    }
    ~Bench() {
        World& world = World::sharedInstance();
        world.setEnums({});
        world.setClanEmblems({});
        world.user().setKind(0);
    }
};

double bareRowSeconds = 0;

double perRow(std::chrono::steady_clock::time_point start, benchmark::State& state) {
    return bench_support::secondsPerIteration(start, state) / kRows;
}

void BM_BareTableRows(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    std::vector<int> const widths = Gui::Clan::clanListWidths(kWidth);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (int i = 0; i < kRows; ++i)
            benchmark::DoNotOptimize(TableRow::createTableRow(widths, 180, false));
    bareRowSeconds = perRow(start, state);
    state.counters["us_per_row"] = bareRowSeconds * 1e6;
}

void BM_ClanRowsFromTheProvider(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context, font or picture");
        return;
    }
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (int i = 1; i <= kRows; ++i) benchmark::DoNotOptimize(bench.provider->get(i));
    double const seconds = perRow(start, state);
    state.counters["us_per_row"] = seconds * 1e6;
    if (bareRowSeconds > 0) state.counters["ratio"] = seconds / bareRowSeconds;
}

// Every row of the provider asked for once; their labels.
int askAll(ItemsProvider<int, std::shared_ptr<GUIWidget>> const& provider) {
    int labels = 0;
    for (int i = 0, n = provider.getCount(); i < n; ++i)
        if (auto row = provider.get(i)) labels += bench_support::labelsUnder(*row);
    return labels;
}

void BM_ClanListRefillOf200(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) return state.SkipWithError("no GL context, font or picture");
    std::vector<ClanType> const clans = bench.provider->getClans();
    int const labels = askAll(*bench.provider);
    double const labelSeconds = bench_support::plainLabelsSeconds(labels);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        bench.provider->reset();
        for (ClanType const& clan : clans) bench.provider->addClan(clan);
        askAll(*bench.provider);
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, labels);
}

void BM_ClanMembersRefillOf200(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) return state.SkipWithError("no GL context, font or picture");
    std::vector<BaseUser> members;
    for (int i = 1; i <= kRows; ++i)
        members.emplace_back(object({{"nick", "MEMBER " + std::to_string(i)},
                                     {"level", 1 + i % 30},
                                     {"online", i % 3 != 0},
                                     {"voteAuthority", i % 100}}));
    ClanMembersProvider provider(kWidth);
    provider.addMembers(members);
    int const labels = askAll(provider);
    double const labelSeconds = bench_support::plainLabelsSeconds(labels);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        provider.refreshStatus("MEMBER 7", true);
        askAll(provider);
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    bench_support::reportAgainstLabels(state, seconds, labelSeconds, labels);
}

} // namespace

BENCHMARK(BM_BareTableRows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClanRowsFromTheProvider)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClanListRefillOf200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClanMembersRefillOf200)->Unit(benchmark::kMillisecond);
