// Buff icons and timers on this machine's GL (Mesa's software renderer
// here): microseconds per frame of a screen with a block of 40 timed buff
// cells (40 item templates, each cell with its time left over a label
// background, read from the server clock every frame) and 20 running
// countdown timers, the clock advancing by the frame time (each cell's text
// changes once a second, each timer's every frame it crosses a second);
// against the same screen with the clock and the timers still. Both as whole
// frames (update and draw) and as the update pass alone, which is what the
// controls themselves cost.
#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "app/timer/ServerTime.h"
#include "bench/gui/GuiBenchSetUp.h"
#include "gui/controls/GUITimer.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "messages/records/ItemTplRecords.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/text/BitmapFont.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBuffs = 40, kTimers = 20;
constexpr float kFrameTime = 1.0f / 30;
constexpr char const* kLabelBack = "static/data/gui/buffs/label_back.png";

// A package with the three fonts the cells and timers use: the printable
// ASCII characters and the Cyrillic short units, 6 × 8 white blocks on one
// page.
bool makeFonts(std::filesystem::path const& package) {
    auto const fonts = package / "assets/static/data/font";
    std::filesystem::create_directories(fonts);
    std::vector<int> chars;
    for (int c = 32; c < 127; ++c) chars.push_back(c);
    for (int c : {0x434, 0x447, 0x43C, 0x441}) chars.push_back(c); // д ч м с
    std::string fnt = "info face=\"Bench\" size=10\ncommon lineHeight=10 base=8 scaleW=8 "
                      "scaleH=8 pages=1 packed=0\npage id=0 file=\"font.png\"\nchars count=" +
                      std::to_string(chars.size()) + "\n";
    for (int c : chars)
        fnt += "char id=" + std::to_string(c) +
               " x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n";
    for (char const* name : {"normal.fnt", "small_bold.fnt", "small_outlined.fnt"})
        std::ofstream(fonts / name) << fnt;
    engine::RasterImage page;
    if (!page.initWithPixels(8, 8, 4, std::vector<std::uint8_t>(8 * 8 * 4, 255))) return false;
    if (!page.saveToPNG((fonts / "font.png").string())) return false;
    engine::FileUtils::shared().setPackagePath(package.string());
    return true;
}

struct Screen {
    std::filesystem::path package =
        std::filesystem::temp_directory_path() / ("morvik_bench_buffs_" + std::to_string(getpid()));
    std::string oldPackage = engine::FileUtils::shared().getPackagePath();
    bool ok = false;
    double now = 100000;
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<GUIBuffFrame> buffs;
    std::vector<std::shared_ptr<GUITimer>> timers;

    Screen() {
        if (!GuiBench::setUp() || !makeFonts(package)) return;
        auto& frames = engine::SpriteFrameCache::shared();
        frames.addSpriteFrame(frames.spriteFrameByName("skinB.png"), kLabelBack);
        core::Amf templates(core::Amf::TypeArray);
        for (int i = 1; i <= kBuffs; ++i) {
            std::string const picture = "static/data/gui/items/buff" + std::to_string(i) + ".png";
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), picture);
            core::Amf tpl(core::Amf::TypeArray);
            tpl["id"] = i;
            tpl["picture"] = picture;
            templates[std::to_string(i)] = tpl;
        }
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(templates));
        Morvik::ServerTime::setSource([this] { return now; });

        scene = engine::Scene::create();
        auto root = GUIFrame::frame(GuiBench::kWidth, GuiBench::kHeight);
        // The cells of a row frame with a label background: the size of the
        // background picture, time shown; placed here in a block of 10.
        buffs = Morvik::create<GUIBuffFrame>(GUIFrame::LayoutNone, 10, 2, 16, 16, false,
                                             std::string(kLabelBack));
        for (int i = 1; i <= kBuffs; ++i) {
            GUIBuffData data;
            data.setId(i);
            data.setItemTplId(i);
            data.setExpireTime(now + 3600 + i * 97.5);
            buffs->setBuff(data);
        }
        buffs->setPosition(20, 600, AnchorLeft | AnchorTop);
        root->addWidget(buffs);
        for (int i = 0; i < kTimers; ++i) {
            auto timer = GUITimer::timerWithText("T ", "static/data/font/normal.fnt");
            timer->setTimeFormat(i % 5);
            timer->setTime(5000 + i * 37.25);
            timer->setPosition(20 + i % 4 * 200, 40 + i / 4 * 30, AnchorDefault);
            root->addWidget(timer);
            timers.push_back(timer);
        }
        scene->addChild(root);
        engine::Director::shared().runWithScene(scene);
        engine::Director::shared().mainLoop(kFrameTime); // the cells are made here
        ok = buffs->getWidgetCount() == kBuffs;
    }
    ~Screen() {
        Morvik::ServerTime::setSource({});
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
        engine::BitmapFont::purgeCache();
        engine::FileUtils::shared().setPackagePath(oldPackage);
        GuiBench::tearDown();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

void frames(benchmark::State& state, bool running, bool draw) {
    Screen screen;
    if (!screen.ok) {
        state.SkipWithError("no GL context or art");
        return;
    }
    if (running)
        for (auto const& timer : screen.timers) timer->startTime(true);
    for (auto _ : state) {
        if (running) screen.now += kFrameTime;
        if (draw) {
            engine::Director::shared().mainLoop(kFrameTime);
            glFinish();
        } else {
            screen.scene->update(kFrameTime);
        }
    }
}

void BM_Frame40BuffCells20Timers(benchmark::State& state) {
    frames(state, true, true);
}
void BM_Frame40BuffCells20TimersStill(benchmark::State& state) {
    frames(state, false, true);
}
void BM_Update40BuffCells20Timers(benchmark::State& state) {
    frames(state, true, false);
}
void BM_Update40BuffCells20TimersStill(benchmark::State& state) {
    frames(state, false, false);
}

} // namespace

BENCHMARK(BM_Frame40BuffCells20Timers)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Frame40BuffCells20TimersStill)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Update40BuffCells20Timers)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Update40BuffCells20TimersStill)->Unit(benchmark::kMicrosecond)->UseRealTime();
