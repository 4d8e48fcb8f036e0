// The player's sea docks and ships: a dock's state changed (DockStateChanged)
// or described in full with its ships (DockInfo), a ship's state changed
// (ShipStateChanged) or described in full with its items and buffs
// (ShipInfo), an item on a ship added or changed (ShipItemInfo), an invitation
// to a ship (ShipInvite), a buff put on a ship (AddShipBuff). Every payload is
// built from the whole event object. Docks have integer ids, ships text ids.
// The dock value object applies them by their codes. Built by EventFactory on
// the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseUser.h"
#include "messages/PayloadEvent.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemRecords.h"

#include <string>

#define MORVIK_DOCK_STATE_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "state", int)                                                                             \
    F(2, "stateStart", double)                                                                     \
    F(3, "stateFinish", double)                                                                    \
    F(4, "parkedShipId", std::string)

MORVIK_FIELD_RECORD_DECL(DockState, MORVIK_DOCK_STATE_FIELDS)

#define MORVIK_SHIP_STATE_FIELDS(F)                                                                \
    F(0, "id", std::string)                                                                        \
    F(1, "prevAreaTplId", int)                                                                     \
    F(2, "areaTplId", int)                                                                         \
    F(3, "state", int)                                                                             \
    F(4, "stateStart", double)                                                                     \
    F(5, "pauseTime", double)                                                                      \
    F(6, "stateFinish", double)                                                                    \
    F(7, "durability", int)                                                                        \
    F(8, "holderFullness", int)                                                                    \
    F(9, "captain", std::string)

MORVIK_FIELD_RECORD_DECL(ShipState, MORVIK_SHIP_STATE_FIELDS)

// The fields of ShipState renumbered after four more.
#define MORVIK_SHIP_INFO_DATA_FIELDS(F)                                                            \
    F(0, "id", std::string)                                                                        \
    F(1, "shipTplId", int)                                                                         \
    F(2, "title", std::string)                                                                     \
    F(3, "dockId", int)                                                                            \
    F(4, "items", AmfMap<ItemData>)                                                                \
    F(5, "buffs", AmfLongMap<BuffData>)                                                            \
    F(6, "prevAreaTplId", int)                                                                     \
    F(7, "areaTplId", int)                                                                         \
    F(8, "state", int)                                                                             \
    F(9, "stateStart", double)                                                                     \
    F(10, "pauseTime", double)                                                                     \
    F(11, "stateFinish", double)                                                                   \
    F(12, "durability", int)                                                                       \
    F(13, "holderFullness", int)                                                                   \
    F(14, "captain", std::string)

MORVIK_FIELD_RECORD_DECL(ShipInfoData, MORVIK_SHIP_INFO_DATA_FIELDS)

#define MORVIK_DOCK_INFO_DATA_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "dockTplId", int)                                                                         \
    F(2, "state", int)                                                                             \
    F(3, "stateStart", double)                                                                     \
    F(4, "stateFinish", double)                                                                    \
    F(5, "parkedShipId", std::string)                                                              \
    F(6, "ships", AmfMap<ShipInfoData>)

MORVIK_FIELD_RECORD_DECL(DockInfoData, MORVIK_DOCK_INFO_DATA_FIELDS)

#define MORVIK_SHIP_INVITE_DATA_FIELDS(F)                                                          \
    F(0, "shipId", std::string)                                                                    \
    F(1, "areaId", int)                                                                            \
    F(2, "clan", BaseUser::Clan)                                                                   \
    F(3, "title", std::string)

MORVIK_FIELD_RECORD_DECL(ShipInviteData, MORVIK_SHIP_INVITE_DATA_FIELDS)

class DockStateChanged : public PayloadEvent<DockState> {
public:
    static constexpr Type kType{205};

    DockStateChanged() : PayloadEvent(kType) {}
    explicit DockStateChanged(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class DockInfo : public PayloadEvent<DockInfoData> {
public:
    static constexpr Type kType{206};

    DockInfo() : PayloadEvent(kType) {}
    explicit DockInfo(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class ShipStateChanged : public PayloadEvent<ShipState> {
public:
    static constexpr Type kType{207};

    ShipStateChanged() : PayloadEvent(kType) {}
    explicit ShipStateChanged(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class ShipInfo : public PayloadEvent<ShipInfoData> {
public:
    static constexpr Type kType{208};

    ShipInfo() : PayloadEvent(kType) {}
    explicit ShipInfo(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class ShipInvite : public PayloadEvent<ShipInviteData> {
public:
    static constexpr Type kType{214};

    ShipInvite() : PayloadEvent(kType) {}
    explicit ShipInvite(core::Amf const& message) : PayloadEvent(message, kType) {}
};

#define MORVIK_SHIP_ID_PROPS(P) P(std::string, ShipId, "shipId")

// An item event on a ship: built as ItemInfo, then given its own code.
class ShipItemInfo : public ItemInfo {
public:
    static constexpr Type kType{210};

    ShipItemInfo() { setType(kType); }
    explicit ShipItemInfo(core::Amf const& message) : ItemInfo(message) {
        setType(kType);
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_SHIP_ID_PROPS)
};

// The buff is built from the whole event object, beside "shipId".
class AddShipBuff : public PayloadEvent<BuffData> {
public:
    static constexpr Type kType{217};

    AddShipBuff() : PayloadEvent(kType) {}
    explicit AddShipBuff(core::Amf const& message) : PayloadEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_SHIP_ID_PROPS)
};

#define MORVIK_SHIP_EVENT_NAMES(N)                                                                 \
    N("dockStateChanged", DockStateChanged)                                                        \
    N("dockInfo", DockInfo)                                                                        \
    N("shipStateChanged", ShipStateChanged)                                                        \
    N("shipInfo", ShipInfo)                                                                        \
    N("shipItemInfo", ShipItemInfo)                                                                \
    N("shipInvite", ShipInvite)                                                                    \
    N("addShipBuff", AddShipBuff)
