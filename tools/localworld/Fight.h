// The local world's monsters and its one fight, from the world's "fight"
// table: the monsters walking in the player's area (an "areaBots" event),
// and the fight an attack on one of them starts, played from the table: its
// start (the fight state, the fighters, whose turn it is), then one round
// after another, then its end (the finish with the awards). A round is
// played on each fight action of the player ("castSpell", "completeTurn")
// and, when the player does nothing, once its time ("roundSeconds") has run
// out; the end follows the last round at once. The table's strings may name
// the player ("{uid}", "{nick}"), the monster attacked ("{botId}") and the
// fight ("{fightId}"). Any thread.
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

    // What an answer of the fight holds: its events, and whether they end
    // the fight.
    struct Events {
        std::vector<core::Amf> events;
        bool ended = false;
    };

    // Throws std::runtime_error on a table without monsters, rounds or a
    // round time.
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
    // The next round when the current one's time has run out; empty when
    // it has not, or outside a fight.
    Events due(Clock::time_point now = Clock::now());
    bool running() const;

private:
    Events next_(Clock::time_point now);
    Events fill_(nlohmann::json const& events) const;

    nlohmann::json table_;
    std::chrono::milliseconds roundTime_;
    mutable std::mutex mutex_;
    bool running_ = false;
    std::size_t round_ = 0; // rounds played of the current fight
    Clock::time_point roundStarted_;
    Variables variables_;
    int fights_ = 0;
};

} // namespace localworld
