// The main screen's task list rebuilt for 100 tasks of the player
// (GUITaskList::reorderTasks(false): the shown tasks collected and sorted,
// the items made anew and their quest icons loaded, the list being open),
// against a stable sort of copies of the same TaskVO records by the list's
// own order (GUITaskList::sortFunc), in the same run. Reported in ms per
// rebuild; "ratio" is the rebuild's time over the sort's.
#include "amf/AmfLongMap.h"
#include "gui/windows/quests/GUITaskList.h"
#include "messages/records/NpcDialogRecords.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using bench_support::object;

constexpr int kTasks = 100;

// Tasks 1..100 of mixed levels, every fifth ready to hand in, every seventh
// with an expiry, one followed.
void fillWorld() {
    World& world = World::sharedInstance();
    core::Amf tasks = object({});
    for (int i = 1; i <= kTasks; ++i)
        tasks[std::to_string(i)] = object({{"id", i}, {"type", 1}, {"level", i % 13}});
    world.setTasks(AmfLongMap<Task>(tasks));
    world.setTaskGoals(AmfLongMap<TaskGoal>(object({{"1", object({{"id", 1}, {"taskId", 50}})}})));
    UserVO& user = world.user();
    for (int i = 1; i <= kTasks; ++i) {
        core::Amf data = object({{"taskId", i}, {"finish", i % 5 == 0}});
        if (i % 7 == 0) data["expireTime"] = 1e9 + i;
        user.updateTask(TaskData(data));
    }
    user.setFollowGoal(1, false);
}

// The icon pictures as frames of one small white texture.
void addPictures() {
    std::vector<std::uint8_t> pixels(32 * 32 * 4, 255);
    engine::RasterImage image;
    if (!image.initWithPixels(32, 32, 4, pixels)) return;
    auto texture = engine::TextureCache::shared().addImage(image, "bench_quests.png");
    if (!texture) return;
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* name : {"circleFrameGold", "circleFrameHighlightGold", "checkedGold",
                             "exclamationGold", "eyeGold", "eye3"})
        frames.addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 32, 32}),
                              std::string("static/data/gui/quests/") + name + ".png");
}

double sortSeconds = 0;

void BM_StableSortOfTaskCopies(benchmark::State& state) {
    fillWorld();
    std::vector<TaskVO> copies;
    for (auto const& [id, task] : World::sharedInstance().user().getTasksVO())
        copies.push_back(task);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<TaskVO> sorted = copies;
        std::stable_sort(sorted.begin(), sorted.end(), GUITaskList::sortFunc);
        benchmark::DoNotOptimize(sorted.data());
    }
    sortSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_ReorderTasksWithIcons(benchmark::State& state) {
    bench_support::BenchScene view("task_list", 1200, 800, {{' ', '~'}, {0x401, 0x451}},
                                   {"small_gradient.fnt"});
    if (!view.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    fillWorld();
    addPictures();
    auto list = GUITaskList::createTaskList();
    view.scene->addChild(list);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) list->reorderTasks(false);
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["items"] = double(list->getScrollItemsCount());
    if (sortSeconds > 0) state.counters["ratio"] = seconds / sortSeconds;
    list->removeAllScrollItems();
}

} // namespace

BENCHMARK(BM_StableSortOfTaskCopies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReorderTasksWithIcons)->Unit(benchmark::kMillisecond)->UseRealTime();
