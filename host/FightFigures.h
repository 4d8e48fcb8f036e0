// What the fight screen shows of each fighter, for the host's log: the packs
// its figure was composed from, whether the real figure or its placeholder
// shows, how many of its layers are drawn and the action it plays. GL
// thread only.
#pragma once

#include <map>
#include <string>

namespace host {

class FightFigures {
public:
    // Prints a line for each fighter whose figure or action changed since
    // the last call.
    void report(long frame);

private:
    std::map<int, std::string> shown_;
};

} // namespace host
