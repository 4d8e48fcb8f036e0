// Alpha hit masks on this machine's GL: the rebuild of a 512 × 512 mask (the
// map object's tree drawn offscreen, read back and turned into bits) and the
// point test a touch runs against it. The baseline of the rebuild is the bare
// offscreen draw and read-back of the same picture, so the ratio shows what
// measuring and the bit conversion add.
#include "gui/toolkit/AlphaTestNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSide = 512;

struct Fixture {
    std::shared_ptr<engine::Node> layer;
    std::shared_ptr<AlphaTestNode> node;
    std::shared_ptr<engine::Sprite> sprite;
};

// A disc picture under an alpha-test node, drawn downward from (0, 512).
bool setUp(Fixture& f) {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kSide, kSide);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(kSide, kSide)) return false;
    std::vector<std::uint8_t> rgba(std::size_t(kSide) * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            int const dx = x - kSide / 2, dy = y - kSide / 2;
            if (dx * dx + dy * dy <= (kSide / 2 - 4) * (kSide / 2 - 4))
                rgba[(std::size_t(y) * kSide + std::size_t(x)) * 4 + 3] = 255;
        }
    engine::RasterImage image;
    image.initWithPixels(kSide, kSide, 4, rgba);
    auto texture = engine::TextureCache::shared().addImage(image, "bench_disc.png");
    auto scene = engine::Scene::create();
    f.layer = engine::Node::create();
    scene->addChild(f.layer);
    engine::Director::shared().runWithScene(scene);
    f.node = AlphaTestNode::alphaTestNode({kSide, kSide});
    f.node->setPosition({0, float(kSide)});
    f.layer->addChild(f.node);
    f.sprite = engine::Sprite::createWithTexture(texture);
    f.sprite->setAnchorPoint({0, 0});
    f.sprite->setScaleY(-1);
    f.sprite->setFlipY(true);
    f.node->addChild(f.sprite);
    return true;
}

void MaskRebuild512(benchmark::State& state) {
    Fixture f;
    if (!setUp(f)) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        f.node->updateMask();
        benchmark::DoNotOptimize(f.node->getMask().getValue(kSide / 2, kSide / 2));
    }
}
// Wall time: llvmpipe draws on its own threads.
BENCHMARK(MaskRebuild512)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareDrawAndReadBack512(benchmark::State& state) {
    Fixture f;
    if (!setUp(f)) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        auto target = engine::RenderTexture::create("ALPHAMASK", kSide, kSide);
        target->beginWithClear(0, 0, 0, 0);
        f.sprite->visit();
        target->end();
        engine::RasterImage image;
        target->newImage(image);
        benchmark::DoNotOptimize(image.getPixels().data());
    }
}
BENCHMARK(BareDrawAndReadBack512)->Unit(benchmark::kMillisecond)->UseRealTime();

void MaskPointTests(benchmark::State& state) {
    Fixture f;
    if (!setUp(f)) {
        state.SkipWithError("no GL context");
        return;
    }
    // A walk over the whole box and a little outside it.
    std::vector<engine::Point> points;
    for (int i = 0; i < 4096; ++i)
        points.push_back(
            {float((i * 37) % (kSide + 64)) - 32, float((i * 91) % (kSide + 64)) - 32});
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        hits += f.node->testPoint(points[i]) ? 1 : 0;
        i = (i + 1) % points.size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MaskPointTests);

} // namespace
