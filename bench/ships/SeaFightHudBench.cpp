// One frame of the sea battle's HUD, its update and its draw: the strip of
// rounds and hit points with eight popups alive on their curves (a finished
// one is replaced, so eight are always rising), beside a frame of as many
// static sprites as the HUD draws, on the same flat-coloured atlas, in the
// same run.
#include "battle/sea/SeaFightModel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"
#include "gui/main/MainGUI.h"
#include "gui/windows/ships/GUISeaFightWidgets.h"
#include "gui/windows/ships/GUIShipsProgressBar.h"
#include "platform/engine/TransformStack.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/AmfValues.h"
#include "support/BenchView.h"
#include "templates/FeatureSettings.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using testing_support::object;

// Both benchmarks start a view, register the picture frames and then build a Hud, in that order,
// because the widgets look their pictures up by name. Hud puts fixed battle data into the shared
// GUI, world and model objects and takes the GUI and model down again when destroyed. The HUD
// benchmark keeps its Hud alive through the timed loop, while the baseline builds one only to
// learn how many sprites to lay out and drops it before timing starts.
constexpr int kPopups = 8;

// Every picture the strip and the popups draw, as one 16 × 16 cell.
void makeFrames() {
    // 16 × 16 pixels of 4 bytes make 1,024 bytes, every channel 200, the fourth included.
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 200);
    engine::RasterImage image;
    image.initWithPixels(16, 16, 4, pixels);
    auto texture = engine::TextureCache::shared().addImage(image, "bench/seafight.png");
    auto cell = engine::SpriteFrame::create(texture, {0, 0, 16, 16});
    auto& frames = engine::SpriteFrameCache::shared();
    std::vector<std::string> names = {
        "static/data/gui/circleProgressBar/circleBarFront.png",
        "static/data/gui/circleProgressBar/circleBarArrowIndicator.png",
        "static/data/gui/icons/shipSadar.png",
        "static/data/gui/icons/shipValor.png",
        "static/data/gui/seafight/round.png",
        "static/data/gui/fight/canon.png",
        "static/data/gui/fight/nums/wminus.png",
    };
    for (char const* part : {"Bg", "FillSadar", "FillValor", "FillBorder", "Cut", "CenterCut"})
        names.push_back(std::string("static/data/gui/kindsProgressBar/kindsProgressBar") + part +
                        ".png");
    // Adding a char to a std::string appends the character itself, so '3' gives "w3.png" and
    // "y3.png".
    for (char digit = '0'; digit <= '9'; ++digit) {
        names.push_back(std::string("static/data/gui/fight/nums/w") + digit + ".png");
        names.push_back(std::string("static/data/gui/fight/nums/y") + digit + ".png");
    }
    // All names share one cell of one texture, so a change of picture never means a change of
    // texture.
    for (auto const& name : names) frames.addSpriteFrame(cell, name);
}

// Odd numbers give a damage popup and even ones a picture with digits, each 40 further right: 3
// gives dmg 123 at (420, 400), 4 gives "round" at (460, 300).
core::Amf popupData(int i) {
    return i % 2 ? object({{"dmg", 120 + i}, {"x", 300 + 40 * i}, {"y", 400}})
                 : object({{"picture", "round"}, {"digits", "7"}, {"x", 300 + 40 * i}, {"y", 300}});
}

// Counts the widget itself, as 0 or 1, plus everything below it when it is a frame. Visibility is
// not checked, so hidden sprites count too.
int countSprites(GUIWidget const& widget) {
    int count =
        dynamic_cast<GUISprite const*>(&widget) || dynamic_cast<GUIBatchSprite const*>(&widget);
    if (auto const* frame = dynamic_cast<GUIFrame const*>(&widget))
        for (auto const& child : frame->getWidgets()) count += countSprites(*child);
    return count;
}

struct Hud {
    Hud() {
        gui = MainGUI::create();
        gui->setWidthAndHeight(1600, 900);
        MainGUI::install(gui);
        World::sharedInstance().setSeaFightSettings(SeaFightSettings(object({{"roundCount", 5}})));
        SeaFightModel::shared()->deserialize(
            object({{"started", 1},
                    {"round", 3},
                    {"team", 1},
                    {"shipMaxHp", 1000},
                    {"shipHp", object({{"1", 700}, {"2", 900}})}}));
        hud = GUISeaFightWidgets::seaFightWidgets();
        gui->addWidget(hud, -1);
        hud->createSeaFight();
        // Five updates follow each popup, so neighbours are 5/30 s apart in age: by the end the
        // first has had 40 updates and the last 5.
        for (int i = 0; i < kPopups; ++i) {
            hud->showDamage(popupData(i));
            // Spread along the curve, as popups of a round's shots are.
            for (int f = 0; f < 5; ++f) hud->clientUpdate(1.0f / 30);
        }
    }
    // The widget goes first, while the GUI and the model are still in place; the shared pointers
    // are cleared after it, so the next Hud starts from a fresh model.
    ~Hud() {
        gui->removeWidget(hud);
        hud.reset();
        World::sharedInstance().setGui(nullptr, nullptr);
        MainGUI::install(nullptr);
        SeaFightModel::resetSharedInstance();
    }
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<GUISeaFightWidgets> hud;
};

void BM_SeaFightHudFrame(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    makeFrames();
    Hud h;
    state.counters["spritesAtStart"] = countSprites(*h.hud);
    // The constructor used numbers 0 to 7, so replacements carry on from 8 and keep alternating
    // the two kinds.
    int next = kPopups;
    for (auto _ : state) {
        h.hud->clientUpdate(1.0f / 30);
        // Several popups may finish in one update, hence a loop. It relies on showDamage adding to
        // the popup layer at once, and the cost of making replacements is part of the measured
        // frame.
        while (h.hud->getPopupLayer()->getWidgetCount() < kPopups)
            h.hud->showDamage(popupData(next++));
        engine::TransformStack::reset();
        h.hud->visit();
    }
    // Counted again because the mix of popup kinds and digits changes as they are replaced, so it
    // can differ from "spritesAtStart".
    state.counters["sprites"] = countSprites(*h.hud);
}
BENCHMARK(BM_SeaFightHudFrame)->Unit(benchmark::kMicrosecond);

void BM_StaticSpritesFrame(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    makeFrames();
    int sprites = 0;
    {
        // The inner scope destroys the Hud before the loop. Its count is taken on a new Hud, so it
        // corresponds to "spritesAtStart" and not to the final count.
        Hud h;
        sprites = countSprites(*h.hud);
    }
    auto frame = GUIFrame::frame(1600, 900);
    for (int i = 0; i < sprites; ++i) {
        auto sprite = GUISprite::spriteWithName("static/data/gui/fight/canon.png", false);
        // Rows of 60 with a step of 20, wider than the 16-pixel cell: sprite 61 lands at (20, 20).
        sprite->setPosition(20 * (i % 60), 20 * (i / 60));
        frame->addWidget(sprite);
    }
    for (auto _ : state) {
        frame->clientUpdate(1.0f / 30);
        engine::TransformStack::reset();
        frame->visit();
    }
    state.counters["sprites"] = sprites;
}
BENCHMARK(BM_StaticSpritesFrame)->Unit(benchmark::kMicrosecond);

} // namespace
