// How the battle commands read a pushed event's payload: a missing or
// mistyped key gives the default and numbers are clamped into an int, so no
// record from the server can throw or overflow inside the frame's command
// processing. GL thread.
#pragma once

#include <memory>

class BaseEvent;
namespace core {
class Amf;
}

namespace Morvik::Fight {

// The event's payload; an empty record without an event.
core::Amf const& payloadOf(std::shared_ptr<BaseEvent> const& event);
// The number under `key` truncated into the int range; 0 when missing.
int intIn(core::Amf const& record, char const* key);
double doubleIn(core::Amf const& record, char const* key);

} // namespace Morvik::Fight
