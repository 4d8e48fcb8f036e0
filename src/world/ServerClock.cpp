// The shell's server clock (Morvik::ServerTime) made to read the game
// session's clock, so that countdowns and the restoring values of the player
// agree. Until the session has received a server time (and again after a
// logout empties it) the device's clock stands in: a clock at 0 would make
// every countdown read as expired. World installs it once, at its creation.
// GL thread.
#include "world/ServerClock.h"

#include "app/timer/ServerTime.h"
#include "network/commands/GameCommands.h"

#include <chrono>

namespace Morvik::Detail {

void installServerClock() {
    Morvik::ServerTime::setSource([] {
        double const server = Morvik::Network::Default::getTime();
        if (server > 0) return server;
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    });
}

} // namespace Morvik::Detail
