// Installs the login module into the layers below it, once at start-up
// (the shell calls it): the makers of LoginScreenPort, through which the
// main GUI makes the login screen and the loading frames, and the world's
// reset hook, which drops the web-view reports still queued for the login
// screen when the game resets or ends. GL thread.
#pragma once

namespace Modules::Login {

void installLoginScreen();
// Takes both out again (tests).
void uninstallLoginScreen();

} // namespace Modules::Login
