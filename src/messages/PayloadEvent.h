// PayloadEvent<Payload>: the base of the events whose whole object is one
// record (a dock, a ship, a queue, a fight result): the payload is built from
// the event object itself, its keys standing beside "evt". Each event class
// derives from it with its own code. GL thread.
#pragma once

#include "messages/BaseEvent.h"

template <class Payload> class PayloadEvent : public BaseEvent {
public:
    virtual Payload const& getData() const { return data_; }
    // Copies the argument whole.
    virtual void setData(Payload const& data) { data_ = data; }

protected:
    PayloadEvent(core::Amf const& message, Type type) : BaseEvent(message, type), data_(message) {}
    // An undefined message and an empty payload.
    explicit PayloadEvent(Type type) : BaseEvent(core::Amf(), type) {}

private:
    Payload data_;
};
