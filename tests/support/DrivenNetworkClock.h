// Stops the network clock for as long as it lives: the worker's own timers
// (pings, time-outs of downloads and requests) then fire only when the test
// moves the clock on, never because the machine was slow.
#pragma once

#include "network/core/NetworkClock.h"

#include <chrono>

namespace testing_support {

class DrivenNetworkClock {
public:
    DrivenNetworkClock() { Morvik::Network::NetworkClock::drive(); }
    ~DrivenNetworkClock() { Morvik::Network::NetworkClock::release(); }
    DrivenNetworkClock(DrivenNetworkClock const&) = delete;
    DrivenNetworkClock& operator=(DrivenNetworkClock const&) = delete;

    void advance(std::chrono::milliseconds by) { Morvik::Network::NetworkClock::advance(by); }
};

} // namespace testing_support
