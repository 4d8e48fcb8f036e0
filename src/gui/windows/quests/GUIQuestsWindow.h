// GUIQuestsWindow: the quest log.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIQuestsWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIQuestsWindow> createQuestsWindow() {
        return Morvik::create<GUIQuestsWindow>();
    }
    GUIQuestsWindow() : PlaceholderWindow("taskslog", "GUIQuestsWindow", WithTitle) {}
    void refreshQuests(bool flag) { record_("refreshQuests", flag); }
    void refreshQuest(int taskId) { record_("refreshQuest", taskId); }
    void refreshGoal(int goalId) { record_("refreshGoal", goalId); }
};
