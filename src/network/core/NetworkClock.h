// The clock of the network worker's own timers: the game channel's ping and
// time-out, the downloader's and the simple HTTP client's inactivity
// timers. It runs with the steady clock until a test drives it: then it
// stands still and moves only by advance(), so a time-out can be reached
// without waiting for it and nothing times out while a slow machine is busy.
// libcurl's own timer stays on the steady clock.
//
// now() on any thread; drive, advance and release from the test's thread.
#pragma once

#include <boost/asio/basic_waitable_timer.hpp>

#include <chrono>

namespace Morvik::Network {

class NetworkClock {
public:
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<NetworkClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept;

    // Stops the clock where it is; advance() moves it from then on.
    static void drive();
    static void advance(duration by);
    static bool isDriven();
    // Runs with the steady clock again, on from where it stood.
    static void release();

    // While driven, a timer's wait is cut into short steps, so that the
    // worker sees an advance soon; otherwise the waits are whole.
    struct WaitTraits {
        static duration to_wait_duration(duration const& wait);
        static duration to_wait_duration(time_point const& until);
    };
};

// A timer on the worker's loop, on the network clock.
using DeadlineTimer = boost::asio::basic_waitable_timer<NetworkClock, NetworkClock::WaitTraits>;

} // namespace Morvik::Network
