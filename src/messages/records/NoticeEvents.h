// Pushed events about the player's standing and about the world: the
// punishments that apply to the player, a chat gag set or lifted (each event
// is also its gag record), a notification to show, changes of the event
// calendar, the world events (all of them, or one that changed, the event
// object being the record itself), a bonus offer, the player's current
// action, a confirmation dialog the server asks for (its record is handed
// whole to the dialog window), and a social event. PunishmentTpl is also the
// row of the punishment template table. The player state and the windows
// read them. Built by EventFactory on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"
#include "messages/FieldEvent.h"
#include "messages/PayloadEvent.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/UserInfoParts.h"

#include <boost/optional.hpp>

#include <string>

// ---- punishments and gags ----

#define MORVIK_PUNISHMENT_TPL_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "type", int)                                                                              \
    F(2, "reason", std::string)                                                                    \
    F(3, "buyout", int)                                                                            \
    F(4, "moneyType", int)

MORVIK_FIELD_RECORD_DECL(PunishmentTpl, MORVIK_PUNISHMENT_TPL_FIELDS)

#define MORVIK_PUNISHMENT_INFO_EVENT_FIELDS(F) F(0, "punishments", AmfLongMap<PunishmentTpl>)
MORVIK_FIELD_EVENT_DECL(PunishmentInfoEvent, 139, MORVIK_PUNISHMENT_INFO_EVENT_FIELDS)

// The event is its gag record: it can be handed on wherever a GagSet is
// expected.
class GagSetEvent : public BaseEvent, public GagSet {
public:
    static constexpr Type kType{140};

    explicit GagSetEvent(core::Amf const& message) : BaseEvent(message, kType), GagSet(message) {}
};

// "author" is who lifted the gag.
#define MORVIK_GAG_UNSET_FIELDS(F)                                                                 \
    F(0, "reason", std::string)                                                                    \
    F(1, "author", std::string)

MORVIK_FIELD_RECORD_DECL(GagUnset, MORVIK_GAG_UNSET_FIELDS)

class GagUnsetEvent : public BaseEvent, public GagUnset {
public:
    static constexpr Type kType{141};

    explicit GagUnsetEvent(core::Amf const& message)
        : BaseEvent(message, kType), GagUnset(message) {}
};

// ---- notifications, calendar and world events ----

#define MORVIK_NOTIFICATION_EVENT_FIELDS(F)                                                        \
    F(0, "notificationId", int)                                                                    \
    F(1, "description", std::string)
MORVIK_FIELD_EVENT_DECL(NotificationEvent, 180, MORVIK_NOTIFICATION_EVENT_FIELDS)

// Entries added or changed by id, and the ids of entries removed.
#define MORVIK_CALENDAR_DIFF_EVENT_FIELDS(F)                                                       \
    F(0, "calendarIn", AmfLongMap<CalendarItem>)                                                   \
    F(1, "calendarOut", AmfLongMap<int>)
MORVIK_FIELD_EVENT_DECL(CalendarDiffEvent, 184, MORVIK_CALENDAR_DIFF_EVENT_FIELDS)

// One world event; "attrs" are its counters by name.
#define MORVIK_EVENT_INFO_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "active", boost::optional<bool>)                                                          \
    F(2, "finishTime", boost::optional<double>)                                                    \
    F(3, "attrs", boost::optional<AmfMap<int>>)

MORVIK_FIELD_RECORD_DECL(EventInfo, MORVIK_EVENT_INFO_FIELDS)

#define MORVIK_EVENTS_INFO_EVENT_FIELDS(F) F(0, "events", AmfLongMap<EventInfo>)
MORVIK_FIELD_EVENT_DECL(EventsInfoEvent, 182, MORVIK_EVENTS_INFO_EVENT_FIELDS)

class EventUpdatedEvent : public BaseEvent {
public:
    static constexpr Type kType{183};

    explicit EventUpdatedEvent(core::Amf const& message) : BaseEvent(message, kType) {
        setEventInfo(EventInfo(message));
    }

    virtual EventInfo const& getEventInfo() const { return eventInfo_; }
    // Copies the argument.
    virtual void setEventInfo(EventInfo const& eventInfo) { eventInfo_ = eventInfo; }

private:
    EventInfo eventInfo_;
};

// ---- offers, actions and dialogs ----

#define MORVIK_BONUS_INFO_EVENT_FIELDS(F)                                                          \
    F(0, "type", std::string)                                                                      \
    F(1, "noMoney", bool)
MORVIK_FIELD_EVENT_DECL(BonusInfoEvent, 185, MORVIK_BONUS_INFO_EVENT_FIELDS)

#define MORVIK_USER_ACTION_EVENT_FIELDS(F) F(0, "action", Action)
MORVIK_FIELD_EVENT_DECL(UserActionEvent, 186, MORVIK_USER_ACTION_EVENT_FIELDS)

// "confirmTo" is the player whose confirmation is asked for,
// "confirmationId" an area-link confirmation, "params" named flags.
#define MORVIK_ACTION_DIALOG_DATA_FIELDS(F)                                                        \
    F(0, "title", std::string)                                                                     \
    F(1, "token", std::string)                                                                     \
    F(2, "confirmTo", BaseUser)                                                                    \
    F(3, "confirmationId", int)                                                                    \
    F(4, "clientData", std::string)                                                                \
    F(5, "params", AmfMap<bool>)

MORVIK_FIELD_RECORD_DECL(ActionDialogData, MORVIK_ACTION_DIALOG_DATA_FIELDS)

class ActionDialogEvent : public PayloadEvent<ActionDialogData> {
public:
    static constexpr Type kType{187};

    explicit ActionDialogEvent(core::Amf const& message) : PayloadEvent(message, kType) {}
};

#define MORVIK_SOC_EVENT_FIELDS(F)                                                                 \
    F(0, "action", std::string)                                                                    \
    F(1, "objectType", std::string)                                                                \
    F(2, "objectId", std::string)
MORVIK_FIELD_EVENT_DECL(SocEvent, 192, MORVIK_SOC_EVENT_FIELDS)

#define MORVIK_NOTICE_EVENT_NAMES(N)                                                               \
    N("punishmentInfo", PunishmentInfoEvent)                                                       \
    N("gagSet", GagSetEvent)                                                                       \
    N("gagUnset", GagUnsetEvent)                                                                   \
    N("notification", NotificationEvent)                                                           \
    N("calendarDiff", CalendarDiffEvent)                                                           \
    N("eventsInfo", EventsInfoEvent)                                                               \
    N("eventUpdated", EventUpdatedEvent)                                                           \
    N("bonusInfo", BonusInfoEvent)                                                                 \
    N("userAction", UserActionEvent)                                                               \
    N("actionDialog", ActionDialogEvent)                                                           \
    N("socEvent", SocEvent)
