// The end of a fight: FightResults, the pushed event "fightResults", carries
// one FightResultVO (what the fight was, whether it was won, what the player
// gained and lost, the items dropped, the bots eliminated, the injuries and the
// skinner products). Injury is one lasting injury of a fighter, also held by
// the public player data. The battle screens show and copy the result. GL
// thread.
#pragma once

#include "amf/MemberRecord.h"
#include "messages/PayloadEvent.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"

#include <string>

#define MORVIK_INJURY_PROPS(P)                                                                     \
    P(int, Id, "id")                                                                               \
    P(int, InjuryId, "injuryId")                                                                   \
    P(int, ItemTplId, "itemTplId")                                                                 \
    P(double, CreateTime, "createTime")                                                            \
    P(double, ExpireTime, "expireTime")                                                            \
    P(std::string, InitNick, "initNick")                                                           \
    P(std::string, TargetNick, "targetNick")

class Injury {
public:
    Injury() = default;
    explicit Injury(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_INJURY_PROPS)
};

// Empty marks the placeholder of the default constructor; DestroyedItems is
// set only by the client.
#define MORVIK_FIGHT_RESULT_VO_PROPS(P)                                                            \
    P(std::string, FightId, "fightId")                                                             \
    P(std::string, NextFightId, "nextFightId")                                                     \
    P(std::string, FightTitle, "fightTitle")                                                       \
    P(bool, Empty, nullptr)                                                                        \
    P(bool, Finish, "finish")                                                                      \
    P(int, AreaId, "areaId")                                                                       \
    P(bool, Pvp, "pvp")                                                                            \
    P(bool, InterracialPvp, "interracialPvp")                                                      \
    P(int, WinnerTeam, "winnerTeam")                                                               \
    P(int, Dmg, "dmg")                                                                             \
    P(int, Team, "team")                                                                           \
    P(bool, RestoreHp, "restoreHp")                                                                \
    P(int, KillCnt, "killCnt")                                                                     \
    P(int, DeathCnt, "deathCnt")                                                                   \
    P(int, Exp, "exp")                                                                             \
    P(int, Honor, "honor")                                                                         \
    P(int, Honor2, "honor2")                                                                       \
    P(int, Money, "money")                                                                         \
    P(bool, DecMoney, "decMoney")                                                                  \
    P(bool, Resurrected, "resurrected")                                                            \
    P(AmfLongMap<int>, EliminatedBots, "eliminatedBots")                                           \
    P(AmfMap<int>, DamagedItems, "damagedItems")                                                   \
    P(AmfLongMap<int>, DestroyedItems, nullptr)                                                    \
    P(AmfLongMap<std::string>, Awards, "awards")                                                   \
    P(AmfMap<int>, Attrs, "attrs")                                                                 \
    P(AmfMap<int>, DropItems, "dropItems")                                                         \
    P(AmfMap<int>, PartyItems, "partyItems")                                                       \
    P(AmfLongMap<Injury>, Injuries, "injuries")                                                    \
    P(AmfLongMap<Injury>, AppliedInjuries, "appliedInjuries")                                      \
    P(AmfLongMap<int>, SkinnerProducts, "skinnerProducts")                                         \
    P(double, SkinnerProductsTime, "skinnerProductsTime")                                          \
    P(std::string, ToolItemId, "toolItemId")

class FightResultVO {
public:
    FightResultVO() { Empty_ = true; }
    explicit FightResultVO(core::Amf const& amf);

    // Adds an item with its count unless the item is already listed.
    void addDropItem(std::string const& key, int count) { DropItems_.emplace(key, count); }

    MORVIK_PROPS(MORVIK_FIGHT_RESULT_VO_PROPS)
};

class FightResults : public PayloadEvent<FightResultVO> {
public:
    static constexpr Type kType{53};

    explicit FightResults(core::Amf const& message) : PayloadEvent(message, kType) {}
};

#define MORVIK_FIGHT_EVENT_NAMES(N) N("fightResults", FightResults)
