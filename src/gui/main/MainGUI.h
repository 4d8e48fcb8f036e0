// MainGUI: the root frame and window manager of the game screen, owned by
// World (World::gui) and installed as the screen the areas below reach
// (ScreenPort). GL thread.
//
// Only the alert entry exists so far: until the widget toolkit can draw the
// alert window, showAlert keeps every alert it is given, in order, and the
// last one counts as the one on screen. The loader, the text input, the login
// screen and the dialog actions do not exist yet: those requests do nothing.
#pragma once

#include "app/screen/ScreenPort.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class MainGUI : public ScreenPort {
public:
    struct ShownAlert {
        std::string title;
        std::string text;
        std::list<GUIAlertButtonWithTag> buttons;
        bool keep;
        bool closable;
        std::function<void()> onClose;
    };

    MainGUI() = default;
    MainGUI(MainGUI const&) = delete;
    MainGUI& operator=(MainGUI const&) = delete;
    ~MainGUI() override = default;

    // Hands `gui` to World (World::gui) and installs it as the screen
    // (ScreenPort::current). The shell calls it at start-up; a later call
    // replaces the one before.
    static void install(std::shared_ptr<MainGUI> gui);

    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                   std::function<void()> const& onClose) override;
    void showLoader(std::string const& text) override;
    void hideLoader() override;
    void detachCurrentWithIME() override;
    void resetForLogin() override;
    void addMainGuiAction(int action, Evt evt) override;

    std::vector<ShownAlert> const& getShownAlerts() const { return shownAlerts_; }

private:
    std::vector<ShownAlert> shownAlerts_;
};
