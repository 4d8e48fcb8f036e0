// The records the player info event carries inside it: the player's access
// flags, the chat gag, calendar entries, the daily and online bonuses,
// followed quests, recipes with their running times, tracked players, the
// money bonus, the settings the server keeps for the player, the loan, items
// that expired offline, and equipment presets with their items. GagSet,
// CalendarItem, UserTracking and Preset also travel in events and replies of
// their own. The player state and the windows read them by field number; the
// preset window also writes a Preset's items. Field maps, copied by value;
// built and read on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseUser.h"

#include <boost/optional.hpp>

#include <string>

// A moderator has 0 or 1 set, a guard 2 or 3.
#define MORVIK_ACCESS_TYPE_FIELDS(F)                                                               \
    F(0, "gameModerator", bool)                                                                    \
    F(1, "gameSuperModerator", bool)                                                               \
    F(2, "guard", bool)                                                                            \
    F(3, "superGuard", bool)                                                                       \
    F(4, "moderator", bool)                                                                        \
    F(5, "superModerator", bool)                                                                   \
    F(6, "reporter", bool)                                                                         \
    F(7, "ulAccess", bool)                                                                         \
    F(8, "ulAct", bool)                                                                            \
    F(9, "ulCommerc", bool)                                                                        \
    F(10, "ulConfisc", bool)                                                                       \
    F(11, "ulFull", bool)                                                                          \
    F(12, "ulOp", bool)

MORVIK_FIELD_RECORD_DECL(AccessType, MORVIK_ACCESS_TYPE_FIELDS)

// A period of 0 means no gag; "time" is when it ends.
#define MORVIK_GAG_SET_FIELDS(F)                                                                   \
    F(0, "period", int)                                                                            \
    F(1, "reason", std::string)                                                                    \
    F(2, "author", std::string)                                                                    \
    F(3, "time", double)

MORVIK_FIELD_RECORD_DECL(GagSet, MORVIK_GAG_SET_FIELDS)

// "id" is the event group, "next" the server time of its next start.
#define MORVIK_CALENDAR_ITEM_FIELDS(F)                                                             \
    F(0, "id", int)                                                                                \
    F(1, "next", int)                                                                              \
    F(2, "inProgress", bool)                                                                       \
    F(3, "areas", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(CalendarItem, MORVIK_CALENDAR_ITEM_FIELDS)

// The daily bonus; "time" is when it can be taken.
#define MORVIK_BONUS_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "time", double)

MORVIK_FIELD_RECORD_DECL(Bonus, MORVIK_BONUS_FIELDS)

// The bonus for time online; numbered the other way round from Bonus.
#define MORVIK_ONLINE_BONUS_FIELDS(F)                                                              \
    F(0, "time", double)                                                                           \
    F(1, "id", int)

MORVIK_FIELD_RECORD_DECL(OnlineBonus, MORVIK_ONLINE_BONUS_FIELDS)

#define MORVIK_FOLLOWED_QUEST_TYPE_FIELDS(F)                                                       \
    F(0, "questId", int)                                                                           \
    F(1, "title", std::string)                                                                     \
    F(2, "level", int)                                                                             \
    F(3, "reusable", bool)                                                                         \
    F(4, "hint", std::string)                                                                      \
    F(5, "reached", bool)

MORVIK_FIELD_RECORD_DECL(FollowedQuestType, MORVIK_FOLLOWED_QUEST_TYPE_FIELDS)

// Numbered as the recipe update event, whose times the player state writes
// into this record: "process" is when the item being made is finished,
// "cooldown" when the recipe can be used again.
#define MORVIK_USER_INFO_RECIPE_FIELDS(F)                                                          \
    F(0, "id", int)                                                                                \
    F(1, "process", double)                                                                        \
    F(2, "cooldown", double)

MORVIK_FIELD_RECORD_DECL(UserInfoRecipe, MORVIK_USER_INFO_RECIPE_FIELDS)

// Another player the player is tracking, until "finishTime".
#define MORVIK_USER_TRACKING_FIELDS(F)                                                             \
    F(0, "target", BaseUser)                                                                       \
    F(1, "finishTime", double)                                                                     \
    F(2, "areaId", int)                                                                            \
    F(3, "fight", bool)                                                                            \
    F(4, "online", bool)

MORVIK_FIELD_RECORD_DECL(UserTracking, MORVIK_USER_TRACKING_FIELDS)

#define MORVIK_MONEY_BONUS_FIELDS(F)                                                               \
    F(0, "bonus", int)                                                                             \
    F(1, "expireTime", double)                                                                     \
    F(2, "limit", boost::optional<int>)

MORVIK_FIELD_RECORD_DECL(MoneyBonus, MORVIK_MONEY_BONUS_FIELDS)

// "langs" is a bit mask of chat languages; "pushFilter" one of the push
// sources the player wants, a bit per value of the server's enumeration
// "mobilePushSources".
#define MORVIK_MODE_FIELDS(F)                                                                      \
    F(0, "chatPersonal", bool)                                                                     \
    F(1, "noHelmet", bool)                                                                         \
    F(2, "noAutoObsDragon", bool)                                                                  \
    F(3, "langs", int)                                                                             \
    F(4, "pushFilter", int)                                                                        \
    F(5, "hideClanInfo", bool)

MORVIK_FIELD_RECORD_DECL(Mode, MORVIK_MODE_FIELDS)

#define MORVIK_LOAN_FIELDS(F)                                                                      \
    F(0, "amount", int)                                                                            \
    F(1, "max", int)                                                                               \
    F(2, "time", double)                                                                           \
    F(3, "expireTime", double)                                                                     \
    F(4, "reminderTaskId", int)                                                                    \
    F(5, "emailReminderTaskId", int)

MORVIK_FIELD_RECORD_DECL(Loan, MORVIK_LOAN_FIELDS)

// Items of one template that expired while the player was offline.
#define MORVIK_EXPIRED_OFFLINE_ITEM_FIELDS(F)                                                      \
    F(0, "itemTplId", int)                                                                         \
    F(1, "cnt", int)

MORVIK_FIELD_RECORD_DECL(ExpiredOfflineItem, MORVIK_EXPIRED_OFFLINE_ITEM_FIELDS)

#define MORVIK_PRESET_ITEM_FIELDS(F)                                                               \
    F(0, "slot", int)                                                                              \
    F(1, "itemId", std::string)                                                                    \
    F(2, "itemTplId", int)

MORVIK_FIELD_RECORD_DECL(PresetItem, MORVIK_PRESET_ITEM_FIELDS)

// An equipment preset: the items it holds of one item place. The preset
// window fills "items" itself from the bag.
#define MORVIK_PRESET_FIELDS(F)                                                                    \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "place", std::string)                                                                     \
    F(3, "items", AmfLongMap<PresetItem>)

MORVIK_FIELD_RECORD_DECL(Preset, MORVIK_PRESET_FIELDS)
