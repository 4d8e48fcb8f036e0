// UserInfo: the server event "userInfo", the player's own state as the
// server knows it: all of it when the event carries "userState", any part of
// it otherwise. Every one of its 79 fields is optional, engaged only when the
// event carried the key (also with 0, false or an empty value), so the player
// state applies exactly what was sent; it is the event's only consumer and
// reads the fields by number. Built by EventFactory on the GL thread; its
// field map does not change after construction.
//
// HP and the two agilities travel as restoring pairs of server times
// (T0, T1) with their maximum in "skills" ("maxHp", "maxAgil",
// "maxInstAgil"); restoringValue gives the value at a time.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "messages/records/UserInfoParts.h"

#include <boost/optional.hpp>

#include <string>

namespace Morvik {

// A restoring quantity at server time `now`: 0 at or before t0, `maximum` at
// or after t1, linear between. Pairs from a broken server (t1 not after t0,
// times that are not numbers) never divide by zero: a time after both gives
// the maximum, one not after t0 gives 0.
double restoringValue(double t0, double t1, double maximum, double now);

// The same truncated toward zero, as HP is counted: clamped to the int
// range, 0 for a value that is not a number.
int restoringIntValue(double t0, double t1, double maximum, double now);

} // namespace Morvik

#define MORVIK_USER_INFO_TASKS_FIELDS(F)                                                           \
    F(0, "active", AmfLongMap<TaskData>)                                                           \
    F(1, "finished", AmfLongMap<TaskData>)                                                         \
    F(2, "notActual", AmfLongMap<TaskData>)

