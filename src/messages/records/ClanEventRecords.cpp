#include "messages/records/ClanEventRecords.h"

#include "messages/EventFactory.h"

namespace {

AmfMap<int> addedAttrs(core::Amf const& message) {
    AmfMap<int> attrs(message);
    for (char const* key : {"evt", "seq", "time"}) attrs.erase(key);
    return attrs;
}

} // namespace

AddAttr::AddAttr(core::Amf const& message) : BaseEvent(message, kType) {
    setAddAttrs(addedAttrs(message));
}

ClanInstanceAddAttr::ClanInstanceAddAttr(core::Amf const& message) : BaseEvent(message, kType) {
    setAddAttrs(addedAttrs(message));
}

MORVIK_REGISTER_EVENTS(ClanEvent, MORVIK_CLAN_EVENT_NAMES, MORVIK_NO_NAMES);
