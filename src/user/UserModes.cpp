// The player's small checks and services: buffs by group, assault bans and
// injuries, the modes stored and sent at once, the ship he sails, the
// buy-more marks, the healer mechanism, the house chest's rent, the worn
// dragon-form parts and the event window's target area. Windows, template
// expressions and the location scene call them. GL thread only.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/House.h"
#include "templates/LoadedTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "user/EquipPorts.h"
#include "user/UserVOImpl.h"
#include "user/ValueObjectPorts.h"

namespace {

// This code goes out without data, so a listener has to read the new area back through
// getTargetEventAreaId.
constexpr Evt kTargetEventAreaChanged = static_cast<Evt>(299);

// Stores a mode and sends it; the server never hears of a mode whose
// command was not sent, so the record goes back to what it was.
template <int N, class V> void sendMode(Mode& mode, char const* name, V value) {
    // The copy must be taken before the set, because it is what a -1 from setMode brings back.
    // With 1 stored and 3 requested, a failed send leaves 1 in place.
    Mode const old = mode;
    mode.set<N>(value);
    if (Morvik::Network::Default::Request::setMode(name, static_cast<int>(value)) == -1) mode = old;
}

} // namespace

// The area is stored before the event goes out, so a listener that asks for it gets the new one.
// The event is raised even when the area is the same as before.
void UserVO::setTargetEventAreaId(int areaId) {
    impl_->targetEventAreaId = areaId;
    Model::sharedInstance()->dispatchEvent(kTargetEventAreaChanged, {});
}

int UserVO::getTargetEventAreaId() const {
    return impl_->targetEventAreaId;
}

bool UserVO::getIsMountsExist(int mountId) const {
    return impl_->mounts.count(mountId) != 0;
}

// A buff itself carries only its template id; the group comes from the loaded item templates.
bool UserVO::haveBuffOfGroup(int groupId) const {
    // Group 0 means no group here. Without this test a buff whose template has group 0 would match
    // it.
    if (groupId == 0) return false;
    for (auto const& [id, buff] : impl_->buffs) {
        ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(buff.get<"itemTplId">());
        // A buff whose template is not loaded is passed over and the search goes on with the next
        // one.
        if (tpl != nullptr && tpl->get<"buffGroupId">() == groupId) return true;
    }
    return false;
}

// The ban is a flag of the buff's template, and one flagged buff is enough.
bool UserVO::isBuffsNoAssault() const {
    for (auto const& [id, buff] : impl_->buffs) {
        ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(buff.get<"itemTplId">());
        if (tpl != nullptr && tpl->get<"noAssault">()) return true;
    }
    return false;
}

// An injury is a buff whose injuryId leads to an injury template; an id that finds no template
// does not count.
bool UserVO::haveInjury() const {
    for (auto const& [id, buff] : impl_->buffs)
        if (Morvik::User::findInjuryTpl(buff.get<"injuryId">()) != nullptr) return true;
    return false;
}

// In this setter and the two below, the number picks the field of the local record and the string
// names the same mode to the server. The two must be changed together.
void UserVO::setLangsMask(int mask) {
    sendMode<3>(impl_->mode, "langs", mask);
}

void UserVO::setPushFilter(int filter) {
    sendMode<4>(impl_->mode, "pushFilter", filter);
}

// The flag is stored as a bool but travels as 0 or 1, since sendMode casts the value to int.
void UserVO::setHideClanInfo(bool hide) {
    sendMode<5>(impl_->mode, "hideClanInfo", hide);
}

// The crew of a ship is a party made from the template named in the seaport settings, and the ship
// is looked up in the dock under the party's own id. The answer is empty when the player is in no
// party, in a party of another kind, or when the dock does not hold that ship.
std::string UserVO::getCurrentShipId() const {
    PartyVO const& party = impl_->party;
    int const crew = Morvik::User::getSeaportSettings().get<"partyTplId">();
    // The template id is tested for 0 on its own because a setting of 0 would otherwise equal a
    // party without a template.
    if (party.getId().empty() || party.getTplId() == 0 || party.getTplId() != crew) return {};
    if (impl_->dock.getShips().empty()) return {};
    ShipVO const* ship = impl_->dock.getShipById(party.getId());
    return ship == nullptr ? std::string() : ship->getId();
}

// The marks are kept per belt, so the belt has to be settled before the item can be looked up. A
// morok belongs to the moroks' belt; anything else, including an item with no loaded template, is
// looked up in the current belt.
bool UserVO::isNeedToBuyMoreByItemTplId(int itemTplId) const {
    ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(itemTplId);
    std::string const belt =
        tpl != nullptr && tpl->get<"morok">() ? std::string("moroksBelt") : getCurrentBelt();
    // A find is used because a belt without marks is an ordinary case and simply gives false.
    auto marks = impl_->autoBuyCounts.find(belt);
    return marks != impl_->autoBuyCounts.end() && marks->second.count(itemTplId) != 0;
}

