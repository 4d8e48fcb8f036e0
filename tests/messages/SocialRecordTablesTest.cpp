// The declarative lists of the skill, party, clan, friend, player,
// reputation and social records against the wire format: field maps by
// number, key and optional flag; member records by property and key, in slot
// order.
#include "RecordTableRows.h"
#include "messages/Look.h"
#include "messages/PartyRole.h"
#include "messages/UserLooks.h"
#include "messages/records/ClanEventRecords.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/SkillRecords.h"
#include "messages/records/SocialEvents.h"
#include "messages/records/SocialReplies.h"
#include "templates/SeaportSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using messages_test::FieldRow;
using messages_test::PropRow;

// Spells out by hand the keys that the social messages use on the wire and has the shared checkers
// of RecordTableRows.h compare the record types with them. The data sits in two constant tables:
// one for records described by a numbered field map, one for records whose members are listed as
// property and key. The two tests only pass their table on, so the expectations live in the rows
// and neither test depends on the other. In a FIELDS row the place of a key stands for its number,
// and a leading "?" marks the key as optional.
FieldRow const kFieldRecords[] = {
    FIELDS(TutorialBase, "title", "code", "admin", "picture", "pictureFlipX", "nextTutorialId",
           "nextStepDisable", "description", "relativeX", "relativeY", "deltaX", "deltaY", "panelX",
           "panelY", "textLeft", "textBottom", "textHideBubble", "textWidth", "textHeight",
           "maxLevel", "minLevel", "moduleParams", "steps", "finishedSteps", "taskTypeId",
           "showTapText"),
    FIELDS(PartyData, "id", "tplId", "level", "dropMode", "instance", "members", "items"),
    FIELDS(MentorsData, "id", "members"),
    FIELDS(TicketData, "id", "user", "reporter", "lang", "msg", "time", "key"),
    FIELDS(ComplaintData, "author", "from", "to", "key", "lang", "msg", "type", "channel", "url",
           "msgTime", "complaintTime"),
    FIELDS(ClanChatData, "id", "title", "level", "kind", "icon", "clanAllianceId", "emblemId"),
    FIELDS(Alliancer, "id", "title", "level", "kind", "icon", "clanAllianceId", "emblemId", "inWar",
           "members"),
    FIELDS(AllianceRequests, "my", "toMe"),
    FIELDS(ClanRole, "id", "title", "permissions"),
    FIELDS(Limits, "money"),
    FIELDS(ClanExchangeInfo, "moneyType", "amount", "myAmount"),
    FIELDS(UserHouse, "rent", "bought", "size"),
    FIELDS(HeroFarmPoint, "state", "processTime", "seedId", "botTplId", "seedCnt", "watered",
           "wateringTime", "improveId", "improveTime", "netItemId", "products", "?quantity",
           "owner", "pretender", "fightId", "?teamDefender", "?teamPretender"),
    FIELDS(DragonData, "?nick", "?botTplId", "?trend", "?hpT0", "?hpT1", "?skills", "?buffs",
           "?talents"),
    FIELDS(ReputationRank, "id", "title", "attrValue", "description", "items", "medal",
           "medalDescription", "medalTitle", "quality", "reputationId", "sharePicture",
           "achievementId", "gcAchievement"),
    FIELDS(ProcessResultsData, "type", "id", "bgTplId", "?winner", "exp", "honor", "honor2",
           "dropItems", "damagedItems", "attrs", "awards", "?money"),
    FIELDS(RaidRequestEvent, "id", "nick", "members", "expireTime"),
    FIELDS(PartyRequestEvent, "id", "nick", "level", "members", "expireTime"),
    FIELDS(MentorsRequest, "id", "nick", "expireTime", "members"),
    FIELDS(MentorsMemberInfo, "m_leader", "m_mentor", "m_level", "m_kind", "m_rank", "m_rank2",
           "nick", "m_gag", "m_clan", "m_injured", "m_online", "m_chatColor", "m_punishmentMask",
           "m_roleId"),
    FIELDS(ClanRoleInfoEvent, "id", "title", "permissions"),
    FIELDS(ClanMemberUpdatedEvent, "nick", "?areaId", "clanId", "?clanRoleId", "?vote",
           "?voteAuthority"),
    FIELDS(ClanInfoEvent, "?clanChestSize", "?clanAllianceAssault", "?dissolveTime", "?money",
           "?houses", "?leaderVoteStarted", "?leaderVoteStartTime", "?removeTime", "?alliance",
           "?clanAllianceEnterTime", "?hideClanInfo", "?limits", "?exchangeRate", "?moneyExchange",
           "?clanWarWanted", "?declaredWar"),
    FIELDS(ClanAllianceRequestEvent, "from", "to"),
    FIELDS(ClanAllianceRequestDeclinedEvent, "from", "to"),
    FIELDS(ClanLeaderVoteStarted, "leaderVoteStarted", "leaderVoteStartTime"),
    FIELDS(ClanLeaderVoteResult, "oldLeader", "newLeader"),
    FIELDS(MentorsMemberRemoved, "nick"),
    FIELDS(MentorsMemberOnline, "nick"),
    FIELDS(MentorsMemberOffline, "nick"),
    FIELDS(MentorsLeaderChanged, "nick"),
    FIELDS(MentorsTicketClosed, "id"),
    FIELDS(ClanRoleRemovedEvent, "id"),
    FIELDS(ClanRequestEvent, "leader"),
    FIELDS(ClanDissolveEvent, "dummy"),
    FIELDS(ClanItemDropEvent, "id"),
    FIELDS(ClanWarHistoryReply, "history"),
    FIELDS(History, "oppClan", "winner", "started", "finished", "?clanWarId"),
    FIELDS(ClanListReply, "clans", "clanExactions"),
    FIELDS(ClanPubInfoReply, "clan"),
    FIELDS(ClanLedgerReply, "clanLedger", "clanMembers"),
    FIELDS(ClanLedgerRecord, "time", "uid", "nick", "normNick", "registerLang", "actCode",
           "moneyType", "itemTplId", "amount", "areaId", "houseId"),
    FIELDS(Punishments, "punishments"),
    FIELDS(PunishmentData, "id", "author", "time", "type", "reason", "buyout", "moneyType"),
    FIELDS(ComplainReply, "dummy"),
    FIELDS(ClanGetDescriptionReply, "clanDescription"),
    FIELDS(ClanSetDescriptionReply, "clanDescription"),
    FIELDS(ClanSendExactionReply, "dummy"),
    FIELDS(PartyRole, "id", "title", "partyTplId", "code", "iconMobile", "order"),
    FIELDS(SeaportSettings, "mapId", "dockArea", "dockStates", "shipKinds", "shipStates",
           "shipSlots", "actCode", "shipRenamePrice", "speedupPrice", "summonPrice",
           "defaultAreaTplId", "defaultPrevAreaTplId", "partyTplId", "buffGroupId",
           "shipDismantlePercent", "trapDuration", "arealinkToKraken"),
    FIELDS(Look, "id", "title", "picture", "swfMobile", "lookGroupId", "gender", "cost",
           "moneyType", "skin", "order", "rebornRingIndex"),
    FIELDS(LookGroup, "id", "title", "pictureMobile", "order", "layer", "painted", "tinted"),
};

