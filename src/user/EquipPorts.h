// What equipping items and the player's small checks read of World beyond
// the template ports: the mount and injury tables, the dragon-form settings,
// and what the main GUI says is selected (the ship of the sea dock window,
// the mount of the character window's mount page), and the settings window,
// which takes the player's global settings record. World sits at the same
// level and links this area, so it answers these (world/EquipPorts.cpp).
// Lookups give null when nothing matches; the selections "" and 0 while no
// main GUI is installed. GL thread.
#pragma once

#include <string>

class DragonformSettings;
class MountTpl;

namespace Template {
class InjuryTpl;
} // namespace Template

namespace Morvik::User {

MountTpl const* findMountTpl(int id);
Template::InjuryTpl const* findInjuryTpl(int id);
// Whether a row of the "curses" table is performed by that item template.
bool isCurseItemTpl(int itemTplId);
// An empty record before the first load.
DragonformSettings const& getDragonformSettings();
std::string getSelectedShipId();
int getSelectedMountId();
// The player's data came without a stored "globalSettings" record.
void setGlobalSettings(bool save);

} // namespace Morvik::User
