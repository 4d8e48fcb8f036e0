// The arena's fighters against a baseline in the same run, on a headless
// 1280 × 720 view (each frame finished, so the driver's work counts): four
// fighter models, each drawing its figure through its own off-screen
// surface, updated and drawn; beside the same four figures as plain battle
// sprites without surfaces.
#include "animation/AnimationTestSupport.h"
#include "animation/skeleton/BattleSprite.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "battle/FightModel.h"
#include "fight/scene/ModelMc.h"
#include "support/AmfValues.h"
#include "support/BafWriter.h"
#include "support/BenchView.h"
#include "support/ThreadClock.h"
#include "templates/BotTpl.h"
#include "world/World.h"

#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace testing_support;

constexpr int kWidth = 1280, kHeight = 720, kFighters = 4;

// A cached figure of 20 parts over 26 steps, as a fighter's idle loop.
void cacheFigure() {
    // The benchmark library may call a benchmark function several times, and both benchmarks here
    // need the figure, while the managers that hold it are shared. The flag makes the build happen
    // once per process.
    static bool cached = false;
    if (cached) return;
    cached = true;
    BafTable layers, pictures{{1, "red.png"}};
    std::vector<BafLayer> body;
    for (std::int16_t layer = 1; layer <= 20; ++layer) {
        layers.push_back({layer, "part" + std::to_string(layer)});
        BafLayer records{layer, {}};
        // Each of the 20 layers gets 26 records, 520 in all. A part keeps its x (layer 5 sits at
        // 15) while y goes from 0 to 25 with the step, so the figure moves on every step. All
        // parts use picture 1.
        for (std::int16_t s = 0; s < 26; ++s) {
            BafRecord r;
            r.frameNumber = s;
            r.pictureId = 1;
            r.x = static_cast<float>(layer * 3);
            r.y = static_cast<float>(s);
            records.records.push_back(r);
        }
        body.push_back(records);
    }
    auto animation = SkeletonAnimation::skeletonAnimation(
        animtest::dataOf(bafFile({{1, "idle"}}, layers, pictures, {{1, body}})));
    animtest::tick(40);
    // The name "figure" links three things: this animation, the decoration added below and the bot
    // template's "fightSwfMobile". The models come to it through bot template 5, the plain sprites
    // directly by name, so a rename has to reach all of them.
    SkeletonAnimationManager::sharedInstance()->addSkeletonAnimation("figure", animation);
    structDecor skin = animtest::decorOf(SkeletonDecoration::decorNull, "figure", {}, {});
    auto const list = animtest::frameList({"red.png"});
    // The frame list's bytes are copied into a Data object and parsed into the dictionary the
    // decoration takes its frames from.
    skin.dict = Utils::dictionaryWithData(
        std::make_shared<engine::Data>(std::vector<char>(list.begin(), list.end())));
    SkeletonDecorationManager::sharedInstance()->addDecoration(
        "figure", SkeletonDecoration::skeletonDecoration(skin));
    AmfLongMap<BotTpl> bots;
    bots.emplace(5, BotTpl(object({{"id", 5}, {"fightSwfMobile", "figure"}})));
    World::sharedInstance().setBotTpls(std::move(bots));
}

// Each benchmark gets its own scene, so nothing another one added is drawn in its frames.
std::shared_ptr<engine::Scene> freshScene() {
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    return scene;
}

void frame() {
    engine::Director::shared().mainLoop(1.0f / 30);
    Model::sharedInstance()->update(0);
    // glFinish blocks until GL has completed the commands issued so far, so no iteration leaves
    // drawing work for the next one to pay.
    glFinish();
}

void BM_FourFighterModelsThroughSurfaces(benchmark::State& state) {
    if (!bench_support::startBenchView(kWidth, kHeight)) return state.SkipWithError("no GL");
    cacheFigure();
    auto const scene = freshScene();
    std::vector<std::shared_ptr<ModelMc>> models;
    for (int i = 0; i < kFighters; ++i) {
        // The fighter's record goes into the model before loadModelForUser asks for the same id.
        // Ids run from 1 to 4, and all four share bot template 5, hence the same figure.
        FightModel::shared()->getUsers().setUser(
            BaseEvent::construct(object({{"id", i + 1}, {"botTplId", 5}}), BaseEvent::Type{49}));
        auto model = ModelMc::modelMc();
        model->loadModelForUser(i + 1);
        model->gotoLabel("idle", 0, "idle");
        // The x positions are 200, 450, 700 and 950, inside the 1280-wide view; the sprites of the
        // baseline stand at the same places.
        model->setPosition({200.0f + 250.0f * static_cast<float>(i), 200});
        scene->addChild(model);
        models.push_back(model);
    }
    // Ten untimed rounds of ticks and frames let the figures load and appear before the clock is
    // read.
    for (int i = 0; i < 10; ++i) {
        animtest::tick();
        frame();
    }
    // Without a surface this case would measure the same kind of drawing as its baseline, and in
    // another mode than RealShown something other than the figure, so either ends the run with an
    // error.
    if (!models[0]->getSurface()) return state.SkipWithError("no surface");
    if (models[0]->getModelMode() != ModelMc::RealShown) return state.SkipWithError("not shown");
    double const start = bench_support::threadSeconds();
    for (auto _ : state) frame();
    // The counter is this thread's CPU time per iteration, turned from seconds into milliseconds;
    // start was read after the warm-up, which is therefore left out.
    state.counters["ms"] = bench_support::cpuSecondsPerIteration(start, state) * 1e3;
    scene->removeAllChildren();
    // FightModel is shared, so the four fighters are cleared once their models have left the
    // scene.
    FightModel::shared()->clear();
}
BENCHMARK(BM_FourFighterModelsThroughSurfaces)->Unit(benchmark::kMillisecond);

void BM_FourBattleSpritesWithoutSurfaces(benchmark::State& state) {
    if (!bench_support::startBenchView(kWidth, kHeight)) return state.SkipWithError("no GL");
    cacheFigure();
    auto const scene = freshScene();
    std::vector<std::shared_ptr<BattleSprite>> sprites;
    for (int i = 0; i < kFighters; ++i) {
        auto sprite = BattleSprite::battleSprite();
        // Takes the cached figure straight by its name, with no fighter record or bot template
        // involved.
        sprite->initFromSkeletonName("figure", nullptr);
        sprite->setPosition({200.0f + 250.0f * static_cast<float>(i), 200});
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    for (int i = 0; i < 10; ++i) {
        animtest::tick();
        frame();
    }
    for (auto const& sprite : sprites) {
        if (sprite->getLoadState() != BattleSprite::Loaded)
            return state.SkipWithError("not loaded");
        // The animation starts only once the sprite is known to be loaded, after the warm-up,
        // whereas the fighter models get their label before it.
        sprite->playAnim("idle", 0, 0);
    }
    double const start = bench_support::threadSeconds();
    for (auto _ : state) frame();
    state.counters["ms"] = bench_support::cpuSecondsPerIteration(start, state) * 1e3;
    scene->removeAllChildren();
}
BENCHMARK(BM_FourBattleSpritesWithoutSurfaces)->Unit(benchmark::kMillisecond);

} // namespace
