// The local world's clan, from the world's "clan" table: the player's clan
// (its members, the player among them as its leader, and its ranks), which
// rides on the player's full information on entering; the clan list
// ("getClanList": the player's clan and the others of the table); the
// clan's description ("getClanDescription"); and the ledger of its
// treasury and chest ("getClanLedger": the money and the items put in and
// taken out, with the members the records name). Each is refused before the
// player entered. Any thread.
#pragma once

#include "amf/Amf.h"
#include "tools/localworld/Records.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localworld {

class Clan {
public:
    struct Answer {
        bool accepted = false;
        std::string error; // why a command was refused
        core::Amf fields;  // what goes into the reply beside its status
        std::string log;   // what the world's log tells
    };

    // Throws std::runtime_error on a table without a clan that has members.
    explicit Clan(nlohmann::json table);

    // The clan as the player's full information carries it, the player
    // (`player`: his "uid", "nick", "level") its leader.
    core::Amf of(Variables const& player) const;
    // Whether the command is one of the clan's ("getClanList"...).
    static bool handles(std::string const& name);
    // `player` empty before the player entered.
    Answer answer(std::string const& name, Variables const& player) const;

private:
    nlohmann::json table_;
};

} // namespace localworld
