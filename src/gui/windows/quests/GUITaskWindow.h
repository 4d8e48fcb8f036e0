// GUITaskWindow: the window of one quest.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUITaskWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUITaskWindow> taskWindow() { return Morvik::create<GUITaskWindow>(); }
    GUITaskWindow() : PlaceholderWindow("taskWindow", "GUITaskWindow", WithTitle) {}
    void openWithTaskId(int id) { record_("openWithTaskId", id); }
    void finishTask() { record_("finishTask"); }
    void cancelTask() { record_("cancelTask"); }
    void refreshQuest(int taskId) { record_("refreshQuest", taskId); }
    void refreshGoal(int goalId) { record_("refreshGoal", goalId); }
    void checkAutoOpen(int taskId) { record_("checkAutoOpen", taskId); }
};
