// GUITaskWindow: the window of one task (quest) of the player ("taskWindow"):
// the NPC's portrait and story (GUITaskHeader), a separator and the goals,
// awards and buttons (GUITaskContent). It opens by id (Evt 318 with "id"),
// or by itself for a task whose template asks for it: a running world
// event's task not yet shown, a task that can be handed in
// ("autoOpenFinished"), or a new task on this device's platform
// ("autoOpenNew"). Its node id is the shown task id, so Evt 315 and 316
// carry the task. The main GUI creates it once and forwards the player's
// task events and the confirmed hand-in and give-up alerts. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUISeparator;
class GUITaskContent;
class GUITaskHeader;

class GUITaskWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUITaskWindow> taskWindow() { return Morvik::create<GUITaskWindow>(); }
    GUITaskWindow();
    ~GUITaskWindow() override;
    void init_construct() override;

    // 0 closes the window.
    void openWithTaskId(int taskId);
    void setData();
    void refreshTitle();
    // Marks the shown task as seen (new, shown, shown once it can be handed in).
    void checkTask();
    void setupWidgets();
    void clear();
    // Refreshes the window when it shows that task.
    void refreshQuest(int taskId);
    void refreshGoal(int goalId);
    // The confirmed alerts of the content: hand in, give up.
    void finishTask();
    void cancelTask();
    // Schedules at most one opening for a task that asks for it (0: any task).
    void checkAutoOpen(int taskId);

    void clientUpdate(float dt) override;
    void onOpen() override;
    void onClose() override;

    int getShownTaskId() const { return taskId_; }
    std::shared_ptr<GUITaskHeader> const& getHeader() const { return header_; }
    std::shared_ptr<GUITaskContent> const& getContent() const { return content_; }
    std::shared_ptr<GUISeparator> const& getSeparator() const { return separator_; }

private:
    void fitToScreen_();

    std::shared_ptr<GUITaskHeader> header_;
    std::shared_ptr<GUITaskContent> content_;
    std::shared_ptr<GUISeparator> separator_;
    int taskId_ = 0;
};
