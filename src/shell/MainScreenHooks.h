// What the shell joins to the main GUI beyond the window makers: the battle
// screens' answers for the fight-results window and the attack dialogs, the
// toast cards, and the player model's notices (the prison window). The shell
// calls these once at start-up. GL thread.
#pragma once

#include "gui/main/BattleScreenPort.h"

namespace Morvik::Shell {

// The battle screens' makers with the main GUI's calls on their windows.
BattleScreenPort::Makers completeBattleScreens(BattleScreenPort::Makers makers);
void installMainScreenHooks();

} // namespace Morvik::Shell
