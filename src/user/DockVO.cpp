/*
 * Applies dock and ship events to the dock model and answers questions about the result.
 * DockVO::deserialize picks a branch by the event's type code, confirms the class with a cast,
 * writes the fields and only then queues a notice on Model, so a listener finds the finished
 * state. The queries compare the stored state with codes looked up by name in the seaport
 * settings, and fall back to 0, false or null when a name, template or ship is missing. The
 * request methods are const and pass straight through to the network commands.
 */
#include "user/DockVO.h"

#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/ShipDiceEvents.h"
#include "messages/records/ShipRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/ShipTemplates.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

#include <limits>

namespace {

using namespace Morvik::User;
namespace Request = Morvik::Network::Default::Request;

// Changes that concern one ship pass its id in the data, so a listener can find it again with
// getShipById; changes to the dock as a whole pass none.
void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// Returns a pointer rather than the number, so that a missing name stays distinct from a state
// whose code is 0. Callers must test for null before they compare.
int const* dockStateCode(char const* name) {
    AmfMap<int> const& states = getSeaportSettings().get<"dockStates">();
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

// The event as the class its code names; null when it is another class.
template <class T> T const* as(std::shared_ptr<BaseEvent> const& event) {
    // The result shares no ownership: it is good only while the caller's shared_ptr keeps the
    // event alive.
    return dynamic_cast<T const*>(event.get());
}

} // namespace

// The pointer leads into Ships_, so don't keep it across events: a ShipDrop erases the entry and a
// DockInfo rebuilds the whole map.
ShipVO* DockVO::getShipById(std::string const& id) {
    auto it = Ships_.find(id);
    return it == Ships_.end() ? nullptr : &it->second;
}

ShipVO const* DockVO::getShipById(std::string const& id) const {
    auto it = Ships_.find(id);
    return it == Ships_.end() ? nullptr : &it->second;
}

ShipInviteVO const* DockVO::getInviteByShipId(std::string const& shipId) const {
    auto it = Invites_.find(shipId);
    return it == Invites_.end() ? nullptr : &it->second;
}

int DockVO::startShipBuilding(int shipTplId, std::string const& title) const {
    return Request::startShipBuilding(shipTplId, title);
}
int DockVO::startShipUpgrading(std::string const& shipId, int shipTplId) const {
    return Request::startShipUpgrading(shipId, shipTplId);
}
int DockVO::startShipRepairing(std::string const& shipId) const {
    return Request::startShipRepairing(shipId);
}
int DockVO::speedUpShip(std::string const& shipId) const {
    return Request::leaveShipState(shipId);
}
int DockVO::dropShip(std::string const& shipId) const {
    return Request::dropShip(shipId);
}
int DockVO::summonShip(std::string const& shipId) const {
    return Request::summonShip(shipId);
}
int DockVO::boardShip(std::string const& shipId) const {
    return Request::boardShip(shipId, std::string());
}
int DockVO::attackShip(int id) const {
    return Request::attackShip(id);
}

bool DockVO::getBusy() const {
    int const* idle = dockStateCode("Idle");
    return idle != nullptr && *idle != state_;
}

double DockVO::getRemainingTime() const {
    // An idle dock stops here, and so does one whose settings have no "Idle" entry, because
    // getBusy is false for both.
    if (!getBusy()) return 0;
    int const* constructing = dockStateCode("Constructing");
    if (constructing != nullptr && *constructing == state_) {
        // A finish time of 1000 read at 940 leaves 60. Read at 1010 it gives 0 instead of -10,
        // which covers the time between the finish and the event that changes the state.
        double const left = getStateFinish() - Morvik::Network::Default::getTime();
        return left > 0 ? left : 0;
    }
    int const* busy = dockStateCode("Busy");
    if (busy != nullptr && *busy == state_) {
        // While busy, the dock's own finish time isn't used: the parked ship supplies the figure,
        // and a parked id that matches no ship gives 0.
        ShipVO const* ship = getShipById(getParkedShipId());
        return ship == nullptr ? 0 : ship->getRemainingTime();
    }
    return 0;
}

int DockVO::getShipsTotalSize() const {
    // Summed in 64 bits and clamped at the end, so the total can't wrap around: two sizes of
    // 2000000000 add up to 4000000000 and come back as 2147483647.
    long long total = 0;
    for (auto const& [id, ship] : Ships_) total += ship.getSizeInDock();
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

int DockVO::getMaxSectionsCnt() const {
    DockTpl const* tpl = findDockTpl(getDockTplId());
    return tpl == nullptr ? 0 : tpl->get<"maxSectionsCnt">();
}

bool DockVO::canInviteOnBoard() const {
    UserVO const* player = findPlayer();
    if (player == nullptr) return false;
    PartyVO const& party = player->getParty();
    if (party.getId().empty()) return false;
    if (party.getTplId() != getSeaportSettings().get<"partyTplId">()) return false;
    if (!player->isMe(party.getLeader())) return false;
    // The party's id doubles as the ship's id here, so this lookup both finds the ship and proves
    // that it belongs to this dock.
    ShipVO const* ship = getShipById(party.getId());
    if (ship == nullptr || ship->getBusy()) return false;
    PartyTpl const* tpl = findPartyTpl(party.getTplId());
    if (tpl == nullptr) return false;
    // The limit is raised to at least 0 before the cast, since -1 as a size_t would be a huge
    // number and let everybody in. With a limit of 5, four members leave room and five don't.
    return party.getMembers().size() <
           static_cast<std::size_t>(std::max(0, tpl->get<"maxUserCnt">()));
}

// A branch returns without a notice when the cast fails or when the ship it must update isn't in
// the dock, so those events leave no trace.
void DockVO::deserialize(std::shared_ptr<BaseEvent> const& event) {
    if (!event) return;
    switch (static_cast<int>(event->getType())) {
    case DockStateChanged::kType: {
        auto const* e = as<DockStateChanged>(event);
        if (e == nullptr) return;
        DockState const& data = e->getData();
        // The positions differ between the two dock records: the state fields are 1 to 4 here but
        // 2 to 5 in DockInfo, where the id and the template come first.
        setState(data.get<1>());
        setStateStart(data.get<2>());
        setStateFinish(data.get<3>());
        setParkedShipId(data.get<4>());
        schedule(233);
        break;
    }
    case DockInfo::kType: {
        auto const* e = as<DockInfo>(event);
        if (e == nullptr) return;
        DockInfoData const& data = e->getData();
        setId(data.get<0>());
        setDockTplId(data.get<1>());
        // The record holds the full list, so ships it no longer names must go. Invites_ and
        // ShipsInSight_ aren't part of it and stay as they are.
        Ships_.clear();
        for (auto const& [key, record] : data.get<6>()) {
            ShipVO ship;
            ship.deserialize(record);
            // Stored under the ship's own id, not the record's key, because getShipById and the
            // later ship events search by that id.
            Ships_[ship.getId()] = ship;
        }
        setState(data.get<2>());
        setStateStart(data.get<3>());
        setStateFinish(data.get<4>());
        setParkedShipId(data.get<5>());
        schedule(232);
        break;
    }
    case ShipStateChanged::kType: {
        auto const* e = as<ShipStateChanged>(event);
        if (e == nullptr) return;
        ShipState const& data = e->getData();
        ShipVO* ship = getShipById(data.get<0>());
        if (ship == nullptr) return;
        ship->setPrevAreaTplId(data.get<1>());
        ship->setAreaTplId(data.get<2>());
        // Must be read before setState overwrites the state, or the end of a voyage could not be
        // told from a ship that was already at rest.
        bool const wasSailing = ship->getSailing();
        ship->setState(data.get<3>());
        ship->setStateStart(data.get<4>());
        ship->setPauseTime(data.get<5>());
        ship->setStateFinish(data.get<6>());
        ship->setDurability(data.get<7>());
        ship->setHolderFullness(data.get<8>());
        ship->setCaptain(data.get<9>());
        // "arrival" is true only when this event ends the sailing; a ship that sails on, sets out
        // or was not sailing before gives false.
        schedule(235, {{"arrival", wasSailing && !ship->getSailing()}, {"shipId", ship->getId()}});
        break;
    }
    case ShipInfo::kType: {
        auto const* e = as<ShipInfo>(event);
        if (e == nullptr) return;
        ShipInfoData const& data = e->getData();
        std::string const id = data.get<0>();
        // The index operator creates an entry for an unknown id, so one line serves both a new
        // ship and the refresh of a known one.
        Ships_[id].deserialize(data);
        schedule(234, {{"shipId", id}});
        break;
    }
    case ShipDrop::kType: {
        auto const* e = as<ShipDrop>(event);
        if (e == nullptr) return;
        std::string const id = e->get<0>();
        Ships_.erase(id);
        schedule(236, {{"shipId", id}});
        break;
    }
    case ShipItemInfo::kType: {
        if (as<ShipItemInfo>(event) == nullptr) return;
        // The cast above only checks the class. This one keeps shared ownership, which onItemInfo
        // is handed along with the info.
        auto info = std::static_pointer_cast<ShipItemInfo>(event);
        ShipVO* ship = getShipById(info->getShipId());
        if (ship == nullptr) return;
        ship->onItemInfo(info);
        schedule(237, {{"shipId", ship->getId()}});
        break;
    }
    case ShipItemDrop::kType: {
        auto const* e = as<ShipItemDrop>(event);
        if (e == nullptr) return;
        ShipVO* ship = getShipById(e->get<0>());
        if (ship == nullptr) return;
        ship->onItemDrop(e->get<1>());
        schedule(238, {{"shipId", ship->getId()}});
        break;
    }
    case ShipsDetected::kType: {
        auto const* e = as<ShipsDetected>(event);
        if (e == nullptr) return;
        // Adds to the ships in sight or replaces those with the same id; others stay until a
        // ShipsDisappeared names them. The batch ends in a single notice.
        for (auto const& [key, record] : e->get<0>()) {
            int const id = record.get<0>();
            ShipsInSight_[id] = ShipDetectedVO(id, record.get<1>(), record.get<2>());
        }
        schedule(239);
        break;
    }
    case ShipsDisappeared::kType: {
        auto const* e = as<ShipsDisappeared>(event);
        if (e == nullptr) return;
        // The ship ids are the keys of "ids", not its values.
        for (auto const& [id, value] : e->get<0>()) ShipsInSight_.erase(id);
        schedule(240);
        break;
    }
    case ShipInvite::kType: {
        auto const* e = as<ShipInvite>(event);
        if (e == nullptr) return;
        ShipInviteData const& data = e->getData();
        // One invitation is held per ship id, so a newer one for the same ship takes the place of
        // the older.
        Invites_[data.get<0>()] = ShipInviteVO(data);
        schedule(241, {{"inviteData", data}});
        break;
    }
    case ShipInviteExpired::kType: {
        auto const* e = as<ShipInviteExpired>(event);
        if (e == nullptr) return;
        Invites_.erase(e->get<0>());
        // Code 241 serves new, expired and declined invitations alike; listeners tell them apart
        // by which keys the data holds, so these names must stay distinct.
        schedule(241, {{"inviteExpiredShipId", e->get<0>()}, {"title", e->get<2>()}});
        break;
    }
    case ShipInviteDeclined::kType: {
        auto const* e = as<ShipInviteDeclined>(event);
        if (e == nullptr) return;
        Invites_.erase(e->get<0>());
        schedule(241, {{"inviteDeclinedNick", e->get<1>()}});
        break;
    }
    case AddShipBuff::kType: {
        auto const* e = as<AddShipBuff>(event);
        if (e == nullptr) return;
        ShipVO* ship = getShipById(e->getShipId());
        if (ship == nullptr) return;
        // The buff is stored on the ship before the notice goes out, as the notice carries only
        // the two ids and not the buff itself.
        ship->onAddBuff(e->getData());
        schedule(242, {{"shipId", ship->getId()}, {"buffId", e->getData().get<"id">()}});
        break;
    }
    case DropShipBuff::kType: {
        auto const* e = as<DropShipBuff>(event);
        if (e == nullptr) return;
        ShipVO* ship = getShipById(e->get<0>());
        if (ship == nullptr) return;
        ship->onDropBuff(e->get<1>());
        schedule(243, {{"shipId", ship->getId()}, {"buffId", e->get<1>()}});
        break;
    }
    default:
        break;
    }
}
