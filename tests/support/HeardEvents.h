// Hears event codes on Model (or another dispatcher) and keeps, in order, the codes and payloads a
// drain of Model delivers; the EventListener base stops listening when it
// goes. For the tests of the models that schedule their events on Model.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "app/bus/Model.h"

#include <cstddef>
#include <vector>

namespace testing_support {

class HeardEvents : public EventListener {
public:
    explicit HeardEvents(std::vector<int> const& codes)
        : HeardEvents(codes, *Model::sharedInstance()) {}
    // On another dispatcher, which says what it dispatches as it does.
    HeardEvents(std::vector<int> const& codes, EventDispatcher& on) {
        for (int code : codes) on.addEventListener(static_cast<Evt>(code), this);
    }
    // The codes first to last, without those skipped.
    static std::vector<int> range(int first, int last, std::vector<int> const& skip = {}) {
        std::vector<int> codes;
        for (int code = first; code <= last; ++code) {
            bool skipped = false;
            for (int s : skip) skipped = skipped || s == code;
            if (!skipped) codes.push_back(code);
        }
        return codes;
    }

    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        codes.push_back(static_cast<int>(evt));
        payloads.push_back(data);
    }
    // Drains Model and returns the codes heard in that drain.
    std::vector<int> drain() {
        codes.clear();
        payloads.clear();
        Model::sharedInstance()->update(0);
        return codes;
    }
    // The payload of the first event of that code heard; null when none.
    EventData const* payloadOf(int code) const {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) return &payloads[i];
        return nullptr;
    }

    std::vector<int> codes;
    std::vector<EventData> payloads;
};

} // namespace testing_support
