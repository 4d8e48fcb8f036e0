// CustomTimer: the countdown every screen embeds to show the time left until a
// moment the server announced (a farming job's end, a sea journey, a quest
// step, a respawn). It counts down to an absolute server time
// (Morvik::ServerTime), calls the on-timer callback each time the whole
// seconds left drop and the on-complete callback once when the time is up.
// No thread and no scheduler of its own: the owner calls update() from its
// per-frame hook on the main thread.
#pragma once

#include <functional>

class CustomTimer {
public:
    CustomTimer() = default;
    // A copy counts down to the same end but has no callbacks.
    CustomTimer(CustomTimer const& other);
    // Takes the end and the seconds left; keeps this timer's own callbacks.
    CustomTimer& operator=(CustomTimer const& other);

    // Starts a countdown to endTime without calling anything; returns the
    // time left.
    double init(double endTime);

    // Called with the whole seconds left: n - 1, n - 2, ..., 1.
    void setOnTimerFunction(std::function<void(int)> callback);
    // Runs once per countdown, then is cleared.
    void setOnCompleteTimerFunction(std::function<void()> callback);

    void update();
    // Ends the countdown silently; the callbacks stay set.
    void stop();
    bool isActive() const { return endTime_ > 0; }

private:
    std::function<void(int)> onTimer_;
    std::function<void()> onComplete_;
    double endTime_ = 0;
    int secondsLeft_ = 0;
};
