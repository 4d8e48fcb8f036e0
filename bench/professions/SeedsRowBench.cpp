// The seeding window's seeds row rebuilt on a bag change (Evt 144 drained
// from Model) with 12 offers, against the 12 global-store offer lookups
// (getNpcItemPtrByNpcIdAndItemTplId) its cells make, in the same run.
// Reported in µs; "ratio" is the rebuild's time over the lookups'.
#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "gui/windows/professions/GUIAssortmentLines.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/Settings.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <list>
#include <string>

namespace {

constexpr int kOffers = 12;
// The baseline asks for offers of this npc, and fillWorld sets the same one as the global store,
// so the row and the baseline look in the same place.
constexpr int kStoreNpc = 5;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("seeds_row", 1200, 800, {{' ', '~'}, {0x400, 0x44F}},
                     {"normal.fnt", "small_gradient.fnt"}) {
        if (ok) fillWorld();
    }
    // Settings are replaced by default ones, which also takes back the store npc set for this
    // benchmark.
    ~Bench() {
        World& world = World::sharedInstance();
        world.setFarms({});
        world.setFarmPoints({});
        world.setFarmSeeds({});
        world.setItemTpls({});
        world.setSettings(Settings());
    }
    static void fillWorld() {
        World& world = World::sharedInstance();
        world.setSettings(Settings(object({{"globalStoreNpc", kStoreNpc}})));
        world.setFarms(AmfLongMap<Farm>(object({{"1", object({{"id", 1}})}})));
        world.setFarmPoints(
            AmfLongMap<FarmPoint>(object({{"1", object({{"id", 1}, {"farmId", 1}})}})));
        core::Amf seeds, items;
        // Seed i sells as item 100 + i, so the items are 101 to 112, the same ids the baseline
        // looks up. The seed's quality is i % 3 and the item's i % 4: for seed 5 that is 2 and 1.
        // Over 12 seeds each pair of the two occurs once.
        for (int i = 1; i <= kOffers; ++i) {
            int const tplId = 100 + i;
            seeds[std::to_string(i)] =
                object({{"id", i}, {"farmId", 1}, {"itemTplId", tplId}, {"quality", i % 3}});
            items[std::to_string(tplId)] = object(
                {{"id", tplId}, {"title", "Семя " + std::to_string(i)}, {"quality", i % 4}});
        }
        world.setFarmSeeds(AmfLongMap<FarmSeed>(seeds));
        world.setItemTpls(AmfLongMap<ItemTpl>(items));
    }
};

double baselineSeconds = 0;

// An iteration is all 12 lookups, not one, so the ratio compares a whole row with the lookups of a
// whole row.
void BM_OfferLookups(benchmark::State& state) {
    World const& world = World::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (int i = 1; i <= kOffers; ++i)
            benchmark::DoNotOptimize(world.getNpcItemPtrByNpcIdAndItemTplId(kStoreNpc, 100 + i));
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_SeedsRowRefreshOnBagChange(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    World& world = World::sharedInstance();
    auto line = GUISeedsAssortmentLine::seedsAssortmentLine(1200, 0);
    bench.scene->addChild(line);
    // Filled by getSeedsByFarmPoint with pointers into World's seed table, so the list must not be
    // used after the table is replaced.
    std::list<FarmSeed const*> seeds;
    world.getSeedsByFarmPoint(world.getFarmPointById(1), seeds);
    // The row needs its point and seeds before the first event, as the event itself carries no
    // data. This first fill is not timed.
    line->setData(world.getFarmPointById(1), seeds);
    auto const& model = Model::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Queued and drained in the same iteration, so each one times a single bag change.
        model->scheduleEvent(static_cast<Evt>(144), {});
        model->update(0);
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    // The number of cells after the last rebuild, to be compared with the 12 offers.
    state.counters["cells"] = double(line->getCells().size());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    // Ends the scene's hold on the row, which then goes with the local pointer, before Bench
    // empties the tables its seeds come from.
    bench.scene->removeChild(line);
}

} // namespace

// Registered ahead of the rebuild, which needs this time for its ratio.
BENCHMARK(BM_OfferLookups)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SeedsRowRefreshOnBagChange)->Unit(benchmark::kMicrosecond)->UseRealTime();
