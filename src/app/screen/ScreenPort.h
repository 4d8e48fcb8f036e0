// ScreenPort: what the areas below the screens (network, resources, world)
// ask of the screen: an alert, the loader, back to the login screen, and the
// dialog actions of the main GUI. The main GUI implements it and installs
// itself at start-up (MainGUI::install); until one is installed every request
// is dropped. Lets those areas show dialogs without including gui/. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "app/screen/GUIAlertButtonWithTag.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

class ScreenPort {
public:
    virtual ~ScreenPort() = default;

    // The installed screen, or null. The port does not own it: it lives as
    // long as its owner (World::gui) keeps it.
    static std::shared_ptr<ScreenPort> current();
    static void install(std::weak_ptr<ScreenPort> screen);

    // Opens the single alert with that title, text and buttons; callers
    // translate their texts first. `keep`: a later alert does not replace it
    // while it is open; `closable`: the player may close it; onClose runs
    // when the player does.
    virtual void showAlert(std::string const& title, std::string const& text,
                           std::list<GUIAlertButtonWithTag> const& buttons, bool keep,
                           bool closable, std::function<void()> const& onClose) = 0;

    // The loader with its text, and hiding it.
    virtual void showLoader(std::string const& text) = 0;
    virtual void hideLoader() = 0;
    // Detaches the text input and hides the soft keyboard.
    virtual void detachCurrentWithIME() = 0;
    // Back to the login screen.
    virtual void resetForLogin() = 0;
    // Queues a dialog action (number, event code) on the main GUI.
    virtual void addMainGuiAction(int action, Evt evt) = 0;
    // Whether the in-game web window is open (text inputs then leave the
    // clipboard and cursor keys to it); none is, unless the screen says so.
    virtual bool isWebWindowOpen() const { return false; }
    // Opens the window that asks a guest player to register the account;
    // nothing while the screen has no such window.
    virtual void showLoginAlertGuestRegistrationWindow() {}
    // The loader of the player's timed action: its title until the finish
    // time (server seconds), which the player may cut short when
    // userInterrupt; hidden with hideLoader. A screen without its own shows
    // the plain loader with the title.
    virtual void showActionLoader(std::string const& title, double /*finishTime*/,
                                  bool /*userInterrupt*/) {
        showLoader(title);
    }
    // Whether the main GUI is in its battle state (the battle commands that
    // belong to the fight screen end once it is left).
    virtual bool isFightMode() const { return false; }
    // The battle's spell bar shows the player's fighter's spells again (its
    // belt counts changed); nothing while the screen has no spell bar.
    virtual void refreshPersSelfSpells() {}
    // Opens the area preloader window of that id; nothing while the screen
    // has no such window.
    virtual void showPreloaderById(int /*preloaderId*/) {}
};
