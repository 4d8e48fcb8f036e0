// World events and fight queues. Event and EventGroup are rows of the
// template tables "events" and "eventGroups" (an event's group, level range
// and locations), built on the loader's worker thread and owned by World. The
// queue records are the arena and battleground queues the player waits in:
// QueueData as the server sends it (in the player's entry data and in the
// queue events), UserQueue as the player state keeps it, the events about one
// queue (QueueInfo, QueueDeclined, QueueHidden, QueueRequest) and QueuesInfo,
// the reply to "getQueuesInfo" with every queue. Events are built by
// EventFactory on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/PayloadEvent.h"

#include <boost/optional.hpp>

#include <string>

#define MORVIK_EVENT_PROPS(P)                                                                      \
    P(std::string, Description, "description")                                                     \
    P(bool, FreeAssaults, "freeAssaults")                                                          \
    P(int, Id, "id")                                                                               \
    P(std::string, InfoUrl, "infoUrl")                                                             \
    P(int, MaxLevel, "maxLevel")                                                                   \
    P(int, MinLevel, "minLevel")                                                                   \
    P(std::string, Title, "title")                                                                 \
    P(int, EventGroupId, "eventGroupId")                                                           \
    P(AmfLongMap<int>, Areas, "areas")                                                             \
    P(AmfLongMap<int>, CalendarAreas, "calendarAreas")

class Event final {
public:
    Event() = default;
    explicit Event(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_EVENT_PROPS)
};

#define MORVIK_EVENT_GROUP_PROPS(P)                                                                \
    P(int, Id, "id")                                                                               \
    P(std::string, InfoUrl, "infoUrl")                                                             \
    P(int, MaxLevel, "maxLevel")                                                                   \
    P(int, MinLevel, "minLevel")                                                                   \
    P(std::string, Title, "title")

class EventGroup final {
public:
    EventGroup() = default;
    explicit EventGroup(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_EVENT_GROUP_PROPS)
};

#define MORVIK_QUEUE_DATA_BASE_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "teamId", boost::optional<int>)                                                           \
    F(2, "startTime", boost::optional<double>)                                                     \
    F(3, "queueTplId", boost::optional<int>)                                                       \
    F(4, "startPriority", boost::optional<int>)                                                    \
    F(5, "minLevel", boost::optional<int>)                                                         \
    F(6, "place", boost::optional<int>)                                                            \
    F(7, "bid", boost::optional<int>)                                                              \
    F(8, "minBid", boost::optional<int>)                                                           \
    F(9, "stableBid", boost::optional<int>)                                                        \
    F(10, "totalBid", boost::optional<int>)                                                        \
    F(11, "teamInfo", boost::optional<AmfLongMap<AmfLongMap<int>>>)                                \
    F(12, "kindInfo", boost::optional<AmfLongMap<AmfLongMap<int>>>)

MORVIK_FIELD_RECORD_DECL(QueueDataBase, MORVIK_QUEUE_DATA_BASE_FIELDS)

// Both come from "info": its integer keys, and all its keys as text; each
// only when not empty.
#define MORVIK_QUEUE_DATA_PROPS(P)                                                                 \
    P(boost::optional<AmfLongMap<int>>, InfoOptional, nullptr)                                     \
    P(boost::optional<AmfMap<int>>, StringInfoOptional, nullptr)

class QueueData : public QueueDataBase {
public:
    QueueData() = default;
    explicit QueueData(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_QUEUE_DATA_PROPS)
};

#define MORVIK_USER_QUEUE_BASE_FIELDS(F)                                                           \
    F(0, "id", int)                                                                                \
    F(1, "my", bool)                                                                               \
    F(2, "teamId", int)                                                                            \
    F(3, "startTime", double)                                                                      \
    F(4, "queueTplId", int)                                                                        \
    F(5, "startPriority", int)                                                                     \
    F(6, "minLevel", int)                                                                          \
    F(7, "place", int)                                                                             \
    F(8, "bid", int)                                                                               \
    F(9, "minBid", int)                                                                            \
    F(10, "stableBid", int)                                                                        \
    F(11, "totalBid", int)                                                                         \
    F(12, "teamInfo", AmfLongMap<AmfLongMap<int>>)                                                 \
    F(13, "kindInfo", AmfLongMap<AmfLongMap<int>>)

MORVIK_FIELD_RECORD_DECL(UserQueueBase, MORVIK_USER_QUEUE_BASE_FIELDS)

#define MORVIK_USER_QUEUE_PROPS(P)                                                                 \
    P(AmfLongMap<int>, Info, nullptr)                                                              \
    P(AmfMap<int>, StringInfo, nullptr)

class UserQueue : public UserQueueBase {
public:
    UserQueue() = default;
    explicit UserQueue(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_USER_QUEUE_PROPS)
};

class QueueInfo : public PayloadEvent<QueueData> {
public:
    static constexpr Type kType{69};

    QueueInfo() : PayloadEvent(kType) {}
    explicit QueueInfo(core::Amf const& message) : PayloadEvent(message, kType) {}
};

#define MORVIK_QUEUES_INFO_PROPS(P) P(AmfLongMap<QueueData>, QueueList, "queueList")

class QueuesInfo : public BaseEvent {
public:
    static constexpr Type kType{68};

    explicit QueuesInfo(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_QUEUES_INFO_PROPS)
};

#define MORVIK_QUEUE_ID_PROPS(P) P(int, Id, "id")

class QueueDeclined : public BaseEvent {
public:
    static constexpr Type kType{71};

    explicit QueueDeclined(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_QUEUE_ID_PROPS)
};

class QueueHidden : public BaseEvent {
public:
    static constexpr Type kType{72};

    explicit QueueHidden(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_QUEUE_ID_PROPS)
};

#define MORVIK_QUEUE_REQUEST_PROPS(P)                                                              \
    P(int, Id, "id")                                                                               \
    P(double, ExpireTime, "expireTime")

class QueueRequest : public BaseEvent {
public:
    static constexpr Type kType{73};

    explicit QueueRequest(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_QUEUE_REQUEST_PROPS)
};

#define MORVIK_QUEUE_EVENT_NAMES(N)                                                                \
    N("queueInfo", QueueInfo)                                                                      \
    N("queueDeclined", QueueDeclined)                                                              \
    N("queueHidden", QueueHidden)                                                                  \
    N("queueRequest", QueueRequest)

#define MORVIK_QUEUE_REPLY_NAMES(N) N("getQueuesInfo", QueuesInfo)
