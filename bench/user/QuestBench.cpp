// The farm point a quest goal points the player to: getNearestFarmPointVO
// over 100 farm points of a goal's item target (Arg 0) or seed target
// (Arg 1), none of them in the given area, over 2,000 areas and 6,000 links.
// The baseline, BM_OneAgilityRoute, is one route search from the player's
// area: the goal's search makes one whole search from there and looks every
// point up in it, so it should cost about one of them.
#include "app/bus/Model.h"
#include "messages/records/NpcDialogRecords.h"
#include "templates/TemplateRecords.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <list>
#include <string>

using core::Amf;

namespace {

constexpr int kAreas = 2000;
constexpr int kPoints = 100;

Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

template <class Record> void put(AmfLongMap<Record>& table, int id, Amf fields) {
    fields["id"] = id;
    table.emplace(id, Record(fields));
}

World& questWorld() {
    static bool const ready = [] {
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"farmer", 1}})}})));
        // Three links out of every area: to the next, the 7th and the 31st.
        AmfLongMap<AreaLink> links;
        int linkId = 1;
        for (int area = 1; area <= kAreas; ++area)
            for (int step : {1, 7, 31}) {
                int const to = (area - 1 + step) % kAreas + 1;
                put(links, linkId++,
                    object({{"fromId", area},
                            {"toId", to},
                            {"agilAmount", 1 + (area + step) % 5},
                            {"cost", 1}}));
            }
        world.setAndReInitAreaLinks(std::move(links));

        AmfLongMap<ItemTpl> items;
        put(items, 500, object({{"title", "ore"}}));
        world.setItemTpls(std::move(items));
        AmfLongMap<Farm> farms;
        put(farms, 1, object({{"code", 2}}));
        put(farms, 2, object({{"code", 1}}));
        world.setFarms(std::move(farms));
        AmfLongMap<FarmResource> resources;
        put(resources, 1, object({{"itemTplId", 500}}));
        world.setFarmResources(std::move(resources));
        AmfLongMap<FarmSeed> seeds;
        put(seeds, 8, object({{"farmId", 2}, {"farmPointTypeId", 7}}));
        world.setFarmSeeds(std::move(seeds));
        // Points far from the player's area first, so the best distance
        // shrinks slowly.
        AmfLongMap<FarmPoint> points;
        for (int i = 0; i < kPoints; ++i) {
            int const area = kAreas - 19 * i;
            put(points, 100 + i, object({{"areaId", area}, {"farmId", 1}, {"resourceId", 1}}));
            put(points, 300 + i, object({{"areaId", area}, {"farmId", 2}, {"farmPointTypeId", 7}}));
        }
        world.setFarmPoints(std::move(points));
        AmfLongMap<TaskGoal> goals;
        put(goals, 5, object({{"hilights", "{type:farmTplId,src:500}"}}));
        put(goals, 6, object({{"hilights", "{type:farmSeed,src:8}"}}));
        world.setTaskGoals(std::move(goals));
        world.user().setArea(1);
        Model::sharedInstance()->clear();
        return true;
    }();
    (void)ready;
    return World::sharedInstance();
}

void BM_OneAgilityRoute(benchmark::State& state) {
    World& world = questWorld();
    std::list<int> path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.agilAmountPath(1, kAreas - 19 * 50, 0, path));
        benchmark::DoNotOptimize(path.size());
    }
}
BENCHMARK(BM_OneAgilityRoute);

void BM_NearestFarmPointOf100(benchmark::State& state) {
    questWorld();
    GoalVO const goal(GoalData(object({{"taskGoalId", state.range(0) == 0 ? 5 : 6}})));
    for (auto _ : state) benchmark::DoNotOptimize(goal.getNearestFarmPointVO(0));
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(state.range(0) == 0 ? "item target" : "seed target");
}
BENCHMARK(BM_NearestFarmPointOf100)->Arg(0)->Arg(1);

} // namespace
