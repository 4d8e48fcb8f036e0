// The widget toolkit on this machine's GL (Mesa's software renderer here):
// frames per second of drawing 300 skinned buttons (nine-part tilesets) in
// 12 skinned panels laid out as blocks over a 960 × 640 frame, against the
// same tree of widgets without skins (visited, nothing drawn) as the
// baseline; the same frames with every button resized each frame (every
// tileset rebuilt and every panel laying its buttons out again before the
// draw), and that re-layout alone; and taps (touch began and ended) per
// second, routed from the root frame through a panel to a button, with the
// actions each tap queues run.
#include "bench/gui/GuiBenchSetUp.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/gl/GL.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using GuiBench::kHeight;
using GuiBench::kWidth;
using GuiBench::setUp;
using GuiBench::tearDown;
constexpr int kPanels = 12, kButtonsPerPanel = 25;
constexpr int kButtonWidth = 48, kButtonHeight = 24, kSpace = 4, kMargin = 4;

struct Screen {
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<GUIFrame> root;
    std::vector<std::shared_ptr<GUIWidget>> buttons;
};

// The root frame: 12 panels in block rows, each with 25 buttons in block
// rows of 5, the panels' height following their buttons.
Screen makeScreen(bool skinned) {
    Screen s;
    s.scene = engine::Scene::create();
    s.root = GUIFrame::frame(kWidth, kHeight);
    s.root->setLayoutAnchor(AnchorLeft | AnchorTop);
    for (int p = 0; p < kPanels; ++p) {
        auto panel = GUIFrame::frame(5 * kButtonWidth + 4 * kSpace + 2 * kMargin, 10);
        panel->setClientMargin(kMargin, kMargin, kMargin, kMargin);
        panel->setLayoutAnchor(AnchorLeft | AnchorTop);
        panel->setIsAutoHeight(true);
        if (skinned) panel->addTileset(Tileset::tilesetWithPattern(0, "skin"));
        for (int b = 0; b < kButtonsPerPanel; ++b) {
            auto button = GUIWidget::widget();
            button->setWidthAndHeight(kButtonWidth, kButtonHeight);
            if (skinned) button->addTileset(Tileset::tilesetWithPattern(0, "skin"));
            // A button sends its actions to its panel (and so takes touches).
            button->setDelegate(panel.get(), b);
            panel->addWidget(button);
            s.buttons.push_back(button);
        }
        panel->setLayout(GUIFrame::LayoutBlock, kSpace);
        s.root->addWidget(panel);
    }
    s.root->setLayout(GUIFrame::LayoutBlock, 8);
    s.scene->addChild(s.root);
    return s;
}

void frames(benchmark::State& state, bool skinned, bool relayout, bool draw = true) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    Screen s = makeScreen(skinned);
    engine::Director::shared().runWithScene(s.scene);
    int frame = 0;
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        if (relayout) {
            // Two widths in turn: every tileset rebuilds and every panel
            // lays its row blocks out again.
            int const width = kButtonWidth - (++frame % 2) * 2;
            for (auto const& button : s.buttons) button->setWidthAndHeight(width, kButtonHeight);
        }
        if (!draw) continue;
        engine::Director::shared().mainLoop(1.0f / 30);
        // Wait for the software renderer to finish the frame.
        glFinish();
    }
    state.counters["ms"] = bench_support::cpuSecondsPerIteration(start, state) * 1e3;
    state.counters[draw ? "fps" : "layouts"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    tearDown();
}

void BM_Visit300PlainWidgets(benchmark::State& state) {
    frames(state, false, false);
}
void BM_Draw300SkinnedWidgets(benchmark::State& state) {
    frames(state, true, false);
}
void BM_LayOutAndDraw300SkinnedWidgets(benchmark::State& state) {
    frames(state, true, true);
}
void BM_LayOut300SkinnedWidgets(benchmark::State& state) {
    frames(state, true, true, false);
}

// One tap per iteration on the buttons in turn, given to the root frame as
// the scene's touch dispatch would: it finds the panel, the panel its
// button, which queues press, push and release; then the button's queue
// runs (sending the three to the panel, its delegate) and the panel's (one
// frame's update of each).
void BM_RouteTapsThrough300Widgets(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    Screen s = makeScreen(true);
    engine::Director::shared().runWithScene(s.scene);
    // The size changes reach the delegates by the second update.
    engine::Director::shared().mainLoop(1.0f / 30);
    engine::Director::shared().mainLoop(1.0f / 30);
    std::vector<engine::TouchSet> taps;
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        // Spread over the panels: buttons 0, 37, 74, … in turn.
        auto const& button = s.buttons[(i * 37) % s.buttons.size()];
        engine::Point const world = button->convertToWorldSpace(
            {float(button->getWidth()) / 2, float(button->getHeight()) / 2});
        taps.push_back(
            {std::make_shared<engine::Touch>(1, engine::Point{world.x, kHeight - world.y})});
    }
    std::size_t next = 0;
    bool missed = false;
    for (auto _ : state) {
        engine::TouchSet const& tap = taps[next];
        auto const& button = s.buttons[(next * 37) % s.buttons.size()];
        GUIWidget* panel = button->getDelegate();
        next = (next + 1) % taps.size();
        s.root->touchesBegan(tap);
        s.root->touchesEnded(tap);
        // Press, push and release, then the same three at the panel.
        missed |= button->actionQueue.size() != 3;
        button->clientUpdate(1.0f / 30);
        missed |= panel->actionQueue.size() != 3;
        panel->clientUpdate(1.0f / 30);
    }
    if (missed) state.SkipWithError("a tap missed its button");
    state.counters["touches"] = benchmark::Counter(static_cast<double>(state.iterations() * 2),
                                                   benchmark::Counter::kIsRate);
    tearDown();
}

} // namespace

BENCHMARK(BM_Visit300PlainWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Draw300SkinnedWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LayOutAndDraw300SkinnedWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LayOut300SkinnedWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RouteTapsThrough300Widgets)->Unit(benchmark::kMicrosecond)->UseRealTime();
