// The model's round-to-round work: a round's start and its shots, the holes
// of both hulls, hit points, the ammunition a battle offers and the items the
// player's shots use up, and the captain's orders as they reach the crew.
#include "battle/sea/SeaFightModel.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "battle/BattleWorldPorts.h"
#include "battle/commands/CommandsManager.h"
#include "battle/sea/SeaFightMediator.h"
#include "battle/sea/SeaFightRoundCmds.h"
#include "templates/ShipTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr Evt kEvtShipHp = static_cast<Evt>(95);

} // namespace

// An id of -1 tells the pad that nothing is recommended.
void SeaFightModel::scheduleRecommendedAmmo_(int ammoId) {
    EventData data;
    data["ammoId"] = ammoId;
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(347), data);
}

// Prepares the player for a new round and queues its animation. The merge comes first because the
// team, template and last-round flag used below may arrive in this very object. The part lists are
// emptied after it, since the merge appends to them.
void SeaFightModel::newRound(core::Amf const& round) {
    SeaFightMediator& scene = *SeaFightMediator::shared();
    deserialize(round);
    if (viewPrepared_) {
        scene.targetsVisible(false);
        scene.shieldsVisible(false);
        scene.wheelEnable(false);
        if (LastRound_) scene.holesEnable(false);
    }
    TurnWay_ = 0;
    fireParts_.clear();
    shieldParts_.clear();
    roundTeammates_.clear();
    recommendedAmmoId_ = recommendedPartId_ = -1;
    scheduleRecommendedAmmo_(-1);
    // Pays for the shot accepted since the previous round: only where the template uses true
    // ammunition and the kind isn't the free default. Zeroing the id keeps a later round without a
    // shot from charging it again.
    if (gunnerAmmo_ != 0 && getTrueAmmo() && !isFreeAmmo(gunnerAmmo_)) {
        updateAmmoUsedItemCnt();
        gunnerAmmo_ = 0;
    }
    if (viewPrepared_) scene.unsetAllRecommendations();
    newHoles_.clear();
    core::Amf const* fires = round.find("fires");
    // "fires" is keyed by the team number as text; a missing object or team gives no shots.
    auto const shotsOf = [fires](int team) {
        core::Amf const* shots = fires ? fires->find(Utils::itoa(team)) : nullptr;
        return shots ? AmfLongMap<core::Amf>(*shots) : AmfLongMap<core::Amf>();
    };
    int const team = Team_, opp = 3 - Team_;
    // A team's shots make holes in the other ship. With Team_ 1, the shots under "1" fill
    // newHoles_[2] and those under "2" fill newHoles_[1].
    parseFires(shotsOf(team), team, newHoles_[opp]);
    parseFires(shotsOf(opp), opp, newHoles_[team]);
    // Queued last, so that damage over time and hole growth follow the shots.
    CommandsManager::shared()->addAsyncCmd(SeaFightRoundFinishCmd::create(round), {});
}

// Collects the holes at once but leaves showing them to the queued commands. If two shots name the
// same hole, the one read later sets its value.
void SeaFightModel::parseFires(AmfLongMap<core::Amf> const& shots, int team,
                               AmfLongMap<int>& holes) {
    for (auto const& [key, shot] : shots) {
        if (core::Amf const* made = shot.find("holes"))
            for (auto const& [hole, value] : AmfLongMap<int>(*made)) holes[hole] = value;
        CommandsManager::shared()->addAsyncCmd(SeaFightFireCmd::create(shot, team), {});
    }
}

// Small becomes medium and medium becomes large (1 to 2, 2 to 3). Repaired 0, large 3 and none 4
// stay as they are.
void SeaFightModel::incHoles(AmfLongMap<int>& holes) {
    for (auto& [hole, value] : holes)
        if (value == 1 || value == 2) ++value;
}

// Merges rather than replaces: holes not named keep their value.
void SeaFightModel::setNewHoles(AmfLongMap<int> const& holes, int team) {
    auto& hull = holes_[team];
    for (auto const& [hole, value] : holes) hull[hole] = value;
}

// Old holes must grow before the new ones join, or a fresh hole would grow in its own round. If
// hole 5 is at 1 and the round adds hole 7 at 1, the hull ends with 5 at 2 and 7 at 1.
void SeaFightModel::updateNewHoles() {
    int const team = Team_, opp = 3 - Team_;
    incHoles(holes_[team]);
    incHoles(holes_[opp]);
    if (newHoles_.empty()) return;
    setNewHoles(newHoles_[team], team);
    setNewHoles(newHoles_[opp], opp);
    SeaFightMediator::shared()->setHoles(holes_);
    newHoles_.clear();
}

// The 0 goes into newHoles_ too; otherwise a hole made and repaired in the same round would be
// reopened by updateNewHoles. The entry is kept at 0 rather than erased, and incHoles leaves it
// alone.
void SeaFightModel::repairHole(int team, int hole) {
    newHoles_[team][hole] = 0;
    holes_[team][hole] = 0;
    SeaFightMediator::shared()->setHole(team, hole, 0);
    if (imEngeneer())
        if (SeaFightView* view = SeaFightMediator::view()) view->updateHolesEnabled();
}

