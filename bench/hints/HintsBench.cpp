// The item hint on this machine's GL (Mesa's software renderer here): the
// show of a bag item's hint beside the worn item of its slot (the composite
// of two hints with their description panels, charge and durability bars
// and a countdown), in milliseconds, against the show of a plain text hint;
// and the frame of a main GUI with that hint on screen (placement by the
// pointer and the countdown each frame, the clock advancing by the frame
// time), in microseconds, against the same frame without a hint. Frames as
// the update pass alone and as whole frames (update and draw).
#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/timer/ServerTime.h"
#include "bench/gui/GuiBenchSetUp.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/hints/GUIAltManager.h"
#include "gui/toolkit/hints/GUIBaseAlt.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/text/BitmapFont.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One step serves both the director's loop and the clock in Screen::now, so a timed frame moves
// the animation and the countdown by the same 1/30.
constexpr float kFrameTime = 1.0f / 30;

// The fonts the hints use: printable ASCII, 6 × 8 white blocks on one page.
bool makeFonts(std::filesystem::path const& package) {
    auto const fonts = package / "assets/static/data/font";
    std::filesystem::create_directories(fonts);
    // The count in this header has to match the loop below: codes 32 to 126 are 95 characters.
    std::string fnt = "info face=\"Bench\" size=10\ncommon lineHeight=10 base=8 scaleW=8 "
                      "scaleH=8 pages=1 packed=0\npage id=0 file=\"font.png\"\nchars count=95\n";
    // All glyphs read the same 6 × 8 corner of the page, so an 8 × 8 image is enough for the whole
    // set.
    for (int c = 32; c < 127; ++c)
        fnt += "char id=" + std::to_string(c) +
               " x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n";
    // The four fonts get the same text and name the same page file, so one PNG written beside them
    // serves them all.
    for (char const* name : {"normal.fnt", "normal_bold.fnt", "small.fnt", "small_gradient.fnt"})
        std::ofstream(fonts / name) << fnt;
    engine::RasterImage page;
    if (!page.initWithPixels(8, 8, 4, std::vector<std::uint8_t>(8 * 8 * 4, 255))) return false;
    if (!page.saveToPNG((fonts / "font.png").string())) return false;
    // The package path changes only after the page image is saved; a failure above returns with
    // the old path still in force.
    engine::FileUtils::shared().setPackagePath(package.string());
    return true;
}

core::Amf record(std::initializer_list<std::pair<std::string const, core::Amf>> fields) {
    core::Amf amf(core::Amf::TypeArray);
    for (auto const& [key, value] : fields) amf[key] = value;
    return amf;
}

// Builds the whole scene in its constructor and undoes it in its destructor, which also runs after
// an early return. Users must test ok first, since gui and scene are still null when set-up
// stopped early.
struct Screen {
    // The process id in the name keeps two runs at the same time from writing to, or removing,
    // each other's directory.
    std::filesystem::path package =
        std::filesystem::temp_directory_path() / ("morvik_bench_hints_" + std::to_string(getpid()));
    // Read as a member initializer, hence before the constructor body calls makeFonts, which
    // replaces the path.
    std::string oldPackage = engine::FileUtils::shared().getPackagePath();
    bool ok = false;
    // The server time source returns this field, so adding to it moves the clock. The bag item
    // expires at now + 7200, which leaves about 216,000 frames of 1/30 before the countdown runs
    // out.
    double now = 100000;
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<MainGUI> gui;
    EventData itemHint, textHint;

    Screen() {
        // The fonts are written only if the GUI set-up succeeded; either failure leaves ok false.
        if (!GuiBench::setUp() || !makeFonts(package)) return;
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        auto& frames = engine::SpriteFrameCache::shared();
        // Files the nine "skin" frames again under three prefixes, 27 names in all, so the hint,
        // its panels and its bars find their art without files of their own. The "skin" names must
        // be in the cache by now.
        for (char const* prefix : {Hints::kHintSkin, Hints::kPanelSkin, Hints::kBarSkin})
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      std::string(prefix) + s);
        World& world = World::sharedInstance();
        world.setSlots(AmfLongMap<Slot>(record({{"1", record({{"id", 1}, {"mask", 1}})}})));
        core::Amf tpls(core::Amf::TypeArray);
        // Both templates have slotId 1, so the bag item (template 1) meets the worn item (template
        // 2) in the same slot.
        for (int id : {1, 2})
            tpls[std::to_string(id)] = record({{"id", id},
                                               {"title", "SWORD OF THE NORTH " + std::to_string(id)},
                                               {"slotId", 1},
                                               {"level", 12},
                                               {"price", 1500},
                                               {"weight", 3},
                                               {"validity", 86400.0},
                                               {"maxCharge", 5},
                                               {"maxDurability", 40},
                                               {"tradable", true},
                                               {"description", "A BLADE FORGED IN THE COLD."}});
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        // The values leave the bars partly filled: charge 2 of 5 and durability 30 of 40, against
        // 12 of 40 on the worn item. Only this item has an expireTime.
        ItemData const bagItem(record({{"id", "b"}, {"itemTplId", 1}, {"slot", 0},
                                       {"charge", 2}, {"durability", 30},
                                       {"expireTime", now + 7200}}));
        ItemData const worn(record({{"id", "w"}, {"itemTplId", 2}, {"slot", 1}, {"durability", 12}}));
        AmfMap<ItemData> bag;
        bag["b"] = bagItem;
        bag["w"] = worn;
        // The map is moved away, but bagItem was copied into it and is still whole for itemHint
        // below.
        world.user().getBag().setItems(std::move(bag));
        // The lambda holds this object's address, so the source must be replaced before the Screen
        // goes, and a Screen must not be copied or moved.
        Morvik::ServerTime::setSource([this] { return now; });

