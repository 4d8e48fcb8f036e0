// The location screens' makers, as the shell installs them into the main
// GUI's AreaPort at start-up. GL thread.
#pragma once

#include "gui/main/AreaPort.h"

namespace Morvik::Area {

AreaPort::Makers areaScreenMakers();

} // namespace Morvik::Area
