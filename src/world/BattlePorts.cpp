// World's answers to the battle model's template lookups
// (battle/BattleWorldPorts.h).
#include "battle/BattleWorldPorts.h"

#include "templates/FeatureSettings.h"
#include "templates/FightPresentationTemplates.h"
#include "templates/ShipTemplates.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

namespace Morvik::Battle {

// Group and name are passed on unchanged; getFightConstKey below goes the other way, from a value
// back to its string.
int getFightConstValue(std::string const& group, std::string const& name) {
    return World::sharedInstance().getFightConstValue(group, name);
}

// Copies just the keys of the spell group table, in the table's own iteration order. The vector is
// built anew at each call, so a caller may change it freely; an empty table gives an empty vector.
std::vector<int> getSpellGroupIds() {
    std::vector<int> ids;
    for (auto const& entry : World::sharedInstance().getSpellGroups()) ids.push_back(entry.first);
    return ids;
}

int getBoardingFightGraphId() {
    return World::sharedInstance().getSeaFightSettings().get<"boardingFightGraphId">();
}

FightStand const* findFightStand(int id) {
    return World::sharedInstance().getFightStandById(id);
}

SeaFightTpl const* findSeaFightTpl(int id) {
    return World::sharedInstance().getSeaFightTplById(id);
}

AmfLongMap<SeaFightAmmoItem> const& getSeaFightAmmo() {
    return World::sharedInstance().getSeaFightAmmo();
}

SeaFightAmmoItem const* findSeaFightAmmoItem(int id) {
    return World::sharedInstance().getSeaFightAmmoItemById(id);
}

int getSeaFightShipTplId() {
    return World::sharedInstance().getSeaFightSettings().get<"shipTplId">();
}

// Uses the overload of getEnum that takes a number and returns a string, the reverse of looking a
// number up by its name.
std::string getEnumName(std::string const& group, int value) {
    return World::sharedInstance().getEnum(group, value);
}

std::string getFightConstKey(std::string const& group, int value) {
    return World::sharedInstance().getFightConstKey(group, value);
}

// An unknown link gives nullopt rather than a number, so the caller can tell it from a link whose
// "toId" is 0.
std::optional<int> findFightGraphLinkTarget(int linkId) {
    auto const& links = World::sharedInstance().getFightGraphLinks();
    // The lookup goes through find because the table is const here and a missing id must not add
    // an entry.
    auto const it = links.find(linkId);
    if (it == links.end()) return std::nullopt;
    return it->second.get<"toId">();
}

} // namespace Morvik::Battle
