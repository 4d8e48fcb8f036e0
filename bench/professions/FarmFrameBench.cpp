// The farm page's frame rebuild (updateWidgets: the list, the rank items
// table of the active-profession panel and its listing) with 5 farm
// professions of 10 ranks each and farm tables of 2,000 records, against
// one pass over those 2,000 records, in the same run. Reported in ms;
// "ratio" is the rebuild's time over the pass's.
#include "amf/AmfLongMap.h"
#include "gui/windows/professions/FarmFrame.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/ReputationRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// These two counts also shape the farm tables: a record's farm is taken from its number modulo
// kProfs and its quality modulo kRanks.
constexpr int kProfs = 5;
constexpr int kRanks = 10;
constexpr int kRecordsPerTable = 400; // five tables: 2,000 records

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("farm_frame", 1200, 800, {{' ', '~'}, {0x400, 0x44F}},
                     {"normal.fnt", "normal_bold.fnt", "large_bold.fnt", "large.fnt"}) {
        if (ok) fillWorld();
    }
    // Puts back the shared state the frame reads: the tables and the user's active profession.
    // Frames made in a benchmark are declared after its Bench, so they are gone by the time the
    // records are dropped.
    ~Bench() {
        World& world = World::sharedInstance();
        world.setProfs({});
        world.setReputations({});
        world.setReputationRanks({});
        world.setFarms({});
        world.setFarmTools({});
        world.setFarmSeeds({});
        world.setFarmNets({});
        world.setFarmImproves({});
        world.setFarmResources({});
        world.setItemTpls({});
        world.user().getImpl().activeFarmProf = 0;
    }

    static void fillWorld() {
        World& world = World::sharedInstance();
        core::Amf profs, reputations, ranks, farms, items;
        // One number ties a profession's records together: profession p has reputation p and farm
        // p, and the reputation's value is read from the user attribute "rep" + p.
        for (int p = 1; p <= kProfs; ++p) {
            std::string const key = std::to_string(p);
            profs[key] = object({{"id", p}, {"title", "P"}, {"type", "farm"}, {"reputationId", p}});
            reputations[key] = object({{"id", p}, {"title", "R"}, {"attr", "rep" + key}});
            farms[key] = object({{"id", p},
                                 {"profId", p},
                                 {"toolsCaption", "T"},
                                 {"resourcesCaption", "R"},
                                 {"onlyMeatCaption", "M"}});
            for (int r = 1; r <= kRanks; ++r) {
                // Rank ids stay unique while there are fewer than 100 ranks: profession 1 has 101
                // to 110 and profession 5 has 501 to 510.
                int const id = p * 100 + r;
                ranks[std::to_string(id)] = object({{"id", id},
                                                    {"title", "K"},
                                                    {"reputationId", p},
                                                    {"quality", r},
                                                    {"attrValue", r * 100}});
            }
            // 550 lies between the attrValue of rank 5 (500) and that of rank 6 (600), so the user
            // is part of the way up each ladder, with ranks both below and above.
            world.user().setAttribute("rep" + key, 550);
        }
        // One item template for each record number, so that every itemTplId in the farm tables
        // below has its template. The five tables share these 400 items.
        for (int i = 1; i <= kRecordsPerTable; ++i)
            items[std::to_string(i)] = object({{"id", i}, {"title", "I"}});
        world.setItemTpls(AmfLongMap<ItemTpl>(items));
        world.setProfs(AmfLongMap<Prof>(profs));
        world.setReputations(AmfLongMap<Reputation>(reputations));
        world.setReputationRanks(ReputationRanks(ranks));
        world.setFarms(AmfLongMap<Farm>(farms));
        // Builds the rows of one farm table. All five tables get the same ids, farms, items and
        // qualities; the flag only adds the meat type for the resources.
        auto table = [](bool meat) {
            core::Amf out;
            // Farm and quality are linked, because kRanks is a multiple of kProfs. Farm 1 gets the
            // rows with i divisible by 5, whose quality is 1 or 6: 80 rows a table, 40 of each
            // quality. Row 7 goes to farm 3 with quality 8. Changing either count changes how many
            // items a rank lists.
            for (int i = 1; i <= kRecordsPerTable; ++i) {
                core::Amf row = object({{"id", i},
                                        {"farmId", 1 + i % kProfs},
                                        {"itemTplId", i},
                                        {"quality", 1 + i % kRanks}});
                // Every third row, 133 of the 400, is meat. For farm 1 these are the multiples of
                // 15, which makes 26 of its 80 resources.
                if (meat && i % 3 == 0) row["farmResourceTypeId"] = "meat";
                out[std::to_string(i)] = row;
            }
            return out;
        };
        world.setFarmTools(AmfLongMap<FarmTool>(table(false)));
        world.setFarmSeeds(AmfLongMap<FarmSeed>(table(false)));
        world.setFarmNets(AmfLongMap<FarmNet>(table(false)));
        world.setFarmImproves(AmfLongMap<FarmImprove>(table(false)));
        world.setFarmResources(AmfLongMap<FarmResource>(table(true)));
        // Farm profession 1 is the active one, the same that the rebuild benchmark opens.
        world.user().getImpl().activeFarmProf = 1;
    }
};

double baselineSeconds = 0;

void BM_OnePassOverTheFarmTables(benchmark::State& state) {
    Bench bench;
    World& world = World::sharedInstance();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        long sum = 0;
        // Generic because the five tables hold different record types that share these three
        // fields. Reading them into a sum keeps the pass from being an empty walk over the maps.
        auto visit = [&](auto const& table) {
            for (auto const& [id, record] : table)
                sum += record.template get<"farmId">() + record.template get<"quality">() +
                       record.template get<"itemTplId">();
        };
        visit(world.getFarmTools());
        visit(world.getFarmSeeds());
        visit(world.getFarmNets());
        visit(world.getFarmImproves());
        visit(world.getFarmResources());
        // Without a use of the sum the compiler could drop the whole pass.
        benchmark::DoNotOptimize(sum);
    }
    // Kept for the ratio of the benchmark below, which runs after this one.
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_FarmFrameRebuild(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // Pointers into World's profession table: they hold until the table is replaced, which here
    // happens in the destructor of Bench.
    std::vector<Prof const*> profs;
    for (int p = 1; p <= kProfs; ++p) profs.push_back(World::sharedInstance().getProfById(p));
    auto frame = Morvik::create<Gui::Professions::Farm::Frame>(
        profs, [] {}, [](Reputation const*) { return std::string("D"); },
        [](int) { return std::vector<std::shared_ptr<GUIFrame>>(); }, 1600, 700);
    bench.scene->addChild(frame);
    // The active profession open: each rebuild lists its items again.
    frame->openOnReputationAndReputationRank(1, std::nullopt);
    auto const start = std::chrono::steady_clock::now();
    // Opening the profession happened before the clock started, so only repeated rebuilds of an
    // already open frame are timed.
    for (auto _ : state) frame->updateWidgets();
    double const seconds = bench_support::secondsPerIteration(start, state);
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    // The scene would otherwise go on holding the frame after the local pointer is gone.
    bench.scene->removeChild(frame);
}

} // namespace

BENCHMARK(BM_OnePassOverTheFarmTables)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FarmFrameRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();
