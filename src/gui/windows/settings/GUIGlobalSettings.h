// GUIGlobalSettings: the game settings.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIGlobalSettings : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIGlobalSettings> createGlobalSettings() {
        return Morvik::create<GUIGlobalSettings>();
    }
    GUIGlobalSettings() : PlaceholderWindow("settings", "GUIGlobalSettings", WithTitle) {}
    void onUserMode(bool veryFirstLogin) { record_("onUserMode", veryFirstLogin); }
    void setGlobalSettings(bool flag) { record_("setGlobalSettings", flag); }
};