// An entry "Prop=key" pairs a property with its key, and the two need not share a name: Money has
// GameCoins under key 1 and RealCoins under key 2, ClanType has ClanExchangeInfo under
// moneyExchange, ClanWarStarted has AlliancerId under alliancer, and ClanWarScoreUpdated has
// Scores under score. An entry without "=" lists the property alone. That differs from record to
// record: ClanAllianceAssault is paired with a key in ClanType but stands alone in OppClanType. A
// row copied from a similar record therefore has to be checked entry by entry.
PropRow const kPropRecords[] = {
    PROPS(QueueTeam, "Id=id", "QueueTplId=queueTplId", "Order=order", "Title=title"),
    PROPS(SkillGroup, "Id=id", "Title=title"),
    PROPS(Skill, "Id=id", "Title=title", "Code=code", "GroupId=groupId", "Visibility=visibility",
          "Alt=alt", "Percent=percent", "ShowK=showK", "ShowRange=showRange"),
    PROPS(Money, "GameCoins=1", "RealCoins=2"),
    PROPS(ModuleAction, "Initial", "Target", "Action", "Module", "State", "Delay"),
    PROPS(PartyInfo, "Data"),
    PROPS(MentorsInfo, "Data"),
    PROPS(MentorsTicketAdded, "Data"),
    PROPS(Complaint, "Data"),
    PROPS(PartyMemberInfoEvent, "Leader=leader", "Mentor=mentor", "Level=level", "Kind=kind",
          "Rank=rank", "Rank2=rank2", "Nick=nick", "Gag=gag", "Clan=clan", "Injured=injured",
          "Online=online", "ChatColor=chatColor", "PunishmentMask=punishmentMask", "RoleId=roleId"),
    PROPS(PartyMemberRemovedEvent, "Nick=nick"),
    PROPS(PartyMemberOnlineEvent, "Nick=nick"),
    PROPS(PartyMemberOfflineEvent, "Nick=nick"),
    PROPS(PartyLeaderChangedEvent, "Nick=nick"),
    PROPS(PartyDropModeChangedEvent, "DropMode=dropMode"),
    PROPS(PartyItemInfoEvent, "PartyItem"),
    PROPS(PartyItem, "Vote=vote"),
    PROPS(PartyVO, "Id", "TplId", "Level", "DropMode", "Instance", "Members", "Items"),
    PROPS(OppClanType, "Id=id", "Title=title", "Level=level", "Kind=kind", "EmblemId=emblemId",
          "Leader=leader", "Members=members", "DissolveTime=dissolveTime", "Items=items",
          "Houses=houses", "ClanChestSize=clanChestSize", "Money=money", "ClanWars=clanWars",
          "ClanDuels=clanDuels", "Score=score", "ClanAllianceId=clanAllianceId",
          "ClanAllianceAssault", "Alliance=alliance", "ClanWarStartTime=clanWarStartTime",
          "ClanWarFinishTime=clanWarFinishTime", "InstanceAttrs=instanceAttrs",
          "AreaFarmPoints=areaFarmPoints", "FarmPoints=farmPoints", "IsWar"),
    PROPS(ClanType, "Id=id", "Title=title", "CreateTime=createTime", "Level=level", "Kind=kind",
          "Exp=exp", "EmblemId=emblemId", "Leader=leader", "Roles=roles", "Members=members",
          "DissolveTime=dissolveTime", "Items=items", "Houses=houses",
          "ClanChestSize=clanChestSize", "Money=money", "ClanWars=clanWars", "ClanDuels=clanDuels",
          "OppClan", "Score=score", "InWar", "ClanAllianceId=clanAllianceId",
          "ClanAllianceAssault=clanAllianceAssault", "ClanAllianceRequests=clanAllianceRequests",
          "ClanAllianceEnterTime=clanAllianceEnterTime", "Alliance=alliance",
          "ClanWarStartTime=clanWarStartTime", "ClanWarFinishTime=clanWarFinishTime",
          "InstanceAttrs=instanceAttrs", "AreaFarmPoints=areaFarmPoints", "FarmPoints=farmPoints",
          "LeaderVoteStarted=leaderVoteStarted", "LeaderVoteStartTime=leaderVoteStartTime",
          "FashionId=fashionId", "MaxMemberCnt=maxMemberCnt", "MemberCnt=memberCnt",
          "RemoveTime=removeTime", "Description=description", "HideClanInfo=hideClanInfo",
          "Limits=limits", "ExchangeRate=exchangeRate", "ClanExchangeInfo=moneyExchange",
          "ClanExactions=clanExactions", "ClanWarWanted=clanWarWanted", "DeclaredWar=declaredWar"),
    PROPS(FriendRequest, "User"),
    PROPS(FriendInfoEvent, "User"),
    PROPS(FriendRemovedEvent, "Nick=nick"),
    PROPS(FriendOnlineEvent, "Nick=nick"),
    PROPS(FriendOfflineEvent, "Nick=nick"),
    PROPS(RaidInfoEvent, "Id=id", "Members=members"),
    PROPS(RaidMemberInfoEvent, "Leader=leader", "Mentor=mentor", "Level=level", "Kind=kind",
          "Rank=rank", "Rank2=rank2", "Nick=nick", "Gag=gag", "Clan=clan", "Injured=injured",
          "Online=online", "ChatColor=chatColor", "PunishmentMask=punishmentMask"),
    PROPS(RaidMemberRemovedEvent, "Nick=nick"),
    PROPS(RaidMemberOnlineEvent, "Nick=nick"),
    PROPS(RaidMemberOfflineEvent, "Nick=nick"),
    PROPS(RaidLeaderChangedEvent, "Nick=nick"),
    PROPS(RaidType, "Id=id"),
    PROPS(HeroRaid, "Id"),
    PROPS(UserPubDataReply, "User"),
    PROPS(HealInfoReply, "Injuries=injuries", "HealMult=healMult", "HealRank=healRank",
          "MyHealRank=myHealRank"),
    PROPS(User, "Items=items"),
    PROPS(UserFullPubData, "Outward", "Ghost=ghost", "Buffs=buffs", "Parts=parts", "Honor=honor",
          "RegisterTime=registerTime", "LastLoginTime=lastLoginTime", "BotTplId=botTplId",
          "Married=married", "Skills=skills", "Punished=punished", "Prisoner=prisoner",
          "Langs=langs", "Dragon=dragon", "Looks", "Mounts=mounts", "MountTplId"),
    PROPS(Action, "Title", "FinishTime", "UserInterrupt", "Active"),
    PROPS(UserMoneyBonus, "Bonus", "ExpireTime", "Limit"),
    PROPS(ProcessResultsEvent, "Data"),
    PROPS(ClanMemberInfoEvent, "User"),
    PROPS(ClanMemberRemovedEvent, "Nick=nick"),
    PROPS(ClanMemberOnlineEvent, "Nick=nick", "AreaId=areaId", "ClanId=clanId"),
    PROPS(ClanMemberOfflineEvent, "Nick=nick", "ClanId=clanId"),
    PROPS(ClanWarDeclared, "ClanWarStartTime=clanWarStartTime"),
    PROPS(ClanWarStarted, "ClanWarFinishTime=clanWarFinishTime", "OppClan=oppClan",
          "Alliance=alliance", "AlliancerId=alliancer"),
    PROPS(ClanWarFinished, "Winner=winner", "AlliancerId=alliancer"),
    PROPS(ClanWarScoreUpdated, "Scores=score"),
    PROPS(ClanInstanceAddAttr, "AddAttrs"),
    PROPS(ClanExactionEvent, "ExactionUser"),
    PROPS(ClanExactionDeclinedEvent, "ExactionUser"),
    PROPS(AddAttr, "AddAttrs"),
    PROPS(UserFullPubDataReply, "User"),
    PROPS(UserLooks, "HairColor", "SkinTint", "RingIndex", "Looks", "LookVOSet", "Data"),
};

