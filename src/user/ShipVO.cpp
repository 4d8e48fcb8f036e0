/*
 * Answers questions about a ship by combining its stored fields with templates, seaport settings
 * and the current player, all looked up at the time of the call. deserialize replaces the stored
 * fields, and the item and buff handlers then patch single entries. Permission to equip, unequip
 * or upgrade rests on getWorkUnavailableReason, where an empty text means allowed. The skill
 * getters rest on getAgregatedSkills, and the repair figures take the maximum durability from
 * there. The next template's id is the one lookup kept, so it reflects the templates present at
 * deserialize.
 */
#include "user/ShipVO.h"

#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/ShipRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/LoadedTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/ShipTemplates.h"
#include "user/DockVO.h"
#include "user/SaturatingMath.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

#include <cmath>
#include <set>

namespace {

using namespace Morvik::User;

// The code of a state name; none when the settings do not name it, so that
// a state the data forgot matches nothing rather than every code 0.
int const* stateCode(AmfMap<int> const& states, char const* name) {
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

bool inShipState(int state, char const* name) {
    int const* code = stateCode(getSeaportSettings().get<"shipStates">(), name);
    return code != nullptr && *code == state;
}

bool playerAtDock(UserVO const& player) {
    return player.getAreaId() == getSeaportSettings().get<"dockArea">();
}

// The crew of a ship is a party of the seaport's party template whose id equals the ship's id; a
// party of another template does not count even if its id matches.
bool playerInCrew(UserVO const& player, std::string const& shipId) {
    PartyVO const& party = player.getParty();
    return party.getTplId() == getSeaportSettings().get<"partyTplId">() && party.getId() == shipId;
}

// Direction matters: a link from the given area to the player's counts, one leading the other way
// does not. A route over several links is not searched for.
bool linkIntoPlayerArea(int fromAreaId) {
    UserVO const* player = findPlayer();
    if (player == nullptr) return false;
    int const here = player->getAreaId();
    for (auto const& [id, link] : getAreaLinks())
        if (link.getToId() == here && link.getFromId() == fromAreaId) return true;
    return false;
}

} // namespace

void ShipVO::deserialize(ShipInfoData const& data) {
    setId(data.get<0>());
    setShipTplId(data.get<1>());
    setTitle(data.get<2>());
    setDockId(data.get<3>());
    setItems(data.get<4>());
    setPrevAreaTplId(data.get<6>());
    setAreaTplId(data.get<7>());
    setState(data.get<8>());
    setStateStart(data.get<9>());
    setPauseTime(data.get<10>());
    setStateFinish(data.get<11>());
    setDurability(data.get<12>());
    setHolderFullness(data.get<13>());
    setCaptain(data.get<14>());
    AmfLongMap<BuffData> buffs;
    // The record's map key is ignored because onAddBuff and onDropBuff address buffs by id; if two
    // entries carry the same id, the later one stays.
    for (auto const& [key, buff] : data.get<5>()) buffs[buff.get<"id">()] = buff;
    setBuffs(buffs);

    // Templates point back to their predecessor, so the successor is found by searching for the
    // first one whose prevTplId is this ship's template. 0 stands for no successor and blocks
    // canBeUpgraded.
    nextShipTplId_ = 0;
    for (auto const& [key, tpl] : getShipTpls()) {
        if (tpl.get<"prevTplId">() == getShipTplId()) {
            nextShipTplId_ = tpl.get<"id">();
            break;
        }
    }
}

void ShipVO::onItemInfo(std::shared_ptr<ItemInfo> const& info) {
    if (!info) return;
    std::string const id = info->get<0>();
    auto it = Items_.find(id);
    if (it == Items_.end())
        Items_.emplace(id, ItemData(info));
    else
        it->second.updateWithItemInfo(info);
}

void ShipVO::onItemDrop(std::string const& id) {
    Items_.erase(id);
}

void ShipVO::onAddBuff(BuffData const& buff) {
    Buffs_[buff.get<"id">()] = buff;
}

void ShipVO::onDropBuff(int id) {
    Buffs_.erase(id);
}

double ShipVO::getRemainingTime() const {
    // A pause freezes the countdown: with a finish of 1000 and a pause time of 400, 600 seconds
    // remain however far the server clock moves on. A pause time of 0 means the ship is not
    // paused.
    double const now = getPauseTime() > 0 ? getPauseTime() : Morvik::Network::Default::getTime();
    double const left = getStateFinish() - now;
    return left > 0 ? left : 0;
}

int ShipVO::speedUpPrice() const {
    double const days = getRemainingTime() / 86400.0;
    return Morvik::User::saturateToInt(
        std::ceil(days * getSeaportSettings().get<"speedupPrice">()));
}

bool ShipVO::getIdle() const {
    return inShipState(getState(), "Idle");
}
// Not the plain negation of getIdle: when the settings have no "Idle" code, both return false.
bool ShipVO::getBusy() const {
    int const* idle = stateCode(getSeaportSettings().get<"shipStates">(), "Idle");
    return idle != nullptr && *idle != getState();
}
bool ShipVO::getRepairing() const {
    return inShipState(getState(), "Repairing");
}
bool ShipVO::getConstructing() const {
    return inShipState(getState(), "Constructing");
}
bool ShipVO::getSailing() const {
    return inShipState(getState(), "Sailing");
}

std::string ShipVO::getStringState() const {
    for (auto const& [name, code] : getSeaportSettings().get<"shipStates">())
        if (code == getState()) return name;
    return {};
}

std::string ShipVO::getStateToString() const {
    // Also covers a docked ship when the settings have no "Idle" code, since getBusy is false
    // then. Past this point the state's name decides, and an empty or unlisted name falls through
    // to the last text.
    if (!getBusy() && getInDock()) return Morvik::translate("У причала");
    std::string const name = getStringState();
    if (name == "Idle") return Morvik::translate("У причала");
    if (name == "Repairing") return Morvik::translate("Ремонтируется");
    if (name == "Constructing") return Morvik::translate("Строится");
    if (name == "Sailing") return Morvik::translate("Плывет");
    return Morvik::translate("Не известно");
}

std::string ShipVO::getStateAndAreaToString() const {
    // An unknown area leaves the title empty; the location line is still added, with nothing
    // between the quotes.
    Area const* area = findArea(getAreaTplId());
    std::string const title = area == nullptr ? std::string() : area->get<"title">();
    return getStateToString() + "\n" + Morvik::format(Morvik::translate("Локация: «%s»"), title);
}

bool ShipVO::getInDock() const {
    return getAreaTplId() == getSeaportSettings().get<"defaultAreaTplId">();
}

bool ShipVO::getMyClanShip() const {
    UserVO const* player = findPlayer();
    // Dock id 0 counts as no dock. Without that test a ship and a player that both have 0 would be
    // taken for the same clan's.
    return player != nullptr && getDockId() != 0 && getDockId() == player->getDockId();
}

bool ShipVO::getShipWorkAvailable() const {
    return getWorkUnavailableReason().empty();
}

bool ShipVO::canBeEquipped() const {
    return getShipWorkAvailable() && !getBusy();
}

bool ShipVO::canBeUnequipped() const {
    return canBeEquipped();
}

// Stricter than canBeEquipped: the player must stand in the dock area, so being in the crew
// elsewhere is not enough, the dock itself must not be busy, and a successor template must exist.
bool ShipVO::canBeUpgraded() const {
    UserVO* player = findPlayer();
    return player != nullptr && getShipWorkAvailable() && !getBusy() &&
           !player->getDock().getBusy() && playerAtDock(*player) && nextShipTplId_ != 0;
}

// Concerns an idle ship without a captain that is away from the dock. getWorkUnavailableReason
// cannot serve here, as it refuses every ship that is out of the dock, so the rights are checked
// directly.
bool ShipVO::canBeSummoned() const {
    UserVO const* player = findPlayer();
    if (player == nullptr) return false;
    return getCaptain().empty() && !getBusy() && !getInDock() && playerAtDock(*player) &&
           player->getClanAccess("shipwright");
}

// Without a player model every rule fails on the location.
std::string ShipVO::getWorkUnavailableReason() const {
    // The first failed check is the one reported, so the order of the tests decides which text the
    // player reads. A missing player is reported as lacking rights, and the later tests rely on
    // that return before they use the pointer.
    if (!getInDock()) return Morvik::translate("Корабль не у причала");
    UserVO const* player = findPlayer();
    if (player == nullptr || !player->getClanAccess("shipwright"))
        return Morvik::translate("У вас не достаточно прав");
    if (!getMyClanShip()) return Morvik::translate("Этот корабль не принадлежит вашему клану");
    if (!playerAtDock(*player) && !playerInCrew(*player, getId()))
        return Morvik::translate("Вы находитесь не на той локации");
    return {};
}

bool ShipVO::getAvailable() const {
    return linkIntoPlayerArea(getAreaTplId());
}

int ShipVO::getSizeInDock() const {
    ShipTpl const* tpl = findShipTpl(getShipTplId());
    if (tpl == nullptr) return 0;
    ShipKind const* kind = findShipKind(tpl->get<"kind">());
    return kind == nullptr ? 0 : kind->get<"sectionsCnt">();
}

AmfMap<double> ShipVO::getAgregatedSkills() const {
    ShipTpl const* tpl = findShipTpl(getShipTplId());
    // Without a template, items and buffs are not counted either, and the skill getters return
    // their fallbacks.
    if (tpl == nullptr) return {};
    // A copy, so that the additions below do not change the shared template. An item contributes
    // only while it has a non-zero count in "slots"; one that is merely held adds nothing. Items
    // and buffs whose template is not found are skipped.
    AmfMap<double> skills = tpl->get<"skills">();
    for (auto const& [id, item] : getItems()) {
        ItemTpl const* article = item.getArticle();
        if (article != nullptr && item.getPlaceCount("slots") != 0)
            UserVO::addSkills(skills, article->get<"skills">());
    }
    for (auto const& [id, buff] : getBuffs()) {
        ItemTpl const* article = Morvik::Templates::findLoadedItemTpl(buff.get<"itemTplId">());
        if (article != nullptr) UserVO::addSkills(skills, article->get<"skills">());
    }
    return skills;
}

namespace {
// The fallback applies only when the name is absent; a stored 0 stays 0. Fractions are cut toward
// zero, so 4.9 gives 4.
int skillOf(AmfMap<double> const& skills, char const* name, int fallback) {
    auto it = skills.find(name);
    return it == skills.end() ? fallback : Morvik::User::saturateToInt(std::trunc(it->second));
}
} // namespace

// This getter and the three below each rebuild the whole skill map, so code that needs several
// values at once is cheaper with one call of getAgregatedSkills.
int ShipVO::getMaxTeamSize() const {
    return skillOf(getAgregatedSkills(), "maxTeamSize", 1);
}
int ShipVO::getMaxDurability() const {
    return skillOf(getAgregatedSkills(), "maxDurability", 0);
}
int ShipVO::getRapidity() const {
    return skillOf(getAgregatedSkills(), "rapidity", 0);
}
int ShipVO::getCarryingCapacity() const {
    return skillOf(getAgregatedSkills(), "carryingCapacity", 0);
}

int ShipVO::getRepairPrice() const {
    ShipTpl const* tpl = findShipTpl(getShipTplId());
    if (tpl == nullptr) return 0;
    // Subtracted as doubles so that the difference cannot overflow an int. A maximum of 200, a
    // durability of 150 and a price of 3 per point give 150. Worn items and buffs can shift the
    // maximum and with it the price.
    double const missing = static_cast<double>(getMaxDurability()) - getDurability();
    return Morvik::User::saturateToInt(tpl->get<"repairPrice">() * missing);
}

double ShipVO::getRepairDuration() const {
    ShipTpl const* tpl = findShipTpl(getShipTplId());
    if (tpl == nullptr) return 0;
    double const missing = static_cast<double>(getMaxDurability()) - getDurability();
    // Left unrounded, unlike the price.
    return tpl->get<"repairDuration">() * missing;
}

bool ShipVO::isItemFitByTrend(int itemTplId) const {
    ItemTpl const* item = Morvik::Templates::findLoadedItemTpl(itemTplId);
    if (item == nullptr) return false;
    Slot const* slot = findSlot(item->get<"slotId">());
    if (slot == nullptr || slot->getShipMask() == 0) return false;
    ShipTpl const* tpl = findShipTpl(getShipTplId());
    if (tpl == nullptr) return false;
    ShipKind const* kind = findShipKind(tpl->get<"kind">());
    if (kind == nullptr) return false;
    // One shared bit is enough: masks 6 and 4 fit, 6 and 1 do not. A missing record on either side
    // has already been answered with false.
    return (kind->get<"slotsMask">() & slot->getShipMask()) != 0;
}

// The share is kept in single precision on purpose: 15 % of 100 gives 16, as
// the server's own figure does.
AmfLongMap<int> ShipVO::getResourcesForDismantle() const {
    AmfLongMap<int> result;
    float const share =
        static_cast<float>(getSeaportSettings().get<"shipDismantlePercent">()) / 100.0f;
    // The walk goes from the ship's template down through its predecessors and ends at an id with
    // no template. The visited set also ends it when the links form a loop, so no template is
    // counted twice.
    std::set<int> visited;
    for (ShipTpl const* tpl = findShipTpl(getShipTplId());
         tpl != nullptr && visited.insert(tpl->get<"id">()).second;
         tpl = findShipTpl(tpl->get<"prevTplId">())) {
        for (ShipIngredient const* row : getShipIngredientsByShipTplId(tpl->get<"id">())) {
            int& total = result[row->get<"itemTplId">()];
            // Each ingredient row is rounded up by itself before it is added: at 25 %, two rows of
            // 10 of the same item give 3 + 3 = 6, not 5.
            float const sum = static_cast<float>(total) +
                              std::ceil(static_cast<float>(row->get<"amount">()) * share);
            total = Morvik::User::saturateToInt(static_cast<double>(sum));
        }
    }
    return result;
}

// The pointers refer to entries of the loaded ingredient table, which the list does not own, so
// they must not outlive a change of that table.
std::list<ShipIngredient const*> ShipVO::getShipIngredientsByShipTplId(int shipTplId) {
    std::list<ShipIngredient const*> rows;
    for (auto const& [id, row] : getShipIngredients())
        if (row.get<"shipTplId">() == shipTplId) rows.push_back(&row);
    return rows;
}

ShipInviteVO::ShipInviteVO(ShipInviteData const& data) {
    set<0>(data.get<0>());
    set<1>(data.get<1>());
    set<2>(data.get<2>());
    set<3>(data.get<3>());
}

// Judged by the same link rule as ShipVO::getAvailable, so the answer can change whenever the
// player moves.
bool ShipInviteVO::getAvailable() const {
    return linkIntoPlayerArea(get<1>());
}
