// The ship journal's rows: ShipJournalProvider::addRecords of 2,000 records
// of 50 players over 40 days, then the widgets of its first page of rows
// (what the list builds on a reply), the rebuild alone, against a plain
// stable sort of the same records by time in the same run.
#include "gui/windows/ships/GUIShipJournalPage.h"
#include "messages/BaseUser.h"
#include "messages/records/OtherReplies.h"
#include "support/AmfValues.h"
#include "support/BenchView.h"
#include "templates/AreaTemplates.h"
#include "templates/SeaportSettings.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using core::Amf;
using testing_support::object;

constexpr int kRecords = 2000, kActors = 50, kFirstPage = 20;

// Record ids run from 1 and their uids wrap through 0 to 49, so record 50 belongs to uid 0. Times
// step by 7919 seconds and wrap at 40 days (3,456,000 seconds): id 436 lands at 3,452,684 and id
// 437 at 4,603, so id order isn't time order. No two records share a time, since 7919 is a prime
// that doesn't divide the span.
Amf journalRecords() {
    Amf records(Amf::TypeArray);
    for (int id = 1; id <= kRecords; ++id)
        records[std::to_string(id)] =
            object({{"uid", id % kActors},
                    {"time", 1773039600.0 + double((id * 7919) % (40 * 86400))},
                    {"actCode", 1 + id % 2},
                    {"params", object({{"from", 1}, {"to", 2}, {"holderFullness", id}})}});
    return records;
}

// Ids start at 0, unlike the records', to cover every uid that id % kActors can give.
AmfLongMap<BaseUser> journalActors() {
    Amf actors(Amf::TypeArray);
    for (int id = 0; id < kActors; ++id)
        actors[std::to_string(id)] = object({{"id", id}, {"nick", "Игрок " + std::to_string(id)}});
    return AmfLongMap<BaseUser>(actors);
}

// The values must agree with journalRecords: its actCode alternates between 2 for odd ids and 1
// for even ones, and its params go from area 1 to area 2.
void makeJournalTables() {
    World& world = World::sharedInstance();
    world.setSeaportSettings(
        SeaportSettings(object({{"actCode", object({{"sailStarted", 1}, {"sailFinished", 2}})}})));
    world.setAreas(AmfLongMap<Area>(object({{"1", object({{"id", 1}, {"title", "Утёс"}})},
                                            {"2", object({{"id", 2}, {"title", "Бухта"}})}})));
}

void BM_ShipJournalAddRecordsAndFirstPage(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    makeJournalTables();
    // Both maps are converted before the loop, which keeps the AMF decoding out of the timing.
    AmfLongMap<JournalRecord> const journal(journalRecords());
    AmfLongMap<BaseUser> const actors = journalActors();
    // One provider takes the same records on each iteration, so "rows" below reads what the last
    // call left.
    ShipJournalProvider provider(600);
    for (auto _ : state) {
        provider.addRecords(actors, journal);
        for (int i = 0; i < kFirstPage; ++i) benchmark::DoNotOptimize(provider.get(i));
    }
    state.counters["rows"] = provider.getCount();
}
BENCHMARK(BM_ShipJournalAddRecordsAndFirstPage)->Unit(benchmark::kMillisecond);

// The same rebuild without the rows' widgets: what the records cost alone.
void BM_ShipJournalAddRecords(benchmark::State& state) {
    makeJournalTables();
    AmfLongMap<JournalRecord> const journal(journalRecords());
    AmfLongMap<BaseUser> const actors = journalActors();
    ShipJournalProvider provider(600);
    for (auto _ : state) provider.addRecords(actors, journal);
}
BENCHMARK(BM_ShipJournalAddRecords)->Unit(benchmark::kMillisecond);

void BM_JournalRecordsSortedByTime(benchmark::State& state) {
    AmfLongMap<JournalRecord> const journal(journalRecords());
    // The pointers are gathered afresh each time; sorting the previous result again would time
    // input already in order.
    for (auto _ : state) {
        std::vector<JournalRecord const*> sorted;
        sorted.reserve(journal.size());
        for (auto const& [id, record] : journal) sorted.push_back(&record);
        // Newest first. The comparison has to stay strict, as stable_sort requires.
        std::stable_sort(sorted.begin(), sorted.end(), [](auto const* a, auto const* b) {
            return a->template get<"time">() > b->template get<"time">();
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_JournalRecordsSortedByTime)->Unit(benchmark::kMillisecond);

} // namespace
