// The location screen on this machine's GL: one frame of a 2048 × 1024
// location, its layers drawn into the stencil surface and the surface onto
// the screen, beside a baseline of the same back picture as a plain sprite
// (what the surface's extra pass costs).
#include "animation/swf/TSWFAnimations.h"
#include "area/AreaSceneMovies.h"
#include "area/scene/GUIMainArea.h"
#include "gui/controls/GUISprite.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "templates/AreaTemplates.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

namespace {

// Each benchmark times whole director frames over the same 2048 × 1024 back picture, once through
// the location screen and once as a sprite. setUp must succeed first: it remakes the view,
// registers the movie and puts area 1 into the shared world. The scene is then made current and
// filled before the loop, so loading is not timed.
constexpr int kWidth = 2048, kHeight = 1024;
constexpr char kBack[] = "static/bench/back.swf";

bool setUp() {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    // The view is 1024 × 512, half the location each way, so the picture is larger than the screen
    // in both benchmarks.
    engine::GLView::shared().setFrameSize(kWidth / 2, kHeight / 2);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(kWidth / 2, kHeight / 2)) return false;
    auto& movies = TAnimationsManager::GetSharedInstance();
    // The movie stays registered between calls, so the two-million-pixel picture is generated once
    // and then found by name.
    if (!movies.getDefinitionByName(kBack))
        movies
            .addDefinition(
                areatest::backMovie(
                    kWidth, kHeight,
                    areatest::pixels(
                        kWidth, kHeight,
                        [](int x, int y) {
                            // The casts wrap at 256, so red repeats every 256 columns and blue
                            // every 256 rows: x = 300 gives red 44. Alpha 255 keeps every pixel
                            // opaque.
                            return swftest::Color{std::uint8_t(x), 0, std::uint8_t(y), 255};
                        })),
                kBack)
            ->PrepareTextures();
    core::Amf row(core::Amf::Map{});
    row["id"] = 1;
    row["areaBack"] = kBack;
    AmfLongMap<Area> areas;
    areas.emplace(1, Area(row));
    World::sharedInstance().setAreas(std::move(areas));
    return true;
}

void LocationThroughSurface(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto area = GUIMainArea::mainArea();
    scene->addChild(area);
    // The id matches the row setUp placed in the world.
    area->initWithAreaId(1);
    for (auto _ : state) {
        area->clientUpdate(1.0f / 30);
        engine::Director::shared().mainLoop(1.0f / 30);
        // GL may queue commands and return early; waiting for them here puts the drawing itself
        // inside the measured frame.
        glFinish();
    }
}
// Wall time: llvmpipe draws on its own threads.
BENCHMARK(LocationThroughSurface)->Unit(benchmark::kMillisecond)->UseRealTime();

void BackAsPlainSprite(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto definition = TAnimationsManager::GetSharedInstance().getDefinitionByName(kBack);
    auto back =
        GUISprite::spriteWithClientTexture(definition->GetFirstTextureForObject("Loc", "back", ""));
    scene->addChild(back);
    // The sprite hangs from its top left corner at the location's full height, so it reaches down
    // to y = 0 and starts at the left edge.
    back->setPosition(0, kHeight, AnchorLeft | AnchorTop);
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        glFinish();
    }
}
BENCHMARK(BackAsPlainSprite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
