// Installs the main GUI's face for the player model's item messages
// (Morvik::User::setItemMessageScreens). The shell calls it once at
// start-up. GL thread.
#pragma once

namespace Morvik::Shell {

void installItemMessageScreens();

} // namespace Morvik::Shell
