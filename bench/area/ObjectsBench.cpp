// The location's objects on their own: one frame of 100 monsters walking a
// 10 × 10 zone (their steps, the interpolation, the random choices), beside
// 100 plain nodes holding the same players moved every frame (what a walk
// costs over a node's update); and Evt 141 dispatched to 100 farm points,
// only one of which it names, beside a dispatch to 100 listeners that do
// nothing.
#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "area/map/AreaMap.h"
#include "support/SwfMovies.h"
#include "area/objects/BotObject2.h"
#include "area/objects/FarmObjects.h"
#include "messages/records/AreaRecords.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/gl/GLContext.h"
#include "messages/records/FarmRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Timing covers bot steps, node moves or event dispatches; building the objects happens before
// each loop. The benchmarks work through shared singletons (world tables, movie manager, GL view,
// event model), so what one leaves there is seen by the next. Those that build game objects call
// setUpGl first and skip with an error when it fails. World tables are filled before the objects
// that refer to their rows by id are made, and kCount keeps both sides of each comparison the same
// size.
constexpr int kCount = 100;
constexpr char kBotMovie[] = "static/bench/bot.swf";
constexpr char kFarmMovie[] = "static/bench/farm.swf";
constexpr Evt kPointChanged = Evt(141);

core::Amf object(std::initializer_list<std::pair<char const*, core::Amf>> members) {
    core::Amf value(core::Amf::Map{});
    for (auto const& [key, member] : members) value[key] = member;
    return value;
}

// The map key comes from the number beside the row, not from the row itself. A record that has to
// know its own id must therefore carry an "id" member too, as the farm row does.
template <class T> AmfLongMap<T> table(std::initializer_list<std::pair<int, core::Amf>> rows) {
    AmfLongMap<T> out;
    for (auto const& [id, row] : rows) out.emplace(id, T(row));
    return out;
}

// The objects' widgets (markers, labels) expect the GL context the game runs in.
bool setUpGl() {
    // The director and view are shared by every benchmark in the process, so the previous scene
    // and view state are dropped before the new size is set and the view is attached again.
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(64, 64);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    return engine::GLContext::shared().create(64, 64);
}

// The names are the clips the benchmarks can ask for; PlainNodesMoved plays "idledown". Each
// rectangle starts at -15, -40 and is 30 by 40, so it spans -15 to 15 across and -40 to 0 down:
// centred on the origin, with its lower edge on it.
void addBotMovie() {
    std::vector<swftest::RectObject> objects;
    for (char const* name : {"idledown", "idleup", "moveup", "movedown", "selector"})
        objects.push_back({name, -15, -40, 30, 40});
    // Textures are prepared here, during setup, so that their cost stays out of the timed loops.
    TAnimationsManager::GetSharedInstance()
        .addDefinition(swftest::asChars(swftest::clipMovie(objects, {{"loop", 10}}, "Bot")),
                       kBotMovie)
        ->PrepareTextures();
}

AreaZones zones() {
    AreaZone zone;
    zone.setName("field");
    zone.setWidth(300);
    zone.setHeight(300);
    zone.setSubdivs(10);
    // Ten subdivisions a side make 10 × 10 cells, so 100 fill values are needed, one for each
    // cell. At 300 units a side a cell measures 30 units. Change the subdivisions and the fill
    // count together.
    zone.setFills(std::vector<unsigned char>(100, 1));
    AreaZones all;
    // This key has to match the "zone" member of the AreaBot row in WalkingMonsters, or the bots
    // would name a zone that is not in the map.
    all["field"] = zone;
    return all;
}