        scene = engine::Scene::create();
        gui = MainGUI::create();
        gui->setWidthAndHeight(GuiBench::kWidth, GuiBench::kHeight);
        scene->addChild(gui);
        MainGUI::install(gui);
        gui->getSlots().altManager = GUIAltManager::altManager();
        gui->addWidget(gui->getSlots().altManager);
        world.onMouseMoved(std::make_shared<engine::Touch>(1, engine::Point{300, 300}));
        engine::Director::shared().runWithScene(scene);
        // Runs one turn here, so that the director's first frame with this scene does not fall
        // into a timed loop.
        engine::Director::shared().mainLoop(kFrameTime);

        itemHint = {{"type", std::string("cell")}, {"itemTplId", 1}, {"itemData", bagItem}};
        textHint = {{"type", std::string("text")}, {"text", std::string("OPEN THE BAG")}};
        // A trial show decides ok, and its first-time costs are paid before any timing. The hide
        // after it lets each benchmark start without a hint.
        ok = gui->showAltForWidget(nullptr, itemHint) > 0;
        gui->hideAltForWidget(-1);
    }
    ~Screen() {
        if (gui) {
            gui->hideAltForWidget(-1);
            MainGUI::install(nullptr);
        }
        // Drops the lambda that points at this object. The world below is shared by the whole
        // process, so what was put into it is emptied for the next benchmark.
        Morvik::ServerTime::setSource({});
        World::sharedInstance().user().getBag().clear();
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
        World::sharedInstance().setSlots(AmfLongMap<Slot>());
        // The cached fonts came from the temporary package, so they are dropped before the path
        // goes back and the directory is removed.
        engine::BitmapFont::purgeCache();
        engine::FileUtils::shared().setPackagePath(oldPackage);
        GuiBench::tearDown();
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(package, ignored);
    }
};

// Times a show and its hide as a pair; without the hide, each iteration would start with the last
// hint still up.
void shows(benchmark::State& state, bool item) {
    Screen screen;
    if (!screen.ok) return state.SkipWithError("no GL context or art");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            screen.gui->showAltForWidget(nullptr, item ? screen.itemHint : screen.textHint));
        screen.gui->hideAltForWidget(-1);
    }
}

void frames(benchmark::State& state, bool withHint, bool draw) {
    Screen screen;
    if (!screen.ok) return state.SkipWithError("no GL context or art");
    // Shown once, outside the timing: the loop measures keeping a hint on screen, not building it.
    if (withHint) screen.gui->showAltForWidget(nullptr, screen.itemHint);
    for (auto _ : state) {
        // The clock moves before the update, so the countdown sees a new time in each frame.
        screen.now += kFrameTime;
        if (draw) {
            engine::Director::shared().mainLoop(kFrameTime);
            // GL may queue the drawing and return early; waiting here brings the rendering into
            // the measured time.
            glFinish();
        } else {
            // Updates the scene directly, without the director's loop, so nothing is drawn.
            screen.scene->update(kFrameTime);
        }
    }
}

void BM_ShowItemHintWithWornItem(benchmark::State& state) { shows(state, true); }
void BM_ShowTextHint(benchmark::State& state) { shows(state, false); }
void BM_UpdateWithItemHint(benchmark::State& state) { frames(state, true, false); }
void BM_UpdatePlain(benchmark::State& state) { frames(state, false, false); }
void BM_FrameWithItemHint(benchmark::State& state) { frames(state, true, true); }
void BM_FramePlain(benchmark::State& state) { frames(state, false, true); }

} // namespace

// Wall time is used because a software renderer can work on threads of its own, whose work the CPU
// time of the benchmark's thread would miss.
BENCHMARK(BM_ShowItemHintWithWornItem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowTextHint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UpdateWithItemHint)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_UpdatePlain)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FrameWithItemHint)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FramePlain)->Unit(benchmark::kMicrosecond)->UseRealTime();
