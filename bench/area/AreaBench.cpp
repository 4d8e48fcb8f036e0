// The location map on this machine's GL: one frame (update and draw) of a
// busy location, 250 SWF objects and 50 monster stand-ins each playing a
// 24 × 24 in-memory movie, beside a baseline of the same players as plain
// children of a layer (what the map's lists, passes and depth sort add); and
// a tap over them, which tries every marker and every touch shape.
#include "animation/swf/TSWFAnimations.h"
#include "area/map/AreaMap.h"
#include "area/map/MapStrings.h"
#include "area/map/SwfObject2.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "support/SwfMovies.h"
#include "templates/AreaTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The view's side in pixels, also the range over which coordinate() spreads the objects.
constexpr int kSide = 256;
constexpr int kSwf = 250, kMonsters = 50;
constexpr char kMovie[] = "static/bench/npc.swf";

// Starts from an explicit empty map, so an empty list still gives a map. If a key is repeated, the
// last value wins.
core::Amf object(std::initializer_list<std::pair<char const*, core::Amf>> members) {
    core::Amf value(core::Amf::Map{});
    for (auto const& [key, member] : members) value[key] = member;
    return value;
}

// A monster until they are built: an object playing the same movie.
struct MonsterStandIn : MapObject {
    explicit MonsterStandIn(AreaMap* map) : MapObject(MapObjectsType::Bot, map) {}
};

// Ends what the previous benchmark left in the director and view before building anew. The view
// and the context get the same size; the result tells whether the context was made, and callers
// skip the benchmark if not.
bool setUpGl() {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kSide, kSide);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    return engine::GLContext::shared().create(kSide, kSide);
}

void addMovie() {
    // Both rectangles run from -12 to 12 on each axis, so the movie is centred on its object's
    // position.
    swftest::RectObject body{"obj", -12, -12, 24, 24};
    swftest::RectObject selector{"selector", -12, -12, 24, 24};
    TAnimationsManager::GetSharedInstance()
        .addDefinition(swftest::asChars(swftest::clipMovie({body, selector}, {{"idle", 30}})),
                       kMovie)
        ->PrepareTextures();
}

// Scatters objects repeatably over 12..243, which keeps a 24-wide movie inside the 256 view. For i
// = 7 and step 37: 259 % 232 + 12 = 39. The pattern repeats after 232, so objects 233 to 300 lie
// exactly on objects 1 to 68.
int coordinate(int i, int step) {
    return (i * step) % (kSide - 24) + 12;
}

void setUpWorld() {
    World& world = World::sharedInstance();
    AmfLongMap<AreaObject> objects;
    // A single area object serves all the SWF links, which name it by "src:1".
    objects.emplace(1, AreaObject(object({{"swf", kMovie}})));
    world.setAreaObjects(std::move(objects));
    AmfLongMap<AreaLink> links;
    for (int i = 1; i <= kSwf + kMonsters; ++i) {
        std::string const type = i <= kSwf ? "swf" : "bot";
        // Link 1 becomes "{type:swf,src:1,x:49,y:-65}". The minus sign is put in as text, which
        // works because coordinate() is never below 12.
        std::string const data = "{type:" + type + ",src:1,x:" + std::to_string(coordinate(i, 37)) +
                                 ",y:-" + std::to_string(coordinate(i, 53)) + "}";
        links.emplace(i, AreaLink(object(
                             {{"id", i}, {"fromId", 1}, {"order", i % 7}, {"clientData", data}})));
    }
    world.setAndReInitAreaLinks(std::move(links));
    // Must match the links' fromId, since they all start in area 1.
    world.user().setArea(1);
    addMovie();
    AreaMap::LinkObjectMaker row;
    row.make = [](AreaMap& map, int linkId, std::string const& entry, int) {
        auto monster = std::make_shared<MonsterStandIn>(&map);
        monster->initWithAreaLink(linkId, entry);
        monster->setPosition({float(MapStrings::toInt(MapStrings::value(entry, "x:"))),
                              -float(MapStrings::toInt(MapStrings::value(entry, "y:")))});
        auto player = TSWFPlayer::swfPlayer(
            TAnimationsManager::GetSharedInstance().getDefinitionByName(kMovie), "object", "obj",
            "");
        player->Play("", true, true);
        monster->addChild(player);
        return monster;
    };
    row.list = AreaMap::ListKind::Monsters;
    // The key is the type word written into the client data above. Assigning replaces the row of
    // an earlier run, so the setup can be repeated for each benchmark.
    AreaMap::objectMakers()["bot"] = row;
}

// Needs setUpWorld() first, because the links are given here by id alone. Loading happens in the
// update below, before any timed loop starts.
std::shared_ptr<AreaMap> busyMap(engine::Scene& scene) {
    auto map = AreaMap::areaMap();
    AmfLongMap<int> links;
    for (int i = 1; i <= kSwf + kMonsters; ++i) links[i] = 0;
    map->refreshLinks(links);
    scene.addChild(map);
    map->clientUpdate(1.0f / 30); // the queued objects load their movies
    return map;
}

void AreaMapFrame(benchmark::State& state) {
    if (!setUpGl()) {
        state.SkipWithError("no GL context");
        return;
    }
    setUpWorld();
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto map = busyMap(*scene);
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        glFinish();
    }
    // Reads 300 when every link became an object, which shows that the frame timed was the full
    // one.
    state.counters["objects"] = double(map->getSwfObjects().size() + map->getBots().size());
}
// Wall time: llvmpipe draws on its own threads.
BENCHMARK(AreaMapFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainChildrenFrame(benchmark::State& state) {
    if (!setUpGl()) {
        state.SkipWithError("no GL context");
        return;
    }
    // The baseline needs only the movie; no world, links or map are set up.
    addMovie();
    auto definition = TAnimationsManager::GetSharedInstance().getDefinitionByName(kMovie);
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto layer = engine::Node::create();
    scene->addChild(layer);
    for (int i = 1; i <= kSwf + kMonsters; ++i) {
        auto holder = engine::Node::create();
        holder->setPosition({float(coordinate(i, 37)), float(coordinate(i, 53))});
        auto player = TSWFPlayer::swfPlayer(definition, "object", "obj", "");
        player->Play("", true, true);
        holder->addChild(player);
        layer->addChild(holder);
    }
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        glFinish();
    }
}
BENCHMARK(PlainChildrenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void AreaMapTap(benchmark::State& state) {
    if (!setUpGl()) {
        state.SkipWithError("no GL context");
        return;
    }
    setUpWorld();
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto map = busyMap(*scene);
    int i = 0;
    for (auto _ : state) {
        ++i;
        // The map's y runs downwards as negative numbers, as in the client data. The first tap is
        // at (41, -43). As 29 divides 232, x takes just 8 values, while y goes through all 232
        // before the taps repeat.
        engine::Point const p{float(coordinate(i, 29)), -float(coordinate(i, 31))};
        benchmark::DoNotOptimize(map->selectObjectLocalSpace(p, 0, false));
    }
}
BENCHMARK(AreaMapTap)->Unit(benchmark::kMicrosecond);

} // namespace
