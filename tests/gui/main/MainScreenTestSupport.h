// The main screen's fixture: the toolkit fixture with a main GUI of the
// given size installed as the screen and the widgets' root, the location and
// battle screens' makers installed (their placeholders), a recording login
// screen, and a counter of Evt 343 announcements. Everything is put back in
// TearDown.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "area/AreaScreens.h"
#include "fight/gui/BattleScreens.h"
#include "gui/main/LoginScreenPort.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/WidgetsHolder.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "world/World.h"

#include <fstream>
#include <memory>
#include <vector>

namespace maintest {

// The login screen as a recording frame.
class RecordingLogin : public LoginScreenPort {
public:
    explicit RecordingLogin(bool guest) : guest(guest), frame(GUIFrame::frame(10, 10)) {}
    std::shared_ptr<GUIFrame> getFrame() override { return frame; }
    void setupWidgets() override { ++setups; }
    std::shared_ptr<LoadViewInterface> getProgressDisplayer() override { return nullptr; }
    bool setToPreviousPage() override { return false; }
    bool guest;
    std::shared_ptr<GUIFrame> frame;
    int setups = 0;
};

class StateCounter : public EventListener {
public:
    StateCounter() { Model::sharedInstance()->addEventListener(EvtGuiState, this); }
    ~StateCounter() override { Model::sharedInstance()->removeEventListener(EvtGuiState, this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        states.push_back(getEventData<int>(data, "state", -1));
    }
    std::vector<int> states;
};

class MainScreenTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        // The gradient font of the loader's texts, like the normal one.
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        std::ifstream normal(fonts + "normal.fnt");
        std::ofstream(fonts + "normal_gradient.fnt") << normal.rdbuf();
        AreaPort::install(Morvik::Area::areaScreenMakers());
        BattleScreenPort::install(Morvik::Fight::battleScreenMakers());
        LoginScreenPort::install({[this](bool guest) {
                                      auto login = std::make_shared<RecordingLogin>(guest);
                                      logins.push_back(login);
                                      return login;
                                  },
                                  [](bool) { return GUIFrame::frame(20, 20); },
                                  [] { return GUIFrame::frame(30, 30); },
                                  {}});
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        if (gui) {
            gui->setState(MainGUI::StateNone);
            World::sharedInstance().setGui(nullptr, nullptr);
            scene->removeChild(gui);
            MainGUI::install(nullptr);
            gui.reset();
        }
        AreaPort::install({});
        BattleScreenPort::install({});
        LoginScreenPort::install({});
        Model::sharedInstance()->clear();
        guitest::ToolkitTest::TearDown();
    }
    // A main GUI of that size, installed and on the scene.
    MainGUI& makeGui(int width = 64, int height = 64) {
        gui = MainGUI::create();
        gui->setWidthAndHeight(width, height);
        scene->addChild(gui);
        MainGUI::install(gui);
        return *gui;
    }
    MainGUI::Slots& slots() { return gui->getSlots(); }
    // The frame's children, by identity.
    std::vector<GUIWidget*> children() const {
        std::vector<GUIWidget*> out;
        for (auto const& child : gui->getWidgets()) out.push_back(child.get());
        return out;
    }
    void drain() { Model::sharedInstance()->update(0); }

    std::shared_ptr<MainGUI> gui;
    std::vector<std::shared_ptr<RecordingLogin>> logins;
};

} // namespace maintest
