// The standard controls on this machine's GL (Mesa's software renderer
// here): milliseconds per frame of 200 bitmap-font labels and 100 skinned
// frame buttons drawn over a 960 × 640 frame, with every label given a new
// text and every button pressed or released each frame, against the same
// screen drawn without changes; and setString calls per second on a label in
// an automatic-size frame inside a column (each change resizes the label,
// its frame and re-lays the column out), against setString of the same text
// (which does nothing).
#include "app/platform/MorvikPlatforms.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/GUIFrame.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWidth = 960, kHeight = 640;
constexpr int kLabels = 200, kButtons = 100;

// The interface atlas with one white 5 px piece under the yellow button
// skin's nine names, and a package with "normal.fnt": glyphs 'A' to 'Z',
// digits and the space, 6 × 8 white blocks on one page.
bool makeArt(std::filesystem::path const& package) {
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
    engine::RasterImage image;
    if (!image.initWithPixels(16, 16, 4, pixels)) return false;
    auto atlas = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    if (!atlas) return false;
    for (char const* s :
         {"BL.png", "B.png", "BR.png", "L.png", "C.png", "R.png", "TL.png", "T.png", "TR.png"})
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(atlas, {0, 0, 5, 5}),
            std::string("static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_") +
                s);
    return bench_support::writeBenchFont(package, {{'A', 'Z'}, {'0', '9'}});
}

struct Bench {
    std::filesystem::path package = std::filesystem::temp_directory_path() /
                                    ("morvik_bench_controls_" + std::to_string(getpid()));
    bool ok = false;

    Bench() {
        if (!bench_support::startBenchView(kWidth, kHeight)) return;
        ok = makeArt(package);
    }
    ~Bench() {
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

constexpr char const* kFont = "static/data/font/normal.fnt";

void frames(benchmark::State& state, bool update) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto scene = engine::Scene::create();
    auto root = GUIFrame::frame(kWidth, kHeight);
    std::vector<std::shared_ptr<GUILabel>> labels;
    std::vector<std::shared_ptr<GUIFrameButton>> buttons;
    for (int i = 0; i < kLabels; ++i) {
        auto label = GUILabel::labelWithString("LABEL " + std::to_string(i), kFont, 0, 0, false);
        label->setPosition(i % 10 * 96, i / 10 * 16, AnchorDefault);
        root->addWidget(label);
        labels.push_back(label);
    }
    for (int i = 0; i < kButtons; ++i) {
        auto button = makeFrameButton("OK " + std::to_string(i), "Yellow");
        button->setPosition(i % 10 * 96, 330 + i / 10 * 30, AnchorDefault);
        root->addWidget(button);
        buttons.push_back(button);
    }
    scene->addChild(root);
    engine::Director::shared().runWithScene(scene);
    int frame = 0;
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        if (update) {
            ++frame;
            for (int i = 0; i < kLabels; ++i)
                labels[std::size_t(i)]->setString("LABEL " + std::to_string(i + frame % 2 * 1000));
            for (auto const& button : buttons) button->setIsTouched(frame % 2 == 1);
        }
        engine::Director::shared().mainLoop(1.0f / 30);
        glFinish();
    }
    state.counters["ms"] = bench_support::cpuSecondsPerIteration(start, state) * 1e3;
    engine::Director::shared().end();
}

void BM_Draw200Labels100FrameButtons(benchmark::State& state) {
    frames(state, false);
}
void BM_UpdateAndDraw200Labels100FrameButtons(benchmark::State& state) {
    frames(state, true);
}

void setStrings(benchmark::State& state, bool change) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    auto column = GUIFrame::frame(400, 400);
    column->setLayout(GUIFrame::LayoutColumn, 2);
    std::shared_ptr<GUILabel> label;
    for (int i = 0; i < 10; ++i) {
        auto holder = GUIFrame::frameAuto();
        holder->setLayout(GUIFrame::LayoutRow, 0);
        auto l = GUILabel::labelWithString("VALUE 0", kFont, 0, 0, false);
        holder->addWidget(l);
        column->addWidget(holder);
        if (i == 5) label = l;
    }
    std::string const texts[2] = {"VALUE 12", "VALUE 1234567"};
    std::size_t n = 0;
    for (auto _ : state) {
        label->setString(texts[change ? (++n % 2) : 0]);
        benchmark::DoNotOptimize(label->getWidth());
    }
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SetStringSameText(benchmark::State& state) {
    setStrings(state, false);
}
void BM_SetStringWithResizeCascade(benchmark::State& state) {
    setStrings(state, true);
}

} // namespace

BENCHMARK(BM_Draw200Labels100FrameButtons)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateAndDraw200Labels100FrameButtons)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetStringSameText);
BENCHMARK(BM_SetStringWithResizeCascade);
