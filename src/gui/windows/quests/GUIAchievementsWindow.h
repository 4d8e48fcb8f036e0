// GUIAchievementsWindow: the achievements window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAchievementsWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAchievementsWindow> achievementsWindow() {
        return Morvik::create<GUIAchievementsWindow>();
    }
    GUIAchievementsWindow()
        : PlaceholderWindow("achievements", "GUIAchievementsWindow", WithTitle) {}
};
