/*
 * Reads payloads and numbers with defaults; intIn() builds on doubleIn(), so the lookup and the 0
 * for a missing key stand in one place.
 */
#include "fight/commands/EventFields.h"

#include "amf/Amf.h"
#include "app/text/Utils.h"
#include "messages/BaseEvent.h"

namespace Morvik::Fight {

core::Amf const& payloadOf(std::shared_ptr<BaseEvent> const& event) {
    // Static, so the reference returned without an event stays valid after the call.
    static core::Amf const none{core::Amf::Map{}};
    return event ? event->getAmf() : none;
}

int intIn(core::Amf const& record, char const* key) {
    return Utils::toIntClamped(doubleIn(record, key));
}

double doubleIn(core::Amf const& record, char const* key) {
    core::Amf const* value = record.find(key);
    return value ? static_cast<double>(*value) : 0.0;
}

} // namespace Morvik::Fight