void WalkingMonsters(benchmark::State& state) {
    if (!setUpGl()) {
        state.SkipWithError("no GL context");
        return;
    }
    // A fixed seed makes choices drawn from std::rand repeat from run to run, so that timings
    // compare like with like.
    std::srand(3);
    World& world = World::sharedInstance();
    // The rows form a chain: a bot's areaBotId 1 leads to AreaBot 1, whose botTplId 1 leads to
    // this template, which names the movie and the speed.
    world.setBotTpls(table<BotTpl>({{1, object({{"areaSwf", kBotMovie}, {"speed", 2}})}}));
    world.initAreaBots(table<AreaBot>({{1, object({{"areaId", 1}, {"botTplId", 1}, {"zone", "field"}})}}));
    addBotMovie();
    AreaZones const all = zones();
    std::vector<std::shared_ptr<BotObject2>> bots;
    for (int i = 0; i < kCount; ++i) {
        auto bot = BotObject2::botObject2(nullptr);
        // Ids run from 1 to 100 and are distinct, while all the bots share the one AreaBot row.
        bot->initWithAreaBot(AreaBotInfo(object({{"id", i + 1}, {"areaBotId", 1}})));
        // The zones are handed over before the bot is resumed, so it has its ground by the time it
        // is first updated.
        bot->updateZones(all);
        bot->resume();
        bots.push_back(bot);
    }
    // One iteration steps all 100 bots by 1/30 s, so the reported time is for the whole group;
    // divide by 100 for one bot.
    for (auto _ : state)
        for (auto const& bot : bots) bot->update(1.0f / 30);
    state.counters["walking"] = double(bots.size());
    // The manager outlives this function, and the library may call the function several times
    // while it settles the iteration count. Each call adds the movie again under the same name.
    TAnimationsManager::GetSharedInstance().reset();
}
BENCHMARK(WalkingMonsters)->Unit(benchmark::kMicrosecond);

void PlainNodesMoved(benchmark::State& state) {
    if (!setUpGl()) {
        state.SkipWithError("no GL context");
        return;
    }
    addBotMovie();
    auto movie = TAnimationsManager::GetSharedInstance().getDefinitionByName(kBotMovie);
    std::vector<std::shared_ptr<engine::Node>> nodes;
    for (int i = 0; i < kCount; ++i) {
        auto node = engine::Node::create();
        auto player = TSWFPlayer::swfPlayer(movie, "Bot", "idledown", "");
        player->Play("", true, true);
        node->addChild(player);
        nodes.push_back(node);
    }
    float t = 0;
    for (auto _ : state) {
        // The position differs from frame to frame, so each setPosition is a real move and not a
        // repeat of the old value.
        t += 1.0f / 30;
        for (auto const& node : nodes) {
            node->setPosition({t, -t});
            node->update(1.0f / 30);
        }
    }
}
BENCHMARK(PlainNodesMoved)->Unit(benchmark::kMicrosecond);

// With an empty handler, what remains in the measurement is the dispatch itself.
struct Idle : EventListener {
    void onEvent(Evt, EventDispatcher*, EventData const&) override {}
};

void FarmPointsHearOneChange(benchmark::State& state) {
    if (!setUpGl()) {
        state.SkipWithError("no GL context");
        return;
    }
    World& world = World::sharedInstance();
    world.setFarms(table<Farm>({{1, object({{"id", 1}, {"seedStatusIcon", "seed"}})}}));
    AmfLongMap<FarmPoint> points;
    // Each point carries the same id as its key, and all belong to farm 1. The ids match the
    // lookups by getFarmPointById below.
    for (int i = 1; i <= kCount; ++i) points.emplace(i, FarmPoint(object({{"id", i}, {"farmId", 1}})));
    world.setFarmPoints(std::move(points));
    // Gives the player an entry for point 1, the one the change names under Arg(1).
    world.user().addUserFarmPoint(1, "net");
    std::vector<std::shared_ptr<FarmPointObject>> objects;
    for (int i = 1; i <= kCount; ++i) {
        auto point = FarmPointObject::farmPointObject(nullptr, world.getFarmPointById(i));
        point->initWithAreaString("{type:swf,src:1}");
        objects.push_back(point);
    }
    auto const& model = Model::sharedInstance();
    // Arg 1: the change names point 1, which works out its state again;
    // arg 0: it names none of them.
    EventData const change{{"id", int(state.range(0))}};
    for (auto _ : state) model->dispatchEvent(kPointChanged, change);
    // The user is shared, so the entry is taken out again before the next argument's run adds it.
    world.user().removeUserFarmPoint(1);
}
BENCHMARK(FarmPointsHearOneChange)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void IdleListenersHearOneChange(benchmark::State& state) {
    std::vector<std::unique_ptr<Idle>> listeners;
    auto const& model = Model::sharedInstance();
    for (int i = 0; i < kCount; ++i) {
        listeners.push_back(std::make_unique<Idle>());
        // The model receives a raw pointer. Each listener has its own heap allocation, so growth
        // of the vector does not move it.
        model->addEventListener(kPointChanged, listeners.back().get());
    }
    EventData const change{{"id", 1}};
    for (auto _ : state) model->dispatchEvent(kPointChanged, change);
}
BENCHMARK(IdleListenersHearOneChange)->Unit(benchmark::kMicrosecond);

} // namespace
