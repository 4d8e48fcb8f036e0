// The achievement, event-counter and collection tables of the game data,
// plain field maps: Achievement with AchievementsGroup and
// AchievementsSubGroup; EventCounter, a value an event panel shows for one
// world event; Template::Collection, a set of items exchanged for a target
// item ("activators" holds item ids in its keys and counts in its values,
// "items" holds item ids in its values: the same layout does not fit both),
// and Template::CollectionType, one page of the collections window;
// LeaderboardMobile and AchievementMobile, kept and read by nothing. Built
// on the loader's worker thread, then owned by World and read on the GL
// thread by the achievements window, the event panels and the collections
// window.
//
// "prevAchievement" chains come from outside data and may loop: a reader
// that follows them keeps a set of the ids it has visited and stops at a
// repeat.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "app/text/HtmlColor.h"
#include "expressions/ExpressionTree.h"

#include <string>

// Each entry gives a field's number, its key in the data and its C++ type. Code reaches a field by
// the number, not the key: get<7>() here is "subGroupId" and get<8>() is "order". Both are int, so
// swapping their numbers would still compile and every reader would silently get the other value.
// New entries therefore go at the end with the next free number. The line before a new last entry
// needs its backslash, and a // comment inside the list would swallow all the entries after it,
// because the lines are joined before comments are removed.
#define MORVIK_ACHIEVEMENT_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "picture", std::string)                                                                   \
    F(3, "description", std::string)                                                               \
    F(4, "progressAttr", std::string)                                                              \
    F(5, "targetValue", int)                                                                       \
    F(6, "impactDescription", std::string)                                                         \
    F(7, "subGroupId", int)                                                                        \
    F(8, "order", int)                                                                             \
    F(9, "subAchievementsIds", AmfLongMap<int>)                                                    \
    F(10, "tasksIds", AmfLongMap<int>)                                                             \
    F(11, "chained", bool)                                                                         \
    F(12, "score", int)                                                                            \
    F(13, "admin", bool)                                                                           \
    F(14, "prevAchievement", int)                                                                  \
    F(15, "condVisible", ExpressionTree)                                                           \
    F(16, "condAvailable", ExpressionTree)

// The list is handed over by its bare name, so it is expanded only where the receiving macro
// applies it to an F of its own; that is also why one list can serve two records, as with
// AssaultTpl and ClanAssault. This form declares a whole record with no methods of its own. One
// that needs methods is written as a class around MORVIK_FIELD_RECORD_MEMBERS_DECL, like BotTpl.
// The constructor that reads a row comes from a matching MORVIK_FIELD_RECORD_CONSTRUCTOR line,
// which belongs in a single source file: a second copy would define it twice.
MORVIK_FIELD_RECORD_DECL(Achievement, MORVIK_ACHIEVEMENT_FIELDS)

#define MORVIK_ACHIEVEMENTS_GROUP_FIELDS(F)                                                        \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "picture", std::string)                                                                   \
    F(3, "description", std::string)                                                               \
    F(4, "order", int)                                                                             \
    F(5, "admin", bool)

MORVIK_FIELD_RECORD_DECL(AchievementsGroup, MORVIK_ACHIEVEMENTS_GROUP_FIELDS)

#define MORVIK_ACHIEVEMENTS_SUB_GROUP_FIELDS(F)                                                    \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "picture", std::string)                                                                   \
    F(3, "description", std::string)                                                               \
    F(4, "groupId", int)                                                                           \
    F(5, "order", int)                                                                             \
    F(6, "admin", bool)                                                                            \
    F(7, "fake", bool)

MORVIK_FIELD_RECORD_DECL(AchievementsSubGroup, MORVIK_ACHIEVEMENTS_SUB_GROUP_FIELDS)

