// The fixture of the announcement, class selection and dragon rename
// windows: the character fixture with the main GUI in its normal state (its
// windows made), the fonts those windows name, a recording alert screen and
// a windows screen that records the web window, the daily bonus check and
// the medal and gift popup, and finders over a widget tree. Everything is put back in TearDown.
#pragma once

#include "gui/character/CharacterTestSupport.h"

#include "gui/windows/WindowsScreenPort.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace charactertest {

// The main GUI's size, and what the windows asked of it.
struct RecordingWindows : WindowsScreenPort {
    int getGuiWidth() const override { return width; }
    int getGuiHeight() const override { return height; }
    void showWebWindow(std::string const& title, std::string const& address, bool cookies,
                       bool correct) override {
        calls.push_back("web " + title + " " + address + (cookies && correct ? "" : " ?"));
    }
    void checkMinLevelForDailyBonus() override { calls.push_back("dailyBonus"); }
    void openCustomInfo(EventData const& payload) override { customInfos.push_back(payload); }
    int width = 0, height = 0;
    std::vector<std::string> calls;
    std::vector<EventData> customInfos;
};

// Every Evt 317 {"module"} that was scheduled.
struct CloseModuleCounter : EventListener {
    CloseModuleCounter() { Model::sharedInstance()->addEventListener(Evt(317), this); }
    ~CloseModuleCounter() override { Model::sharedInstance()->removeEventListener(Evt(317), this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        modules.push_back(getEventData<std::string>(data, "module", "?"));
    }
    std::vector<std::string> modules;
};

class CharacterWindowsTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* copy : {"normal_bold.fnt", "login_large.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + copy) << normal.rdbuf();
        }
        makeGui(1200, 800);
        enterGame();
        gui->setState(MainGUI::StateNormal);
        screen = std::make_shared<RecordingScreen>();
        ScreenPort::install(screen);
        windows = std::make_shared<RecordingWindows>();
        windows->width = gui->getWidth();
        windows->height = gui->getHeight();
        previousWindows_ = WindowsScreenPort::current();
        WindowsScreenPort::install(windows);
        World::sharedInstance().setEnums(AmfMap<AmfMap<int>>(
            object({{"moneyType", object({{"game", 1}, {"real", 2}})},
                    {"slotMask", object({{"leftHand", 1}, {"rightHand", 2}, {"neck", 4}})}})));
    }
    void TearDown() override {
        if (previousWindows_) WindowsScreenPort::install(previousWindows_);
        if (gui) ScreenPort::install(gui);
        CharacterTest::TearDown();
    }
    // Every widget of type T in the tree under `root`, depth first.
    template <class T> static std::vector<T*> all(GUIWidget* root) {
        std::vector<T*> out;
        collect_<T>(root, out);
        return out;
    }
    template <class T> static T* first(GUIWidget* root) {
        auto found = all<T>(root);
        return found.empty() ? nullptr : found.front();
    }
    // The widget's own push, as its delegate hears it; a frame button's
    // action runs at the start of the next frame.
    static void push(GUIWidget& widget) {
        widget.onWidgetAction(&widget, 0, EvtWidgetPush, {});
        Morvik::Thread::Dispatcher::getInstance().update();
    }

    std::shared_ptr<RecordingScreen> screen;
    std::shared_ptr<RecordingWindows> windows;

private:
    template <class T> static void collect_(GUIWidget* widget, std::vector<T*>& out) {
        if (!widget) return;
        if (auto* match = dynamic_cast<T*>(widget)) out.push_back(match);
        if (auto* frame = dynamic_cast<GUIFrame*>(widget))
            for (auto const& child : frame->getWidgets()) collect_<T>(child.get(), out);
    }
    std::shared_ptr<WindowsScreenPort> previousWindows_;
};

} // namespace charactertest
