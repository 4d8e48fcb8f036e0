// The widget toolkit on this machine's GL (Mesa's software renderer here):
// frames per second of drawing 300 skinned buttons (nine-part tilesets) in
// 12 skinned panels laid out as blocks over a 960 × 640 frame, against the
// same tree of widgets without skins (visited, nothing drawn) as the
// baseline; the same frames with every button resized each frame (every
// tileset rebuilt and every panel laying its buttons out again before the
// draw), and that re-layout alone; and taps (touch began and ended) per
// second, routed from the root frame through a panel to a button, with the
// actions each tap queues run.
#include "app/platform/MorvikPlatforms.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 960, kHeight = 640;
constexpr int kPanels = 12, kButtonsPerPanel = 25;
constexpr int kButtonWidth = 48, kButtonHeight = 24, kSpace = 4, kMargin = 4;

// A 48 × 48 atlas "static/data/atlas_gui.png" of nine 16 px pieces, filed
// as the frames "skinBL.png" … "skinTR.png" (the shape of the real atlas's
// skins: corners kept, edges and body repeated).
bool makeAtlas() {
    constexpr int kPiece = 16, kSide = 48;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : (i * 13) % 251);
    engine::RasterImage image;
    if (!image.initWithPixels(kSide, kSide, 4, pixels)) return false;
    auto texture = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    if (!texture) return false;
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    for (int i = 1; i <= 9; ++i) {
        int const col = (i - 1) % 3, rowFromTop = 2 - (i - 1) / 3;
        engine::Rect const rect{float(col * kPiece), float(rowFromTop * kPiece), kPiece, kPiece};
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(texture, rect), std::string("skin") + suffix[i - 1]);
    }
    return true;
}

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

// The GL context and a view scale at which XY(2) is 1, so atlas pixels are
// drawn one to one (the view scale of a 1136 × 704 screen).
bool setUp() {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(kWidth, kHeight)) return false;
    engine::GLView::shared().setDesignSize({1136, 704});
    MorvikPlatforms::initViewScale();
    engine::GLView::shared().setDesignSize({kWidth, kHeight});
    return makeAtlas();
}

void tearDown() {
    engine::Director::shared().end();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
}

void frames(benchmark::State& state, bool skinned, bool relayout, bool draw = true) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    Screen s = makeScreen(skinned);
    engine::Director::shared().runWithScene(s.scene);
    int frame = 0;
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
