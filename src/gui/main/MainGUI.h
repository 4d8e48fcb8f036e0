// MainGUI: the root frame and window manager of the game screen, owned by
// World (World::gui). GL thread.
//
// Only the alert entry exists so far: until the widget toolkit can draw the
// alert window, showAlert keeps every alert it is given, in order, and the
// last one counts as the one on screen.
#pragma once

#include "gui/controls/GUIAlertButtonWithTag.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

class MainGUI {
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
    virtual ~MainGUI() = default;

    // Opens the single alert with that title, text and buttons; callers
    // translate their texts first. `keep`: a later alert does not replace it
    // while it is open; `closable`: the player may close it; onClose runs
    // when the player does.
    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                   std::function<void()> const& onClose);

    std::vector<ShownAlert> const& getShownAlerts() const { return shownAlerts_; }

private:
    std::vector<ShownAlert> shownAlerts_;
};
