// The top of the main screen on this machine's GL: one play frame of the top
// panel alone on a scene (bands, wing, own panel and its portrait, hidden
// opponent panel) against an empty frame of the same scene, and a portrait
// composed from six look packs (made, the six packs received, cut out and
// coloured, the portrait drawn into its texture).
#include "app/bus/Model.h"
#include "app/bus/Evt.h"
#include "bench/main/MainScreenSetUp.h"
#include "support/LookPacks.h"

#include "gui/controls/GUISprite.h"
#include "gui/toolkit/GUIAvatarCircle.h"
#include "gui/main/hud/GUITopPanel.h"
#include "messages/Look.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Measures the top panel in two ways: as whole frames of a running scene, and as the composing of
// one portrait without a frame loop. The frame benchmarks both go through frameLoop(), which hands
// a scene to the director and steps it by 1/30 s, so the panel's cost is the difference between
// them. The portrait benchmark plays the loader's part itself, sending prepared packs through
// Model to a new portrait in each iteration.
void frameLoop(benchmark::State& state, std::shared_ptr<engine::Scene> const& scene) {
    engine::Director& director = engine::Director::shared();
    director.runWithScene(scene);
    for (auto _ : state) director.mainLoop(1.0f / 30);
}

void BM_EmptyFrame(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    // The main GUI is made here too, though it is not on the scene being run, so that both frame
    // benchmarks start from the same global state.
    GuiBench::MainScreen s = GuiBench::makeMainScreen();
    frameLoop(state, engine::Scene::create());
    GuiBench::dropMainScreen(s);
    GuiBench::tearDown();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_TopPanelFrame(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    GuiBench::MainScreen s = GuiBench::makeMainScreen();
    auto scene = engine::Scene::create();
    scene->addChild(GUITopPanel::topPanel());
    frameLoop(state, scene);
    GuiBench::dropMainScreen(s);
    GuiBench::tearDown();
}
BENCHMARK(BM_TopPanelFrame)->Unit(benchmark::kMicrosecond);

void BM_SixPartPortrait(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    World& world = World::sharedInstance();
    core::Amf table(core::Amf::TypeArray);
    core::Amf ids(core::Amf::TypeArray);
    std::vector<std::string> files;
    for (int i = 1; i <= 6; ++i) {
        // This name ties the steps together: it is the look's "swfMobile" and later the url of the
        // event that delivers the pack, so both must stay the same string.
        std::string const file = "static/data/looks/part" + std::to_string(i) + ".tar";
        core::Amf look(core::Amf::TypeArray);
        look["id"] = i;
        look["lookGroupId"] = i;
        look["swfMobile"] = file;
        table[std::to_string(i)] = look;
        ids[std::to_string(i)] = i;
        files.push_back(file);
    }
    // The look table goes into World before parseLooks(), as `looks` itself holds only ids.
    world.setLooks(AmfLongMap<Look>(table));
    core::Amf data(core::Amf::TypeArray);
    data["hairColor"] = 0x804020;
    data["looks"] = ids;
    UserLooks looks(data);
    looks.parseLooks();
    std::vector<std::shared_ptr<engine::Data>> packs;
    // The last argument runs from 40 to 240 and so fits in 8 bits; a seventh pack would give 280,
    // which wraps to 24.
    for (int i = 1; i <= 6; ++i)
        packs.push_back(bench_support::lookPack("part" + std::to_string(i), 128,
                                                std::uint8_t(40 * i)));
    auto const& model = Model::sharedInstance();
    for (auto _ : state) {
        auto circle = GUIAvatarCircle::avatarCircle(GUISprite::spriteWithName("skinC.png"),
                                                    GUIAvatarCircle::Plain);
        // The portrait is told its looks before any pack is dispatched, since an event sent
        // earlier would find nobody waiting for it.
        circle->setUserAvatar(looks, 30, 0, 0, 0);
        for (std::size_t i = 0; i < files.size(); ++i)
            model->dispatchEvent(EvtResourceData,
                                 {{"url", files[i]}, {"success", true}, {"data", packs[i]}});
        benchmark::DoNotOptimize(circle->getContentTexture());
        // A portrait that stopped halfway would show a misleadingly short time, so this ends in an
        // error instead of a figure.
        if (!circle->isDone() || circle->getLookParts().size() != 6)
            return state.SkipWithError("the portrait did not complete");
    }
    world.setLooks(AmfLongMap<Look>());
    model->clear();
    GuiBench::tearDown();
}
BENCHMARK(BM_SixPartPortrait)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main(), so this file and any other with this macro must be linked into separate
// programs.
BENCHMARK_MAIN();
