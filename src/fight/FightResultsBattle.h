// Installs the land battle model into the player's fight-results list
// (FightResultsCL::setBattle): the list lies below the battle engine and
// asks the running battle for its id, variables and tournament round, and
// hands it the results the battle shows itself (event 67). The shell calls
// it once at start-up; tests that drive the model call it too. GL thread.
#pragma once

namespace Morvik::Fight {

void installFightResults();

} // namespace Morvik::Fight
