// The closed task window's per-frame check whether a task asks it to open
// (GUITaskWindow::checkAutoOpen(0)) over 300 tasks of the player, every
// fifteenth an event task whose three events are not running, with 20 world
// events running and nothing to open, against one walk of the same task
// map reading each task's template, in the same run. Reported in µs per
// frame; "ratio" is the check's time over the walk's.
#include "amf/AmfLongMap.h"
#include "gui/windows/quests/GUITaskWindow.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/QueueRecords.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "support/BenchTiming.h"
#include "support/BenchView.h"
#include "templates/AchievementTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/ActiveEvents.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kTasks = 300;
constexpr int kEvents = 20;

core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    core::Amf value(core::Amf::TypeArray);
    for (auto const& [key, member] : keyed) value[key] = member;
    return value;
}

// Tasks 1..300 of the web platform only (bit 1, the device is 4), none
// ready; events 1..20 run, the event tasks list 101..103.
void fillWorld() {
    World& world = World::sharedInstance();
    world.setEnums(
        AmfMap<AmfMap<int>>(object({{"platform", object({{"android", 4}, {"web", 1}})}})));
    core::Amf tasks = object({}), events = object({}), counters = object({}), running = object({});
    for (int i = 1; i <= kTasks; ++i) {
        core::Amf row = object({{"id", i}, {"autoOpenNew", 1}, {"autoOpenFinished", true}});
        if (i % 15 == 0) row["eventId"] = object({{"0", 101}, {"1", 102}, {"2", 103}});
        tasks[std::to_string(i)] = row;
    }
    for (int e = 1; e <= kEvents; ++e) {
        events[std::to_string(e)] = object({{"id", e}});
        counters[std::to_string(e)] = object({{"id", e}, {"eventId", e}});
        running[std::to_string(e)] = object({{"id", e}, {"active", true}, {"finishTime", 1e12}});
    }
    world.setTasks(AmfLongMap<Task>(tasks));
    world.setEvents(AmfLongMap<Event>(events));
    world.setEventCounters(AmfLongMap<EventCounter>(counters));
    UserVO& user = world.user();
    for (int i = 1; i <= kTasks; ++i) user.updateTask(TaskData(object({{"taskId", i}})));
    user.getEvents().setEvents(AmfLongMap<EventInfo>(running));
}

double baselineSeconds = 0;

void BM_WalkTasksReadingTemplates(benchmark::State& state) {
    fillWorld();
    auto const& tasks = World::sharedInstance().user().getTasksVO();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        int sum = 0;
        for (auto const& [id, task] : tasks)
            if (Task const* tpl = task.getArticle()) sum += tpl->get<"autoOpenNew">();
        benchmark::DoNotOptimize(sum);
    }
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_CheckAutoOpenAllTasks(benchmark::State& state) {
    if (!bench_support::startBenchView(1200, 800)) {
        state.SkipWithError("no GL context");
        return;
    }
    fillWorld();
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto window = GUITaskWindow::taskWindow();
    scene->addChild(window);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) window->checkAutoOpen(0);
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["tasks"] = double(World::sharedInstance().user().getTasksVO().size());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    engine::Director::shared().end();
}

} // namespace

BENCHMARK(BM_WalkTasksReadingTemplates)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CheckAutoOpenAllTasks)->Unit(benchmark::kMicrosecond)->UseRealTime();
