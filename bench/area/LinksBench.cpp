// The links panel's rebuild on Evt 103 (player information received): 40
// links of the player's area in every group, with the three route searches a
// rebuild may make (the clan hall's money route, an unreachable event target,
// the followed quest goal's agility route), beside the sort of the same 40
// links alone (what building the rows and searching the routes add).
#include "area/links/GUILinksPanel.h"

#include "gui/controls/GUIListPanel.h"

#include "messages/records/AreaRecords.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/gl/GLContext.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The hall's number lies outside the links' targets 2..41, so only the extra road reaches it. The
// goal's area, 41, is the target of link 40, one step from the player.
constexpr int kLinks = 40;
constexpr int kClanHall = 500;
constexpr int kGoalArea = 41;

core::Amf object(std::initializer_list<std::pair<char const*, core::Amf>> members) {
    core::Amf value(core::Amf::Map{});
    for (auto const& [key, member] : members) value[key] = member;
    return value;
}

// The timed loop draws no frame, so a view of 64 × 64 is enough.
bool setUpGl() {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(64, 64);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    return engine::GLContext::shared().create(64, 64);
}

// Read in parallel with kIcons by i % 5, so a group always comes with the same icon and each of
// the five gets 8 of the 40 links.
char const* const kGroups[] = {"location", "npc", "store", "sea", "instance"};
char const* const kIcons[] = {"t", "tr", "b", "", "l"};

// Links 1..40 from area 1 to areas 2..41, and a money road on to the hall.
void setUpWorld() {
    World& world = World::sharedInstance();
    AmfLongMap<AreaLink> links;
    // With order i % 3 many links tie, so the sort cannot settle them by that value alone.
    for (int i = 1; i <= kLinks; ++i)
        links.emplace(i, AreaLink(object({{"id", i},
                                          {"fromId", 1},
                                          {"toId", i + 1},
                                          {"group", kGroups[i % 5]},
                                          {"locIcon", kIcons[i % 5]},
                                          {"order", i % 3},
                                          {"agilAmount", 1},
                                          {"cost", 1},
                                          {"title", "link " + std::to_string(i)}})));
    // The way to the hall takes two roads: link 1 from area 1 to 2, then this one, at a cost of 1
    // + 1 = 2.
    links.emplace(
        kLinks + 1,
        AreaLink(object({{"id", kLinks + 1}, {"fromId", 2}, {"toId", kClanHall}, {"cost", 1}})));
    world.setAndReInitAreaLinks(std::move(links));
    // The hall is enabled from clan level 1, and the player's clan is given level 2 below, so the
    // condition is met.
    world.setClanSettings(ClanSettings(
        object({{"clanHallAreaTplId", kClanHall}, {"minClanLevelWhenClanHallEnables", 1}})));
    world.setClanLevels(AmfLongMap<ClanLevel>(object({{"1", object({{"id", 1}, {"level", 1}})}})));
    AmfLongMap<TaskGoal> goals;
    goals.emplace(7, TaskGoal(object({{"id", 7}, {"taskId", 3}, {"areaId", kGoalArea}})));
    // The goals must be in the world before the player's goal looks up number 7 there.
    world.setTaskGoals(std::move(goals));

    UserVO& user = world.user();
    user.setArea(1);
    auto& s = user.getImpl();
    s.clan.setId(9);
    s.clan.setLevel(2);
    s.targetEventAreaId = 9999; // no road leads there
    // The player holds links 1 to 40 only; the road to the hall starts in area 2 and is left out.
    for (int i = 1; i <= kLinks; ++i) s.areaLinks[i] = 0;
    GoalVO goal;
    goal.setArticle(world.getTaskGoalById(7));
    TaskVO task;
    task.setGoals({{7, goal}});
    // The numbers have to agree: goal 7 belongs to task 3, is the one followed, and the task is
    // stored under 3, the id the benchmark passes to refreshTask().
    task.setFollowGoal(7);
    s.tasks[3] = task;
}

void PanelRebuildOnUserInfo(benchmark::State& state) {
    if (!setUpGl()) {
        state.SkipWithError("no GL context");
        return;
    }
    setUpWorld();
    auto panel = GUILinksPanel::linksPanel(nullptr);
    panel->refreshTask(3);
    // The handler is called directly, so no event dispatch is timed. The counters below show that
    // rows were built and which task is followed.
    for (auto _ : state) panel->onEvent(static_cast<Evt>(103), nullptr, {});
    state.counters["rows"] = double(panel->getList()->getListSize());
    state.counters["followed"] = double(panel->getFollowedTaskId());
}
BENCHMARK(PanelRebuildOnUserInfo)->Unit(benchmark::kMillisecond);

void SortAlone(benchmark::State& state) {
    setUpWorld();
    std::vector<Morvik::Area::LinkEntry> entries;
    World& world = World::sharedInstance();
    // Each lookup is dereferenced unchecked, which relies on setUpWorld() having made links 1 to
    // 40.
    for (int i = 1; i <= kLinks; ++i) entries.emplace_back(i, *world.getAreaLinkById(i));
    for (auto _ : state) {
        // Every iteration sorts a fresh copy; otherwise all but the first would get sorted input.
        // The copying is therefore part of the time.
        auto copy = entries;
        std::stable_sort(copy.begin(), copy.end(), Morvik::Area::linkSortFunc);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(SortAlone)->Unit(benchmark::kMillisecond);

} // namespace
