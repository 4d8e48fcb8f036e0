// The login screen's cost, on this machine's GL in a 960 × 640 frame: one
// 1/30 s frame of a main GUI showing the idle login screen (the form,
// nothing sent) against a bare main GUI frame; one account-service refusal
// (Evt 276 with a 50-character error) turned into its alert; the loading
// page's progress of one file against a bare label's setString; and a
// refill of the characters page with 60 characters on 6 shards.
#include "app/bus/Model.h"
#include "gui/main/MainGUI.h"
#include "gui/controls/GUILabel.h"
#include "modules/login/LoadingPage.h"
#include "modules/login/LoginFrame.h"
#include "modules/login/UsersPage.h"
#include "network/shards/CrossShard.h"
#include "network/shards/Shards.h"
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

void BM_BareLabelSetString(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, false)) return;
    auto label = GUILabel::labelWithString("0/17", "static/data/font/normal.fnt", 0, 0, false);
    std::uint64_t i = 0;
    for (auto _ : state) label->setString(std::to_string(++i % 1000) + "/1000");
    stop(screen);
}

void BM_LoadProgressPerFile(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    auto view = screen.login->getProgressDisplayer();
    view->onNextLoadItemInterface("DATA", 1000, std::nullopt, false, std::nullopt, std::nullopt);
    std::uint64_t i = 0;
    for (auto _ : state) view->setLoadProgress(++i % 1000, std::nullopt);
    stop(screen);
}

void BM_RefillOf60CharactersOn6Shards(benchmark::State& state) {
    Screen screen;
    if (!start(state, screen, true)) return;
    core::Amf::Map shards;
    for (int s = 0; s < 6; ++s) {
        std::string const code = "s" + std::to_string(s);
        shards.emplace(code, core::Amf(core::Amf::Map{{"code", core::Amf(code)},
                                                      {"nick", core::Amf("Shard" + code)},
                                                      {"langs", core::Amf(3)}}));
    }
    Model::sharedInstance()->scheduleEvent(
        EvtResourceAmf,
        EventData{{"url", CrossShard::getNormalAddress()},
                  {"success", true},
                  {"amfData", std::make_shared<core::Amf>(core::Amf::Map{
                                  {"shards", core::Amf(core::Amf::Map{
                                                 {"en", core::Amf(shards)}})}})}});
    World::sharedInstance().debugInfoUpdate(1.0f / 30);
    Morvik::Shard::Default::resetDescriptions();
    AmfLongMap<Morvik::Login::User> users;
    for (int uid = 1; uid <= 60; ++uid)
        users.emplace(uid, Morvik::Login::User(core::Amf(core::Amf::Map{
                               {"uid", core::Amf(uid)},
                               {"nick", core::Amf("Player" + std::to_string(uid))},
                               {"shard", core::Amf("s" + std::to_string(uid % 6))},
                               {"level", core::Amf(uid)},
                               {"kind", core::Amf(1 + uid % 2)}})));
    screen.login->setLoginAccount(Morvik::Login::Account("a@b.c", {}, users, boost::none));
    for (auto _ : state) screen.login->setToUsersPage();
    stop(screen);
}

BENCHMARK(BM_BareLabelSetString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadProgressPerFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefillOf60CharactersOn6Shards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMainGuiFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleLoginFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefusalOf50Characters)->Unit(benchmark::kMicrosecond);

} // namespace
