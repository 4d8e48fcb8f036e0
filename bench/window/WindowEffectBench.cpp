// Frame time of a standard window in its 0.25 s open effect (the window is
// drawn into a GUI-sized surface and that surface is zoomed and faded each
// frame) against the same window standing still, in a 960 × 640 main GUI
// frame on this machine's GL. Each iteration runs the eight 1/30 s frames of
// one opening; the baseline runs eight frames of the open window.
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIWindow2.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/BenchGuiRoot.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 960, kHeight = 640, kFrames = 8;

// A 48 × 48 atlas of nine 16 × 16 pieces, named for the window skins.
void makeAtlas() {
    std::vector<std::uint8_t> rgba(48 * 48 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = std::uint8_t(i * 13);
    engine::RasterImage image;
    image.initWithPixels(48, 48, 4, rgba);
    auto texture = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* pattern : {"general_", "title_panel_"})
        for (int i = 0; i < 9; ++i) {
            engine::Rect const r{float((i % 3) * 16), float((2 - i / 3) * 16), 16, 16};
            frames.addSpriteFrame(engine::SpriteFrame::create(texture, r),
                                  std::string("static/data/gui/tilesets/windows/") + pattern +
                                      suffix[i]);
        }
}

void windowFrames(benchmark::State& state, bool opening) {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(kWidth, kHeight)) {
        state.SkipWithError("no GL context");
        return;
    }
    makeAtlas();
    auto root = std::make_shared<bench_support::BenchGuiRoot>(kWidth, kHeight);
    GUIRoot::install(root);
    auto scene = engine::Scene::create();
    scene->addChild(root->frame);
    auto window = GUIWindow2::window("bench", GUIWindow2::WithTitle);
    window->setWidthAndHeight(600, 400);
    window->setPosition(kWidth / 2, kHeight / 2, AnchorCenterX | AnchorCenterY);
    root->frame->addWidget(window);
    engine::Director::shared().runWithScene(scene);
    window->open();
    for (int i = 0; i < kFrames; ++i) engine::Director::shared().mainLoop(1.0f / 30);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        if (opening) {
            // Closed at once (no closing effect), then opened with its effect.
            window->setUseEffect(false);
            window->close();
            window->setUseEffect(true);
            window->open();
        }
        for (int i = 0; i < kFrames; ++i) engine::Director::shared().mainLoop(1.0f / 30);
        glFinish();
    }
    state.counters["cpu_frame_ms"] =
        bench_support::cpuSecondsPerIteration(start, state) * 1e3 / kFrames;
    state.counters["frame_ms"] = benchmark::Counter(
        double(state.iterations()) * kFrames,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    engine::Director::shared().end();
    window.reset();
    root.reset();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
}

void BM_StillWindow(benchmark::State& state) {
    windowFrames(state, false);
}
void BM_WindowInOpenEffect(benchmark::State& state) {
    windowFrames(state, true);
}

BENCHMARK(BM_StillWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowInOpenEffect)->Unit(benchmark::kMillisecond);

} // namespace
