// Listens on a dispatcher for a few codes and keeps what arrived, in order.
#pragma once

#include "app/bus/EventDispatcher.h"

#include <functional>
#include <initializer_list>
#include <vector>

class BusRecorder : public EventListener {
public:
    struct Received {
        Evt evt;
        EventData data;
    };

    BusRecorder(EventDispatcher& on, std::initializer_list<Evt> codes) {
        for (Evt evt : codes) on.addEventListener(evt, this);
    }

    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        received.push_back({evt, data});
        if (then) then(evt);
    }

    std::vector<Received> received;
    // Runs inside each delivery.
    std::function<void(Evt)> then;
};
