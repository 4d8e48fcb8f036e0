// The local world's spell book and world map: "learnSpell" adds a spell of
// the "spells" table the player has not learnt, the first of its chain or
// the next of one he knows, to his book, and the whole book goes back in a
// "userInfo" event; "teleport" takes the player along a link of the
// "areaLinks" table with a price ("cost") from the area he stands on to the
// area asked for, for that price, and puts him there (a "userInfo" event
// with the area); the "processLink" of a store's link on the area he stands
// on opens its NPC's store ("npcDialog" with its goods), and "processStore"
// lists that NPC's goods of the "npcItems" table or, with the lines to buy,
// sells them (each line a good of that NPC, at least one of it): the price
// of all the lines is taken from the player's purse, in each good's money,
// and the goods put in his bag, the reply counting what he bought of each
// goods group; a player short of the money is refused. Anything else is
// refused. The book and the counts start over from the character's full
// information on every enter. Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace localworld {

class Purse;

class TourA {
public:
    struct Answer {
        bool accepted = false;
        std::string error;
        std::vector<core::Amf> events;
        std::vector<std::string> log;
        int areaId = 0; // the area the player was taken to
        // Fields of the reply itself (a store's goods).
        std::map<std::string, core::Amf> fields;
    };

    // `spells`, `links` and `goods` the "spells", "areaLinks" and
    // "npcItems" tables; `book` the spells the character knows on entering
    // (the full information's "book"); `purse` outlives it.
    TourA(nlohmann::json spells, nlohmann::json links, nlohmann::json goods,
          nlohmann::json const& book, Purse& purse);

    void entered();
    // None for a command this part of the world does not answer; `areaId`
    // the area the player stands on.
    std::optional<Answer> answer(std::string const& name, core::Amf const& command, int areaId);

private:
    Answer learn_(int spellId);
    Answer teleport_(int from, int to, int cost) const;
    std::optional<Answer> store_(int linkId, int areaId) const;
    Answer sell_(core::Amf const& command);
    core::Amf groupsBought_() const;
    core::Amf book_() const;

    nlohmann::json spells_, links_, goods_;
    std::set<int> first_;
    Purse& purse_;
    mutable std::mutex mutex_;
    std::set<int> learnt_;
    std::map<int, int> bought_; // goods group id → how many bought
};

} // namespace localworld
