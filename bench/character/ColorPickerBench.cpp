// The dress room's hair page: a frame drawing the colour picker's 228
// swatches (flat fills, one per swatch), against 228 one-colour sprites of
// the same size at the same places drawn in the same run. Reported in µs
// per frame; "ratio" is the picker's time over the sprites'.
#include "gui/controls/GUISprite.h"
#include "gui/windows/character/GUIColorPicker.h"
#include "platform/engine/Director.h"
#include "platform/gl/GL.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 1136, kHeight = 704;

double baselineSeconds = 0;

std::shared_ptr<GUIColorPicker> hairPage() {
    return GUIColorPicker::colorPicker(kWidth, kHeight, {{"eventId", 253}});
}

void drawFrames(benchmark::State& state, double& seconds) {
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        // Wait for the software renderer to finish the frame.
        glFinish();
    }
    seconds = bench_support::secondsPerIteration(start, state);
}

void BM_OneColourSprites(benchmark::State& state) {
    bench_support::BenchScene bench("picker", kWidth, kHeight, {{' ', '~'}});
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // The sprites take the places the picker gives its swatches.
    auto picker = hairPage();
    bench.scene->addChild(picker);
    engine::Director::shared().mainLoop(1.0f / 30);
    int const size = picker->getSwatchSize();
    engine::RasterImage image;
    if (size <= 0 ||
        !image.initWithPixels(size, size, 4,
                              std::vector<std::uint8_t>(std::size_t(size) * size * 4, 128)) ||
        !engine::TextureCache::shared().addImage(image, "bench/swatch.png")) {
        state.SkipWithError("no swatch picture");
        return;
    }
    auto sprites = GUIFrame::frame(kWidth, kHeight);
    for (auto const& item : picker->getItems()) {
        auto const at = item->convertToWorldSpace({0, 0});
        auto sprite = GUISprite::spriteWithName("bench/swatch.png");
        sprite->setPosition(int(at.x), int(at.y), AnchorLeft | AnchorBottom);
        sprites->addWidget(sprite);
    }
    bench.scene->removeChild(picker);
    bench.scene->addChild(sprites);
    drawFrames(state, baselineSeconds);
    state.counters["sprites"] = double(sprites->getWidgetCount());
}

void BM_HairPageSwatches(benchmark::State& state) {
    bench_support::BenchScene bench("picker", kWidth, kHeight, {{' ', '~'}});
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto picker = hairPage();
    bench.scene->addChild(picker);
    double seconds = 0;
    drawFrames(state, seconds);
    state.counters["swatches"] = double(picker->getItems().size());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
}

} // namespace

BENCHMARK(BM_OneColourSprites)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_HairPageSwatches)->Unit(benchmark::kMicrosecond)->UseRealTime();
