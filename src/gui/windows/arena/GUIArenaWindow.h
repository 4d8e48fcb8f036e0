// GUIArenaWindow: the arena window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIArenaWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIArenaWindow> createArenaWindow() {
        return Morvik::create<GUIArenaWindow>();
    }
    GUIArenaWindow() : PlaceholderWindow("battles", "GUIArenaWindow", WithTitle) {}
    void showQueueById(int id) { record_("showQueueById", id); }
    void setGoalHilight(TargetObjectVO const& target) { record_("setGoalHilight", target); }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};
