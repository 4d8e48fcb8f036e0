// The task and notification records of the game data, plain field maps: Task,
// a quest ("tasks"); TaskGoal, one goal of a quest ("taskGoals");
// Notification, a kind of notification card ("notifications", keyed by the
// id server events name); DailyBonus, one day of the daily-bonus calendar
// ("dailyBonuses"). Built on the loader's worker thread, then owned by World
// and read on the GL thread by the quest journal, the task window and list,
// goal following, the notification strip and the daily-bonus window. The
// award, target, action and directive mark-ups inside the text fields are
// read where they are used.
//
// The id lists "eventId", "sellItems" and "battleRatingAwards" hold the ids as
// the map's values; the keys only order them, so an AMF array and an object
// with numeric keys give the same ids.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

// Positions run from 0 to 36 without gap or repeat, and the key text, not a C++ name, is what ties
// a row to the data, so a key must keep its exact spelling. Types differ between rows that look
// alike: "autoOpenNew" is an int while "autoOpenFinished" is a bool, so the first can carry more
// than two values. "eventId" is a list despite its singular name: a map of 0 to 15 and 1 to 27
// means the ids 15 and 27. "tradableAward" and "notTradableAward" are separate flags, and the
// record itself does not keep them exclusive.
#define MORVIK_TASK_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "type", int)                                                                              \
    F(3, "groupId", int)                                                                           \
    F(4, "level", int)                                                                             \
    F(5, "impactDescription", std::string)                                                         \
    F(6, "actualLevel", int)                                                                       \
    F(7, "npc", int)                                                                               \
    F(8, "description", std::string)                                                               \
    F(9, "finishText", std::string)                                                                \
    F(10, "optionalAward", bool)                                                                   \
    F(11, "period", int)                                                                           \
    F(12, "cancelable", bool)                                                                      \
    F(13, "clan", bool)                                                                            \
    F(14, "important", bool)                                                                       \
    F(15, "icon", std::string)                                                                     \
    F(16, "awards", std::string)                                                                   \
    F(17, "additionalImpactDescription", std::string)                                              \
    F(18, "additionalAwards", std::string)                                                         \
    F(19, "validity", double)                                                                      \
    F(20, "tutorialOpen", std::string)                                                             \
    F(21, "brokenAward", bool)                                                                     \
    F(22, "tradableAward", bool)                                                                   \
    F(23, "notTradableAward", bool)                                                                \
    F(24, "bindOnEquipAward", bool)                                                                \
    F(25, "showOnTop", bool)                                                                       \
    F(26, "autoOpenNew", int)                                                                      \
    F(27, "autoOpenFinished", bool)                                                                \
    F(28, "autoStartFollow", bool)                                                                 \
    F(29, "importantTutorial", bool)                                                               \
    F(30, "mouseIndicator", bool)                                                                  \
    F(31, "hiddenMobile", bool)                                                                    \
    F(32, "queueId", int)                                                                          \
    F(33, "clientData", std::string)                                                               \
    F(34, "hiddenInTaskList", bool)                                                                \
    F(35, "eventId", AmfLongMap<int>)                                                              \
    F(36, "sellItems", AmfLongMap<int>)

// This declares the record, while its reading from a value is compiled in TaskTemplates.cpp, where
// the constructor macro takes the record's name without the field list. The four records of this
// header each have their line there, and a record added here in the same way needs one too. A task
// does not hold its goals: each TaskGoal names its task in "taskId" and carries its own "order",
// so the goals of task 12 are the rows whose taskId is 12, and a change to a task's id must be
// matched in those rows.
MORVIK_FIELD_RECORD_DECL(Task, MORVIK_TASK_FIELDS)

#define MORVIK_TASK_GOAL_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "order", int)                                                                             \
    F(2, "taskId", int)                                                                            \
    F(3, "areaId", int)                                                                            \
    F(4, "title", std::string)                                                                     \
    F(5, "description", std::string)                                                               \
    F(6, "goalCounterHint", int)                                                                   \
    F(7, "goalHint", std::string)                                                                  \
    F(8, "hilights", std::string)                                                                  \
    F(9, "additionalParams", std::string)                                                          \
    F(10, "optional", bool)                                                                        \
    F(11, "price", int)                                                                            \
    F(12, "moneyType", int)                                                                        \
    F(13, "noTeleport", bool)                                                                      \
    F(14, "notAvailableMobile", bool)                                                              \
    F(15, "mobileClientData", std::string)                                                         \
    F(16, "battleRatingAwards", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(TaskGoal, MORVIK_TASK_GOAL_FIELDS)

#define MORVIK_NOTIFICATION_FIELDS(F)                                                              \
    F(0, "type", std::string)                                                                      \
    F(1, "clientTitle", std::string)                                                               \
    F(2, "picture", std::string)                                                                   \
    F(3, "timeOut", int)                                                                           \
    F(4, "width", int)                                                                             \
    F(5, "height", int)                                                                            \
    F(6, "ignoreShowSetting", bool)                                                                \
    F(7, "banner", int)                                                                            \
    F(8, "preloaderId", int)                                                                       \
    F(9, "confirmActionId", int)

MORVIK_FIELD_RECORD_DECL(Notification, MORVIK_NOTIFICATION_FIELDS)

#define MORVIK_DAILY_BONUS_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "order", int)                                                                             \
    F(2, "moneyType", int)                                                                         \
    F(3, "money", int)                                                                             \
    F(4, "itemTplId", int)                                                                         \
    F(5, "itemCnt", int)

MORVIK_FIELD_RECORD_DECL(DailyBonus, MORVIK_DAILY_BONUS_FIELDS)
