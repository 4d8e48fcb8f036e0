// The arena window's rebuild on the reply to "getQueuesInfo" (event 201):
// 60 queues of the player, each an item of the list, filtered into the tab
// and updated, with the default selection shown in the information panel;
// beside 60 queue items built alone in the same run, what the rebuild costs
// at the least.
#include "gui/windows/arena/GUIArenaWidget.h"
#include "gui/windows/arena/GUIArenaWindow.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/game/MorvikServer.h"
#include "support/AmfValues.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"
#include "templates/QueueTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::object;

// Both benchmarks start from the same world: three queue templates and 60 queues of a level 20
// player. One hands the reply event to a living window again and again; the other makes and
// destroys bare items. Setup has to come before the window or items, which refer to queues by id,
// and teardown empties the shared world afterwards.
constexpr int kQueues = 60;

bool setUpArenaWindow() {
    if (!bench_support::startBenchView(1200, 800)) return false;
    auto const package = std::filesystem::temp_directory_path() / "morvik-bench-arena-window";
    if (!bench_support::writeBenchFont(
            package, {{' ', '~'}, {0x400, 0x4FF}},
            {"normal.fnt", "normal_bold.fnt", "large.fnt", "large_bold.fnt", "normal_outlined.fnt"}))
        return false;
    World& world = World::sharedInstance();
    core::Amf tpls = object({});
    for (int id = 1; id <= 3; ++id)
        tpls[std::to_string(id)] = object({{"id", id}, {"title", "Арена " + std::to_string(id)},
                                           {"order", id}, {"levelGroups", object({{"1", 99}})}});
    world.setQueueTpls(AmfLongMap<QueueTpl>(tpls));
    world.user().setLevel(20);
    // Templates are dealt out in turn by 1 + id % 3: id 1 gets template 2, id 2 gets 3 and id 3
    // gets 1, which makes 20 queues for each. The last argument is true for every tenth id, from
    // 10 to 60, so for six of the 60.
    for (int id = 1; id <= kQueues; ++id)
        world.user().updateQueueInfo(
            QueueData(object({{"id", id}, {"queueTplId", 1 + id % 3}, {"info", object({{"1", id}})}})),
            id % 10 == 0);
    return true;
}

void tearDownArenaWindow() {
    World::sharedInstance().user().reset("init");
    World::sharedInstance().setQueueTpls({});
}

void BM_ArenaQueuesInfo(benchmark::State& state) {
    if (!setUpArenaWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto window = GUIArenaWindow::createArenaWindow();
    // The handler is called directly with no dispatcher and empty data, so the time holds the
    // window's own work and no other listener's. The window is kept between iterations, so each
    // pass after the first rebuilds a list that is already filled.
    for (auto _ : state) window->onEvent(Evt(201), nullptr, {});
    state.counters["items"] = double(window->items().size());
    // The window is let go before teardown, so it does not outlive the queues and templates it was
    // showing.
    window.reset();
    tearDownArenaWindow();
}
BENCHMARK(BM_ArenaQueuesInfo)->Unit(benchmark::kMicrosecond);

void BM_SixtyArenaItems(benchmark::State& state) {
    if (!setUpArenaWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        // The vector lives inside the loop, so releasing the 60 items is timed along with building
        // them. Reserving the space keeps regrowth of the vector out of the figure.
        std::vector<std::shared_ptr<GUIArenaWidget>> items;
        items.reserve(kQueues);
        for (int id = 1; id <= kQueues; ++id) items.push_back(GUIArenaWidget::arenaWidget(id, 600));
        benchmark::DoNotOptimize(items.data());
    }
    tearDownArenaWindow();
}
BENCHMARK(BM_SixtyArenaItems)->Unit(benchmark::kMicrosecond);

} // namespace
