// One frame of the arena's queue list: 30 queue items the player is signed
// up for, each counting down to its start, and a signed team block counting
// down to its start attempt, stepped by 1/30 s of server time and drawn;
// beside the 30 Utils::secondsToStr calls the items' texts are made of, in
// the same run. The countdowns rewrite their texts once a second, so most
// frames format nothing.
#include "app/text/Utils.h"
#include "gui/windows/arena/GUIArenaWidget.h"
#include "gui/windows/arena/GUIBgTeamBlock.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/game/MorvikServer.h"
#include "platform/engine/TransformStack.h"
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

// Queue data lives in the shared world and time in the shared server object; the widgets are built
// from the first and count down by the second. Setup therefore fills templates, teams and the
// player's queues before any widget is made. Each timed frame then advances the clock, updates the
// widgets and draws the list, in that order. The second benchmark uses no world data and formats
// the same number of times directly.
constexpr int kItems = 30;

bool setUpArena() {
    if (!bench_support::startBenchView(640, 480)) return false;
    auto const package = std::filesystem::temp_directory_path() / "morvik-bench-arena";
    // The second glyph range, 0x400 to 0x4FF, is Cyrillic, which the template titles below are
    // written in; the first covers printable ASCII.
    if (!bench_support::writeBenchFont(package, {{' ', '~'}, {0x400, 0x4FF}},
                                       {"normal.fnt", "normal_bold.fnt", "large.fnt"}))
        return false;
    World& world = World::sharedInstance();
    world.setQueueTpls(AmfLongMap<QueueTpl>(object(
        {{"1", object({{"id", 1}, {"title", "Арена"}, {"levelGroups", object({{"1", 99}})}})},
         {"2", object({{"id", 2}, {"title", "Долина"}, {"levelGroups", object({{"1", 99}})}})}})));
    world.setQueueTeams(AmfLongMap<QueueTeam>(
        object({{"7", object({{"id", 7}, {"queueTplId", 2}})},
                {"8", object({{"id", 8}, {"queueTplId", 2}})}})));
    world.user().setLevel(20);
    double const now = MorvikServer::shared()->getServerTime();
    // Makes 31 queues: ids 1 to 30 use template 1 and feed the list items, while id 31 uses
    // template 2, the one the teams refer to, and feeds the team block. Start times are staggered
    // by a second each, from 601 s ahead for id 1 to 631 s for id 31.
    for (int id = 1; id <= kItems + 1; ++id)
        world.user().updateQueueInfo(
            QueueData(object({{"id", id},
                              {"queueTplId", id > kItems ? 2 : 1},
                              {"startTime", now + 600 + id},
                              {"info", object({{"1", id}})}})),
            true);
    return true;
}

void BM_ArenaQueuesFrame(benchmark::State& state) {
    if (!setUpArena()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto list = GUIFrame::frame(640, 480);
    list->setLayout(GUIFrame::LayoutColumn, 4);
    std::vector<std::shared_ptr<GUIArenaWidget>> items;
    for (int id = 1; id <= kItems; ++id) {
        auto item = GUIArenaWidget::arenaWidget(id, 400);
        item->setIsSigned(true, 0);
        item->updateQueueData(id);
        list->addWidget(item);
        items.push_back(item);
    }
    auto block = GUIBgTeamBlock::bgTeamBlock(500, kItems + 1);
    block->init();
    // Team 7 is one of the two teams set up for template 2, the template of this block's queue.
    block->setIsSigned(true, 7);
    list->addWidget(block);
    for (auto _ : state) {
        // The server clock moves first, so that the widgets updated next see the new time.
        MorvikServer::shared()->update(1.0f / 30);
        for (auto const& item : items) item->clientUpdate(1.0f / 30);
        block->clientUpdate(1.0f / 30);
        // The list is visited directly and not through the director's loop, so the transform stack
        // is reset by hand; each frame starts from the same transform.
        engine::TransformStack::reset();
        list->visit();
    }
    // Sums the writes of the 30 items, without the team block. The counter is a total and is not
    // divided by the iterations.
    int writes = 0;
    for (auto const& item : items) writes += item->getStatusWrites();
    state.counters["statusWrites"] = writes;
    // The world outlives the benchmark, so the player's queues, the templates and the teams are
    // emptied for whatever runs next in the process.
    World::sharedInstance().user().reset("init");
    World::sharedInstance().setQueueTpls({});
    World::sharedInstance().setQueueTeams({});
}
BENCHMARK(BM_ArenaQueuesFrame)->Unit(benchmark::kMicrosecond);

void BM_ThirtySecondsToStr(benchmark::State& state) {
    int seconds = 600;
    for (auto _ : state) {
        // The first iteration formats 600 to 629 and the next 601 to 630, so the inputs shift each
        // time and the calls are not one repeated constant.
        for (int i = 0; i < kItems; ++i)
            benchmark::DoNotOptimize(Utils::secondsToStr(seconds + i, false, 2));
        ++seconds;
    }
}
BENCHMARK(BM_ThirtySecondsToStr)->Unit(benchmark::kMicrosecond);

} // namespace
