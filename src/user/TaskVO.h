// The player's quests as the client keeps them: TaskVO is one quest the
// player holds, with a GoalVO for each of its goals; a goal carries its
// targets (user/QuestTargets.h) read from its template's "hilights" text.
// Both keep the template ids and look the templates up in World's tables at
// each call (the tables are replaced at each login), so a value outlives a
// reload. The player model (UserVO, user/UserQuests.cpp) builds and
// refreshes them from the server's TaskData and GoalData records; the quest
// windows, the HUD, the map and the location scene read them. No class here
// talks to the server or raises events. GL thread.
#pragma once

#include "amf/MemberRecord.h"
#include "user/QuestTargets.h"

#include <boost/optional.hpp>

#include <map>
#include <vector>

class FarmPoint;
class GoalData;
class Task;
class TaskData;
class TaskGoal;

#define MORVIK_GOAL_VO_PROPS(P)                                                                    \
    P(int, TaskGoalId, nullptr)                                                                    \
    P(int, Count, nullptr)                                                                         \
    P(bool, Reached, nullptr)                                                                      \
    P(bool, WasReached, nullptr)                                                                   \
    P(bool, Progress, nullptr)                                                                     \
    P(std::vector<TargetObjectVO>, TargetBots, nullptr)                                            \
    P(std::vector<TargetObjectVO>, TargetAreaLinks, nullptr)                                       \
    P(std::vector<TargetObjectVO>, TargetFarmSeeds, nullptr)                                       \
    P(std::vector<TargetObjectVO>, TargetFarmTplIds, nullptr)                                      \
    P(std::vector<TargetObjectVO>, TargetInterfaces, nullptr)                                      \
    P(TaskGoalAdditionalInfoVO, AdditionalInfo, nullptr)

class GoalVO {
public:
    GoalVO() = default;
    // The goal of field 0 with its template's targets and additional info,
    // then refreshGoal of the same data (so a new goal's counter is compared
    // with 0).
    explicit GoalVO(GoalData const& data);

    // The TaskGoal template, looked up at each call; null when the table
    // lacks it or none was set.
    virtual TaskGoal const* getArticle() const;
    // The template with the given template's id; null for none.
    virtual void setArticle(TaskGoal const* article);

    MORVIK_PROPS(MORVIK_GOAL_VO_PROPS)

    // Takes the server's counter and reached flag: an update without
    // "reached" leaves the goal not reached. `progress` is set when the goal
    // became reached, or its counter grew while not reached.
    void refreshGoal(GoalData const& data);
    // The farm point where the goal's farm targets are best worked on, seen
    // from `areaId`: a usable point in that area wins at once, else the one
    // with the shortest agility route from the player's area. Null without
    // farm targets or without a usable point.
    FarmPoint const* getNearestFarmPointVO(int areaId) const;

private:
    boost::optional<int> articleId_;
};

#define MORVIK_TASK_VO_PROPS(P)                                                                    \
    P(int, TaskId, nullptr)                                                                        \
    P(bool, Finish, nullptr)                                                                       \
    P(bool, Finished, nullptr)                                                                     \
    P(double, AssignTime, nullptr)                                                                 \
    P(double, ExpireTime, nullptr)                                                                 \
    P(bool, NotActual, nullptr)                                                                    \
    P(bool, WasShown, nullptr)                                                                     \
    P(bool, WasShownOnFinish, nullptr)                                                             \
    P(bool, NewTask, nullptr)                                                                      \
    P(int, FollowGoal, nullptr)                                                                    \
    P(int, ProgressState, nullptr)

class TaskVO {
public:
    TaskVO() = default;
    // The quest of field 0 with its template, then refreshTask (data, false).
    explicit TaskVO(TaskData const& data);

    MORVIK_PROPS(MORVIK_TASK_VO_PROPS)

    // The Task template, looked up at each call; null when unknown.
    virtual Task const* getArticle() const;
    virtual void setArticle(Task const* article);
    // Goals by task goal id, ascending.
    virtual std::map<int, GoalVO> const& getGoals() const;
    virtual void setGoals(std::map<int, GoalVO> const& goals);

    // Takes the present keys, refreshes the listed goals in key order, and
    // "finished" (false when absent); a finished quest stops following and
    // forgets its new, finish, shown-on-finish and progress flags, another
    // one becomes new when `markNew` is set.
    void refreshTask(TaskData const& data, bool markNew);
    // Builds a goal it lacks, else refreshes it: the followed goal becoming
    // reached stops the following, any other refresh sets progressState 1.
    void refreshGoal(GoalData const& data);
    GoalVO const* getGoal(int taskGoalId) const;
    // The unreached goal with a template that is available on mobile and
    // has targets, of the smallest "order" (below 9999999; ties to the
    // smaller id); 0 when none.
    int getNextFollowGoalId() const;

private:
    boost::optional<int> articleId_;
    std::map<int, GoalVO> goals_;
};
