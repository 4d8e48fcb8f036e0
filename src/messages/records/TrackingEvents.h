// Pushed events that replace one record of the player's state or report on
// it: the tracking of another player (updated, with the whole UserTracking
// as the event object; finished), farm points of the player and of the
// current location (one updated, with the whole HeroFarmPoint as the event
// object beside its id; all of the location; one attacked), and the update
// of a battle queue, which is a QueueInfo under its own code. The player
// state and the farm and queue windows read them. Built by EventFactory on
// the GL thread.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "messages/PayloadEvent.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/UserInfoParts.h"
#include "amf/AmfLongMap.h"
#include "messages/BaseUser.h"

#include <string>

class UserTrackingUpdatedEvent : public PayloadEvent<UserTracking> {
public:
    static constexpr Type kType{174};

    explicit UserTrackingUpdatedEvent(core::Amf const& message) : PayloadEvent(message, kType) {}
};

// "nick" is the player no longer tracked.
#define MORVIK_USER_TRACKING_FINISHED_FIELDS(F) F(0, "nick", std::string)

class UserTrackingFinishedEvent : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{175};

    explicit UserTrackingFinishedEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_USER_TRACKING_FINISHED_FIELDS)
};

// The id is the event's "id" (0 when missing); the farm point is built from
// the whole event object.
#define MORVIK_FARM_POINT_EVENT_PROPS(P)                                                           \
    P(int, Id, "id")                                                                               \
    P(HeroFarmPoint, FarmPoint, nullptr)

// One farm point changed: the player's own or one of the current location.
class FarmPointEventBase : public BaseEvent {
public:
    MORVIK_PROPS(MORVIK_FARM_POINT_EVENT_PROPS)

protected:
    FarmPointEventBase(core::Amf const& message, Type type) : BaseEvent(message, type) {
        readProps_(message);
        setFarmPoint(HeroFarmPoint(message));
    }
};

class FarmPointUpdatedEvent : public FarmPointEventBase {
public:
    static constexpr Type kType{176};

    explicit FarmPointUpdatedEvent(core::Amf const& message) : FarmPointEventBase(message, kType) {}
};

class AreaFarmPointUpdatedEvent : public FarmPointEventBase {
public:
    static constexpr Type kType{178};

    explicit AreaFarmPointUpdatedEvent(core::Amf const& message)
        : FarmPointEventBase(message, kType) {}
};

#define MORVIK_AREA_FARM_POINTS_INFO_FIELDS(F) F(0, "farmPoints", AmfLongMap<HeroFarmPoint>)

class AreaFarmPointsInfoEvent : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{177};

    explicit AreaFarmPointsInfoEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_AREA_FARM_POINTS_INFO_FIELDS)
};

// "pretender" is the attacking player.
#define MORVIK_FARM_POINT_ATTACKED_FIELDS(F)                                                       \
    F(0, "id", int)                                                                                \
    F(1, "pretender", BaseUser)

class FarmPointAttackedEvent : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{179};

    explicit FarmPointAttackedEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_FARM_POINT_ATTACKED_FIELDS)
};

// The same data as the first information about a queue, told apart by its
// code.
class QueueUpdated : public QueueInfo {
public:
    static constexpr Type kType{70};

    explicit QueueUpdated(core::Amf const& message) : QueueInfo(message) { setType(kType); }
};

#define MORVIK_TRACKING_EVENT_NAMES(N)                                                             \
    N("userTrackingUpdated", UserTrackingUpdatedEvent)                                             \
    N("userTrackingFinished", UserTrackingFinishedEvent)                                           \
    N("farmPointUpdated", FarmPointUpdatedEvent)                                                   \
    N("areaFarmPointsInfo", AreaFarmPointsInfoEvent)                                               \
    N("areaFarmPointUpdated", AreaFarmPointUpdatedEvent)                                           \
    N("farmPointAttacked", FarmPointAttackedEvent)                                                 \
    N("queueUpdated", QueueUpdated)
