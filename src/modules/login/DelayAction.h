// Deferred actions of the login module. The platform's web view reports each
// page it is about to load on a Java thread, while widgets may only be touched
// on the GL thread: the report is queued here as a closure, and the GL thread
// runs the queued closures during a later frame (the login frame's and the
// award list's per-frame hooks), or drops them on a game reset.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Modules::Login {

namespace DelayAction {

// Queues the hand-over of `url` to the load-request callback of the login
// screen's web window (of the main GUI's login frame); when the closure runs
// without a main GUI, login frame, web window or callback, the address is
// dropped. Any thread.
void loginFramedoLoadRequestCallBackFunction(std::string const& url);

} // namespace DelayAction

namespace Detail {

class DelayActionHolder {
public:
    // Any thread.
    void addFunction(std::function<void()> const& function);

    // GL thread. Runs everything queued so far, oldest first, outside the lock:
    // a closure may queue more, which run on the next call.
    void applyFunctions();
    // GL thread. Drops everything queued so far unrun.
    void clearFunctions();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> functions_;
};

namespace Default {
// The one holder of the process, created on first use.
DelayActionHolder& getDelayActionHolder();
} // namespace Default

} // namespace Detail

} // namespace Modules::Login
