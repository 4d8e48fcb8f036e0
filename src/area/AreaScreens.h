// The location screens' makers, as the shell installs them into the main
// GUI's AreaPort at start-up, and the location's hooks into the network.
// GL thread.
#pragma once

#include "gui/main/AreaPort.h"

namespace Morvik::Area {

AreaPort::Makers areaScreenMakers();
// What the network asks of the location: using a link freezes the links of
// the shown location's map that lead away.
void installNetworkHooks();

} // namespace Morvik::Area
