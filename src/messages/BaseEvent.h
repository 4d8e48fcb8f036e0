// BaseEvent: the base of every message the game server sends: pushed events
// (named by "evt"), replies to commands, and the events nested in either. It
// keeps its own copy of the message, the fields every message shares ("evt",
// "seq", "status"), the class code by which handlers tell event classes apart,
// and what EventFactory and the server session attach after construction
// (server time, position id, owner package, nested events).
//
// Events are created with std::make_shared of their concrete class and owned
// as std::shared_ptr<BaseEvent>; the destructor is virtual, so an event may
// also be destroyed through any base pointer. Built and read on the GL thread.
#pragma once

#include "amf/Amf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BaseEvent {
public:
    // Class codes 1 to 222; the enumerators are the plain numbers (a class
    // names its own code as kType).
    enum Type : std::int32_t {};

    using Events = std::vector<std::shared_ptr<BaseEvent>>;
    using EventsPtr = std::shared_ptr<Events>;

    // Copies the message; reads "evt", "seq" and "status" without adding them
    // to the caller's value.
    BaseEvent(core::Amf const& message, Type type);
    virtual ~BaseEvent();
    BaseEvent(BaseEvent const&) = default;
    BaseEvent& operator=(BaseEvent const&) = default;

    // A plain BaseEvent, as the battle engine builds from parts of its messages.
    static std::shared_ptr<BaseEvent> construct(core::Amf const& message, Type type);

    // Marks an event that another handler already consumed.
    virtual bool getSkip() const { return skip_; }
    virtual void setSkip(bool skip) { skip_ = skip; }

    // For a reply, the command it answers.
    std::string const& getEvtName() const { return eventName_; }
    void setEvtName(std::string const& name) { eventName_ = name; }

    // For an event that came with a reply: that reply's event name.
    std::string const& getOwnerPackage() const { return ownerPackage_; }
    void setOwnerPackage(std::string const& package) { ownerPackage_ = package; }

    int getSeq() const { return seq_; }
    void setSeq(int seq) { seq_ = seq; }

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }

    // Server time of the message the event arrived in.
    double getEvtTime() const { return eventTime_; }
    void setEvtTime(double time) { eventTime_ = time; }

    // The event's key inside the "events" collection it came in.
    int getEvtId() const { return eventId_; }
    void setEvtId(int id) { eventId_ = id; }

    // False marks a failed command.
    bool getStatus() const { return status_; }

    core::Amf const& getAmf() const { return message_; }
    void setAmf(core::Amf& message) { message_ = message; }
    // Keyed access to the event's own copy: a missing key is added to it as
    // undefined (never to the message the event was built from).
    core::Amf const& getFromAmf(std::string const& key) const { return message_[key]; }

    // Events nested in this event's own "events" key.
    EventsPtr getSubEventsSharedPtr() const { return subEvents_; }
    void setSubEventsSharedPtr(EventsPtr events) { subEvents_ = std::move(events); }

    // For a reply: the pushed events that arrived in the same message.
    EventsPtr getEventsSharedPtr() const { return events_; }
    void setEventsSharedPtr(EventsPtr events) { events_ = std::move(events); }

private:
    bool skip_ = false;
    core::Amf message_;
    Type type_;
    std::string eventName_;
    std::string ownerPackage_;
    int seq_ = 0;
    double eventTime_ = 0.0;
    int eventId_ = 0;
    bool status_ = true;
    EventsPtr subEvents_;
    EventsPtr events_;
};

// The reply to a command that has no reply class of its own.
class CommonReply : public BaseEvent {
public:
    static constexpr Type kType{188};

    explicit CommonReply(core::Amf const& message) : BaseEvent(message, kType) {}
};
