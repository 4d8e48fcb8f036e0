// The server's clock as the shell's countdowns and battle sounds read it:
// seconds on the server's clock, as a double. The game session installs its
// own clock (the server time last received, advanced by the frame time) once
// it runs; until then the device's clock stands in, which the server's follows
// up to the offset the session corrects. Tests install a clock of their own.
//
// Main thread only.
#pragma once

#include <functional>

namespace Morvik::ServerTime {

using Source = std::function<double()>;

// An empty source restores the device's clock.
void setSource(Source source);
double now();

} // namespace Morvik::ServerTime
