// NPC dialogs, tasks and quests: the quests an NPC offers (NpcDialog,
// "npcDialog"), a running task of the player with its goals (TaskInfo,
// "taskInfo") and one goal's progress (TaskGoalInfo, "taskGoalInfo"), and the
// reply to "processQuest" with the dialog point to show (ProcessQuestReply):
// its text, quests, the history of what NPCs said, the awards, the choices and
// the goal of a simple task. Each event's data record is built from the whole
// event object. TaskType is a row of the data table "taskTypes". Events are
// built by EventFactory and read by the quest windows and the player state on
// the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/PayloadEvent.h"

#include <string>

#define MORVIK_QUEST_DESCRIPTION_FIELDS(F)                                                         \
    F(0, "questId", int)                                                                           \
    F(1, "title", std::string)                                                                     \
    F(2, "description", std::string)                                                               \
    F(3, "status", int)                                                                            \
    F(4, "pointId", int)                                                                           \
    F(5, "key", std::string)                                                                       \
    F(6, "simpleQuest", std::string)

MORVIK_FIELD_RECORD_DECL(QuestDescription, MORVIK_QUEST_DESCRIPTION_FIELDS)

#define MORVIK_NPC_DIALOG_DATA_FIELDS(F)                                                           \
    F(0, "npcId", int)                                                                             \
    F(1, "quests", AmfLongMap<QuestDescription>)                                                   \
    F(2, "items", bool)

MORVIK_FIELD_RECORD_DECL(NpcDialogData, MORVIK_NPC_DIALOG_DATA_FIELDS)

#define MORVIK_GOAL_DATA_FIELDS(F)                                                                 \
    F(0, "taskGoalId", int)                                                                        \
    F(1, "count", boost::optional<int>)                                                            \
    F(2, "reached", boost::optional<bool>)

MORVIK_FIELD_RECORD_DECL(GoalData, MORVIK_GOAL_DATA_FIELDS)

// Without "goals" the task has no goal map at all, unlike an empty "goals".
#define MORVIK_TASK_DATA_FIELDS(F)                                                                 \
    F(0, "taskId", int)                                                                            \
    F(1, "finish", boost::optional<bool>)                                                          \
    F(2, "finished", boost::optional<bool>)                                                        \
    F(3, "assignTime", boost::optional<double>)                                                    \
    F(4, "expireTime", boost::optional<double>)                                                    \
    F(5, "notActual", boost::optional<bool>)                                                       \
    F(6, "goals", boost::optional<AmfLongMap<GoalData>>)

MORVIK_FIELD_RECORD_DECL(TaskData, MORVIK_TASK_DATA_FIELDS)

#define MORVIK_QUEST_HISTORY_NODE_FIELDS(F)                                                        \
    F(0, "npcId", int)                                                                             \
    F(1, "text", std::string)

MORVIK_FIELD_RECORD_DECL(QuestHistoryNode, MORVIK_QUEST_HISTORY_NODE_FIELDS)

// "order" is for the reader: the map stays in key order.
#define MORVIK_SUBPOINT_FIELDS(F)                                                                  \
    F(0, "subpointId", int)                                                                        \
    F(1, "order", int)                                                                             \
    F(2, "text", std::string)                                                                      \
    F(3, "key", std::string)

MORVIK_FIELD_RECORD_DECL(Subpoint, MORVIK_SUBPOINT_FIELDS)

#define MORVIK_SIMPLE_TASK_GOAL_FIELDS(F)                                                          \
    F(0, "description", std::string)                                                               \
    F(1, "hint", std::string)                                                                      \
    F(2, "alt", std::string)

MORVIK_FIELD_RECORD_DECL(SimpleTaskGoal, MORVIK_SIMPLE_TASK_GOAL_FIELDS)

// Count comes from "cnt": absent there it is 0, while a default award has 1.
#define MORVIK_QUEST_AWARD_PROPS(P)                                                                \
    P(int, AwardId, "awardId")                                                                     \
    P(int, ItemTplId, "itemTplId")                                                                 \
    P(int, Count, "cnt")

class QuestAward {
public:
    QuestAward() { Count_ = 1; }
    explicit QuestAward(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_QUEST_AWARD_PROPS)
};

#define MORVIK_PROCESS_QUEST_DATA_FIELDS(F)                                                        \
    F(0, "pointId", int)                                                                           \
    F(1, "finish", bool)                                                                           \
    F(2, "key", std::string)                                                                       \
    F(3, "text", std::string)                                                                      \
    F(4, "description", std::string)                                                               \
    F(5, "quests", AmfLongMap<QuestDescription>)                                                   \
    F(6, "history", AmfLongMap<QuestHistoryNode>)                                                  \
    F(7, "awards", AmfLongMap<QuestAward>)                                                         \
    F(8, "subpoints", AmfLongMap<Subpoint>)                                                        \
    F(9, "simpleActive", bool)                                                                     \
    F(10, "goalPoint", Subpoint)                                                                   \
    F(11, "goal", SimpleTaskGoal)                                                                  \
    F(12, "questDescription", std::string)                                                         \
    F(13, "clientData", std::string)                                                               \
    F(14, "image", std::string)

MORVIK_FIELD_RECORD_DECL(ProcessQuestData, MORVIK_PROCESS_QUEST_DATA_FIELDS)

// The colour is a text, not a parsed colour.
#define MORVIK_TASK_TYPE_PROPS(P)                                                                  \
    P(int, Id, "id")                                                                               \
    P(std::string, Color, "color")                                                                 \
    P(std::string, EmptyText, "emptyText")                                                         \
    P(std::string, Format, "format")                                                               \
    P(std::string, Icon, "icon")                                                                   \
    P(std::string, Title, "title")                                                                 \
    P(std::string, InfoUrl, "infoUrl")

class TaskType final {
public:
    TaskType() = default;
    explicit TaskType(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_TASK_TYPE_PROPS)
};

class NpcDialog : public PayloadEvent<NpcDialogData> {
public:
    static constexpr Type kType{147};

    explicit NpcDialog(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class TaskInfo : public PayloadEvent<TaskData> {
public:
    static constexpr Type kType{148};

    TaskInfo() : PayloadEvent(kType) {}
    explicit TaskInfo(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class TaskGoalInfo : public PayloadEvent<GoalData> {
public:
    static constexpr Type kType{149};

    TaskGoalInfo() : PayloadEvent(kType) {}
    explicit TaskGoalInfo(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class ProcessQuestReply : public PayloadEvent<ProcessQuestData> {
public:
    static constexpr Type kType{151};

    explicit ProcessQuestReply(core::Amf const& message) : PayloadEvent(message, kType) {}
};

#define MORVIK_NPC_DIALOG_EVENT_NAMES(N)                                                           \
    N("npcDialog", NpcDialog)                                                                      \
    N("taskInfo", TaskInfo)                                                                        \
    N("taskGoalInfo", TaskGoalInfo)

#define MORVIK_NPC_DIALOG_REPLY_NAMES(N) N("processQuest", ProcessQuestReply)
