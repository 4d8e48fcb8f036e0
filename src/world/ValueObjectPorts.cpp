// World's answers to the player's value objects (user/ValueObjectPorts.h):
// the seaport, ship, dock, party, slot, area and battleground tables, and the
// player itself.
#include "user/ValueObjectPorts.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace Morvik::User {

namespace {
// Returns World without const because findPlayer needs World::user(), which may have to make the
// player. The first call in the program also constructs World and runs its start.
World& world() {
    return World::sharedInstance();
}
} // namespace

SeaportSettings const& getSeaportSettings() {
    return world().getSeaportSettings();
}
// The whole table is handed out by reference for callers that walk it; findShipTpl below is for a
// single known id.
AmfLongMap<ShipTpl> const& getShipTpls() {
    return world().getShipTpls();
}
ShipTpl const* findShipTpl(int id) {
    return world().getShipTplById(id);
}
ShipKind const* findShipKind(int id) {
    return world().getShipKindById(id);
}
AmfLongMap<ShipIngredient> const& getShipIngredients() {
    return world().getShipIngredients();
}
DockTpl const* findDockTpl(int id) {
    return world().getDockTplById(id);
}
PartyTpl const* findPartyTpl(int id) {
    return world().getPartyTplById(id);
}
Slot const* findSlot(int id) {
    return world().getSlotById(id);
}
Area const* findArea(int id) {
    return world().getAreaById(id);
}
AmfLongMap<AreaLink> const& getAreaLinks() {
    return world().getAreaLinks();
}
BgTpl const* findBgTpl(int id) {
    return world().getBgTplById(id);
}
BgRole const* findBgRole(int id) {
    return world().getBgRoleById(id);
}
BgPhase const* findBgPhase(int id) {
    return world().getBgPhaseById(id);
}
// Searches by the attribute's name, unlike the lookups by id around it.
Attr const* findAttrByName(std::string const& name) {
    return world().getAttrByName(name);
}
// Never null in spite of the pointer type: World::user() makes the player if there is none yet.
// Asking is thus not a test for a player, and the pointer goes stale once World stops and drops
// the player.
UserVO* findPlayer() {
    return &world().user();
}
BotTpl const* findBotTpl(int id) {
    return world().getBotTplById(id);
}
AmfLongMap<BotTpl> const& getBotTpls() {
    return world().getBotTpls();
}

} // namespace Morvik::User
