// The animation side's GL back ends against baselines in the same run, on a
// headless 1280 × 720 view (each frame finished, so the driver's work counts):
// - a movie of 200 shapes drawn through the SWF back end, beside 200 plain
//   sprites of the engine;
// - one effect of 100 particles drawn through the particle device, and the
//   device's save and restore of the GL state alone.
#include "animation/MagicEmitter.h"
#include "animation/particles/ParticleRenderDevice.h"
#include "animation/swf/SwfRenderHandler.h"
#include "animation/swf/TSWFAnimations.h"
#include "support/BenchView.h"
#include "support/SwfWriter.h"

#include "platform/engine/Scene.h"
#include "platform/particles/ParticleKit.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/swf/Kit.h"
#include "platform/swf/instance/Root.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <benchmark/benchmark.h>

namespace {

// The movie, the player and the plain sprites share one grid of 20 columns and 10 rows at a pitch
// of 60 pixels. Item 199 stands at (1140, 540) and is 50 wide, so all 200 fit in the view.
constexpr int kWidth = 1280, kHeight = 720, kShapes = 200;

// A node that draws by calling onDraw. The callback must be set before the first frame, since
// calling an empty std::function throws.
struct DrawNode : engine::Node {
    std::function<void()> onDraw;
    void draw() override { onDraw(); }
};

std::shared_ptr<engine::Scene> freshScene() {
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    return scene;
}

// Steps the engine by a fixed 1/30 whatever the real time, so every iteration advances the
// animation equally. Without glFinish the loop would time little more than the queueing of GL
// commands.
void frame() {
    engine::Director::shared().mainLoop(1.0f / 30);
    glFinish();
}

void BM_MovieOf200ShapesThroughTheSwfBackEnd(benchmark::State& state) {
    if (!bench_support::startBenchView(kWidth, kHeight)) return state.SkipWithError("no GL");
    render_handler_ogles handler;
    // The back end is registered by the address of a local, so it has to be unregistered before
    // this function returns.
    swf::setRenderHandler(&handler);
    swftest::Bytes tags;
    for (int i = 0; i < kShapes; ++i) {
        // SWF coordinates are in twips, 20 to a pixel. Shape 27 is in column 7, row 1: x = 7 * 60
        // * 20 = 8400 twips, or 420 pixels, and y = 1200 twips, or 60 pixels.
        int const x = (i % 20) * 60 * 20, y = (i / 20) * 60 * 20;
        // Shape i gets the id i + 1, and its first colour component is i itself. As i ends at 199,
        // the cast to a byte loses nothing.
        swftest::append(tags, swftest::rectShape(i + 1, x, y, x + 50 * 20, y + 50 * 20,
                                                 {static_cast<std::uint8_t>(i), 120, 60, 255}));
        swftest::append(tags, swftest::placeAt(i + 1, i + 1));
    }
    // 'F' is the signature letter of an uncompressed SWF, so no inflating is involved.
    swftest::Bytes const bytes = swftest::movie(tags, 'F', kWidth, kHeight);
    auto movie = swf::MovieDefinition::create(bytes.data(), bytes.size(), "bench.swf");
    auto root = movie->createInstance();
    root->setBackgroundAlpha(0);
    auto const scene = freshScene();
    auto node = std::make_shared<DrawNode>();
    // The callback holds root by reference, so the node must not be drawn once root is reset.
    node->onDraw = [&] { root->display(); };
    // Centre and scale together spread the node's own -1..1 square over the whole view: across, -1
    // lands on 640 - 640 = 0 and 1 on 640 + 640 = 1280.
    node->setPosition({kWidth / 2.0f, kHeight / 2.0f});
    node->setScaleX(kWidth / 2.0f);
    node->setScaleY(kHeight / 2.0f);
    scene->addChild(node);
    for (auto _ : state) frame();
    // The order matters: the node leaves the scene before the instance its callback uses goes, the
    // instance goes before its definition, and the handler stays registered until both are
    // released.
    scene->removeAllChildren();
    root.reset();
    movie.reset();
    swf::setRenderHandler(nullptr);
}
BENCHMARK(BM_MovieOf200ShapesThroughTheSwfBackEnd)->Unit(benchmark::kMillisecond);

// The same 200 shapes as one exported clip, shown by a player node through
// the registry, as screens show movies.
void BM_PlayerOf200Shapes(benchmark::State& state) {
    if (!bench_support::startBenchView(kWidth, kHeight)) return state.SkipWithError("no GL");
    swftest::Bytes tags, place;
    for (int i = 0; i < kShapes; ++i) {
        int const x = (i % 20) * 60 * 20, y = (i / 20) * 60 * 20;
        swftest::append(tags, swftest::rectShape(i + 1, x, y, x + 50 * 20, y + 50 * 20,
                                                 {static_cast<std::uint8_t>(i), 120, 60, 255}));
        swftest::append(place, swftest::placeAt(i + 1, i + 1));
    }
    // The shapes are defined at the top level, but their placements are collected in the clip's
    // single frame. Its id, 201, is the first one free after the shapes' 1..200.
    swftest::append(tags, swftest::defineSprite(kShapes + 1, {place}));
    // The export name has to match the one given to swfPlayer below.
    swftest::append(tags, swftest::exportAssets({{kShapes + 1, "scene"}}));
    swftest::Bytes const bytes = swftest::movie(tags, 'F', kWidth, kHeight);
    auto& movies = TAnimationsManager::GetSharedInstance();
    auto definition =
        movies.addDefinition(std::vector<char>(bytes.begin(), bytes.end()), "bench/player.swf");
    definition->PrepareTextures();
    auto player = TSWFPlayer::swfPlayer(definition, "scene", "", "");
    if (!player) return state.SkipWithError("no player");
    player->Play("", true, false);
    player->setPosition({kWidth / 2.0f, kHeight / 2.0f});
    auto const scene = freshScene();
    scene->addChild(player);
    for (auto _ : state) frame();
    scene->removeAllChildren();
    // The references held here are dropped before the registry itself is reset.
    player.reset();
    definition.reset();
    TAnimationsManager::ResetSharedInstance();
}
BENCHMARK(BM_PlayerOf200Shapes)->Unit(benchmark::kMillisecond);

void BM_200PlainSprites(benchmark::State& state) {
    if (!bench_support::startBenchView(kWidth, kHeight)) return state.SkipWithError("no GL");
    std::vector<std::uint8_t> const pixels(50 * 50 * 4, 200);
    auto texture = std::make_shared<engine::Texture>();
    texture->initWithData(pixels.data(), engine::PixelFormat::RGBA8888, 50, 50);
    auto const scene = freshScene();
    for (int i = 0; i < kShapes; ++i) {
        auto sprite = engine::Sprite::createWithTexture(texture);
        // The column and row come from whole-number arithmetic before the multiplication; 25 is
        // half of a sprite's side.
        sprite->setPosition({(i % 20) * 60.0f + 25, (i / 20) * 60.0f + 25});
        scene->addChild(sprite);
    }
    for (auto _ : state) frame();
    scene->removeAllChildren();
}
BENCHMARK(BM_200PlainSprites)->Unit(benchmark::kMillisecond);

// The kit on the particle device with one effect of 100 live particles.
struct Effect {
    // The device is created before the kit is given its address, and the effect is made only after
    // its line has been loaded.
    Effect() {
        device.Create();
        kit.init(&device, {});
        std::string const line = "dots rate=100 life=60 max=100 speed=20 spread=360 size=8\n";
        kit.loadEmittersFromMemory(engine::Data(std::vector<char>(line.begin(), line.end())));
        node = MagicEmitter::magicEmitter("dots", 0, 0);
        node->setState(MagicEmitter::Playing, false);
        // One step of 1.5 at rate 100 asks for 150 particles and max stops it at 100; a life of 60
        // means that none has expired by then.
        node->update(1.5f);
    }
    // Undoes the constructor in reverse. The kit is the shared one and outlives this struct, so it
    // is reset by hand while the device it was given still exists.
    ~Effect() {
        node.reset();
        kit.reset();
        device.Destroy();
    }
    ParticleRenderDevice device{kWidth, kHeight};
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    std::shared_ptr<MagicEmitter> node;
};

void BM_EffectThroughTheParticleDevice(benchmark::State& state) {
    if (!bench_support::startBenchView(kWidth, kHeight)) return state.SkipWithError("no GL");
    Effect effect;
    for (auto _ : state) {
        // Draws the node directly, without the director or any update, so each iteration draws the
        // same particles.
        effect.node->draw();
        glFinish();
    }
    state.counters["live"] = effect.node->getEmitter()->GetLiveCount();
}
BENCHMARK(BM_EffectThroughTheParticleDevice)->Unit(benchmark::kMicrosecond);

void BM_StateSaveAndRestoreAlone(benchmark::State& state) {
    if (!bench_support::startBenchView(kWidth, kHeight)) return state.SkipWithError("no GL");
    SAVED_ATTRIBUTES saved;
    for (auto _ : state) {
        saved.Save({true, 1}, 1);
        saved.Restore();
    }
    // Nothing is drawn, and the driver is waited for only after the loop: the figure is the cost
    // of the calls themselves.
    glFinish();
}
BENCHMARK(BM_StateSaveAndRestoreAlone)->Unit(benchmark::kMicrosecond);

} // namespace
