// World's answers to the battle model's template lookups
// (battle/BattleWorldPorts.h).
#include "battle/BattleWorldPorts.h"

#include "templates/FeatureSettings.h"
#include "templates/ShipTemplates.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

namespace Morvik::Battle {

int getFightConstValue(std::string const& group, std::string const& name) {
    return World::sharedInstance().getFightConstValue(group, name);
}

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

} // namespace Morvik::Battle
