// Each record's declarative list against the wire format: field-map records
// by number, key and optional flag; member records by property and key (in
// slot order). A group adds its rows here.
#include "RecordTableRows.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/DiceRecords.h"
#include "messages/records/FightRecords.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/MountRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/ShipRecords.h"
#include "templates/BotTpl.h"
#include "messages/BaseUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using messages_test::FieldRow;
using messages_test::PropRow;

// Two tables spell out, record by record, the keys a class is expected to declare, and one test
// hands each table to its helper from RecordTableRows.h. In this table a key's place in its row is
// the field number, counted from 0: in the DockState row, parkedShipId is field 4. A leading ?
// marks the field as optional and is not part of the key. Inserting or moving a key renumbers the
// ones behind it, so code that reads by number, as in get<4>(), has to change together with the
// class and its row. Nested types such as BaseUser::Gag have rows of their own.
FieldRow const kFieldRecords[] = {
    FIELDS(ItemInfo, "id", "itemTplId", "slot", "place", "createTime", "expireTime", "durability",
           "broken", "bindOnEquip", "trade", "clanItem", "enchantsInfo", "charge", "?target",
           "?tradable"),
    FIELDS(EnchantsInfo, "enchants", "enchants2", "quality"),
    FIELDS(ItemTarget, "nick", "level", "kind"),
    FIELDS(QueueDataBase, "id", "?teamId", "?startTime", "?queueTplId", "?startPriority",
           "?minLevel", "?place", "?bid", "?minBid", "?stableBid", "?totalBid", "?teamInfo",
           "?kindInfo"),
    FIELDS(UserQueueBase, "id", "my", "teamId", "startTime", "queueTplId", "startPriority",
           "minLevel", "place", "bid", "minBid", "stableBid", "totalBid", "teamInfo", "kindInfo"),
    FIELDS(DockState, "id", "state", "stateStart", "stateFinish", "parkedShipId"),
    FIELDS(DockInfoData, "id", "dockTplId", "state", "stateStart", "stateFinish", "parkedShipId",
           "ships"),
    FIELDS(ShipState, "id", "prevAreaTplId", "areaTplId", "state", "stateStart", "pauseTime",
           "stateFinish", "durability", "holderFullness", "captain"),
    FIELDS(ShipInfoData, "id", "shipTplId", "title", "dockId", "items", "buffs", "prevAreaTplId",
           "areaTplId", "state", "stateStart", "pauseTime", "stateFinish", "durability",
           "holderFullness", "captain"),
    FIELDS(ShipInviteData, "shipId", "areaId", "clan", "title"),
    FIELDS(BaseUser, "id", "invis", "nick", "normNick", "level", "rank", "rank2", "gender", "kind",
           "trend", "gag", "clan", "injured", "registerLang", "chatColor", "leader", "online",
           "mentor", "areaId", "hpT0", "hpT1", "maxHp", "raidId", "partyId", "fightId",
           "noAssaulted", "gifts", "medals", "collections", "punishmentMask", "?buffs", "enterTime",
           "roleId", "clanId", "clanRoleId", "vote", "voteAuthority", "clanEnterTime", "fight",
           "fashionId", "fashionBgId", "achievements", "achievementsScore"),
    FIELDS(BaseUser::Gag, "period", "reason", "author", "time"),
    FIELDS(BaseUser::Clan, "id", "kind", "level", "title", "icon", "picture", "emblemId",
           "clanAllianceId"),
    FIELDS(BaseUser::Vote, "id", "nick", "level"),
    FIELDS(BaseUser::UserFight, "fightId", "assaultId"),
    FIELDS(BaseUserGift, "id", "giftTplId", "createTime", "expireTime", "author", "note", "evt"),
    FIELDS(BuffData, "id", "itemTplId", "createTime", "expireTime", "denyDrop", "injuryId"),
    FIELDS(AchievementData, "id", "time", "score"),
    FIELDS(BotTpl, "id", "title", "hideLevel", "hideFightLevel", "level", "fightSoundsPackMobile",
           "fightSwfMobile", "areaSwf", "?areaSwfMobile", "areaSwfStyle", "speed", "?animSpeed",
           "avatar", "fightPreloader", "gender", "faceId", "hairId", "skinId", "ghost", "skills",
           "dmgType", "looks", "hairColor", "skinTint", "noDefaultBody", "groupId", "fightSwfScale",
           "noRespawn", "ghostTint", "tint", "kind", "instantKill", "infoLink"),
};

