// Reading one payload value of an event by the type its raiser documents:
// getEventData gives the value, or the default when the key is missing or
// holds another type, so a malformed event never throws inside the frame's
// event drain; findEventData gives a pointer to it, or nullptr, for a
// receiver that must tell "absent" from any value. Every listener that reads
// a payload uses these; on the thread that delivers the event (as a rule the
// main thread).
#pragma once

#include "app/bus/Evt.h"

#include <string>

template <class T> T const* findEventData(EventData const& data, std::string const& key) {
    auto it = data.find(key);
    return it == data.end() ? nullptr : boost::any_cast<T>(&it->second);
}

template <class T> T getEventData(EventData const& data, std::string const& key, T defaultValue) {
    if (T const* value = findEventData<T>(data, key)) return *value;
    return defaultValue;
}
