#include "app/timer/CustomTimer.h"

#include "app/timer/ServerTime.h"

#include <climits>
#include <cmath>

namespace {

// A server time can be anything: a NaN or a distance beyond int must not
// become an undefined conversion.
int wholeSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds <= INT_MIN) return INT_MIN;
    if (seconds >= INT_MAX) return INT_MAX;
    return static_cast<int>(std::trunc(seconds));
}

} // namespace

CustomTimer::CustomTimer(CustomTimer const& other)
    : endTime_(other.endTime_), secondsLeft_(other.secondsLeft_) {}

CustomTimer& CustomTimer::operator=(CustomTimer const& other) {
    endTime_ = other.endTime_;
    secondsLeft_ = other.secondsLeft_;
    return *this;
}

double CustomTimer::init(double endTime) {
    endTime_ = endTime;
    double remaining = endTime - Morvik::ServerTime::now();
    secondsLeft_ = wholeSeconds(remaining);
    return remaining;
}

void CustomTimer::setOnTimerFunction(std::function<void(int)> callback) {
    onTimer_ = std::move(callback);
}

void CustomTimer::setOnCompleteTimerFunction(std::function<void()> callback) {
    onComplete_ = std::move(callback);
}

void CustomTimer::update() {
    if (!(endTime_ > 0)) return;
    double remaining = endTime_ - Morvik::ServerTime::now();
    if (remaining <= 0) {
        endTime_ = 0;
        secondsLeft_ = 0;
    } else {
        int s = wholeSeconds(remaining);
        if (s < INT_MAX) ++s;
        if (s < secondsLeft_) {
            secondsLeft_ = s;
            // A copy: the callback may replace itself while it runs.
            if (auto onTimer = onTimer_) onTimer(s);
        }
        if (secondsLeft_ != 0) return;
    }
    // Taken out before the call, so it runs once and may set the next one.
    auto onComplete = std::move(onComplete_);
    onComplete_ = nullptr;
    if (onComplete) onComplete();
}

void CustomTimer::stop() {
    endTime_ = 0;
    secondsLeft_ = 0;
}