// Both conditions must hold for the same item: it sits in the mech slot and its template is of the
// healer kind. A healer lying elsewhere in the bag does not count.
bool UserVO::hasMech() const {
    int const mech = Morvik::Templates::getLoadedEnum("slotMask", "mech");
    int const healer = Morvik::Templates::getLoadedSettings().get<"healerItemKindId">();
    for (auto const& [id, item] : impl_->bag.getItems()) {
        if (item.getSlot() != mech) continue;
        ItemTpl const* tpl = item.getArticle();
        if (tpl != nullptr && tpl->get<"kindId">() == healer) return true;
    }
    return false;
}

bool UserVO::isHideNicks() const {
    return getAttr("hideInterfaceAndMorokForBG") != 0;
}

bool UserVO::isNoParty() const {
    for (auto const& [id, buff] : impl_->buffs) {
        ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(buff.get<"itemTplId">());
        if (tpl != nullptr && tpl->get<"noParty">()) return true;
    }
    return false;
}

namespace {

// A curse item of the bag whose kind is (or is not) a mechanoid kind.
bool hasCurseItem(Bag const& bag, bool mechanoid) {
    // Comparing the kind test with the flag lets one loop serve both callers. With mechanoid
    // false, a curse item of a mechanoid kind gives true == false and is passed over.
    for (auto const& [id, item] : bag.getItems()) {
        ItemTpl const* tpl = item.getArticle();
        if (tpl == nullptr || !Morvik::User::isCurseItemTpl(tpl->get<"id">())) continue;
        if (UserVO::isMechanoidKindId(tpl->get<"kindId">()) == mechanoid) return true;
    }
    return false;
}

} // namespace

// The kinds are read from the loaded settings on each call, so nothing here has to be refreshed
// when the settings change.
bool UserVO::isMechanoidKindId(int kindId) {
    return Morvik::Templates::getLoadedSettings().get<"mechanoidKinds">().count(kindId) != 0;
}

bool UserVO::areCursesAtBag() const {
    return hasCurseItem(impl_->bag, false);
}

bool UserVO::areMechanoidsAtBag() const {
    return hasCurseItem(impl_->bag, true);
}

// Returns 0 for a chest not rented, 1 for a rent run out, 2 for a running rent and 3 for permanent
// use. An unknown house or a clan house also gives 0, but leaves before the alert, so showAlert
// has no effect there.
int UserVO::checkRent(int houseId, bool showAlert) const {
    House const* house = Morvik::Templates::findLoadedHouse(houseId);
    if (house == nullptr) return 0;
    // This test comes before the clan test, so a clan house marked as always available gives 3 and
    // not 0.
    if (house->get<"availableAlways">()) return 3;
    if (house->get<"clan">()) return 0;
    int state = 0;
    // A purchase outranks any rent, and a record with rent 0 counts as running. Otherwise rent is
    // an end time: an end of 1000 gives 1 at time 1500 but 2 at time 900, and 2 at exactly 1000.
    auto room = impl_->houses.find(houseId);
    if (room == impl_->houses.end())
        state = 0;
    else if (room->second.get<"bought">() > 0)
        state = 3;
    else if (room->second.get<"rent">() == 0)
        state = 2;
    else
        state = room->second.get<"rent">() < Morvik::Network::Default::getTime() ? 1 : 2;
    // States 0 and 1 are the ones that refuse the chest. The state is returned in the same way
    // whether or not there is a screen to show the alert.
    if (showAlert && state <= 1)
        if (auto screen = ScreenPort::current())
            screen->showAlert(Morvik::translate("Сундук"),
                              Morvik::translate(state == 0
                                                    ? "Действие невозможно. Сундук не арендован"
                                                    : "Действие невозможно. Время аренды истекло"),
                              {}, false, true, {});
    return state;
}

// Adds into total in place; a name it lacks starts from zero. Adding {a: 3, b: 1} to {a: 2} gives
// {a: 5, b: 1}.
void UserVO::addSkills(AmfMap<double>& total, AmfMap<double> const& add) {
    for (auto const& [name, value] : add) total[name] += value;
}

// Fills the caller's map with slot masks by item template id and returns whether a weapon is among
// the parts. The result says nothing about whether other parts were found; for that the map must
// be read.
bool UserVO::getDragonformParts(AmfLongMap<int>& parts) const {
    parts.clear();
    int const weapon = Morvik::User::getDragonformSettings().get<"weaponSlotMask">();
    bool armed = false;
    for (auto const& [id, item] : impl_->bag.getItems()) {
        // Only items placed in the dragonform set count; the rest of the bag is skipped.
        if (item.getPlaceCount("dragonform") <= 0) continue;
        ItemTpl const* tpl = item.getArticle();
        if (tpl == nullptr) continue;
        Slot const* slot = Morvik::User::findSlot(tpl->get<"slotId">());
        if (slot == nullptr) continue;
        int const mask = slot->getDragonFormMask();
        // The key is the template and not the item, so two worn items of one template leave a
        // single entry.
        parts[tpl->get<"id">()] = mask;
        // One shared bit is enough: a part mask of 6 against a weapon mask of 4 gives 4, so the
        // form is armed.
        if ((mask & weapon) != 0) armed = true;
    }
    return armed;
}

Area const* UserVO::getArea() const {
    return Morvik::User::findArea(impl_->areaId);
}
