// UserVOQuests: the player's quests, a part of UserVO (UserVOPart.h). The
// quests by task id refreshed from the server's task and goal records, the
// goal the player follows, the flags the quest windows remember, the
// tutorial hints of followed goals, and the NPC conversation with its
// "processQuest" commands; defined in UserQuests.cpp. Called through UserVO
// by the message handlers, the quest windows, the NPC dialog and the
// tutorial manager. GL thread only.
#pragma once

#include "user/UserVOPart.h"
#include "user/UserVOTypes.h"

class UserVOQuests : public Detail::UserVOPart<UserVOQuests> {
public:
    // Quests by task id. The followed goal is the followGoal of the first
    // quest (in id order) that has one; 118 {"taskId"} is raised for every
    // quest whose flags change, scheduled on Model.
    // Creates or refreshes a quest; a new auto-follow quest, or a refreshed
    // new one while nothing is followed, takes the pointer (saved). True.
    bool updateTask(TaskData const& data);
    // Refreshes one goal, follows the quest's next goal when nothing is
    // followed, and sends "finishTask" for a queue quest whose goals are all
    // reached.
    void updateGoal(GoalData const& data);
    int getFollowGoal() const;
    // Follows goalId (0 stops following); saves "targetTaskGoalId" when
    // asked and something changed.
    void setFollowGoal(int goalId, bool save);
    // Follows the next goal of the quest of the lowest id; its id, or 0.
    int getFirstTaskIdAndActivateFollow();
    // Follows a new auto-follow quest when nothing is followed, then raises
    // 249 {"module", "line"} for each "showTutorial" entry of the unreached
    // goals of unfinished quests.
    void checkAutoFollow();
    void setTaskNew(int taskId, bool value);
    void setTaskWasShown(int taskId, bool value);
    void setTaskWasShownOnFinish(int taskId, bool value);
    void setTaskProgressState(int taskId, bool value);
    TaskVO const* getTaskVOById(int taskId) const;
    std::map<int, TaskVO> const& getTasksVO() const;
    // The goal through its template's quest; null when either is absent.
    GoalVO const* getGoalVOById(int taskGoalId) const;
    // The NPC the player talks to and the conversation step in progress.
    void updateCurrentNpc(std::shared_ptr<NpcDialog> const& dialog);
    void updateQuestProcess(std::shared_ptr<ProcessQuestReply> const& reply);
    NpcDialogData const& getCurrentNpc() const;
    ProcessQuestData const& getCurrentQuestProcess() const;
    // Opens a quest of the current NPC, or answers in the conversation:
    // "processQuest" with "npcId", "questId", "pointId" (when not 0), the
    // subpoint id, "key" and "history". Nothing for a quest or subpoint the
    // NPC or the step does not list.
    void processQuest(int questId);
    void processQuestSubpoint(int questId, int subpointId);

protected:
    UserVOQuests() = default;
    ~UserVOQuests() = default;
};
