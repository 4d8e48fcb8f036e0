// Installs the game session's clock as the shell's server clock
// (Morvik::ServerTime); see ServerClock.cpp. World calls it once. GL thread.
#pragma once

namespace Morvik::Detail {

void installServerClock();

} // namespace Morvik::Detail