#define MORVIK_EVENT_COUNTER_FIELDS(F)                                                             \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "eventId", int)                                                                           \
    F(3, "order", double)                                                                          \
    F(4, "type", std::string)                                                                      \
    F(5, "maxValue", double)                                                                       \
    F(6, "attr", std::string)                                                                      \
    F(7, "attr2", std::string)                                                                     \
    F(8, "label", std::string)                                                                     \
    F(9, "label2", std::string)                                                                    \
    F(10, "color", HtmlColor)                                                                      \
    F(11, "color2", HtmlColor)

MORVIK_FIELD_RECORD_DECL(EventCounter, MORVIK_EVENT_COUNTER_FIELDS)

#define MORVIK_COLLECTION_FIELDS(F)                                                                \
    F(0, "activators", AmfMap<int>)                                                                \
    F(1, "collectionType", int)                                                                    \
    F(2, "id", int)                                                                                \
    F(3, "impactDesc", std::string)                                                                \
    F(4, "items", AmfMap<int>)                                                                     \
    F(5, "targetItem", int)                                                                        \
    F(6, "targetItemCnt", int)                                                                     \
    F(7, "title", std::string)                                                                     \
    F(8, "adminOnly", bool)                                                                        \
    F(9, "description", std::string)                                                               \
    F(10, "gcAchievement", std::string)                                                            \
    F(11, "achievementId", int)                                                                    \
    F(12, "condVisible", ExpressionTree)                                                           \
    F(13, "condExchange", ExpressionTree)                                                          \
    F(14, "order", int)

#define MORVIK_COLLECTION_TYPE_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "bigPicture", std::string)                                                                \
    F(3, "order", int)                                                                             \
    F(4, "picture", std::string)                                                                   \
    F(5, "repId", int)                                                                             \
    F(6, "url", std::string)

namespace Template {
// The field lists are macros and ignore namespaces, so only the types made from them land in
// Template, and their constructor lines must stand in the same namespace. Field 0 of Collection is
// "activators", not the id, which is field 2; in CollectionType the id is field 0. AmfMap keys are
// text, so an activator's item id has to be turned into a number: the entry "501" with value 3
// asks for three of item 501. In "items" an entry with value 501 names item 501, and looking up
// "501" among its keys would not find it.
MORVIK_FIELD_RECORD_DECL(Collection, MORVIK_COLLECTION_FIELDS)
MORVIK_FIELD_RECORD_DECL(CollectionType, MORVIK_COLLECTION_TYPE_FIELDS)
} // namespace Template

// Numbering starts again at 0 in each list, and this one has no "id": field 0 is "platformMask",
// so code that takes get<0>() for a row's id would pick up the mask instead. Types are chosen per
// list as well. "exp" is text here but an int in ClanLevel, just as "order" is an int in
// Achievement and a double in EventCounter, so a type cannot be carried over from a record that
// uses the same key.
#define MORVIK_LEADERBOARD_MOBILE_FIELDS(F)                                                        \
    F(0, "platformMask", int)                                                                      \
    F(1, "exp", std::string)                                                                       \
    F(2, "rank", std::string)                                                                      \
    F(3, "rank2", std::string)                                                                     \
    F(4, "rep", std::string)

// Template is closed above, so this record and AchievementMobile are global names like
// Achievement. Fields 1 to 4 here, and all three of AchievementMobile, are std::string: the
// compiler cannot catch a mix-up between get<2>() for "rank" and get<3>() for "rank2".
// AchievementMobile also has no field for an achievement's id, so a row on its own does not tell
// which Achievement it belongs to. None of these fields is a boost::optional, so a row that leaves
// a text out looks the same as one that gives "".
MORVIK_FIELD_RECORD_DECL(LeaderboardMobile, MORVIK_LEADERBOARD_MOBILE_FIELDS)

#define MORVIK_ACHIEVEMENT_MOBILE_FIELDS(F)                                                        \
    F(0, "amazonId", std::string)                                                                  \
    F(1, "googleId", std::string)                                                                  \
    F(2, "iosId", std::string)

MORVIK_FIELD_RECORD_DECL(AchievementMobile, MORVIK_ACHIEVEMENT_MOBILE_FIELDS)
