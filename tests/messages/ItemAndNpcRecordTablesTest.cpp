// The declarative lists of the item, auction, drop, NPC dialog and NPC store
// records, and of the template records they read, against the wire format:
// field maps by number, key and optional flag; member records by property and
// key, in slot order.
#include "RecordTableRows.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/House.h"
#include "templates/Npc.h"
#include "templates/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using messages_test::FieldRow;
using messages_test::PropRow;

FieldRow const kFieldRecords[] = {
    FIELDS(ItemTplBase, "id", "title", "noParty", "noAssault", "noTeleport", "maxCharge",
           "autoUseGroupId", "denyDrop", "description", "dropPrice", "durability", "fightUsable",
           "haveSpell", "hidePrice", "spellDragon", "kindId", "level", "maxDurability", "maxLevel",
           "morok", "noWeight", "picture", "wPicture", "pictureSpell", "price", "quality",
           "realPrice", "skills", "spellAnim", "spellChargable", "spellDmgType", "spellGroup",
           "spellManaCost", "spellMergeOnly", "spellRestrict", "spellTargetType",
           "spellView1Desktop", "spellView2Desktop", "spellView3Desktop", "stacked", "toBelt",
           "tradable", "usable", "validity", "weaponType", "weight", "slotId", "trend",
           "recomendedTrend", "pureTrend", "mountId", "mountGroupId", "canDestruct",
           "enchantSlotGroupId", "enchantSlot", "enchantTrendMask", "enchantAttrRequirements",
           "effectDescription", "pack", "fPack", "packMobile", "fPackMobile", "oppSpellAnim",
           "packItemTplId", "uniqueItem", "repairCost", "helmHair", "spellFinishTurn", "spells",
           "buffGroupId", "hideBag", "coclanHelp", "condAuction", "dragonformActionPoints"),
    FIELDS(NpcDialogData, "npcId", "quests", "items"),
    FIELDS(QuestDescription, "questId", "title", "description", "status", "pointId", "key",
           "simpleQuest"),
    FIELDS(TaskData, "taskId", "?finish", "?finished", "?assignTime", "?expireTime", "?notActual",
           "?goals"),
    FIELDS(GoalData, "taskGoalId", "?count", "?reached"),
    FIELDS(ProcessQuestData, "pointId", "finish", "key", "text", "description", "quests", "history",
           "awards", "subpoints", "simpleActive", "goalPoint", "goal", "questDescription",
           "clientData", "image"),
    FIELDS(QuestHistoryNode, "npcId", "text"),
    FIELDS(Subpoint, "subpointId", "order", "text", "key"),
    FIELDS(SimpleTaskGoal, "description", "hint", "alt"),
    FIELDS(NpcItem, "id", "npcId", "itemTplId", "price", "moneyType", "npcItemGroupId", "cluster",
           "condVisible", "condBuy", "condBestDeal", "hidden", "autoUse", "badge", "bestdeal",
           "restricted", "key", "single", "discount", "discountBgIcon"),
    FIELDS(EnchantSlotGroup, "id", "title", "slots"),
    FIELDS(Npc, "id", "title", "iconMobile", "picture", "description", "helloText", "eventId",
           "sharedPicture", "showRing", "shopDescr", "locShopSadar", "locShopValor",
           "isCropPicture", "denyAttr"),
    FIELDS(House, "id", "title", "rentPeriod", "rentPrice", "rentMoneyType", "buyPrice", "areaId",
           "chest", "chestSize", "clan", "itemKinds", "chestDescription", "availableAlways",
           "linkShownInBoughtRoom"),
    FIELDS(Settings, "allowedDomains", "healerItemKindId", "botDragonGroupId", "brokenItemMult",
           "enMapPicture", "finishRecipeCost", "friendListMaxSize", "gameInfo", "globalStoreNpc",
           "interKindClan", "invisBotTplId", "invisDragonBotTplId", "invisItemTplId",
           "invisMarkItemKind", "joinClanCost", "joinClanLevel", "levelCap", "hairLookGroupId",
           "mapSrc", "minAssaultLevel", "minTeleportLevel", "minDailyBonusLevel", "offlineDelay",
           "prisonArea", "refundRate", "ruMapPicture", "teleportItemTplId", "tradeMinLevel",
           "injuryHealBaseCost", "injuryHealK", "injuryHealTax", "removeEnchantRefundRate",
           "freeProfChangeCnt", "profChangePrice", "changeAreaDelay", "dragonCharGroup",
           "noTeleportItemTpls", "mainMapId", "instantKillCooldown", "recomendedItemsLevelCap",
           "questItemId", "dailyBonusPicture", "openGraphURI", "fightResultURI", "eventResultURI",
           "clanInfoURI", "bankMode", "mobileFBAppName", "bugReportToken", "lowHpWarningLevelCap",
           "lowHpWarningPercent", "foodAutoUseGroupId", "localNotificationTime",
           "forceLinkedItemTpls", "iosRateGame", "amazonRateGame", "androidRateGame",
           "denyAuctionAttr", "loanValidity", "showLoanPageOnMobile", "notCompareSlots",
           "auctionLotDuration", "hairColorPrice", "skinTintPrice", "mixTrendAttr",
           "noValueItemsAttr", "promoVideo", "promoVideoDesktop", "bagBoostItemTplId",
           "condTeleport", "mulHugeMobileIAP", "specOfferPicture", "?textUpdateNeed",
           "?textUpdateMay", "?downloadAllCounter", "?downloadAllCounterAndroid", "?pingTimeout",
           "?inGameClanSupport", "itemExpiredNotificationWarning", "kindSetOfArrows", "giftSubtype",
           "minLevelForMultipleLinkPresets", "fgLevelDaily", "fgLevelChest", "fgLevelFightEnd",
           "fgLevelBank", "survival", "minLevelCatacomb", "zendesk", "minExpireTimeForAuction",
           "mechanoidKinds", "flagmanChatColors", "tutorialBackground", "firstInitialTutorial",
           "lastInitialTutorial", "mentors", "mentorIcon"),
};

