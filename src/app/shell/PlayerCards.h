// Installs the main GUI's faces for the cards the player model decides on:
// the used-up item and curse cards (Morvik::User::setPlayerCards) and the
// clan's cards (UserVO::setClanCards). The shell calls it once at start-up.
// GL thread.
#pragma once

namespace Morvik::Shell {

void installPlayerCards();

} // namespace Morvik::Shell
