// A part of a server message made into an event of its own (a fighter in a
// list, a target, an opponent, a mount) keeps the batch stamp of the message
// it came in: the parts carry it as their "evtTime" and "evtId" keys, and
// the event made from them carries it as its time and position, which the
// fighters' hit points and mana are ordered by. GL thread.
#pragma once

#include "amf/Amf.h"
#include "messages/BaseEvent.h"

#include <memory>

namespace Morvik::Battle {

// An event of the type holding the record, stamped from the keys of
// `stamps` (the record itself when null); without them the stamp is 0, 0.
inline std::shared_ptr<BaseEvent> stampedRecord(core::Amf const& record, BaseEvent::Type type,
                                                core::Amf const* stamps = nullptr) {
    auto event = BaseEvent::construct(record, type);
    core::Amf const& from = stamps ? *stamps : record;
    if (core::Amf const* time = from.find("evtTime")) event->setEvtTime(static_cast<double>(*time));
    if (core::Amf const* id = from.find("evtId")) event->setEvtId(static_cast<int>(*id));
    return event;
}

// A copy of the record carrying the event's stamp as keys, for the parts
// that are made events of their own.
inline core::Amf withStamp(core::Amf const& record, BaseEvent const& event) {
    core::Amf copy = record.isArray() ? record : core::Amf(core::Amf::Map{});
    copy["evtTime"] = event.getEvtTime();
    copy["evtId"] = event.getEvtId();
    return copy;
}

} // namespace Morvik::Battle
