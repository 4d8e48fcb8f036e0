// The tab strip's scroll-button update on this machine: microseconds per
// updateScrollButtons call on a 600-wide strip of 40 tabs that do not fit
// (every call shows all tabs, then fits the window by showing the first k
// tabs for k = 0, 1, … and measuring the row each time), against the same
// 40 tabs on a strip wide enough for all of them (shown, measured once, no
// fitting) as the baseline, and the narrow strip with 10 and 160 tabs to show
// how the fitting grows with the count. The skins are real tilesets on a small atlas
// in a GL context, as in the game.
#include "app/platform/MorvikPlatforms.h"
#include "gui/toolkit/GUITabPanel.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A 48 × 48 atlas of nine 16 px pieces filed under the tab skins, and one
// piece as the scroll-button pictures.
void makeAtlas() {
    std::vector<std::uint8_t> rgba(48 * 48 * 4, 255);
    engine::RasterImage image;
    image.initWithPixels(48, 48, 4, rgba);
    auto texture = engine::TextureCache::shared().addImage(image, "static/data/atlas_gui.png");
    static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                          "R.png",  "TL.png", "T.png",  "TR.png"};
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* pattern : {"big_unselect_", "big_select_"})
        for (int i = 0; i < 9; ++i) {
            engine::Rect const r{float((i % 3) * 16), float((2 - i / 3) * 16), 16, 16};
            frames.addSpriteFrame(engine::SpriteFrame::create(texture, r),
                                  std::string("static/data/gui/tilesets/tabpanel/") + pattern +
                                      suffix[i]);
        }
    for (char const* picture : {"big_button_scroll_left.png", "big_button_scroll_left_active.png"})
        frames.addSpriteFrame(engine::SpriteFrame::create(texture, {16, 16, 16, 16}),
                              std::string("static/data/gui/tabpanel/") + picture);
}

void updateScrollButtons(benchmark::State& state, int width, int tabs) {
    engine::GLView::shared().setFrameSize(960, 640);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(960, 640)) {
        state.SkipWithError("no GL context");
        return;
    }
    auto& view = engine::GLView::shared();
    view.setDesignSize({2272, 1408});
    MorvikPlatforms::initViewScale();
    makeAtlas();
    auto panel = GUITabPanel::tabPanelDefault(width);
    for (int i = 0; i < tabs; ++i) panel->addTab(GUITab::tabEmpty(), 0, false, 0);
    state.counters["shown"] = panel->getVisibleCount() == 0 ? tabs : panel->getVisibleCount();
    for (auto _ : state) {
        panel->updateScrollButtons();
        benchmark::DoNotOptimize(panel->getVisibleCount());
    }
    panel.reset();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
}

void BM_AllFit40Tabs(benchmark::State& state) {
    updateScrollButtons(state, 20000, 40);
}
void BM_Narrow10Tabs(benchmark::State& state) {
    updateScrollButtons(state, 600, 10);
}
void BM_Narrow40Tabs(benchmark::State& state) {
    updateScrollButtons(state, 600, 40);
}
void BM_Narrow160Tabs(benchmark::State& state) {
    updateScrollButtons(state, 600, 160);
}

BENCHMARK(BM_AllFit40Tabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Narrow10Tabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Narrow40Tabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Narrow160Tabs)->Unit(benchmark::kMicrosecond);

} // namespace
