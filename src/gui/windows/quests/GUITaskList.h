// GUITaskList: the column of the player's tasks along the left edge of the
// main screen, between the top and the bottom panel: a scroll panel of
// GUITaskListItem, one per task that is active, actual and not hidden, the
// followed one first, then those ready to hand in, the new ones, the
// recently progressed ones (sortFunc). Each item holds the task's round
// GUIQuestIcon (made only while the list is open), the "task" hint and a
// pointer shown for two seconds beside the icon ("Cлежение", "Новое
// задание", "Задание выполнено", "Цель выполнена" or a goal's progress); a
// tap opens "taskWindow" on the task next frame. The main GUI creates the
// list once and forwards Evt 118, 119, 120 and 125; the list follows the
// chat panel's height (Evt 301) itself. Every task event rebuilds the items,
// so a task's new or ready pointer shows again on each of its events; a goal
// event only reorders them. GL thread only.
#pragma once

#include "gui/controls/GUIScrollPanel.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUIQuestIcon;
class TaskListActionPointer;
class TaskVO;

class GUITaskListItem : public GUIFrame {
public:
    static std::shared_ptr<GUITaskListItem> taskListItem(int taskId) {
        return Morvik::create<GUITaskListItem>(taskId);
    }
    explicit GUITaskListItem(int taskId);
    ~GUITaskListItem() override;
    void init_construct() override;

    int getTaskId() const { return taskId_; }
    void loadIcon();
    void unloadIcon();
    // The followed, new and ready pointers of a change of the task.
    void refreshTaskHints();
    // "Цель выполнена" for a goal just reached, else its progress.
    void refreshGoalHints(int goalId);
    void showPointer(std::string const& picture, std::string const& text, std::string const& sound);

    std::shared_ptr<GUIQuestIcon> const& getQuestIcon() const { return questIcon_; }
    std::shared_ptr<TaskListActionPointer> const& getPointer() const { return pointer_; }
    // The text of the pointer's last showing.
    std::string const& getPointerText() const { return pointerText_; }

private:
    int taskId_;
    std::shared_ptr<GUIQuestIcon> questIcon_;
    std::shared_ptr<TaskListActionPointer> pointer_;
    int lastFollowGoal_ = 0;
    bool lastNewTask_ = false;
    bool lastFinish_ = false;
    std::string pointerText_;
};

// The first item of the vector that is a GUITaskListItem of that node id.
std::shared_ptr<GUITaskListItem>
findItemInArray(std::vector<std::shared_ptr<GUIWidget>> const& widgets, int id);

class GUITaskList : public GUIScrollPanel {
public:
    static constexpr int kTagItem = -62;

    static std::shared_ptr<GUITaskList> createTaskList() { return Morvik::create<GUITaskList>(); }
    GUITaskList();
    ~GUITaskList() override;
    void init_construct() override;

    void refreshQuests();
    void refreshQuest(int taskId);
    void refreshGoal(int goalId);
    // keepItems: the current items only re-ordered (a task without one waits
    // for the next rebuild); else new items for the shown tasks.
    void reorderTasks(bool keepItems);
    // True when a comes before b.
    static bool sortFunc(TaskVO const& a, TaskVO const& b);
    // XY(160) shorter while the dragon's panel takes the room.
    void setDragonMode(bool on);
    // Fits the list between the panels again after the chat panel changed
    // (without the dragon reduction).
    void refreshHeight();
    void refreshPosition();
    void loadIcons();
    void unloadIcons();
    void clearContent() { unloadIcons(); }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // The main GUI's height less the panels' and the margin below.
    int fullHeight_() const;
    std::vector<GUITaskListItem*> items_() const;
};
