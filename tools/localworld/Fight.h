// The local world's monsters and its one fight, from the world's "fight"
// table: the monsters walking in the player's area (an "areaBots" event),
// and the fight an attack on one of them starts: its start (the fight state,
// the fighters, whose turn it is), then one round after another, then its
// end (the finish with the results and awards).
//
// A round is played on each fight action of the player ("castSpell",
// "completeTurn") and, when the player does nothing, once its time has run
// out: the time the fight state gives the player's turn
// ("persSelf.pairState.remained"), or the table's "roundSeconds".
//
// A table with "fighters" computes its rounds by the rule of README.md: the
// fighters' hit points and mana are the fight state's, their attributes the
// table's, the player's blow comes from the spell or stance chosen, the
// monster strikes back, the effects laid tick; the fight ends when one falls.
// A table without them plays its "rounds" as written, the last one ending
// the fight.
//
// The table's strings may name the player ("{uid}", "{nick}"), the monster
// attacked ("{botId}"), the fight ("{fightId}") and, in the end, its outcome
// ("{winnerTeam}", "{dmg}", "{killCnt}", "{exp}", "{money}"). Any thread.
#pragma once

#include "amf/Amf.h"
#include "tools/localworld/Records.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace localworld {

class Fight {
public:
    using Clock = std::chrono::steady_clock;

    // What an answer of the fight holds: its events, whether they end the
    // fight, and what it did, a line each (the round, the casts, the damage).
    struct Events {
        std::vector<core::Amf> events;
        bool ended = false;
        bool won = false; // the end is the player's win
        std::vector<std::string> log;
    };

    // The player's choice for the round: a spell source ("srcType", with its
    // "srcId") as the client's cast names it; none is a plain blow.
    struct Action {
        int srcType = 0;
        int srcId = 0;
    };

    // Throws std::runtime_error on a table without monsters, its start and
    // end, a round time, or the rounds or fighters to play.
    explicit Fight(nlohmann::json table);

    // The monsters of the area, as an "areaBots" event; none for another
    // area.
    std::optional<core::Amf> monsters(int areaId) const;
    // The attack on monster `botId` of the area: the fight's start; empty
    // when the monster is not one of them or a fight runs already.
    Events attack(int botId, Variables player, Clock::time_point now = Clock::now());
    // A fight action of the player: the next round (the last with the
    // end); empty outside a fight.
    Events act(Clock::time_point now = Clock::now());
    Events act(Action action, Clock::time_point now = Clock::now());
    // The next round when the current one's time has run out; empty when
    // it has not, or outside a fight.
    Events due(Clock::time_point now = Clock::now());
    bool running() const;

private:
    struct Fighter {
        int hp = 0, maxHp = 0, mp = 0, maxMp = 0;
        int power = 0, magic = 0, armour = 0, manaPerRound = 0;
        int itemTplId = 0; // what its blow is struck with
    };
    // An effect laid on a fighter: its damage each round until `untilRound`.
    struct Effect {
        int id = 0;
        bool onMonster = true;
        int damage = 0, untilRound = 0;
    };

    Events next_(Action action, Clock::time_point now);
    Events compute_(Action action);
    Events end_(int winnerTeam);
    Events fill_(nlohmann::json const& events) const;

    nlohmann::json table_;
    bool computed_ = false;
    std::chrono::milliseconds roundTime_;
    mutable std::mutex mutex_;
    bool running_ = false;
    std::size_t round_ = 0; // rounds played of the current fight
    Clock::time_point roundStarted_;
    Variables variables_;
    int fights_ = 0;
    Fighter player_, monster_;
    int monsterId_ = 0;
    int dealt_ = 0; // the player's damage this fight
    std::vector<Effect> effects_;
    int effectsLaid_ = 0;
};

} // namespace localworld
