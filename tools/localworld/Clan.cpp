/*
 * Answers clan queries from a table that is checked and completed in the constructor and not
 * changed afterwards, which is why the const methods need no lock. Records are converted by toAmf
 * with the player's variables at each call, so nothing about a player is stored here.
 */
#include "tools/localworld/Clan.h"

#include <stdexcept>

namespace localworld {

Clan::Clan(nlohmann::json table) : table_(std::move(table)) {
    // Indexing adds a null "clan" when the key is missing, and the object test below then refuses
    // it.
    nlohmann::json const* clan = table_.is_object() ? &table_["clan"] : nullptr;
    if (clan == nullptr || !clan->is_object() || !clan->contains("members") ||
        !(*clan)["members"].is_object() || (*clan)["members"].empty())
        throw std::runtime_error("local world: the clan table has no clan with members");
    // The const methods index these keys directly, which on a const json requires that they exist,
    // so an absent or mistyped one is replaced by an empty one.
    if (!table_["clans"].is_array()) table_["clans"] = nlohmann::json::array();
    if (!table_["ledger"].is_object()) table_["ledger"] = nlohmann::json::object();
}

core::Amf Clan::of(Variables const& player) const {
    return toAmf(table_["clan"], player);
}

bool Clan::handles(std::string const& name) {
    return name == "getClanList" || name == "getClanDescription" || name == "getClanLedger";
}

// A name that is neither the list nor the description gets the ledger, so callers should ask
// handles() first.
Clan::Answer Clan::answer(std::string const& name, Variables const& player) const {
    Answer out;
    if (player.empty()) {
        out.error = "Enter the game first";
        out.log = "clan " + name + " refused";
        return out;
    }
    out.accepted = true;
    core::Amf const clan = of(player);
    if (name == "getClanList") {
        // The player's clan first, then the others the table lists.
        core::Amf clans(core::Amf::TypeArray);
        clans.add(clan);
        for (auto const& other : table_["clans"]) clans.add(toAmf(other, player));
        out.fields["clans"] = clans;
        out.fields["clanExactions"] = core::Amf(core::Amf::Map{});
        out.log = "clan list of " + std::to_string(clans.size()) + " clans";
        return out;
    }
    if (name == "getClanDescription") {
        core::Amf const* description = clan.find("description");
        out.fields["clanDescription"] = description ? *description : core::Amf(std::string());
        out.log = "clan description";
        return out;
    }
    // The members by their id, as the records name them by "uid".
    core::Amf members(core::Amf::Map{});
    // The table's own keys are dropped: a member stored under "a" with id 7 goes out under "7". If
    // two share an id, the later one replaces the earlier.
    for (auto const& [key, member] : clan["members"])
        members[std::to_string(wholeIn(member, "id"))] = member;
    core::Amf const ledger = toAmf(table_["ledger"], player);
    out.fields["clanLedger"] = ledger;
    out.fields["clanMembers"] = members;
    out.log = "clan ledger of " + std::to_string(table_["ledger"].size()) + " records";
    return out;
}

} // namespace localworld