// A team without an entry starts from 0. With 30 points left, 50 damage stores -20.
void SeaFightModel::updateShipHp(int team, int damage, bool silent) {
    // In 64 bits: a server's damage must not wrap the points around; below 0
    // they stay negative, as the bars expect.
    std::int64_t const left = std::int64_t(getShipHpByTeam(team)) - damage;
    shipHp_[team] = int(std::clamp<std::int64_t>(left, INT_MIN, INT_MAX));
    if (!silent) Model::sharedInstance()->dispatchEvent(kEvtShipHp, EventData{});
}

// Raises Evt 95 once for each team with non-zero damage, and not at all for zeros.
void SeaFightModel::updateShipsHp(AmfLongMap<int> damages) {
    for (auto const& [team, damage] : damages)
        if (damage != 0) updateShipHp(team, damage, false);
}

// Looks up without inserting, so asking about an unknown team adds no entry.
int SeaFightModel::getShipHpByTeam(int team) const {
    auto const it = shipHp_.find(team);
    return it == shipHp_.end() ? 0 : it->second;
}

void SeaFightModel::traceRound() {
    EventData data;
    data["picture"] = std::string("round");
    data["digits"] = Utils::itoa(Round_);
    SeaFightMediator::shared()->showMessage(data, false);
}

// Without a template no ammunition counts as free.
bool SeaFightModel::isFreeAmmo(int ammoId) const {
    SeaFightTpl const* tpl = Morvik::Battle::findSeaFightTpl(TplId_);
    return tpl != nullptr && ammoId == tpl->get<"defaultAmmo">();
}

// Compares the list's values; its keys play no part.
bool SeaFightModel::isAmmoInSeaFightArticle(int ammoId) const {
    SeaFightTpl const* tpl = Morvik::Battle::findSeaFightTpl(TplId_);
    if (tpl == nullptr) return false;
    for (auto const& [key, id] : tpl->get<"ammoTplIds">())
        if (id == ammoId) return true;
    return false;
}

// Order decides and id breaks ties: order 2 with id 9 comes before order 3 with id 1. The
// comparison must stay strict, as list::sort requires.
bool ammoSortFunc(SeaFightAmmoItem const& a, SeaFightAmmoItem const& b) {
    if (a.get<"order">() != b.get<"order">()) return a.get<"order">() < b.get<"order">();
    return a.get<"id">() < b.get<"id">();
}

// Starts from the whole ammunition table and keeps copies of the rows this battle's template
// lists, so callers may change the result freely.
std::list<SeaFightAmmoItem> SeaFightModel::getAvailableAmmo(bool excludeFree) const {
    std::list<SeaFightAmmoItem> out;
    for (auto const& [id, row] : Morvik::Battle::getSeaFightAmmo()) {
        int const ammoId = row.get<"id">();
        if (!isAmmoInSeaFightArticle(ammoId)) continue;
        if (excludeFree && isFreeAmmo(ammoId)) continue;
        out.push_back(row);
    }
    out.sort(ammoSortFunc);
    return out;
}

// Goes from the ammunition id to its item template, under which uses are counted; kinds sharing a
// template share a count. The count rises even when the player or the bag item can't be found.
void SeaFightModel::updateAmmoUsedItemCnt() {
    SeaFightAmmoItem const* row = Morvik::Battle::findSeaFightAmmoItem(gunnerAmmo_);
    if (row == nullptr) return;
    int const tplId = row->get<"itemTplId">();
    ++usedAmmoItemCnt_[tplId];
    UserVO* player = Morvik::User::findPlayer();
    if (player == nullptr) return;
    // The lookup goes by template, but the change needs the item's own id.
    if (ItemData const* item = player->getBag().getItemByArticleId(tplId, "bag"))
        player->getBag().changeItemCount(item->getId(), "bag", -1);
}

int SeaFightModel::getAmmoItemUsedCnt(int tplId) const {
    auto const it = usedAmmoItemCnt_.find(tplId);
    return it == usedAmmoItemCnt_.end() ? 0 : it->second;
}

// An order counts only while the player hasn't acted this round: a gunner with a part fired at, or
// a defender with one shielded, ignores it. A missing part reads as 0.
void SeaFightModel::setRecommedationTraget(core::Amf const& event) {
    core::Amf const* order = event.find("recommendation");
    if (order == nullptr) return;
    core::Amf const* part = order->find("part");
    int const partId = part ? int(*part) : 0;
    if (imGunner() && fireParts_.empty()) {
        SeaFightMediator::shared()->setRecommendTarget(partId);
        recommendedPartId_ = partId;
        // An order without "ammo" leaves the earlier recommendation and the pad's mark unchanged.
        if (core::Amf const* ammo = order->find("ammo")) {
            recommendedAmmoId_ = int(*ammo);
            scheduleRecommendedAmmo_(recommendedAmmoId_);
        }
    } else if (imDefender() && shieldParts_.empty()) {
        SeaFightMediator::shared()->setRecommendShield(partId);
    }
}
