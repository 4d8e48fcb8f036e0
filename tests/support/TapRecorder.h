// A windows' screen that keeps what the taps of a list's rows opened, in
// order: "web <address>" for the web window, "menu <nick>" for a player's
// user menu (the popup itself is not shown). Installed for a scope with
// ScopedWindowsScreen<TapRecorder>. GL thread.
#pragma once

#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIUserMenu.h"

#include <string>
#include <vector>

namespace testing_support {

class TapRecorder : public WindowsScreenPort {
public:
    void showWebWindow(std::string const&, std::string const& address, bool, bool) override {
        opened.push_back("web " + address);
    }
    bool openPopup(Gui::PopupParams const& params) override {
        if (auto* menu = dynamic_cast<GUIUserMenu*>(params.content.get()))
            opened.push_back("menu " + menu->getNick());
        return true;
    }
    std::vector<std::string> opened;
};

} // namespace testing_support
