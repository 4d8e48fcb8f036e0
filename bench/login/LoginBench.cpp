// The login screen's cost: one 1/30 s frame of a main GUI showing the idle
// login screen (the form, nothing sent) against a bare main GUI frame, on
// this machine's GL in a 960 × 640 frame; and one account-service refusal
// (Evt 276 with a 50-character error) turned into its alert.
#include "app/bus/Model.h"
#include "gui/main/MainGUI.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/LoginScreen.h"
#include "network/account/AccountRecords.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/gl/GL.h"
#include "platform/gl/GLContext.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kWidth = 960, kHeight = 640;

struct Screen {
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<Modules::Login::Frame> login;
};

bool start(benchmark::State& state, Screen& screen, bool withLogin) {
    engine::Director::shared().end();
    engine::GLView::shared().reset();
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().setOpenGLView(&engine::GLView::shared());
    if (!engine::GLContext::shared().create(kWidth, kHeight)) {
        state.SkipWithError("no GL context");
        return false;
    }
    // No stored account: the login screen shows its form and sends nothing.
    auto const dir = std::filesystem::temp_directory_path() / "morvik_bench_login";
    std::filesystem::create_directories(dir);
    engine::FileUtils::shared().setWritablePath(dir.string() + "/");
    screen.gui = MainGUI::create();
    MainGUI::install(screen.gui);
    screen.gui->setWidthAndHeight(kWidth, kHeight);
    screen.scene = engine::Scene::create();
    screen.scene->addChild(screen.gui);
    if (withLogin) {
        screen.login = Morvik::create<Modules::Login::Frame>(false);
        screen.gui->addWidget(screen.login);
        screen.login->setupWidgets();
    }
    engine::Director::shared().runWithScene(screen.scene);
    for (int i = 0; i < 4; ++i) engine::Director::shared().mainLoop(1.0f / 30);
    return true;
}

void stop(Screen& screen) {
    engine::Director::shared().end();
    Model::sharedInstance()->clear();
    screen = {};
}

void frames(benchmark::State& state, bool withLogin) {
    Screen screen;
    if (!start(state, screen, withLogin)) return;
    for (auto _ : state) {
        engine::Director::shared().mainLoop(1.0f / 30);
        glFinish();
    }
    stop(screen);
}

void BM_BareMainGuiFrame(benchmark::State& state) {
    frames(state, false);
}
void BM_IdleLoginFrame(benchmark::State& state) {
    frames(state, true);
}

void BM_RefusalOf50Characters(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    auto reply = std::make_shared<Morvik::Login::Event::ActionLogin>();
    reply->set<0>(false);
    reply->set<1>(std::string(50, 'e'));
    EventData const data{{"event", reply}};
    for (auto _ : state) Model::sharedInstance()->dispatchEvent(EvtActionLogin, data);
    stop(screen);
}

BENCHMARK(BM_BareMainGuiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleLoginFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefusalOf50Characters)->Unit(benchmark::kMicrosecond);

} // namespace
