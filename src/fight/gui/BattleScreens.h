// The battle screens' makers, as the shell installs them into the main GUI's
// BattleScreenPort at start-up. GL thread.
#pragma once

#include "gui/main/BattleScreenPort.h"

namespace Morvik::Fight {

BattleScreenPort::Makers battleScreenMakers();

} // namespace Morvik::Fight
