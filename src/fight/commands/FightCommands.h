// Installs the battle commands of the fight area into the command framework
// below it: the answer to "does a land battle run" (the fight model's
// started flag) and one command maker per pushed fight, battleground and
// sea-battle event type (ServEvt::createEvent). The shell calls it once at
// start-up; tests that play fight events call it too. GL thread.
#pragma once

namespace Morvik::Fight {

void install();
// Takes both out again (tests that installed them).
void uninstall();

} // namespace Morvik::Fight
