// The events pad's refresh with 20 running events, each of 4 counters (a
// progress, a balance, a time and a text counter) and 5 calendar areas, over
// a world of 400 areas joined in a ring with shortcuts: every refresh
// rebuilds the 20 cards, their 80 counters and the way to each event (5
// route searches a card). BM_CostAmountPathsAlone is the same 100
// World::costAmountPath searches alone in the same run: the difference is
// what the cards cost around their route searches. No frame is drawn.
#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "gui/windows/offers/GUIEventsPad.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/QueueRecords.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"
#include "templates/AchievementTemplates.h"
#include "templates/AreaTemplates.h"
#include "user/ActiveEvents.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using core::Amf;

constexpr int kEvents = 20;
constexpr int kCalendarAreas = 5;
constexpr int kAreas = 400;
constexpr int kStart = 1;

Amf padObject(std::initializer_list<std::pair<std::string const, Amf>> keyed) {
    return Amf(Amf::Map(keyed));
}

// Event e's calendar areas: spread over the ring, away from the start.
int calendarArea(int event, int index) {
    return 2 + (event * 37 + index * 71) % (kAreas - 1);
}

struct PadBench {
    std::filesystem::path package = std::filesystem::temp_directory_path() /
                                    ("morvik_bench_events_pad_" + std::to_string(getpid()));
    std::shared_ptr<GUIEventsPad> pad;
    bool ok = false;

    PadBench() {
        if (!bench_support::startBenchView(1024, 768)) return;
        ok = bench_support::writeBenchFont(package, {{'0', '9'}, {'A', 'z'}, {' ', ' '}},
                                           {"normal.fnt", "normal_bold.fnt", "large_bold.fnt"});
        bench_support::useOwnWritableFolder(package);
        engine::Director::shared().runWithScene(engine::Scene::create());
        World& world = World::sharedInstance();
        AmfLongMap<Area> areas;
        AmfLongMap<AreaLink> links;
        int link = 1;
        for (int a = 1; a <= kAreas; ++a) {
            areas.emplace(a, Area(padObject({{"id", a}, {"mapPosX", 10.0}, {"mapPosY", 10.0}})));
            // The ring both ways and a shortcut seven areas ahead.
            for (int to : {a % kAreas + 1, (a + kAreas - 2) % kAreas + 1, (a + 6) % kAreas + 1})
                links.emplace(link, AreaLink(padObject({{"id", link},
                                                        {"fromId", a},
                                                        {"toId", to},
                                                        {"agilAmount", 1},
                                                        {"cost", 1 + a % 3}}))),
                    ++link;
        }
        world.setAreas(std::move(areas));
        world.setAndReInitAreaLinks(std::move(links));

        Amf events = padObject({});
        Amf counters = padObject({});
        Amf infos = padObject({});
        char const* const types[] = {"progress", "balance", "timer", "text"};
        for (int e = 1; e <= kEvents; ++e) {
            Amf calendar = padObject({});
            for (int i = 0; i < kCalendarAreas; ++i)
                calendar[std::to_string(i)] = calendarArea(e, i);
            events[std::to_string(e)] = padObject(
                {{"id", e}, {"title", "Event " + std::to_string(e)}, {"calendarAreas", calendar}});
            for (int c = 0; c < 4; ++c) {
                int const id = e * 10 + c;
                counters[std::to_string(id)] = padObject({{"id", id},
                                                          {"eventId", e},
                                                          {"order", c},
                                                          {"type", types[c]},
                                                          {"title", "Counter"},
                                                          {"attr", "a"},
                                                          {"attr2", "b"},
                                                          {"maxValue", 100}});
            }
            infos[std::to_string(e)] = padObject({{"id", e},
                                                  {"active", true},
                                                  {"finishTime", 1.0e9 + e},
                                                  {"attrs", padObject({{"a", 3 * e}, {"b", 40}})}});
        }
        world.setEvents(AmfLongMap<Event>(events));
        world.setEventCounters(AmfLongMap<EventCounter>(counters));
        world.user().setArea(kStart);
        world.user().getEvents().setEvents(AmfLongMap<EventInfo>(infos));
        pad = GUIEventsPad::eventsPad();
        pad->refresh();
    }
    ~PadBench() {
        pad.reset();
        bench_support::restoreWritableFolder();
        World::sharedInstance().user().reset("init");
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

void BM_EventsPadRefresh(benchmark::State& state) {
    PadBench b;
    if (!b.ok) return state.SkipWithError("no GL context");
    if (b.pad->getListSize() != kEvents) return state.SkipWithError("the cards are missing");
    for (auto _ : state) {
        b.pad->refresh();
        benchmark::DoNotOptimize(b.pad.get());
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_EventsPadRefresh)->Unit(benchmark::kMillisecond);

void BM_CostAmountPathsAlone(benchmark::State& state) {
    PadBench b;
    if (!b.ok) return state.SkipWithError("no GL context");
    World& world = World::sharedInstance();
    int const kind = world.user().getKind();
    std::list<int> path;
    for (auto _ : state) {
        for (int e = 1; e <= kEvents; ++e)
            for (int i = 0; i < kCalendarAreas; ++i)
                benchmark::DoNotOptimize(
                    world.costAmountPath(kStart, calendarArea(e, i), kind, path));
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_CostAmountPathsAlone)->Unit(benchmark::kMillisecond);

} // namespace
