// Frames per second of visiting and drawing 1,000 textured quads on this
// machine's GL (Mesa's software renderer here), against frames of the same
// tree of plain nodes (visited, cleared and flushed, nothing drawn) as the
// baseline; the same 1,000 quads in one batch (one draw call); and 100
// labels of 40 characters, bitmap-font and TrueType.
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/BitmapFontLabel.h"
#include "platform/text/TrueTypeLabel.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 960, kHeight = 640, kQuads = 1000;

// 1,000 rotated, translucent 32 × 32 quads of one texture over a 960 × 640
// frame; with `sprites` false, plain nodes of the same placement that draw
// nothing.
std::shared_ptr<engine::Scene> makeScene(bool sprites, bool batched = false) {
    std::vector<std::uint8_t> rgba(32 * 32 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7);
    engine::RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), engine::RasterImage::Format::RawData, 32, 32);
    auto texture = engine::TextureCache::shared().addImage(image, "bench/quad");
    auto scene = engine::Scene::create();
    auto batch = engine::SpriteBatch::createWithTexture(texture, kQuads);
    if (batched) scene->addChild(batch);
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
        if (batched) {
            sprite->setPosition(node->getPosition());
            sprite->setRotation(node->getRotation());
            batch->insertQuadFromSprite(sprite.get());
        } else {
            scene->addChild(node, static_cast<float>(i % 7));
        }
    }
    return scene;
}

// 100 labels of 40 characters at random places: bitmap-font labels of a
// made-up 95-glyph font (its page is a plain 256 × 64 picture in the cache),
// or TrueType labels in DejaVu.
std::shared_ptr<engine::Scene> makeLabels(bool trueType) {
    constexpr int kLabels = 100;
    std::shared_ptr<engine::BitmapFont> font;
    if (!trueType) {
        std::ostringstream fnt;
        fnt << "common lineHeight=16 base=13 scaleW=256 scaleH=64 pages=1\n"
               "page id=0 file=\"bench.png\"\n";
        for (int c = 32; c < 127; ++c)
            fnt << "char id=" << c << " x=" << (c % 32) * 8 << " y=" << (c / 32 - 1) * 16
                << " width=8 height=14 xoffset=0 yoffset=1 xadvance=8 page=0\n";
        font = engine::BitmapFont::parse(fnt.str());
        std::vector<std::uint8_t> rgba(256 * 64 * 4, 255);
        engine::RasterImage image;
        image.initWithImageData(rgba.data(), rgba.size(), engine::RasterImage::Format::RawData, 256,
                                64);
        font->setPageTexture(0, engine::TextureCache::shared().addImage(image, "bench/font"));
    }
    auto scene = engine::Scene::create();
    std::uint32_t seed = 777;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < kLabels; ++i) {
        std::string text;
        for (int c = 0; c < 40; ++c) text += static_cast<char>('A' + next() % 26);
        std::shared_ptr<engine::Node> label;
        if (trueType)
            label = engine::TrueTypeLabel::create(text, {0, 0}, 0, "TrebuchetMS", 14);
        else
            label = engine::BitmapFontLabel::createWithFont(text, font);
        if (!label) return nullptr;
        label->setPosition(
            {static_cast<float>(next() % kWidth), static_cast<float>(next() % kHeight)});
        scene->addChild(label);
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

void run(benchmark::State& state, std::shared_ptr<engine::Scene> const& scene) {
    if (!scene) {
        state.SkipWithError("no scene");
        return;
    }
    engine::Director::shared().runWithScene(scene);
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        // Wait for the software renderer to finish the frame.
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Director::shared().end();
    engine::BitmapFont::purgeCache();
    engine::TextureCache::shared().removeAllTextures();
}

void frames(benchmark::State& state, bool draw, bool batched = false) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    run(state, makeScene(draw, batched));
}

void labels(benchmark::State& state, bool trueType) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    run(state, makeLabels(trueType));
}

void BM_VisitOnly1000Nodes(benchmark::State& state) {
    frames(state, false);
}
void BM_VisitAndDraw1000Quads(benchmark::State& state) {
    frames(state, true);
}
void BM_Draw1000BatchedQuads(benchmark::State& state) {
    frames(state, true, true);
}
void BM_Draw100BitmapLabelsOf40(benchmark::State& state) {
    labels(state, false);
}
void BM_Draw100TrueTypeLabelsOf40(benchmark::State& state) {
    labels(state, true);
}

} // namespace

BENCHMARK(BM_VisitOnly1000Nodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VisitAndDraw1000Quads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Draw1000BatchedQuads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Draw100BitmapLabelsOf40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Draw100TrueTypeLabelsOf40)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// Setting the text of one TrueType label of N characters, wrapping at 400
// pixels (a chat line, a long description); the baseline is laying out the
// same text without drawing it (getStringHeight), in the same run.
std::string letters(std::size_t n) {
    std::string text;
    std::uint32_t seed = 99;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        text += (seed >> 24) % 6 == 0 ? ' ' : static_cast<char>('a' + (seed >> 8) % 26);
    }
    return text;
}

// An empty label wrapping at 400 pixels; null (and the run skipped) without GL or face.
std::shared_ptr<engine::TrueTypeLabel> wrappingLabel(benchmark::State& state) {
    auto label =
        setUp() ? engine::TrueTypeLabel::create("", {400, 0}, 0, "TrebuchetMS", 14) : nullptr;
    if (!label) state.SkipWithError("no GL context or face");
    return label;
}

void BM_TrueTypeLayoutOnly(benchmark::State& state) {
    auto label = wrappingLabel(state);
    if (!label) return;
    std::string const text = letters(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(label->getStringHeight(text, 400));
}

void BM_TrueTypeSetString(benchmark::State& state) {
    auto label = wrappingLabel(state);
    if (!label) return;
    std::string const a = letters(static_cast<std::size_t>(state.range(0)));
    std::string const b = a + "x";
    bool flip = false;
    for (auto _ : state) label->setString((flip = !flip) ? a : b);
    engine::TextureCache::shared().removeAllTextures();
}

} // namespace

BENCHMARK(BM_TrueTypeLayoutOnly)->Arg(40)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrueTypeSetString)->Arg(40)->Arg(400)->Arg(2000)->Unit(benchmark::kMicrosecond);