// Order matters here as much as spelling, because fields are addressed by number, as in the
// get<21>() calls of UserInfoTest. A key put in the middle of a row moves the number of each key
// after it: one more entry before "?winner" in ProcessResultsData would shift winner and the eight
// keys behind it. The optional flag is part of the expectation too. In HeroFarmPoint quantity is
// optional while its neighbours products and owner are not, and in DragonData and ClanInfoEvent
// the flag stands on every key.
TEST(SocialRecordTablesTest, FieldMapsMatchTheWireFormat) {
    // The table is passed as a whole array whose length comes from its initializer, so a new row
    // needs no count changed here. Some rows repeat others in part and are best edited together:
    // Alliancer starts with the seven keys of ClanChatData in the same order and then adds inWar
    // and members, while ClanRole and ClanRoleInfoEvent list the same three keys.
    // MentorsMemberInfo writes its keys with the prefix "m_" except for nick, so that one must
    // stay bare.
    messages_test::expectFieldTables(kFieldRecords);
}

// These rows are compared in slot order, so swapping two entries changes the expectation even when
// both pairs stay correct. PartyMemberInfoEvent and RaidMemberInfoEvent show how close two rows
// can be: the first thirteen entries agree one by one, from Leader to PunishmentMask, and the
// party event alone goes on with RoleId. The fourteen party entries also follow the order of
// MentorsMemberInfo in the other table, where the keys are spelled differently.
TEST(SocialRecordTablesTest, MemberRecordsMatchTheWireFormat) {
    // A key can occur in both tables, and this call sees just one of them. The sixteen keys of
    // ClanInfoEvent, for example, all come back in the ClanType row here, among them
    // moneyExchange, which belongs to the property ClanExchangeInfo. When such a key changes on
    // the wire, both tables need the edit, since each test compares its own rows and would not
    // point at the other one.
    messages_test::expectPropTables(kPropRecords);
}

} // namespace
