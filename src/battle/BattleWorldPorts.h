// What the battle model reads of the world's template tables beyond the
// player's ports (user/ValueObjectPorts.h, user/EquipPorts.h): the fight
// constants and enumerations, the spell groups, the sea-battle boarding point and templates,
// and the fight stands. World links this area, so it answers these
// (world/BattlePorts.cpp). Lookups give 0, null or nothing before the first
// load. GL thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "amf/AmfLongMap.h"

class FightStand;
class SeaFightAmmoItem;
class SeaFightTpl;

namespace Morvik::Battle {

// World::getFightConstValue: 0 when the group or the name is unknown.
int getFightConstValue(std::string const& group, std::string const& name);
// The ids of World::getSpellGroups, ascending.
std::vector<int> getSpellGroupIds();
// "boardingFightGraphId" of the sea-battle settings.
int getBoardingFightGraphId();
FightStand const* findFightStand(int id);
// World::getSeaFightTplById: null when unknown.
SeaFightTpl const* findSeaFightTpl(int id);
// The sea-battle ammunition table, and one row of it (null when unknown).
AmfLongMap<SeaFightAmmoItem> const& getSeaFightAmmo();
SeaFightAmmoItem const* findSeaFightAmmoItem(int id);
// "shipTplId" of the sea-battle settings: the ship of a team without one.
int getSeaFightShipTplId();
// World::getEnum: the name of a value of an "enum" group, "" when none.
std::string getEnumName(std::string const& group, int value);
// World::getFightConstKey: "" when no name of the group has the value.
std::string getFightConstKey(std::string const& group, int value);
// The point the fight graph link leads to ("toId"); none for an unknown link.
std::optional<int> findFightGraphLinkTarget(int linkId);

} // namespace Morvik::Battle
