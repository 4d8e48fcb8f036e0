// The declarative lists of the player's own messages and of the records they
// carry against the wire format: number (position), key and optional flag of
// each field; for the member records, property and key in slot order.
#include "RecordTableRows.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/ShipDiceEvents.h"
#include "messages/records/StatueRecords.h"
#include "messages/records/TrackingEvents.h"
#include "messages/records/TradeEvents.h"
#include "messages/records/UserInfoParts.h"
#include "messages/records/UserInfoRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using messages_test::FieldRow;
using messages_test::PropRow;

FieldRow const kFieldRecords[] = {
    // The player info at entry: every field optional.
    FIELDS(UserInfo, "?access", "?agilT0", "?agilT1", "?areaId", "?areaLinks", "?attrs", "?book",
           "?buffs", "?customData", "?exp", "?gender", "?ghost", "?honor", "?hpT0", "?hpT1", "?id",
           "?instAgilT0", "?instAgilT1", "?itemSkills", "?items", "?kind", "?level", "?maxHp",
           "?money", "?nick", "?parts", "?rank", "?registerTime", "?selfSkills", "?skills",
           "?trend", "?gag", "?tasks", "?calendar", "?dailyBonus", "?onlineBonus", "?npcItemGroups",
           "?autoUseItemTpls", "?party", "?mentors", "?clan", "?raid", "?followedQuests",
           "?recipes", "?rank2", "?honor2", "?mounts", "?activeFarmProf", "?profChangeCnt",
           "?fightId", "?houses", "?admin", "?userTracking", "?farmPoints", "?queueList",
           "?instantKillTime", "?action", "?outward", "?moneyBonus", "?mode", "?botTplId",
           "?userState", "?married", "?invis", "?collections", "?gifts", "?loan", "?maxLoan",
           "?availableGifts", "?availableSmiles", "?expiredOfflineItems", "?itemPresets",
           "?fashionIds", "?fashionId", "?fashionBgIds", "?fashionBgId", "?freegoldStatus",
           "?npcItemGroupsExpiration", "?achievements"),
    FIELDS(UserInfo::Tasks, "active", "finished", "notActual"),
    // Small player events.
    FIELDS(GuestExceeded, "dummy"),
    FIELDS(Reset, "dummy"),
    FIELDS(HealRequested, "healer", "injuries", "cost", "expireTime"),
    FIELDS(RecipeUpdated, "id", "?process", "?cooldown"),
    // Trade.
    FIELDS(TradeInfoEvent, "money", "note", "ready", "confirm", "opp"),
    FIELDS(TradeInfoEvent::Opp, "user", "money", "note", "confirm"),
    FIELDS(TradeOppItemDropEvent, "id"),
    FIELDS(TradeOppMoneyEvent, "amount"),
    FIELDS(TradeOppNoteEvent, "text"),
    FIELDS(TradeOppConfirmEvent, "dummy"),
    FIELDS(TradeOppCancelEvent, "dummy"),
    FIELDS(TradeCloseEvent, "dummy"),
    // Punishments, notifications and world events.
    FIELDS(PunishmentInfoEvent, "punishments"),
    FIELDS(PunishmentTpl, "id", "type", "reason", "buyout", "moneyType"),
    FIELDS(GagSetEvent, "period", "reason", "author", "time"),
    FIELDS(GagUnsetEvent, "reason", "author"),
    FIELDS(NotificationEvent, "notificationId", "description"),
    FIELDS(CalendarDiffEvent, "calendarIn", "calendarOut"),
    FIELDS(EventsInfoEvent, "events"),
    FIELDS(EventInfo, "id", "?active", "?finishTime", "?attrs"),
    FIELDS(BonusInfoEvent, "type", "noMoney"),
    FIELDS(UserActionEvent, "action"),
    FIELDS(ActionDialogData, "title", "token", "confirmTo", "confirmationId", "clientData",
           "params"),
    FIELDS(SocEvent, "action", "objectType", "objectId"),
    // Records inside the player info.
    FIELDS(AccessType, "gameModerator", "gameSuperModerator", "guard", "superGuard", "moderator",
           "superModerator", "reporter", "ulAccess", "ulAct", "ulCommerc", "ulConfisc", "ulFull",
           "ulOp"),
    FIELDS(GagSet, "period", "reason", "author", "time"),
    FIELDS(CalendarItem, "id", "next", "inProgress", "areas"),
    FIELDS(Bonus, "id", "time"),
    FIELDS(OnlineBonus, "time", "id"),
    FIELDS(FollowedQuestType, "questId", "title", "level", "reusable", "hint", "reached"),
    FIELDS(UserInfoRecipe, "id", "process", "cooldown"),
    FIELDS(UserTracking, "target", "finishTime", "areaId", "fight", "online"),
    FIELDS(MoneyBonus, "bonus", "expireTime", "?limit"),
    FIELDS(Mode, "chatPersonal", "noHelmet", "noAutoObsDragon", "langs", "pushFilter",
           "hideClanInfo"),
    FIELDS(Loan, "amount", "max", "time", "expireTime", "reminderTaskId", "emailReminderTaskId"),
    FIELDS(ExpiredOfflineItem, "itemTplId", "cnt"),
    FIELDS(Preset, "id", "title", "place", "items"),
    FIELDS(PresetItem, "slot", "itemId", "itemTplId"),
    // Statues.
    FIELDS(StatueData, "createTime", "viewId", "chatData"),
    FIELDS(StatuesInfo, "statues"),
    FIELDS(StatueUpdated, "data"),
    // Tracking and farm points.
    FIELDS(UserTrackingFinishedEvent, "nick"),
    FIELDS(AreaFarmPointsInfoEvent, "farmPoints"),
    FIELDS(FarmPointAttackedEvent, "id", "pretender"),
    // Ships, dice and achievements.
    FIELDS(ShipDrop, "shipId"),
    FIELDS(ShipItemDrop, "shipId", "id"),
    FIELDS(ShipsDetected, "ships"),
    FIELDS(ShipDetectedData, "id", "kind", "cargoLoaded"),
    FIELDS(ShipsDisappeared, "ids"),
    FIELDS(ShipInviteExpired, "shipId", "clan", "title"),
    FIELDS(ShipInviteDeclined, "shipId", "nick"),
    FIELDS(DropShipBuff, "shipId", "id"),
    FIELDS(DiceInfo, "id", "tplId", "?started", "?finished", "?fund", "?players"),
    FIELDS(DiceRollInfo, "nick", "?roll", "?nextRollDices", "score", "looser"),
    FIELDS(AchievementInfo, "id", "createTime"),
    FIELDS(AchievementDrop, "id"),
    // Replies.
    FIELDS(EnterReply, "status", "?error", "reset", "guestExceeded"),
    FIELDS(FightListReply, "status", "fights"),
    FIELDS(AreaFight, "id", "title", "level", "finished", "started", "pvp", "areaId", "arenaAreaId",
           "notClosable", "assaultId", "deathmatch", "epic", "closed", "iconId", "persList",
           "farmPointId"),
    FIELDS(PersListItem, "id", "bot", "botTplId", "clan", "kind", "nick", "level", "rank", "rank2",
           "team", "dead", "state", "ownerId", "unbound"),
    FIELDS(UseRecipeReply, "id", "?process", "?cooldown"),
    FIELDS(FinishRecipeReply, "id", "?cooldown"),
    FIELDS(ShipJournalReply, "journal", "actors"),
    FIELDS(JournalRecord, "uid", "time", "actCode", "params"),
    FIELDS(JournalRecordParams, "from", "to", "holderFullness"),
    FIELDS(ServerPong, "status"),
    FIELDS(SetFashionReply, "dummy"),
    FIELDS(SkinReply, "items"),
    FIELDS(ImproveFarmPointReply, "dummy"),
    FIELDS(SetNetOnFarmPointReply, "dummy"),
    FIELDS(WaterFarmPointReply, "dummy"),
    FIELDS(UseItemReply, "dummy"),
    FIELDS(SaveItemPresetReply, "id"),
    FIELDS(EquipItemPresetReply, "preset"),
    FIELDS(RemoveItemPresetReply, "dummy"),
};

