// ItemBattlePort: what the item cells, their grids and the bag ask of the
// running land battle, which lives above the widgets (src/fight): whether a
// battle runs, the spell groups' cooldowns, the player's own round and
// pending cast, and using an item. The shell installs one over the battle
// model at start-up, tests install their own; with none installed every
// question answers "out of battle".
//
// The battle's events reach the windows through events(), a dispatcher that
// outlives any installed port: the installer forwards the battle model's 51
// (an item's status changed), 73 (the fight state changed), 75 (the fight
// finished), 34 and 35 (the fight's team chat tab is to be made or removed)
// to it. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"

#include <memory>
#include <string>

class ItemTpl;

// The battle events forwarded.
inline constexpr Evt EvtFightTeamChatAdd = static_cast<Evt>(34);
inline constexpr Evt EvtFightTeamChatRemove = static_cast<Evt>(35);
inline constexpr Evt EvtFightItemStatus = static_cast<Evt>(51);
inline constexpr Evt EvtFightState = static_cast<Evt>(73);
inline constexpr Evt EvtFightFinished = static_cast<Evt>(75);

class ItemBattlePort {
public:
    virtual ~ItemBattlePort() = default;

    // The installed port, or one that answers out of battle.
    static ItemBattlePort& current();
    // Null goes back to out of battle.
    static void install(std::shared_ptr<ItemBattlePort> port);
    // Where the battle's item events arrive, installed port or not.
    static EventDispatcher& events();

    virtual bool inFight() const { return false; }
    // The round until which the spell group is on cooldown; 0 when it is not.
    virtual int getSpellGroupRound(int /*spellGroupId*/) const { return 0; }
    // The round of the player's own fighter; 0 without one.
    virtual int getOwnRound() const { return 0; }
    // The template of the player's pending cast; 0 when none.
    virtual int getCastTpl() const { return 0; }
    // Whether the player may use the item now; unless checkOnly, and when
    // it may, the use is also queued. False for a null template.
    virtual bool useItem(std::string const& /*itemId*/, ItemTpl const* /*tpl*/,
                         std::string const& /*place*/, bool /*checkOnly*/) {
        return false;
    }
};
