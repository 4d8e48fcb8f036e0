// The main GUI the main-screen benchmarks measure: made with the location's
// and battle's window makers, sized to the benchmark frame, put on a scene,
// installed and in its play state; and its removal.
#pragma once

#include "area/AreaScreens.h"
#include "bench/gui/GuiBenchSetUp.h"
#include "fight/gui/BattleScreens.h"
#include "gui/main/MainGUI.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Scene.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace GuiBench {

struct MainScreen {
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<MainGUI> gui;
};

// The game's fonts written into a package folder of its own while it
// lives (the main GUI's labels would otherwise look for their files on
// disk each time they are made); the package before comes back after.
struct MainScreenFonts {
    MainScreenFonts()
        : package(std::filesystem::temp_directory_path() /
                  ("morvik_bench_main_" + std::to_string(getpid()))),
          before(engine::FileUtils::shared().getPackagePath()) {
        ok = bench_support::writeBenchFont(package, {{' ', '~'}, {0x400, 0x4FF}});
    }
    ~MainScreenFonts() {
        engine::BitmapFont::purgeCache();
        engine::FileUtils::shared().setPackagePath(before);
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
    MainScreenFonts(MainScreenFonts const&) = delete;
    MainScreenFonts& operator=(MainScreenFonts const&) = delete;

    std::filesystem::path package;
    std::string before;
    bool ok = false;
};

inline MainScreen makeMainScreen() {
    AreaPort::install(Morvik::Area::areaScreenMakers());
    BattleScreenPort::install(Morvik::Fight::battleScreenMakers());
    MainScreen s{engine::Scene::create(), MainGUI::create()};
    s.gui->setWidthAndHeight(kWidth, kHeight);
    s.scene->addChild(s.gui);
    MainGUI::install(s.gui);
    s.gui->setState(MainGUI::StateNormal);
    return s;
}

// Takes the main GUI and the window makers out again.
inline void dropMainScreen(MainScreen& s) {
    s.gui->setState(MainGUI::StateNone);
    MainGUI::install(nullptr);
    AreaPort::install({});
    BattleScreenPort::install({});
}

} // namespace GuiBench
