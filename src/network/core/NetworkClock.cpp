#include "network/core/NetworkClock.h"

#include <algorithm>
#include <atomic>

namespace Morvik::Network {

namespace {

using std::chrono::steady_clock;

constexpr NetworkClock::duration kDrivenStep = std::chrono::milliseconds(2);

std::atomic<bool> driven{false};
// While driven: the time it stands at. Otherwise: what is added to the
// steady clock, so that the clock never goes back after a release.
std::atomic<NetworkClock::rep> standing{0};
std::atomic<NetworkClock::rep> offset{0};

NetworkClock::rep steadyTicks() {
    return steady_clock::now().time_since_epoch().count();
}

} // namespace

NetworkClock::time_point NetworkClock::now() noexcept {
    if (driven.load()) return time_point(duration(standing.load()));
    return time_point(duration(steadyTicks() + offset.load()));
}

void NetworkClock::drive() {
    if (driven.load()) return;
    standing.store(now().time_since_epoch().count());
    driven.store(true);
}

void NetworkClock::advance(duration by) {
    if (driven.load() && by.count() > 0) standing.fetch_add(by.count());
}

bool NetworkClock::isDriven() {
    return driven.load();
}

void NetworkClock::release() {
    if (!driven.load()) return;
    offset.store(standing.load() - steadyTicks());
    driven.store(false);
}

NetworkClock::duration NetworkClock::WaitTraits::to_wait_duration(duration const& wait) {
    return driven.load() ? std::min(wait, kDrivenStep) : wait;
}

NetworkClock::duration NetworkClock::WaitTraits::to_wait_duration(time_point const& until) {
    time_point const current = now();
    if (until <= current) return duration::zero();
    return to_wait_duration(until - current);
}

} // namespace Morvik::Network
