// The main GUI the main-screen benchmarks measure: made with the location's
// and battle's window makers, sized to the benchmark frame, put on a scene,
// installed and in its play state; and its removal.
#pragma once

#include "area/AreaScreens.h"
#include "bench/gui/GuiBenchSetUp.h"
#include "fight/gui/BattleScreens.h"
#include "gui/main/MainGUI.h"
#include "platform/engine/Scene.h"

#include <memory>

namespace GuiBench {

struct MainScreen {
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<MainGUI> gui;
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