// Types that readers must ask with exactly: the no-payload fields differ
// between replies, and a few times are integers.
template <class Record, int N, class T>
constexpr bool typed = std::is_same_v<typename Record::template FieldType<N>, T>;
static_assert(typed<SetFashionReply, 0, int> && typed<RemoveItemPresetReply, 0, int>);
static_assert(typed<ImproveFarmPointReply, 0, bool> && typed<SetNetOnFarmPointReply, 0, bool> &&
              typed<WaterFarmPointReply, 0, bool> && typed<UseItemReply, 0, bool>);
static_assert(typed<ServerPong, 0, bool> && typed<SkinReply, 0, AmfMap<int>>);
static_assert(typed<CalendarItem, 1, int> && typed<GagSet, 3, double>);
static_assert(typed<UserInfo, 16, boost::optional<int>> &&
              typed<UserInfo, 17, boost::optional<int>> &&
              typed<UserInfo, 1, boost::optional<double>> &&
              typed<UserInfo, 14, boost::optional<double>>);
static_assert(typed<UserInfo, 19, boost::optional<AmfMap<ItemData>>> &&
              typed<UserInfo, 32, boost::optional<UserInfo::Tasks>> &&
              typed<UserInfo, 57, boost::optional<core::Amf>> &&
              typed<UserInfo, 61, boost::optional<bool>>);
static_assert(typed<GuestExceeded, 0, int> && typed<TradeCloseEvent, 0, int>);
static_assert(typed<FightListReply, 1, AmfMap<AreaFight>> && typed<PersListItem, 11, HMState>);
static_assert(typed<StatuesInfo, 0, AmfLongMap<AmfLongMap<StatueData>>>);
static_assert(typed<DiceInfo, 5, boost::optional<AmfLongMap<DicePlayer>>>);

PropRow const kPropRecords[] = {
    PROPS(FarmPointEventBase, "Id=id", "FarmPoint"),
};

TEST(PlayerMessageTablesTest, FieldMapsMatchTheWireFormat) {
    messages_test::expectFieldTables(kFieldRecords);
}

TEST(PlayerMessageTablesTest, MemberRecordsMatchTheWireFormat) {
    messages_test::expectPropTables(kPropRecords);
}

} // namespace
