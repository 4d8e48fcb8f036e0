// Installs the main GUI's face for the cards of the player model's social
// requests (Morvik::User::setGroupCards) and its clan invitations
// (UserVO::setClanCards). The shell calls it once at start-up; tests that run
// the player model against a real main GUI call it too. GL thread.
#pragma once

namespace Morvik::Shell {

void installGroupCards();
// Takes both back; the player model then shows no such card.
void uninstallGroupCards();

} // namespace Morvik::Shell
