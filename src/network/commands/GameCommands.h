// The game-command API: one builder per command the client sends to the game
// server. Windows, panels, the player state and the tutorial call a builder;
// it fills one AMF object ("cmd" and the command's keys) and hands it to
// MorvikServer::sendAmf, which may refuse it for the player's state. Each
// builder returns the command's sequence number, or -1 when nothing was sent
// (storeSteps returns 0 when it has nothing to send). The reply comes later
// as a server event carrying the same "seq".
//
// The commands are one table (MORVIK_GAME_COMMANDS): builder, parameters,
// command name and its keys, each key written by a rule of Keys.h (integer
// always, only when not 0, string only when not empty, flag only when set,
// list always...). The few builders with steps of their own are declared
// below the table. GL thread only.
#pragma once

#include "network/commands/Keys.h"

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

// Declares the functions through which windows and game logic ask the server for something. Most
// come from one macro table that is expanded here into declarations and in the source file into
// definitions, so a signature cannot differ between the two. A call turns its arguments into keys,
// puts them in one AMF object and passes it through Detail::sendAmf to the shared session, which
// answers at once with a number and not with the server's reply. Builders that must check, loop or
// call out first are written by hand below the table and leave by the same exit.
class BaseUser;

namespace Morvik::Network::Default {

// The server time of the shared session.
double getTime();
// The sequence number the next command will carry.
int getSeq();

namespace Request {

namespace Detail {
// MorvikServer::shared()->sendAmf(command, quiet).
int sendAmf(core::Amf const& command, bool quiet);
} // namespace Detail

using IntList = std::list<int>;
using StringList = std::list<std::string>;
using Str = std::string const&;

// C(builder, (parameters), "cmd", keys...) sends loudly; Q(...) sends quietly
// (no error alert for a failed reply).
#define MORVIK_GAME_COMMANDS(C, Q)                                                                 \
    C(attackUser, (Str nick), "attackUser", string("nick", nick))                                  \
    C(attackBot, (int id), "attackBot", integer("id", id))                                         \
    C(instantKill, (int botTplId), "instantKill", integer("botTplId", botTplId))                   \
    C(attack, (Str fightId, int team, int assaultId), "attack", string("fightId", fightId),        \
      integer("team", team), nonZero("assaultId", assaultId))                                      \
    C(fightList, (), "fightList")                                                                  \
    C(listAssaults, (), "assault")                                                                 \
    C(assault, (Str nick, int assaultId), "assault", string("nick", nick),                         \
      integer("assaultId", assaultId))                                                             \
    C(assault, (Str nick), "assault", string("nick", nick), boolean("assaultId", true))            \
    C(listClanAssaults, (), "clanAssault")                                                         \
    C(clanAssault, (Str nick, int assaultId), "clanAssault", string("nick", nick),                 \
      integer("assaultId", assaultId))                                                             \
    C(curse, (Str id, Str nick), "curse", string("id", id), string("nick", nick))                  \
    C(healInfo, (Str nick), "healInfo", string("nick", nick))                                      \
    C(healRequest, (Str nick, std::vector<int> const& injuries, int cost), "healRequest",          \
      nonEmpty("nick", nick), list("injuries", injuries), when(cost >= 0, "cost", cost))           \
    C(acceptHealRequest, (Str nick), "acceptHealRequest", string("nick", nick))                    \
    C(declineHealRequest, (Str nick), "declineHealRequest", string("nick", nick))                  \
    C(sendFriendRequest, (Str nick), "sendFriendRequest", string("nick", nick))                    \
    C(acceptFriendRequest, (Str nick), "acceptFriendRequest", string("nick", nick))                \
    C(declineFriendRequest, (Str nick), "declineFriendRequest", string("nick", nick))              \
    C(removeFriend, (Str nick), "removeFriend", string("nick", nick))                              \
    C(removeAllFriends, (), "removeAllFriends")                                                    \
    C(sendRaidRequest, (Str nick), "sendRaidRequest", string("nick", nick))                        \
    C(acceptRaidRequest, (Str raidId), "acceptRaidRequest", string("raidId", raidId))              \
    C(declineRaidRequest, (Str raidId), "declineRaidRequest", string("raidId", raidId))            \
    C(removeRaidMember, (Str nick), "removeRaidMember", string("nick", nick))                      \
    C(dissolveRaid, (), "dissolveRaid")                                                            \
    C(changeRaidLeader, (Str nick), "changeRaidLeader", string("nick", nick))                      \
    C(setMode, (Str mode, int toggle), "setMode", string("mode", mode),                            \
      when(mode == "langs" || mode == "pushFilter", "toggle", toggle),                             \
      when(mode != "langs" && mode != "pushFilter", "toggle", toggle != 0))                        \
    C(processAction, (Str token, AmfMap<std::string> const& params, BaseUser const& confirmTo),    \
      "processAction", string("token", token), nonEmptyObject("params", params),                   \
      confirmUser("confirmTo", confirmTo))                                                         \
    C(getUserPubData, (Str nick), "getUserPubData", string("nick", nick))                          \
    Q(getUserFullPubData, (Str nick), "getUserFullPubData", string("nick", nick))                  \
    C(sendPartyRequest, (Str nick), "sendPartyRequest", string("nick", nick))                      \
    C(acceptPartyRequest, (Str partyId), "acceptPartyRequest", string("partyId", partyId))         \
    C(declinePartyRequest, (Str partyId), "declinePartyRequest", string("partyId", partyId))       \
    C(removePartyMember, (Str nick), "removePartyMember", string("nick", nick))                    \
    C(dissolveParty, (), "dissolveParty")                                                          \
    C(changePartyLeader, (Str nick), "changePartyLeader", string("nick", nick))                    \
    C(changePartyDropMode, (int dropMode), "changePartyDropMode", integer("dropMode", dropMode))   \
    C(dropToPartyMember, (Str itemId, int cnt, Str nick), "dropToPartyMember",                     \
      string("itemId", itemId), integer("cnt", cnt), string("nick", nick))                         \
    C(sendMentorsRequest, (Str nick), "sendMentorsRequest", string("nick", nick))                  \
    C(acceptMentorsRequest, (), "acceptMentorsRequest")                                            \
    C(declineMentorsRequest, (), "declineMentorsRequest")                                          \
    C(removeMentorsMember, (Str nick), "removeMentorsMember", string("nick", nick))                \
    C(changeMentorsLeader, (Str nick), "changeMentorsLeader", nonEmpty("nick", nick))              \
    C(addMentorsTicket, (Str msg, Str lang), "addMentorsTicket", string("msg", msg),               \
      string("lang", lang))                                                                        \
    C(closeMentorsTicket, (int id, Str msg, int answerId), "closeMentorsTicket",                   \
      integer("id", id), when(answerId >= 0, "answerId", answerId),                                \
      when(answerId < 0, "msg", msg))                                                              \
    C(voteForItem, (Str itemId, int vote), "voteForItem", string("itemId", itemId),                \
      integer("vote", vote))                                                                       \
    C(restartInstance, (), "restartInstance")                                                      \
    C(getClanWarHistory, (int clanId), "getClanWarHistory", integer("clanId", clanId))             \
    C(getClanDescription, (), "getClanDescription")                                                \
    C(setClanDescription, (Str clanDescription), "setClanDescription",                             \
      string("clanDescription", clanDescription))                                                  \
    C(clanSetExchangeRate, (int rate), "clanSetExchangeRate", integer("rate", rate))               \
    C(clanExchangeMoney, (int real, int game, bool cancel), "clanExchangeMoney",                   \
      when(real >= 1, "real", real), when(real < 1 && game >= 1, "game", game),                    \
      when(real < 1 && game < 1, "cancel", cancel))                                                \
    C(createClan, (Str title, int emblemId), "createClan", string("title", title),                 \
      integer("emblemId", emblemId))                                                               \
    C(dissolveClan, (), "dissolveClan")                                                            \
    C(undissolveClan, (), "undissolveClan")                                                        \
    C(sendClanRequest, (Str nick), "sendClanRequest", string("nick", nick))                        \
    C(acceptClanRequest, (int clanId), "acceptClanRequest", integer("clanId", clanId))             \
    C(declineClanRequest, (int clanId), "declineClanRequest", integer("clanId", clanId))           \
    C(clanAllianceRemove, (), "clanAllianceRemove")                                                \
    C(removeClanMember, (Str nick), "removeClanMember", string("nick", nick))                      \
    C(moneyToClan, (int game, int real), "moneyToClan", integer("game", game),                     \
      integer("real", real))                                                                       \
    C(moneyFromClan, (int game, int real), "moneyFromClan", when(game >= 1, "game", game),         \
      when(real >= 1, "real", real))                                                               \
    C(payClanTax, (), "payClanTax")                                                                \
    C(getClanList, (), "getClanList")                                                              \
    C(getClanPubInfo, (int clanId), "getClanPubInfo", integer("clanId", clanId))                   \
    C(getClanLedger, (), "getClanLedger")                                                          \
    C(editClanRole, (Str roleId, Str title, AmfMap<bool> const& permissions), "editClanRole",      \
      nonEmpty("roleId", roleId), string("title", title), object("permissions", permissions))      \
    C(removeClanRole, (Str roleId), "removeClanRole", string("roleId", roleId))                    \
    C(sendClanAllianceRequest, (int clanId), "sendClanAllianceRequest", integer("clanId", clanId)) \
    C(acceptClanAllianceRequest, (int clanId), "acceptClanAllianceRequest",                        \
      integer("clanId", clanId))                                                                   \
    C(declineClanAllianceRequest, (int clanId), "declineClanAllianceRequest",                      \
      integer("clanId", clanId))                                                                   \
    C(wantClanWar, (bool cancel), "wantClanWar", boolean("cancel", cancel))                        \
    C(changeUserClanRole, (Str nick, Str roleId), "changeUserClanRole", string("nick", nick),      \
      nonEmpty("roleId", roleId))                                                                  \
    C(clanAssignNewLeader, (Str nick), "clanAssignNewLeader", string("nick", nick))                \
    C(startClanLeaderVoting, (), "startClanLeaderVoting")                                          \
    C(giveClanLeaderVote, (Str nick), "giveClanLeaderVote", string("nick", nick))                  \
    C(sendClanExaction, (int clanId), "sendClanExaction", integer("clanId", clanId))               \
    C(acceptClanExaction, (int clanId, Str nick), "acceptClanExaction", integer("clanId", clanId), \
      string("nick", nick))                                                                        \
    C(declineClanExaction, (int clanId, Str nick), "declineClanExaction",                          \
      integer("clanId", clanId), string("nick", nick))                                             \
    C(complain,                                                                                    \
      (Str type, Str from, Str msg, double msgTime, int channel, Str key, Str lang,                \
       AmfLongMap<std::string> const& to),                                                         \
      "complain", string("type", type), string("from", from), string("msg", msg),                  \
      number("msgTime", msgTime), integer("channel", channel), string("key", key),                 \
      string("lang", lang), valueList("to", to))                                                   \
    C(complainFromMentors, (Str type, int id, Str msg, double time, Str lang, Str nick, Str key),  \
      "complain", string("type", type), integer("id", id), string("msg", msg),                     \
      number("time", time), string("lang", lang), string("key", key), nickObject("user", nick))    \
    C(addMentorsTicketFromChat,                                                                    \
      (int channel, Str from, Str msg, AmfLongMap<std::string> const& to, double msgTime, Str key, \
       Str lang),                                                                                  \
      "addMentorsTicketFromChat", string("from", from), string("msg", msg), valueList("to", to),   \
      string("key", key), number("msgTime", msgTime), integer("channel", channel),                 \
      string("lang", lang))                                                                        \
    C(setGag, (Str nick, int period, Str reason), "setGag", string("nick", nick),                  \
      integer("period", period), string("reason", reason))                                         \
    C(unsetGag, (Str nick, Str reason), "unsetGag", string("nick", nick),                          \
      string("reason", reason))                                                                    \
    C(tradeStart, (Str nick), "tradeStart", string("nick", nick))                                  \
    C(tradeAddItem, (Str id, int cnt), "tradeAddItem", string("id", id), integer("cnt", cnt))      \
    C(tradeRemoveItem, (Str id), "tradeRemoveItem", string("id", id))                              \
    C(tradeSetMoney, (int amount), "tradeSetMoney", integer("amount", amount))                     \
    C(tradeSetNote, (Str text), "tradeSetNote", string("text", text))                              \
    C(tradeConfirm, (), "tradeConfirm")                                                            \
    C(tradeCancel, (), "tradeCancel")                                                              \
    C(changeActiveFarmProf, (int id), "changeActiveFarmProf", integer("id", id))                   \
    C(startFarming, (int farmPointId, int seedId, int seedCnt, bool attack), "startFarming",       \
      integer("farmPointId", farmPointId), integer("seedId", seedId), integer("seedCnt", seedCnt), \
      flag("attack", attack))                                                                      \
    C(improveFarmPoint, (int farmPointId, int improveId), "improveFarmPoint",                      \
      integer("farmPointId", farmPointId), integer("improveId", improveId))                        \
    C(waterFarmPoint, (int farmPointId), "waterFarmPoint", integer("farmPointId", farmPointId))    \
    C(setNetOnFarmPoint, (int farmPointId, Str itemId), "setNetOnFarmPoint",                       \
      integer("farmPointId", farmPointId), nonEmpty("itemId", itemId))                             \
    C(gatherFarmPoint, (int farmPointId, bool cleanup), "gatherFarmPoint",                         \
      integer("farmPointId", farmPointId), boolean("cleanup", cleanup))                            \
    C(skin, (int id), "skin", integer("id", id))                                                   \
    C(defendFarmPoint, (int farmPointId, int cost, IntList const& path), "defendFarmPoint",        \
      integer("farmPointId", farmPointId), nonZero("cost", cost), nonEmptyList("path", path))      \
    C(castSpell, (int srcType, Str srcId, int targetId), "castSpell", integer("srcType", srcType), \
      string("srcId", srcId), integer("targetId", targetId))                                       \
    C(castSpell, (int srcType, int srcId, int targetId), "castSpell", integer("srcType", srcType), \
      integer("srcId", srcId), integer("targetId", targetId))                                      \
    C(completeTurn, (), "completeTurn")                                                            \
    C(fightReady, (), "fightReady")                                                                \
    C(fightSetObserve, (int persId), "fightSetObserve", integer("persId", persId))                 \
    C(fightSetTarget, (int persId, int team), "fightSetTarget", integer("persId", persId),         \
      integer("team", team))                                                                       \
    C(fightUnbind, (), "fightUnbind")                                                              \
    C(summonDragon, (), "summonDragon")                                                            \
    C(fightSwitchToDragon, (), "fightSwitchToDragon")                                              \
    C(dragonLevelUp, (int botTplId), "dragonLevelUp", integer("botTplId", botTplId))               \
    C(itemToSlots, (Str id, core::Amf const& options), "itemToSlots", string("id", id),            \
      nonZero("mountId", readInt(options, "mountId")),                                             \
      flag("repair", readBool(options, "repair")))                                                 \
    C(itemToBelt, (Str id, Str place, int cnt), "itemToBelt", string("id", id),                    \
      integer("cnt", cnt), string("place", place))                                                 \
    C(itemToMoroksBelt, (Str id, int cnt), "itemToMoroksBelt", string("id", id),                   \
      integer("cnt", cnt))                                                                         \
    C(itemToBag, (Str id, Str place, int cnt, int houseId, bool area), "itemToBag",                \
      string("id", id), nonEmpty("place", place), nonZero("houseId", houseId),                     \
      integer("cnt", cnt), flag("area", area))                                                     \
    C(itemToChest, (Str id, int cnt, int houseId), "itemToChest", string("id", id),                \
      integer("houseId", houseId), integer("cnt", cnt))                                            \
    C(useItem, (Str id, Str place), "useItem", string("id", id), string("place", place))           \
    C(upgradeItem, (Str id, int itemUpgradeId), "upgradeItem", string("id", id),                   \
      integer("itemUpgradeId", itemUpgradeId))                                                     \
    C(dropItem, (Str id, Str place, int cnt, bool destruct), "dropItem", string("id", id),         \
      string("place", place), integer("cnt", cnt), flag("destruct", destruct))                     \
    C(dropItemsPack, (DropPack const& items), "dropItem", dropPack("items", items))                \
    C(repairItem, (Str id), "repairItem", string("id", id))                                        \
    C(cmdGift, (int giftTplId, Str nick, Str note, bool anonym), "gift",                           \
      integer("giftTplId", giftTplId), string("nick", nick), nonEmpty("note", note),               \
      flag("anonym", anonym))                                                                      \
    C(cmdDropGift, (int id), "dropGift", integer("id", id))                                        \
    C(exchangeCollection, (int id), "exchangeCollection", integer("id", id))                       \
    C(dropBuff, (int id), "dropBuff", integer("id", id))                                           \
    C(queueJoin, (int queueTplId, int team, int bid), "queueJoin",                                 \
      integer("queueTplId", queueTplId), nonZero("team", team), nonZero("bid", bid))               \
    C(queueDecline, (int id), "queueDecline", integer("id", id))                                   \
    C(getQueuesInfo, (), "getQueuesInfo")                                                          \
    C(acceptQueueRequest, (int id), "acceptQueueRequest", integer("id", id))                       \
    C(declineQueueRequest, (int id), "declineQueueRequest", integer("id", id))                     \
    C(storeCustomData, (Str key, Str val), "storeCustomData", string("key", key),                  \
      string("val", val))                                                                          \
    C(clearCustomData, (), "clearCustomData")                                                      \
    C(learnSpell, (int spellId), "learnSpell", integer("spellId", spellId))                        \
    C(getDailyBonus, (), "getDailyBonus")                                                          \
    C(getBonus, (Str type), "getBonus", string("type", type))                                      \
    C(sendChatMessage, (Str msg, StringList const& to, int channel, Str lang), "sendChatMessage",  \
      string("msg", msg), list("to", to), integer("channel", channel), nonEmpty("lang", lang))     \
    C(cmdTaskCancel, (int taskId), "cancelTask", integer("taskId", taskId))                        \
    C(cmdTaskFinish, (int taskId, int awardId, int additionalAwardId, bool sellItems),             \
      "finishTask", integer("taskId", taskId), nonZero("awardId", awardId),                        \
      flag("sellItems", sellItems), nonZero("additionalAwardId", additionalAwardId))               \
    C(cmdBuyTaskGoal, (int taskGoalId), "buyTaskGoal", integer("taskGoalId", taskGoalId))          \
    C(cmdPunishmentBuyout, (int id), "punishmentBuyout", integer("id", id))                        \
    C(getPunishments, (Str nick), "getPunishments", string("nick", nick))                          \
    C(unsetPunishment, (Str nick, int id), "unsetPunishment", string("nick", nick),                \
      integer("id", id))                                                                           \
    C(guardPunishment, (Str nick, int tplId), "setPunishment", string("nick", nick),               \
      integer("tplId", tplId))                                                                     \
    C(superGuardPunishment,                                                                        \
      (Str nick, int type, int moneyType, int buyout, Str reason, int tplId), "setPunishment",     \
      string("nick", nick), integer("type", type), nonZero("moneyType", moneyType),                \
      integer("buyout", buyout), string("reason", reason), integer("tplId", tplId))                \
    C(cmdAuctionQuery,                                                                             \
      (Str mode, Str title, int minLevel, int maxLevel, int kindId, int categoryId,                \
       IntList const& quality, IntList const& trend, Str order),                                   \
      "auctionQuery", nonEmpty("mode", mode), nonEmpty("title", title),                            \
      nonZero("minLevel", minLevel), nonZero("maxLevel", maxLevel), nonZero("kindId", kindId),     \
      nonZero("categoryId", categoryId), nonEmpty("order", order), list("quality", quality),       \
      list("trend", trend))                                                                        \
    C(cmdAuctionStart, (Str itemId, int cnt, int price, int buyout), "auctionStart",               \
      string("itemId", itemId), integer("cnt", cnt), integer("price", price),                      \
      nonZero("buyout", buyout))                                                                   \
    C(cmdAuctionBid, (int lotId, int price), "auctionBid", integer("lotId", lotId),                \
      integer("price", price))                                                                     \
    C(cmdAuctionBuyout, (int lotId), "auctionBuyout", integer("lotId", lotId))                     \
    C(cmdAuctionCancel, (int lotId), "auctionCancel", integer("lotId", lotId))                     \
    C(cmdAuctionGetItem, (int lotId), "auctionGetItem", integer("lotId", lotId))                   \
    C(cmdAuctionClean, (Str mode, int lotId), "auctionClean", string("mode", mode),                \
      nonZero("lotId", lotId))                                                                     \
    C(cmdSetAutoUse, (int itemTplId), "setAutoUse", integer("itemTplId", itemTplId))               \
    C(cmdUnsetAutoUse, (int itemTplId), "unsetAutoUse", integer("itemTplId", itemTplId))           \
    C(cmdDragonResetTalentGroup, (int groupId), "dragonResetTalentGroup",                          \
      integer("groupId", groupId))                                                                 \
    C(cmdDragonLearnTalent, (int talentId), "dragonLearnTalent", integer("talentId", talentId))    \
    C(useRecipe, (int id), "useRecipe", integer("id", id))                                         \
    C(finishRecipe, (int id), "finishRecipe", integer("id", id))                                   \
    C(cmdStartTestFight, (int botTplId), "startTestFight", integer("botTplId", botTplId))          \
    C(cmdDragonLevelUp, (int botTplId), "dragonLevelUp", integer("botTplId", botTplId))            \
    C(cmdDragonRename, (Str nick), "dragonRename", string("nick", nick))                           \
    C(cmdDropMount, (int id), "dropMount", integer("id", id))                                      \
    C(cmdEnchantItem, (Str itemId, IntList const& enchants, IntList const& enchants2),             \
      "enchantItem", string("itemId", itemId), list("enchants", enchants),                         \
      nonEmptyList("enchants2", enchants2))                                                        \
    C(cmdRemoveEnchant, (Str itemId, int row, Str enchantSlot), "removeEnchant",                   \
      string("itemId", itemId), integer("row", row), string("enchantSlot", enchantSlot))           \
    C(cmdRentHouse, (int id, bool buy), "rentHouse", integer("id", id), flag("buy", buy))          \
    C(cmdGetLoan, (int amount), "getLoan", integer("amount", amount))                              \
    C(cmdPayOffLoan, (), "payOffLoan")                                                             \
    C(cmdInterruptAction, (), "interruptAction")                                                   \
    C(cmdSetFashion, (int fashionId, int fashionBgId), "setFashion",                               \
      integer("fashionId", fashionId), integer("fashionBgId", fashionBgId))                        \
    C(cmdSetLook, (core::Amf const& look), "setLook", copied(look, "looks"),                       \
      copied(look, "skinTint"), copied(look, "hairColor"))                                         \
    C(cmdUndress, (Str place), "undress", string("place", place))                                  \
    C(cmdSaveItemPreset, (int id, Str title, Str place, bool renameOnly), "saveItemPreset",        \
      nonZero("id", id), nonEmpty("title", title), nonEmpty("place", place),                       \
      flag("renameOnly", renameOnly))                                                              \
    C(cmdRemoveItemPreset, (int id), "removeItemPreset", integer("id", id))                        \
    C(cmdEquipItemPreset, (int id), "equipItemPreset", integer("id", id))                          \
    C(startShipBuilding, (int shipTplId, Str title), "startShipBuilding",                          \
      integer("shipTplId", shipTplId), string("title", title))                                     \
    C(startShipRepairing, (Str shipId), "startShipRepairing", string("shipId", shipId))            \
    C(startShipUpgrading, (Str shipId, int shipTplId), "startShipUpgrading",                       \
      string("shipId", shipId), integer("shipTplId", shipTplId))                                   \
    C(equipShip, (Str shipId, Str itemId), "equipShip", string("shipId", shipId),                  \
      string("itemId", itemId))                                                                    \
    C(unequipShip, (Str shipId, Str itemId), "unequipShip", string("shipId", shipId),              \
      string("itemId", itemId))                                                                    \
    C(leaveShipState, (Str shipId), "leaveShipState", string("shipId", shipId))                    \
    C(renameShip, (Str shipId, Str title), "renameShip", string("shipId", shipId),                 \
      string("title", title))                                                                      \
    C(boardShip, (Str shipId, Str clanId), "boardShip", string("shipId", shipId),                  \
      nonEmpty("clanId", clanId))                                                                  \
    C(attackShip, (int id), "attackShip", integer("id", id))                                       \
    C(dropShip, (Str shipId), "dropShip", string("shipId", shipId))                                \
    C(sendShipInvite, (Str nick), "sendShipInvite", string("nick", nick))                          \
    C(declineShipInvite, (Str shipId), "declineShipInvite", string("shipId", shipId))              \
    C(summonShip, (Str shipId), "summonShip", string("shipId", shipId))                            \
    C(getShipJournal, (Str shipId), "getShipJournal", string("shipId", shipId))                    \
    C(partyChangeRole, (Str nick, int roleId), "partyChangeRole", string("nick", nick),            \
      integer("roleId", roleId))                                                                   \
    C(partyExchangeRoles, (Str nick1, Str nick2), "partyExchangeRoles", string("nick1", nick1),    \
      string("nick2", nick2))                                                                      \
    C(makeDiceRoll, (), "makeDiceRoll")

// Makes a prototype of one row. The params column brings its own parentheses, which shield its
// commas from the preprocessor and serve as the parameter list; the command name and the keys fall
// into the unused variadic part. The row of attackBot thus becomes int attackBot (int id);. Since
// the key rules are dropped here, a mistake in one surfaces where the definitions are compiled and
// not where this header is included.
#define MORVIK_GAME_COMMAND_DECLARE_(builder, params, ...) int builder params;
// Both markers get the same macro, because loud or quiet changes the send and not the signature.
// Rows may repeat a builder name as overloads: castSpell takes srcId as text or as integer, and
// assault with a nick alone sends assaultId as true. Different builders may share a command name,
// as attackShip's neighbours do not but listClanAssaults and clanAssault do. Rows with several
// when rules choose between keys: clanExchangeMoney(5, 9, true) sends only real 5, (0, 9, true)
// only game 9, and (0, 0, true) only cancel.
MORVIK_GAME_COMMANDS(MORVIK_GAME_COMMAND_DECLARE_, MORVIK_GAME_COMMAND_DECLARE_)
#undef MORVIK_GAME_COMMAND_DECLARE_

// Builders with steps of their own.

// The tutorial's progress: the map's values in key order; an empty map sends
// nothing and returns 0.
int storeSteps(AmfLongMap<std::string> const& steps);
// Amount 0 or below sends nothing and returns -1.
int cmdExchange(int amount);
// Drops the player's first buff (in id order) made by the item template;
// -1 without one.
int dropBuffByItemTplId(int itemTplId);

// One object per purchase line ("npcItemId", "key" when not empty, "cnt"),
// only when there are lines; "toBeltPlace" and "toBeltItemTplId" together,
// only when both are set. Item: a purchase line with getNpcItemId, getCount
// and getKey.
template <class Item>
int processStore(int npcId, std::string const& toBeltPlace, int toBeltItemTplId,
                 std::list<Item> const& items) {
    // Filled by hand because the purchase lines form a list of objects of a caller's type, which
    // the table rows do not cover; as a template the body has to stand in the header. For npcId 12
    // and one item with id 40, count 3 and no key, the command holds cmd processStore, npcId 12
    // and npcItems with the single entry npcItemId 40, cnt 3.
    core::Amf command;
    // This command does not pass through the helper that fills "cmd" for the table rows, so the
    // name has to be set here.
    command["cmd"] = "processStore";
    // Written whatever its value, 0 included; choosing a valid npc is up to the caller.
    command["npcId"] = npcId;
    // The test keeps "npcItems" out of the command altogether when there is nothing to buy. The
    // command is still sent in that case, with the npc and possibly the belt keys, so a caller
    // that wants no request for an empty basket has to check before calling.
    if (!items.empty()) {
        // A reference into the command, so the lines are added in place and need no copying back.
        // It lives only in this block, which ends before further keys are written to the command,
        // so nothing relies on it staying valid while the command grows.
        core::Amf& lines = command["npcItems"];
        // Lines go out in the order of the list. Nothing is merged: two entries for the same
        // npcItemId stay two lines, each with its own count.
        for (Item const& item : items) {
            // A new object for each item. Reusing one would let the "key" of an earlier line carry
            // over into a later line that has none.
            core::Amf line;
            // The cast gives the number the same AMF type whatever integer type Item returns. The
            // id must fit an int; a larger one would be changed by the cast without notice.
            line["npcItemId"] = static_cast<int>(item.getNpcItemId());
            // Kept in a local string, so getKey is called once for both the test and the
            // assignment, and it may return a string by value or by reference.
            std::string const key = item.getKey();
            if (!key.empty()) line["key"] = key;
            // Passed on as it is: 0 or a negative count is neither dropped nor corrected here, so
            // the purchase window has to keep the range. Like the id, it must fit an int.
            line["cnt"] = static_cast<int>(item.getCount());
            // Added after its keys are set, so what enters the list is already complete.
            lines.add(line);
        }
    }
    // The place and the item template only make sense as a pair, so if either is unset both are
    // left out. With a place but template 0, or with a template but an empty place, the purchase
    // is sent as if no belt had been asked for, and the caller gets no sign of it.
    if (toBeltItemTplId != 0 && !toBeltPlace.empty()) {
        command["toBeltPlace"] = toBeltPlace;
        command["toBeltItemTplId"] = toBeltItemTplId;
    }
    // Sent loudly, so a failed reply may raise an error alert. The result is the sequence number,
    // or -1 for a refused send, as with the generated builders; it says nothing yet about whether
    // the purchase succeeded.
    return Detail::sendAmf(command, false);
}

// Uses an area link. The location map freezes the links leading away first,
// through the hook the location scene installs (none: nothing to freeze).
int processLink(int id, bool teleport);
// There is one slot: a new hook replaces the earlier one, and an empty function removes it. The
// slot lasts until the program ends, so whoever installs a hook that captures an object must clear
// or replace it before that object goes away. The hook is called with no arguments, directly
// inside processLink, and so delays the command for as long as it runs; it cannot stop the
// command, and it is not told which link was used.
void setProcessLinkHook(std::function<void()> hook);

// Whether the settings' "condTeleport" lets the player teleport; when not,
// error gets the condition's text. Without the player's expression object
// (see PlayerStateView) only an empty condition can be evaluated, and it
// refuses like any condition giving 0.
bool checkTeleport(std::string& error);
// Refused by checkTeleport: an alert ("Сообщение") with its text, and -1.
// "path" is always sent.
int teleport(int areaId, int cost, IntList const& path);

} // namespace Request
} // namespace Morvik::Network::Default
