// MainGUI: the root frame and window manager of the game screen, owned by
// World (World::gui) and installed as the screen the areas below reach
// (ScreenPort). GL thread.
//
// It is the root GUIFrame (made by Morvik::create) that widgets convert
// points into and that dialog actions are queued on (addMainGuiAction posts
// them through addWidgetAction, without sender). Until the toolkit can draw
// the alert window, showAlert keeps every alert it is given, in order, and
// the last one counts as the one on screen. The loader, the login screen, the
// hints and the window tables do not exist yet: those requests do nothing.
#pragma once

#include "app/screen/ScreenPort.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class MainGUI : public GUIFrame, public ScreenPort, public GUIRoot {
public:
    struct ShownAlert {
        std::string title;
        std::string text;
        std::list<GUIAlertButtonWithTag> buttons;
        bool keep;
        bool closable;
        std::function<void()> onClose;
    };

    // The states announced with Evt 343 {"state"}.
    enum State {
        StateNone = 0,
        StateLoadLogin = 1,
        StateLogin = 2,
        StateLoading = 3,
        StateNormal = 4,
        StateFight = 5
    };

    static std::shared_ptr<MainGUI> create() { return Morvik::create<MainGUI>(); }
    MainGUI() = default;
    ~MainGUI() override = default;

    // Hands `gui` to World (World::gui) and installs it as the screen
    // (ScreenPort::current) and as the widgets' root (GUIRoot::current). The
    // shell calls it at start-up; a later call replaces the one before.
    static void install(std::shared_ptr<MainGUI> gui);

    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                   std::function<void()> const& onClose) override;
    void showLoader(std::string const& text) override;
    void hideLoader() override;
    void detachCurrentWithIME() override;
    void resetForLogin() override;
    void addMainGuiAction(int action, Evt evt) override;

    // GUIRoot.
    GUIFrame* rootFrame() override { return this; }
    bool isFightMode() const override { return state_ == StateFight; }
    int showAltForWidget(GUIWidget* widget, EventData const& altData) override;
    void hideAltForWidget(int id) override;

    // The battle state and back: sets the state and announces it with Evt
    // 343 on Model, dispatched at once.
    void setState(State state);
    State getState() const { return state_; }
    void onSetStateToFight() { setState(StateFight); }
    void onSetStateToNormal() { setState(StateNormal); }

    std::vector<ShownAlert> const& getShownAlerts() const { return shownAlerts_; }

private:
    std::vector<ShownAlert> shownAlerts_;
    State state_ = StateNone;
};
