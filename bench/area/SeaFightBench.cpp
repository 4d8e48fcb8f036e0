// The sea battle scene on this machine's GL: setDefinition on the whole
// battle movie followed by the first state of every hole of both ships (150
// hole, fire and selector players, the 30 player selectors 64 × 64 and so
// tested by alpha masks), beside a baseline of as many plain players of the
// same hole clip made in the same run (what the scene's pieces, markers and
// masks add over making the players).
#include "animation/swf/TSWFAnimations.h"
#include "area/SeaFightMovies.h"
#include "area/scene/AreaSeaFight.h"
#include "area/scene/seafight/SeaFightObjects.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GLContext.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr char kBattleMovie[] = "static/bench/battle.swf";
constexpr int kHolePlayers = 150;

std::shared_ptr<TSWFDefinition> setUp() {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(64, 64);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(64, 64)) return nullptr;
    auto& movies = TAnimationsManager::GetSharedInstance();
    if (auto present = movies.getDefinitionByName(kBattleMovie)) return present;
    seatest::BattleMovieOptions options;
    options.selectorSide = 64;
    auto definition = movies.addDefinition(seatest::battleMovie(options), kBattleMovie);
    definition->PrepareTextures();
    return definition;
}

void SeaFightDefinitionAndHoles(benchmark::State& state) {
    auto definition = setUp();
    if (!definition) {
        state.SkipWithError("no GL context");
        return;
    }
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto sea = AreaSeaFight::areaSeaFight();
    scene->addChild(sea);
    for (auto _ : state) {
        sea->setDefinition(definition);
        for (int i = 1; i <= 30; ++i) {
            sea->getPlayerHole(i)->setState("small", false);
            sea->getEnemyHole(i)->setState("small", false);
        }
        benchmark::DoNotOptimize(sea->getPlayerHoles().size());
    }
    sea->reset();
}
// Wall time: llvmpipe draws the masks on its own threads.
BENCHMARK(SeaFightDefinitionAndHoles)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlainHolePlayers(benchmark::State& state) {
    auto definition = setUp();
    if (!definition) {
        state.SkipWithError("no GL context");
        return;
    }
    std::vector<std::shared_ptr<TSWFPlayer>> players;
    for (auto _ : state) {
        players.clear();
        for (int i = 0; i < kHolePlayers; ++i)
            players.push_back(TSWFPlayer::swfPlayer(definition, "Loc.bg.player_hole_1"));
        benchmark::DoNotOptimize(players.back());
    }
}
BENCHMARK(PlainHolePlayers)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
