// The location the player stands on and what is on it: the bots present
// (AreaBotsEvent, "areaBots") and the bots that died (AreaBotsDead), the
// reply to "assault"/"clanAssault" (AssaultReply), a fighter's packed health
// and mana (HMState), the passages of a location (AreaLink, rows of the
// template table "areaLinks", built on the loader's worker thread and then
// owned by World) and the zone masks of a location resource (AreaZone,
// AreaZones). Events are built by EventFactory on the GL thread.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/MemberRecord.h"
#include "amf/AmfLongMap.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// Health in bits 0-6 and mana in bits 7-13 of one integer; higher bits are
// ignored. Built from a number, not an object.
#define MORVIK_HM_STATE_PROPS(P)                                                                   \
    P(int, Health, nullptr)                                                                        \
    P(int, Mana, nullptr)

class HMState final {
public:
    explicit HMState(core::Amf const& value);

    MORVIK_PROPS(MORVIK_HM_STATE_PROPS)
};

#define MORVIK_ASSAULT_PROPS(P)                                                                    \
    P(int, AssaultId, "assaultId")                                                                 \
    P(bool, Status, "status")                                                                      \
    P(std::string, Restricted, "restricted")

class Assault {
public:
    explicit Assault(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_ASSAULT_PROPS)
};

#define MORVIK_ASSAULT_REPLY_PROPS(P) P(AmfLongMap<Assault>, Assaults, "assaults")

class AssaultReply : public BaseEvent {
public:
    static constexpr Type kType{152};

    explicit AssaultReply(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_ASSAULT_REPLY_PROPS)
};

#define MORVIK_AREA_BOT_INFO_PROPS(P)                                                              \
    P(int, Id, "id")                                                                               \
    P(int, AreaBotId, "areaBotId")                                                                 \
    P(std::string, FightId, "fightId")                                                             \
    P(int, Npc, "npc")

class AreaBotInfo {
public:
    AreaBotInfo() = default;
    explicit AreaBotInfo(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_AREA_BOT_INFO_PROPS)
};

#define MORVIK_AREA_BOTS_EVENT_PROPS(P) P(AmfLongMap<AreaBotInfo>, Bots, "bots")

class AreaBotsEvent : public BaseEvent {
public:
    static constexpr Type kType{2};

    explicit AreaBotsEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_AREA_BOTS_EVENT_PROPS)
};

// ids: the dense elements of "ids" in order, duplicates kept.
#define MORVIK_AREA_BOTS_DEAD_PROPS(P)                                                             \
    P(int, AreaId, "areaId")                                                                       \
    P(std::list<int>, Ids, "ids")

class AreaBotsDead : public BaseEvent {
public:
    static constexpr Type kType{3};

    explicit AreaBotsDead(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_AREA_BOTS_DEAD_PROPS)
};

// Both AreaObjAlt and AreObjAlt come from the one key "areObjAlt".
#define MORVIK_AREA_LINK_PROPS(P)                                                                  \
    P(int, Id, "id")                                                                               \
    P(int, Order, "order")                                                                         \
    P(int, FromId, "fromId")                                                                       \
    P(int, ToId, "toId")                                                                           \
    P(int, Cost, "cost")                                                                           \
    P(int, AgilAmount, "agilAmount")                                                               \
    P(int, NpcId, "npcId")                                                                         \
    P(int, ActionId, "actionId")                                                                   \
    P(int, Kind, "kind")                                                                           \
    P(int, HouseId, "houseId")                                                                     \
    P(int, SubAreaId, "subAreaId")                                                                 \
    P(int, MiniGameId, "miniGameId")                                                               \
    P(int, ActionDuration, "actionDuration")                                                       \
    P(bool, NoConfirm, "noConfirm")                                                                \
    P(int, AreaLinkConfirmationId, "areaLinkConfirmationId")                                       \
    P(bool, ClanChest, "clanChest")                                                                \
    P(bool, VisibleFromDistance, "visibleFromDistance")                                            \
    P(int, AttrId, "attrId")                                                                       \
    P(bool, GardenBed, "gardenBed")                                                                \
    P(int, EventId, "eventId")                                                                     \
    P(std::string, Title, "title")                                                                 \
    P(std::string, AreaObjBtnTitle, "areaObjBtnTitle")                                             \
    P(std::string, AreaObjAlt, "areObjAlt")                                                        \
    P(std::string, ConfirmText, "confirmText")                                                     \
    P(std::string, Group, "group")                                                                 \
    P(std::string, LocIcon, "locIcon")                                                             \
    P(std::string, ClientData, "clientData")                                                       \
    P(std::string, AreObjAlt, "areObjAlt")                                                         \
    P(std::string, Component, "component")                                                         \
    P(std::string, LocationFilter, "locationFilter")                                               \
    P(std::string, ShipRoute, "shipRoute")                                                         \
    P(bool, ReverseRoute, "reverseRoute")

class AreaLink final {
public:
    AreaLink() = default;
    explicit AreaLink(core::Amf const& amf);
    // Copied and moved by value everywhere: built once, in the .cpp, rather
    // than in every file that copies one.
    AreaLink(AreaLink const&);
    AreaLink(AreaLink&&) noexcept;
    AreaLink& operator=(AreaLink const&);
    AreaLink& operator=(AreaLink&&) noexcept;
    ~AreaLink();

    MORVIK_PROPS(MORVIK_AREA_LINK_PROPS)
};

// Fills: a square grid of Subdivs cells a side, row after row, 1 where set.
#define MORVIK_AREA_ZONE_PROPS(P)                                                                  \
    P(int, Id, "id")                                                                               \
    P(std::string, Name, "name")                                                                   \
    P(int, X, "x")                                                                                 \
    P(int, Y, "y")                                                                                 \
    P(int, Width, "width")                                                                         \
    P(int, Height, "height")                                                                       \
    P(int, Subdivs, "subdivs")                                                                     \
    P(int, Color, "color")                                                                         \
    P(std::vector<unsigned char>, Fills, nullptr)

class AreaZone {
public:
    AreaZone() = default;
    // Only the keys present set their property; "fills" is a text, one cell
    // per character, '0' clear and anything else set.
    explicit AreaZone(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_AREA_ZONE_PROPS)
};

// The zones of a location by name, from "masks": each element a byte array
// holding one AMF3-encoded zone. Of two zones with one name the first stays.
class AreaZones : public std::map<std::string, AreaZone> {
public:
    AreaZones() = default;
    explicit AreaZones(core::Amf const& amf);
};

#define MORVIK_AREA_EVENT_NAMES(N)                                                                 \
    N("areaBots", AreaBotsEvent)                                                                   \
    N("areaBotsDead", AreaBotsDead)

#define MORVIK_AREA_REPLY_NAMES(N)                                                                 \
    N("assault", AssaultReply)                                                                     \
    N("clanAssault", AssaultReply)