PropRow const kPropRecords[] = {
    PROPS(ItemTpl, "ActorSpellAnim", "ActorSpellLabel", "ActorSpellView", "TargetSpellAnim",
          "TargetSpellLabel", "TargetSpellView", "TargetSpellLabelDelay"),
    PROPS(ItemType, "Id=id", "Order=order", "Title=title", "Picture=bigPicture"),
    PROPS(ItemSubType, "Id=id", "Order=order", "TypeId=typeId", "Title=title",
          "Picture=bigPicture"),
    PROPS(ItemCategory, "Id=id", "Title=title", "Picture=bigPicture"),
    PROPS(Slot, "Id=id", "Mask=mask", "DragonMask=dragonMask", "MountMask=mountMask",
          "ShipMask=shipMask", "DragonFormMask=dragonFormMask", "Parts=parts", "Order=order",
          "Title=title", "EmptyDescr=emptyDescr", "Picture=picture"),
    PROPS(Part, "Id=id", "Code=code", "Above=above", "Pair=pair", "Replacement=replacement"),
    PROPS(Quality, "Id=id", "Title=title", "Code=code", "Color=color", "RepRankColor=repRankColor"),
    PROPS(RepairType, "CostRate=costRate", "Id=id", "ItemDmg=itemDmg", "Title=title", "Type=type"),
    // "tradable" is read by hand (ItemRecordsTest); the article is no property.
    PROPS(ItemData, "Id=id", "ItemTplId=itemTplId", "Slot=slot", "Place=place",
          "CreateTime=createTime", "ExpireTime=expireTime", "Durability=durability",
          "Broken=broken", "BindOnEquip=bindOnEquip", "Tradable", "Trade=trade",
          "ClanItem=clanItem", "EnchantsInfo=enchantsInfo", "Target=target", "Charge=charge",
          "SkipSpellCountChange"),
    PROPS(Lot, "Id=id", "User=user", "Item=item", "Price=price", "Buyout=buyout",
          "MinPrice=minPrice", "Time=time", "Cancel=cancel", "Status=status", "Bid=bid",
          "MyBid=myBid", "HucksterItem", "ShopItem", "MoneyType"),
    PROPS(AuctionQueryReply, "Overflow=overflow", "Lots=lots"),
    PROPS(ItemDrop, "Id=id"),
    PROPS(AreaItems, "Items=items"),
    PROPS(DropBuff, "Id=id"),
    PROPS(DropDragonBuff, "Id=id"),
    PROPS(AddGift, "Gift"),
    PROPS(DropGift, "Id=id"),
    PROPS(QuestAward, "AwardId=awardId", "ItemTplId=itemTplId", "Count=cnt"),
    PROPS(TaskType, "Id=id", "Color=color", "EmptyText=emptyText", "Format=format", "Icon=icon",
          "Title=title", "InfoUrl=infoUrl"),
    PROPS(NpcItemGroup, "Id=id", "MaxCnt=maxCnt", "Title=title"),
    PROPS(ProcessStoreReply, "NpcItems=npcItems", "NpcItemGroups=npcItemGroups"),
};

TEST(ItemAndNpcRecordTablesTest, FieldMapsMatchTheWireFormat) {
    messages_test::expectFieldTables(kFieldRecords);
}

TEST(ItemAndNpcRecordTablesTest, MemberRecordsMatchTheWireFormat) {
    messages_test::expectPropTables(kPropRecords);
}

} // namespace
