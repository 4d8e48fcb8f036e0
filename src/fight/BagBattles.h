// Installs the battle models into the player's bag (Bag::setBattles): the
// bag lies below the battle engine and asks the land and sea battles through
// this hook. The shell calls it once at start-up; tests that drive the
// models call it too. GL thread.
#pragma once

namespace Morvik::Fight {

void installBagBattles();

} // namespace Morvik::Fight
