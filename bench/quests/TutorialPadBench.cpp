// One frame of the tutorial pad over a 960 × 640 screen: eight shape blocks
// following eight moving targets (placed again, cut into the darkening mask
// with their soft-edged program, the mask laid over the screen), against one
// full-screen quad filled into the same mask texture, in the same run.
// Reported in this thread's CPU ms per frame ("ms"; the GL thread, which
// here also rasterises); "ratio" is the pad's frame over the bare fill.
#include "amf/AmfMap.h"
#include "gui/core/GUIRoot.h"
#include "gui/windows/quests/tutorial/GUITutorialBlocks.h"
#include "gui/windows/quests/tutorial/GUITutorialPad.h"
#include "messages/records/SkillRecords.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/render/RenderTexture.h"
#include "support/BenchGuiRoot.h"
#include "support/BenchScene.h"
#include "support/ThreadClock.h"
#include "templates/Settings.h"
#include "templates/TutorialTemplates.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench_support::object;

// Measures a tutorial pad's update and drawing against a plain fill of a mask of the same size.
// Both benchmarks begin with startView, which gives them a new GL view. The fill runs first and
// leaves its time in fillSeconds; the pad benchmark then builds targets, tips and blocks, moves
// the targets before each frame and divides its own time by that. Both end an iteration with
// glFinish, so that the drawing is paid for inside it.
constexpr int kWidth = 960, kHeight = 640, kBlocks = 8;

// Ends whatever the director was running before the view is reset and sized, so neither benchmark
// inherits a scene from an earlier one. The result is false when no GL context could be created,
// and callers must then skip.
bool startView() {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    return engine::GLContext::shared().create(kWidth, kHeight);
}

double fillSeconds = 0;

void BM_FullScreenQuadIntoTheMask(benchmark::State& state) {
    if (!startView()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto mask = engine::RenderTexture::create(GUITutorialPad::kMaskName, kWidth, kHeight, 1, 0);
    if (!mask) {
        state.SkipWithError("no render texture");
        return;
    }
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        // The clear uses the same 0.7 that the pad benchmark sets as tutorialBackground.
        mask->beginWithClear(0, 0, 0, 0.7f);
        // With these factors the source replaces what is there: the quad's alpha 0 overwrites the
        // cleared 0.7. Under ordinary alpha blending a quad of alpha 0 would leave the mask
        // unchanged.
        engine::GLState::blendFunc(GL_ONE, GL_ZERO);
        engine::DrawPrimitives::setDrawColor4F(0, 0, 0, 0);
        engine::DrawPrimitives::drawSolidRect({0, 0}, {float(kWidth), float(kHeight)});
        mask->end();
        // Waits until GL has finished, so queued drawing cannot slip past the end of the
        // measurement.
        glFinish();
    }
    fillSeconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms"] = fillSeconds * 1e3;
}

void BM_PadFrameWithEightShapeBlocks(benchmark::State& state) {
    if (!startView()) {
        state.SkipWithError("no GL context");
        return;
    }
    World& world = World::sharedInstance();
    world.setSettings(Settings(object({{"tutorialBackground", 0.7}})));
    auto root = std::make_shared<bench_support::BenchGuiRoot>(kWidth, kHeight);
    GUIRoot::install(root);
    std::vector<std::shared_ptr<GUIFrame>> targets;
    core::Amf tips = object({});
    for (int i = 0; i < kBlocks; ++i) {
        auto target = GUIFrame::frame(80, 60);
        // The tip made below names this target in its targetCode, so the two strings must stay
        // equal.
        target->setModuleName("target" + std::to_string(i));
        target->setIsPined(true);
        root->frame->addWidget(target);
        targets.push_back(target);
        std::string const code = "tip" + std::to_string(i);
        tips[code] = object({{"code", code},
                             {"tutorialId", "bench"},
                             {"order", i},
                             {"targetCode", "target" + std::to_string(i)},
                             {"targetRelativeX", 0.5},
                             {"targetRelativeY", 0.5},
                             {"clientData", i % 2 ? "glow: 1, fadeSize: 20" : "fadeSize: 20"}});
    }
    world.setTutorialTips(AmfMap<TutorialTip>(tips));
    Tutorial const tutorial(object({{"showTapText", false}}));
    auto pad = GUITutorialPad::tutorialPad();
    root->frame->addWidget(pad, 99999);
    pad->showMainWindow(&tutorial);
    // The pad receives pointers to the tips stored in World, so that table must stay in place
    // until pad->removeAll() below.
    for (auto const& [name, tip] : world.getTutorialTips()) pad->showTip(&tip);
    for (auto const& [code, block] : pad->getBlocks()) block->open();
    // Called before the clock starts, so that preparing the shaders is not charged to the first
    // frame.
    GUITutorialShapeBlock::ensureShaders();
    float t = 0;
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        t += 1.0f / 30;
        // The index shifts the phase, so the targets move out of step and the blocks have new
        // places to follow in each frame. At t near 0 target 0 is at about (100, 520); x stays
        // within 60 to 840 and y within 120 to 520.
        for (int i = 0; i < kBlocks; ++i)
            targets[std::size_t(i)]->setPosition(
                int(100 + 100 * i + 40 * std::sin(t + float(i))),
                int(kHeight / 2 + 200 * std::cos(t * 0.7f + float(i))), AnchorDefault);
        pad->clientUpdate(1.0f / 30);
        pad->visit();
        glFinish();
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms"] = seconds * 1e3;
    state.counters["blocks"] = double(pad->getBlocks().size());
    if (fillSeconds > 0) state.counters["ratio"] = seconds / fillSeconds;
    // The pad lets go of its tips before World's table is emptied.
    pad->removeAll();
    GUIRoot::install({});
    world.setTutorialTips({});
    world.setSettings(Settings());
}

} // namespace

// Registered first so that fillSeconds is set when the pad's ratio is computed.
BENCHMARK(BM_FullScreenQuadIntoTheMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PadFrameWithEightShapeBlocks)->Unit(benchmark::kMillisecond);
