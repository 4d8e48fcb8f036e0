// The local world's sea battle, from the world's "seafight" table: the
// player's ship sails out by the table's link (a "processLink" of it) to the
// sea location and meets an enemy ship. The start puts the player there
// ("userInfo" with the sea's area), gives him his crew role (a
// battleground, "bgInfo") and the battle's state ("seaFightState": both
// ships, their hit points, the roles, the ammunition); then one round after
// another ("seaFightNewRound": both ships' shots, the damage over time, the
// last round marked), each played when its time has run out; then the end
// (the battleground's finish with the winner, the player back in the
// table's home area).
//
// The crew's requests of a round are answered as they come: the player's
// shot ("seaFightSetFire", one a round, with the table's ammunition), a
// shield ("seaFightSetShield", which stops the enemy's shots at that part
// this round), the steering ("seaFightSetTurn", which turns the ship out of
// the first enemy shot), a repair ("seaFightRepair", a "seaFightRepaired"
// event) and the captain's orders ("seaFightRecommend"). The round's rule
// is in README.md. Any thread.
#pragma once

#include "amf/Amf.h"
#include "tools/localworld/Records.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace localworld {

class SeaFight {
public:
    using Clock = std::chrono::steady_clock;

    // What an answer of the sea battle holds: whether the request was
    // taken, its events, whether they end the battle, and what it did, a
    // line each.
    struct Events {
        bool accepted = false;
        std::vector<core::Amf> events;
        bool ended = false;
        std::vector<std::string> log;
    };

    // Throws std::runtime_error on a table without its link, areas, round
    // time and count, ships, roles or guns.
    explicit SeaFight(nlohmann::json table);

    // The link that sails out to the battle, the sea's area and the one the
    // player comes home to.
    int linkId() const;
    int areaId() const;
    int homeAreaId() const;
    bool running() const;

    // The battle's start for the player ("{uid}", "{nick}"); `time` is the
    // world's clock in seconds, as its replies carry it. Not accepted while
    // a battle runs.
    Events sail(Variables player, double time, Clock::time_point now = Clock::now());
    // A crew request of the running battle ("seaFightSetFire" and the
    // others), with the command's fields.
    Events request(std::string const& name, core::Amf const& command);
    // The next round when the current one's time has run out; the end after
    // the last.
    Events due(double time, Clock::time_point now = Clock::now());

private:
    struct Shot {
        int gun = 0, part = 0, dmg = 0;
    };
    Events playRound_(double time);
    int openHole_(int team, int seed);

    nlohmann::json table_;
    std::chrono::milliseconds roundTime_;
    mutable std::mutex mutex_;
    bool running_ = false;
    int round_ = 0;
    Clock::time_point roundStarted_;
    Variables variables_;
    int battles_ = 0;
    std::map<int, int> hp_;                   // team -> hit points left
    std::map<int, std::map<int, int>> holes_; // team -> hole -> value (1-3 open)
    std::map<int, int> ammoLeft_;             // ammunition id -> count
    // What the player's crew did this round.
    Shot fired_;
    std::vector<int> shielded_;
    int turnWay_ = 0;
};

} // namespace localworld
