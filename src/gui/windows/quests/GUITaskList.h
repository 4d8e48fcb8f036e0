// GUITaskList: the list of followed quests beside the location.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUITaskList : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUITaskList> createTaskList() { return Morvik::create<GUITaskList>(); }
    GUITaskList() : PlaceholderPanel("taskList", "GUITaskList") {}
    void refreshQuests() { record_("refreshQuests"); }
    void refreshQuest(int taskId) { record_("refreshQuest", taskId); }
    void refreshGoal(int goalId) { record_("refreshGoal", goalId); }
    void setDragonMode(bool on) { record_("setDragonMode", on); }
};
