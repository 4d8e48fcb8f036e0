// The commands the player's state forbids. Before MorvikServer::sendAmf sends
// a command it asks refuseDeniedCommand: while the player is in a timed
// action, imprisoned, punished or fighting, a command whose name is in that
// state's set is refused with an alert ("Внимание") and never sent.
//
// The player's state is read through PlayerStateView, which the player state
// (and the fight model) register when they exist; without one no state holds
// and every command passes. GL thread only (sendAmf's thread); the sets are
// built once on first use, thread-safely, and never change.
#pragma once

#include "amf/AmfLongMap.h"

#include <memory>
#include <string>
#include <unordered_set>

class BuffData;
class ExpressionObject;

namespace Morvik::Network {

// What the refusals need to know of the player; implemented by the player
// state.
class PlayerStateView {
public:
    virtual ~PlayerStateView() = default;

    virtual bool isInAction() const = 0;
    virtual bool isImprisoned() const = 0;
    virtual bool isPunished() const = 0;
    // A fight is running.
    virtual bool inFight() const = 0;
    // The player as the subject of template expressions (teleport's
    // condition); null while unknown.
    virtual ExpressionObject* getExpressionObject() const { return nullptr; }
    // The player's buffs by buff id.
    virtual AmfLongMap<BuffData> getBuffs() const;
};

namespace Detail {

// Command name, then membership of the in-action, prison, punished and
// in-fight sets.
#define MORVIK_DENIED_COMMANDS(D)                                                                  \
    D("getDailyBonus", 1, 0, 1, 0)                                                                 \
    D("getOnlineBonus", 1, 0, 1, 0)                                                                \
    D("getBonus", 1, 0, 1, 0)                                                                      \
    D("attackBot", 1, 0, 0, 1)                                                                     \
    D("attackUser", 1, 0, 0, 1)                                                                    \
    D("attack", 1, 0, 0, 1)                                                                        \
    D("startTestFight", 1, 0, 0, 1)                                                                \
    D("instantKill", 1, 0, 1, 1)                                                                   \
    D("processLink", 1, 0, 0, 1)                                                                   \
    D("processQuest", 1, 0, 0, 1)                                                                  \
    D("processAction", 1, 0, 0, 0)                                                                 \
    D("itemToSlots", 1, 1, 0, 1)                                                                   \
    D("itemToBag", 1, 1, 0, 1)                                                                     \
    D("undress", 1, 1, 0, 1)                                                                       \
    D("itemToBelt", 1, 1, 0, 1)                                                                    \
    D("itemToMoroksBelt", 1, 1, 0, 1)                                                              \
    D("itemToChest", 1, 1, 0, 1)                                                                   \
    D("dropItem", 1, 1, 0, 1)                                                                      \
    D("useItem", 1, 1, 0, 0)                                                                       \
    D("repairItem", 1, 1, 0, 1)                                                                    \
    D("enchantItem", 1, 1, 0, 1)                                                                   \
    D("removeEnchant", 1, 1, 0, 1)                                                                 \
    D("equipItemPreset", 1, 1, 0, 1)                                                               \
    D("dropBuff", 1, 0, 0, 0)                                                                      \
    D("gift", 1, 1, 0, 0)                                                                          \
    D("dropGift", 1, 1, 0, 0)                                                                      \
    D("learnSpell", 1, 0, 0, 1)                                                                    \
    D("queueJoin", 1, 0, 0, 0)                                                                     \
    D("queueDecline", 1, 0, 0, 0)                                                                  \
    D("acceptQueueRequest", 1, 0, 0, 0)                                                            \
    D("cancelQuest", 1, 0, 0, 0)                                                                   \
    D("finishTask", 1, 0, 0, 0)                                                                    \
    D("cancelTask", 1, 0, 0, 0)                                                                    \
    D("buyTaskGoal", 1, 0, 0, 0)                                                                   \
    D("tradeStart", 1, 0, 0, 0)                                                                    \
    D("tradeAddItem", 1, 0, 0, 0)                                                                  \
    D("tradeRemoveItem", 1, 0, 0, 0)                                                               \
    D("tradeSetMoney", 1, 0, 0, 0)                                                                 \
    D("tradeSetNote", 1, 0, 0, 0)                                                                  \
    D("tradeConfirm", 1, 0, 0, 0)                                                                  \
    D("tradeCancel", 1, 0, 0, 0)                                                                   \
    D("auctionStart", 1, 0, 1, 1)                                                                  \
    D("auctionBid", 1, 0, 1, 0)                                                                    \
    D("auctionBuyout", 1, 0, 1, 0)                                                                 \
    D("auctionCancel", 1, 0, 1, 0)                                                                 \
    D("exchangeCollection", 1, 0, 0, 0)                                                            \
    D("dragonLevelUp", 1, 0, 0, 1)                                                                 \
    D("dragonLearnTalent", 1, 0, 0, 1)                                                             \
    D("dragonResetTalentGroup", 1, 0, 0, 1)                                                        \
    D("dropDragon", 1, 0, 0, 1)                                                                    \
    D("dropMount", 1, 0, 0, 1)                                                                     \
    D("sendClanRequest", 1, 0, 0, 0)                                                               \
    D("acceptClanRequest", 1, 0, 0, 0)                                                             \
    D("moneyToClan", 1, 1, 0, 1)                                                                   \
    D("moneyFromClan", 1, 1, 0, 1)                                                                 \
    D("sendRaidRequest", 1, 0, 0, 0)                                                               \
    D("acceptRaidRequest", 1, 0, 0, 0)                                                             \
    D("removeRaidMember", 1, 0, 0, 0)                                                              \
    D("dissolveRaid", 1, 0, 0, 0)                                                                  \
    D("changeRaidLeader", 1, 0, 0, 0)                                                              \
    D("sendPartyRequest", 1, 0, 0, 0)                                                              \
    D("acceptPartyRequest", 1, 0, 0, 0)                                                            \
    D("removePartyMember", 1, 0, 0, 0)                                                             \
    D("dissolveParty", 1, 0, 0, 0)                                                                 \
    D("changePartyLeader", 1, 0, 0, 0)                                                             \
    D("changePartyDropMode", 1, 0, 0, 0)                                                           \
    D("dropToPartyMember", 1, 0, 0, 0)                                                             \
    D("voteForItem", 1, 0, 0, 0)                                                                   \
    D("sendMentorsRequest", 1, 0, 0, 0)                                                            \
    D("acceptMentorsRequest", 1, 0, 0, 0)                                                          \
    D("removeMentorsMember", 1, 0, 0, 0)                                                           \
    D("changeMentorsLeader", 1, 0, 0, 0)                                                           \
    D("teleport", 1, 1, 0, 1)                                                                      \
    D("teleportToInstance", 1, 1, 0, 1)                                                            \
    D("useRecipe", 1, 0, 1, 0)                                                                     \
    D("finishRecipe", 1, 0, 1, 0)                                                                  \
    D("changeActiveFarmProf", 1, 0, 1, 0)                                                          \
    D("skin", 1, 0, 1, 1)                                                                          \
    D("defendFarmPoint", 1, 1, 0, 1)                                                               \
    D("rentHouse", 1, 0, 1, 1)                                                                     \
    D("healInfo", 1, 0, 1, 1)                                                                      \
    D("healRequest", 1, 0, 1, 1)                                                                   \
    D("acceptHealRequest", 1, 0, 1, 1)                                                             \
    D("declineHealRequest", 1, 0, 1, 1)                                                            \
    D("curse", 1, 0, 1, 1)                                                                         \
    D("startShipBuilding", 1, 0, 0, 0)                                                             \
    D("startFarming", 1, 0, 1, 1)                                                                  \
    D("improveFarmPoint", 1, 0, 1, 1)                                                              \
    D("waterFarmPoint", 1, 0, 1, 1)                                                                \
    D("setNetOnFarmPoint", 1, 0, 1, 1)                                                             \
    D("gatherFarmPoint", 1, 0, 1, 1)                                                               \
    D("setGag", 0, 1, 0, 0)                                                                        \
    D("unsetGag", 0, 1, 0, 0)                                                                      \
    D("setPunishment", 0, 1, 0, 0)                                                                 \
    D("unsetPunishment", 0, 1, 0, 0)                                                               \
    D("auctionClean", 0, 0, 1, 0)                                                                  \
    D("setLook", 0, 0, 1, 0)                                                                       \
    D("getLoan", 0, 0, 1, 0)

// The view the checks read; null (the default) lets every command pass.
void setPlayerStateView(std::shared_ptr<PlayerStateView> view);
std::shared_ptr<PlayerStateView> const& getPlayerStateView();

using CommandNames = std::unordered_set<std::string>;
CommandNames const& getInActionDeniedCommands();
CommandNames const& getPrisonedDeniedCommands();
CommandNames const& getPunishedDeniedCommands();
CommandNames const& getInFightDeniedCommands();

// True when the state holds and the name (compared exactly) is in its set.
bool inActionCheck(std::string const& name);
bool inPrisonCheck(std::string const& name);
bool punishedCheck(std::string const& name);
bool inFightCheck(std::string const& name);

// Runs the four checks in that order; on the first refusal shows its alert
// through the main GUI and returns true.
bool refuseDeniedCommand(std::string const& name);

} // namespace Detail
} // namespace Morvik::Network