// In these rows the text before = is the property and the text after it is the wire key, so
// "AssaultId=assaultId" ties the two together. An entry without =, such as Health, Fills or
// MorokBan, names a property and gives no key for it. Keys are written exactly as they are sent,
// odd spellings included. A key need not be unique within a row: AreaLink has areObjAlt under both
// AreaObjAlt and AreObjAlt. The ShipItemInfo row holds ShipId alone, although the class can also
// be read by field number; the numbered keys, slot among them, stand in the ItemInfo row of the
// other table.
PropRow const kPropRecords[] = {
    PROPS(HMState, "Health", "Mana"),
    PROPS(Assault, "AssaultId=assaultId", "Status=status", "Restricted=restricted"),
    PROPS(AssaultReply, "Assaults=assaults"),
    PROPS(AreaBotInfo, "Id=id", "AreaBotId=areaBotId", "FightId=fightId", "Npc=npc"),
    PROPS(AreaBotsEvent, "Bots=bots"),
    PROPS(AreaBotsDead, "AreaId=areaId", "Ids=ids"),
    PROPS(AreaLink, "Id=id", "Order=order", "FromId=fromId", "ToId=toId", "Cost=cost",
          "AgilAmount=agilAmount", "NpcId=npcId", "ActionId=actionId", "Kind=kind",
          "HouseId=houseId", "SubAreaId=subAreaId", "MiniGameId=miniGameId",
          "ActionDuration=actionDuration", "NoConfirm=noConfirm",
          "AreaLinkConfirmationId=areaLinkConfirmationId", "ClanChest=clanChest",
          "VisibleFromDistance=visibleFromDistance", "AttrId=attrId", "GardenBed=gardenBed",
          "EventId=eventId", "Title=title", "AreaObjBtnTitle=areaObjBtnTitle",
          "AreaObjAlt=areObjAlt", "ConfirmText=confirmText", "Group=group", "LocIcon=locIcon",
          "ClientData=clientData", "AreObjAlt=areObjAlt", "Component=component",
          "LocationFilter=locationFilter", "ShipRoute=shipRoute", "ReverseRoute=reverseRoute"),
    PROPS(AreaZone, "Id=id", "Name=name", "X=x", "Y=y", "Width=width", "Height=height",
          "Subdivs=subdivs", "Color=color", "Fills"),
    PROPS(MountTpl, "Id=id", "Title=title", "Picture=picture", "Quality=quality",
          "MaleFightSwfMobile=maleFightSwfMobile", "MaleUISwfMobile=maleUISwfMobile",
          "FemaleFightSwfMobile=femaleFightSwfMobile", "FemaleUISwfMobile=femaleUISwfMobile",
          "GroupId=groupId", "Skills=skills", "ItemTplId=itemTplId", "Description=description"),
    PROPS(MountEffectOffset, "Id=id", "AnimLabel=animLabel", "Gender=gender", "Dx=dx", "Dy=dy"),
    PROPS(DragonformEffectOffset, "Id=id", "AnimLabel=animLabel", "Dx=dx", "Dy=dy"),
    PROPS(ChatUsers, "Users=users"),
    PROPS(ChatUsersDiff, "UsersIn=usersIn", "UsersOut=usersOut"),
    PROPS(ChatMessage, "Msg=msg", "MsgTime=msgTime", "From=from", "Kind=kind", "To=to",
          "System=system", "Red=red", "Channel=channel", "Key=key", "Lang=lang", "MorokBan", "Log"),
    PROPS(DicePlayer, "Score=score", "Looser=looser", "Winner=winner", "Prize=prize", "Bot=bot",
          "Rolls=rolls", "NextRollDices=nextRollDices"),
    PROPS(Event, "Description=description", "FreeAssaults=freeAssaults", "Id=id", "InfoUrl=infoUrl",
          "MaxLevel=maxLevel", "MinLevel=minLevel", "Title=title", "EventGroupId=eventGroupId",
          "Areas=areas", "CalendarAreas=calendarAreas"),
    PROPS(EventGroup, "Id=id", "InfoUrl=infoUrl", "MaxLevel=maxLevel", "MinLevel=minLevel",
          "Title=title"),
    PROPS(QueueData, "InfoOptional", "StringInfoOptional"),
    PROPS(UserQueue, "Info", "StringInfo"),
    PROPS(QueuesInfo, "QueueList=queueList"),
    PROPS(QueueDeclined, "Id=id"),
    PROPS(QueueHidden, "Id=id"),
    PROPS(QueueRequest, "Id=id", "ExpireTime=expireTime"),
    PROPS(ShipItemInfo, "ShipId=shipId"),
    PROPS(AddShipBuff, "ShipId=shipId"),
    PROPS(Injury, "Id=id", "InjuryId=injuryId", "ItemTplId=itemTplId", "CreateTime=createTime",
          "ExpireTime=expireTime", "InitNick=initNick", "TargetNick=targetNick"),
    PROPS(FightResultVO, "FightId=fightId", "NextFightId=nextFightId", "FightTitle=fightTitle",
          "Empty", "Finish=finish", "AreaId=areaId", "Pvp=pvp", "InterracialPvp=interracialPvp",
          "WinnerTeam=winnerTeam", "Dmg=dmg", "Team=team", "RestoreHp=restoreHp", "KillCnt=killCnt",
          "DeathCnt=deathCnt", "Exp=exp", "Honor=honor", "Honor2=honor2", "Money=money",
          "DecMoney=decMoney", "Resurrected=resurrected", "EliminatedBots=eliminatedBots",
          "DamagedItems=damagedItems", "DestroyedItems", "Awards=awards", "Attrs=attrs",
          "DropItems=dropItems", "PartyItems=partyItems", "Injuries=injuries",
          "AppliedInjuries=appliedInjuries", "SkinnerProducts=skinnerProducts",
          "SkinnerProductsTime=skinnerProductsTime", "ToolItemId=toolItemId"),
};

// Position matters as much as spelling here, because records with nearly the same keys can number
// them differently. QueueDataBase has teamId as field 1, while UserQueueBase puts my at 1 and so
// moves teamId to 2 and everything after it up by one. The first also marks all but id as
// optional, and the second marks none. In the same way state is field 1 of DockState but field 2
// of DockInfoData, where dockTplId comes before it.
TEST(RecordTablesTest, FieldMapsMatchTheWireFormat) {
    // The whole table goes through one call, so a new record needs a row and no new test. The test
    // name alone does not say which record differs.
    messages_test::expectFieldTables(kFieldRecords);
}

// Slot order is part of the expectation, so a row has to list its properties in the order of the
// class, and sorting a row by name would break the match. Keyless entries take a place too: in the
// ChatMessage row, MorokBan and Log follow Lang and must stay there even though they carry no key.
TEST(RecordTablesTest, MemberRecordsMatchTheWireFormat) {
    // Both sides of = are compared, so renaming a property needs a change in its row even when the
    // wire key stays the same.
    messages_test::expectPropTables(kPropRecords);
}

} // namespace
