// Installs the main GUI's face for the used-up item and curse cards the
// player model decides on (Morvik::User::setPlayerCards); the clan's cards
// come with the group cards (GroupCards.h). The shell calls it once at
// start-up.
// GL thread.
#pragma once

namespace Morvik::Shell {

void installPlayerCards();

} // namespace Morvik::Shell
