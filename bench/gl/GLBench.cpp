// Frames per second of visiting and drawing 1,000 textured quads on this
// machine's GL (Mesa's software renderer here), against frames of the same
// tree of plain nodes (visited, cleared and flushed, nothing drawn) as the
// baseline.
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 960, kHeight = 640, kQuads = 1000;

// 1,000 rotated, translucent 32 × 32 quads of one texture over a 960 × 640
// frame; with `sprites` false, plain nodes of the same placement that draw
// nothing.
std::shared_ptr<engine::Scene> makeScene(bool sprites) {
    std::vector<std::uint8_t> rgba(32 * 32 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7);
    engine::RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), engine::RasterImage::Format::RawData, 32, 32);
    auto texture = engine::TextureCache::shared().addImage(image, "bench/quad");
    auto scene = engine::Scene::create();
    std::uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < kQuads; ++i) {
        auto sprite = engine::Sprite::createWithTexture(texture);
        std::shared_ptr<engine::Node> node = sprites ? sprite : engine::Node::create();
        node->setContentSize(sprite->getContentSize());
        node->setAnchorPoint(sprite->getAnchorPoint());
        node->setPosition(
            {static_cast<float>(next() % kWidth), static_cast<float>(next() % kHeight)});
        node->setRotation(static_cast<float>(next() % 360));
        sprite->setOpacity(static_cast<std::uint8_t>(128 + next() % 128));
        scene->addChild(node, static_cast<float>(i % 7));
    }
    return scene;
}

bool setUp() {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    return engine::GLContext::shared().create(kWidth, kHeight);
}

void frames(benchmark::State& state, bool draw) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto scene = makeScene(draw);
    engine::Director::shared().runWithScene(scene);
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        // Wait for the software renderer to finish the frame.
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Director::shared().end();
    engine::TextureCache::shared().removeAllTextures();
}

void BM_VisitOnly1000Nodes(benchmark::State& state) {
    frames(state, false);
}
void BM_VisitAndDraw1000Quads(benchmark::State& state) {
    frames(state, true);
}

} // namespace

BENCHMARK(BM_VisitOnly1000Nodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisitAndDraw1000Quads)->Unit(benchmark::kMillisecond)->UseRealTime();
