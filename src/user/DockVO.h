// DockVO: the player's clan sea dock as the client knows it: the dock's own
// state, its ships, the invitations to board other clans' ships and the
// foreign ships in sight. The player model owns one (UserVO::getDock), hands
// it every dock and ship event (codes 205 to 218) and makes a new one on
// reset. Each change queues its event on Model (232 to 243) for the dock,
// ship and sea windows; the request shortcuts only send commands, the model
// changes when the server answers. GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "amf/MemberRecord.h"
#include "user/ShipVO.h"

#include <map>
#include <memory>
#include <string>

class BaseEvent;

// Foreign ships in sight by their id.
using ShipsInSightMap = std::map<int, ShipDetectedVO>;

#define MORVIK_DOCK_VO_PROPS(P)                                                                    \
    P(int, DockTplId, nullptr)                                                                     \
    P(double, StateStart, nullptr)                                                                 \
    P(double, StateFinish, nullptr)                                                                \
    P(std::string, ParkedShipId, nullptr)                                                          \
    P(AmfMap<ShipVO>, Ships, nullptr)                                                              \
    P(AmfMap<ShipInviteVO>, Invites, nullptr)                                                      \
    P(ShipsInSightMap, ShipsInSight, nullptr)

class DockVO {
public:
    DockVO() = default;

    virtual int const& getId() const { return id_; }
    virtual void setId(int const& id) { id_ = id; }
    virtual int const& getState() const { return state_; }
    virtual void setState(int const& state) { state_ = state; }

    ShipVO* getShipById(std::string const& id);
    ShipVO const* getShipById(std::string const& id) const;
    ShipInviteVO const* getInviteByShipId(std::string const& shipId) const;

    // Request shortcuts: each sends its command and returns its sequence
    // number (-1 when nothing was sent).
    int startShipBuilding(int shipTplId, std::string const& title) const;
    int startShipUpgrading(std::string const& shipId, int shipTplId) const;
    int startShipRepairing(std::string const& shipId) const;
    int speedUpShip(std::string const& shipId) const; // "leaveShipState"
    int dropShip(std::string const& shipId) const;
    int summonShip(std::string const& shipId) const;
    int boardShip(std::string const& shipId) const; // no "clanId"
    int attackShip(int id) const;

    // Not in the state named "Idle"; false when the settings lack the name.
    bool getBusy() const;
    // Seconds left while constructing, or of the parked ship while busy; 0
    // otherwise.
    double getRemainingTime() const;
    int getShipsTotalSize() const;
    int getMaxSectionsCnt() const;
    // The player leads the crew of an idle ship of this dock that has room.
    bool canInviteOnBoard() const;

    // Applies one dock or ship event; other codes change nothing.
    void deserialize(std::shared_ptr<BaseEvent> const& event);

    MORVIK_PROPS(MORVIK_DOCK_VO_PROPS)

private:
    int id_ = 0;
    int state_ = 0;
};
