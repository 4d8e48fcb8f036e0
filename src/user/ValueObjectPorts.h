// What the player's value objects (ships, docks, the battleground) read of
// the world's template tables and of the player. World owns both and sits at
// the same level, so it answers these (world/ValueObjectPorts.cpp) rather
// than being included here. Lookups give null or an empty table when nothing
// matches. GL thread.
#pragma once

#include <string>

template <class T> class AmfLongMap;
class Area;
class AreaLink;
class Attr;
class BgPhase;
class BgRole;
class BgTpl;
class BotTpl;
class DockTpl;
class PartyTpl;
class SeaportSettings;
class ShipIngredient;
class ShipKind;
class ShipTpl;
class Slot;
class UserVO;

namespace Morvik::User {

SeaportSettings const& getSeaportSettings();
AmfLongMap<ShipTpl> const& getShipTpls();
ShipTpl const* findShipTpl(int id);
ShipKind const* findShipKind(int id);
AmfLongMap<ShipIngredient> const& getShipIngredients();
DockTpl const* findDockTpl(int id);
PartyTpl const* findPartyTpl(int id);
Slot const* findSlot(int id);
Area const* findArea(int id);
AmfLongMap<AreaLink> const& getAreaLinks();
BgTpl const* findBgTpl(int id);
BgRole const* findBgRole(int id);
BgPhase const* findBgPhase(int id);
Attr const* findAttrByName(std::string const& name);
// The logged-in player model.
UserVO* findPlayer();
// The bot templates (the dragon's line among them), by id.
BotTpl const* findBotTpl(int id);
AmfLongMap<BotTpl> const& getBotTpls();

} // namespace Morvik::User
