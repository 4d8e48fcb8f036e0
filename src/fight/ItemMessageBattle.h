// Installs the land battle into the player model's item messages
// (Morvik::User::setItemMessageBattle): whether a battle runs, whether it
// holds the player's own fighter and what that fighter used. The shell calls
// it once at start-up. GL thread.
#pragma once

namespace Morvik::Fight {

void installItemMessageBattle();

} // namespace Morvik::Fight
