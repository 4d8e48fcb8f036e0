// Reads one payload value of the expected type, or a default when the key is
// missing or holds another type, so a malformed event never throws inside the
// frame's event drain. Main thread.
#pragma once

#include "app/bus/Evt.h"

namespace Morvik::Audio::Detail {

template <class T> T readEventData(EventData const& data, char const* key, T defaultValue) {
    auto it = data.find(key);
    if (it == data.end()) return defaultValue;
    if (T const* value = boost::any_cast<T>(&it->second)) return *value;
    return defaultValue;
}

} // namespace Morvik::Audio::Detail