// "instAgilT0" and "instAgilT1" are integer times, the other pairs doubles.
// "userState" counts by its presence, whatever its value. "outward" is the
// raw looks object for the looks model.
#define MORVIK_USER_INFO_FIELDS(F)                                                                 \
    F(0, "access", boost::optional<AccessType>)                                                    \
    F(1, "agilT0", boost::optional<double>)                                                        \
    F(2, "agilT1", boost::optional<double>)                                                        \
    F(3, "areaId", boost::optional<int>)                                                           \
    F(4, "areaLinks", boost::optional<AmfLongMap<int>>)                                            \
    F(5, "attrs", boost::optional<AmfMap<int>>)                                                    \
    F(6, "book", boost::optional<AmfLongMap<int>>)                                                 \
    F(7, "buffs", boost::optional<AmfLongMap<BuffData>>)                                           \
    F(8, "customData", boost::optional<AmfMap<std::string>>)                                       \
    F(9, "exp", boost::optional<int>)                                                              \
    F(10, "gender", boost::optional<int>)                                                          \
    F(11, "ghost", boost::optional<bool>)                                                          \
    F(12, "honor", boost::optional<int>)                                                           \
    F(13, "hpT0", boost::optional<double>)                                                         \
    F(14, "hpT1", boost::optional<double>)                                                         \
    F(15, "id", boost::optional<int>)                                                              \
    F(16, "instAgilT0", boost::optional<int>)                                                      \
    F(17, "instAgilT1", boost::optional<int>)                                                      \
    F(18, "itemSkills", boost::optional<AmfMap<double>>)                                           \
    F(19, "items", boost::optional<AmfMap<ItemData>>)                                              \
    F(20, "kind", boost::optional<int>)                                                            \
    F(21, "level", boost::optional<int>)                                                           \
    F(22, "maxHp", boost::optional<int>)                                                           \
    F(23, "money", boost::optional<Money>)                                                         \
    F(24, "nick", boost::optional<std::string>)                                                    \
    F(25, "parts", boost::optional<AmfLongMap<int>>)                                               \
    F(26, "rank", boost::optional<int>)                                                            \
    F(27, "registerTime", boost::optional<double>)                                                 \
    F(28, "selfSkills", boost::optional<AmfMap<double>>)                                           \
    F(29, "skills", boost::optional<AmfMap<double>>)                                               \
    F(30, "trend", boost::optional<int>)                                                           \
    F(31, "gag", boost::optional<GagSet>)                                                          \
    F(32, "tasks", boost::optional<UserInfo::Tasks>)                                               \
    F(33, "calendar", boost::optional<AmfLongMap<CalendarItem>>)                                   \
    F(34, "dailyBonus", boost::optional<Bonus>)                                                    \
    F(35, "onlineBonus", boost::optional<OnlineBonus>)                                             \
    F(36, "npcItemGroups", boost::optional<AmfLongMap<int>>)                                       \
    F(37, "autoUseItemTpls", boost::optional<AmfLongMap<int>>)                                     \
    F(38, "party", boost::optional<PartyData>)                                                     \
    F(39, "mentors", boost::optional<MentorsData>)                                                 \
    F(40, "clan", boost::optional<ClanType>)                                                       \
    F(41, "raid", boost::optional<RaidType>)                                                       \
    F(42, "followedQuests", boost::optional<AmfLongMap<FollowedQuestType>>)                        \
    F(43, "recipes", boost::optional<AmfLongMap<UserInfoRecipe>>)                                  \
    F(44, "rank2", boost::optional<int>)                                                           \
    F(45, "honor2", boost::optional<int>)                                                          \
    F(46, "mounts", boost::optional<AmfLongMap<int>>)                                              \
    F(47, "activeFarmProf", boost::optional<int>)                                                  \
    F(48, "profChangeCnt", boost::optional<int>)                                                   \
    F(49, "fightId", boost::optional<int>)                                                         \
    F(50, "houses", boost::optional<AmfLongMap<UserHouse>>)                                        \
    F(51, "admin", boost::optional<bool>)                                                          \
    F(52, "userTracking", boost::optional<AmfLongMap<UserTracking>>)                               \
    F(53, "farmPoints", boost::optional<AmfLongMap<HeroFarmPoint>>)                                \
    F(54, "queueList", boost::optional<AmfLongMap<QueueData>>)                                     \
    F(55, "instantKillTime", boost::optional<double>)                                              \
    F(56, "action", boost::optional<Action>)                                                       \
    F(57, "outward", boost::optional<core::Amf>)                                                   \
    F(58, "moneyBonus", boost::optional<MoneyBonus>)                                               \
    F(59, "mode", boost::optional<Mode>)                                                           \
    F(60, "botTplId", boost::optional<int>)                                                        \
    F(61, "userState", boost::optional<bool>)                                                      \
    F(62, "married", boost::optional<BaseUser>)                                                    \
    F(63, "invis", boost::optional<bool>)                                                          \
    F(64, "collections", boost::optional<AmfLongMap<int>>)                                         \
    F(65, "gifts", boost::optional<AmfLongMap<BaseUserGift>>)                                      \
    F(66, "loan", boost::optional<Loan>)                                                           \
    F(67, "maxLoan", boost::optional<int>)                                                         \
    F(68, "availableGifts", boost::optional<AmfLongMap<int>>)                                      \
    F(69, "availableSmiles", boost::optional<AmfLongMap<std::string>>)                             \
    F(70, "expiredOfflineItems", boost::optional<AmfLongMap<ExpiredOfflineItem>>)                  \
    F(71, "itemPresets", boost::optional<AmfLongMap<Preset>>)                                      \
    F(72, "fashionIds", boost::optional<AmfLongMap<int>>)                                          \
    F(73, "fashionId", boost::optional<int>)                                                       \
    F(74, "fashionBgIds", boost::optional<AmfLongMap<int>>)                                        \
    F(75, "fashionBgId", boost::optional<int>)                                                     \
    F(76, "freegoldStatus", boost::optional<bool>)                                                 \
    F(77, "npcItemGroupsExpiration", boost::optional<AmfLongMap<double>>)                          \
    F(78, "achievements", boost::optional<AmfLongMap<double>>)

class UserInfo : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{9};

    // The player's tasks; a "tasks" value that is no object gives three
    // empty maps.
    MORVIK_FIELD_RECORD_DECL(Tasks, MORVIK_USER_INFO_TASKS_FIELDS)

    explicit UserInfo(core::Amf const& message);

    MORVIK_FIELDS(MORVIK_USER_INFO_FIELDS)
};

#define MORVIK_USER_INFO_EVENT_NAMES(N) N("userInfo", UserInfo)
