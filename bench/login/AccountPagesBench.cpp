// The action dialog and the password reset page, on this machine's GL in a
// 960 × 640 frame: a player's request opened in the dialog (its buttons,
// title, never-show tick, nick field and user line made anew), and one with
// only a title, beside a plain titled window opened; and the reset page's refit at each resize,
// switching between plain and scrolling instructions, beside a spacer
// fitted in a plain column of the same height.
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "area/dialogs/GUIActionDialog.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/NoticeEvents.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/Pages.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GLContext.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kWidth = 960, kHeight = 640;

struct Screen {
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<engine::Scene> scene;
};

bool start(benchmark::State& state, Screen& screen) {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(kWidth, kHeight)) {
        state.SkipWithError("no GL context");
        return false;
    }
    auto const dir = std::filesystem::temp_directory_path() / "morvik_bench_account_pages";
    std::filesystem::create_directories(dir);
    engine::FileUtils::shared().setWritablePath(dir.string() + "/");
    screen.gui = MainGUI::create();
    MainGUI::install(screen.gui);
    screen.gui->setWidthAndHeight(kWidth, kHeight);
    screen.scene = engine::Scene::create();
    screen.scene->addChild(screen.gui);
    engine::Director::shared().runWithScene(screen.scene);
    engine::Director::shared().mainLoop(1.0f / 30);
    return true;
}

void stop(Screen& screen) {
    engine::Director::shared().end();
    Model::sharedInstance()->clear();
    screen = {};
}

core::Amf object(core::Amf::Map map) {
    return core::Amf(std::move(map));
}

void BM_OpenWithData(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen)) return;
    auto dialog = GUIActionDialog::actionDialog();
    screen.gui->addWidget(dialog);
    EventData const payload{
        {"data",
         ActionDialogData(object(
             {{"title", core::Amf(" подтвердите действие")},
              {"token", core::Amf("t1")},
              {"clientData", core::Amf("{neverShow:1,itemTplId:5,real:10}")},
              {"params", object({{"nick", core::Amf(false)}})},
              {"confirmTo", object({{"nick", core::Amf("Player")}, {"kind", core::Amf(1)}})}}))}};
    for (auto _ : state) {
        dialog->openWithData(payload);
        state.PauseTiming();
        dialog->close();
        state.ResumeTiming();
    }
    stop(screen);
}

// A request with a title and a token only: buttons and title, no tick,
// nick field or user line.
void BM_OpenWithDataPlain(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen)) return;
    auto dialog = GUIActionDialog::actionDialog();
    screen.gui->addWidget(dialog);
    EventData const payload{
        {"data", ActionDialogData(object({{"title", core::Amf(" подтвердите действие")},
                                          {"token", core::Amf("t1")}}))}};
    for (auto _ : state) {
        dialog->openWithData(payload);
        state.PauseTiming();
        dialog->close();
        state.ResumeTiming();
    }
    stop(screen);
}

void BM_OpenPlainWindow2(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen)) return;
    auto window = GUIWindow2::window("plain", GUIWindow2::WithTitle);
    screen.gui->addWidget(window);
    for (auto _ : state) {
        window->open();
        state.PauseTiming();
        window->close();
        state.ResumeTiming();
    }
    stop(screen);
}

// Each resize alternates a page tall enough for the plain instructions and
// one that makes them scroll.
void BM_GetResetRefit(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen)) return;
    auto login = Morvik::create<Modules::Login::Frame>(false);
    screen.gui->addWidget(login);
    login->setupWidgets();
    auto page = Morvik::create<Modules::Login::Page::GetReset::Frame>(login.get());
    int const width = page->getWidth();
    int const heights[2] = {4000, 10};
    int i = 0;
    int scrolled = 0;
    for (auto _ : state) {
        page->setWidthAndHeight(width, heights[i++ & 1]);
        page->fitInfo();
        scrolled += page->getSpacerFrame()->getIsVisible() ? 0 : 1;
    }
    // Half the resizes must have switched to the scrolling list.
    state.counters["scrolled"] = double(scrolled) / double(i);
    stop(screen);
}

void BM_PlainColumnSpacerFit(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen)) return;
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(20)));
    auto spacer = GUIFrame::frame();
    for (int k = 0; k < 6; ++k) column->addWidget(GUIFrame::frame(int(XY(400)), int(XY(60))));
    column->addWidget(spacer);
    int const heights[2] = {4000, 10};
    int i = 0;
    for (auto _ : state) {
        column->setWidthAndHeight(kWidth, heights[i++ & 1]);
        Gui::Layout::setWidgetHeightToMax(spacer.get());
    }
    stop(screen);
}

} // namespace

BENCHMARK(BM_OpenWithData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenWithDataPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPlainWindow2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetResetRefit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainColumnSpacerFit)->Unit(benchmark::kMicrosecond);
