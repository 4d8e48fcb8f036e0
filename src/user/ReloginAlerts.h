// The two alerts the player's message handlers open when the server says the
// session must start over or that a guest player must register: the re-login
// alert (through the screen's showAlert) and the main GUI's guest
// registration window. Called by UserVO's message handlers; GL thread.
#pragma once

namespace Detail {

// Opens the guest registration window of the installed screen.
void showGuestRegistrationAlert();

// Opens the "Информация" alert that asks the player to log in again. Its
// green button ends the session (MorvikServer::reset with logout) and queues
// the main GUI's leave-the-game action (−151, 322); `withCancel` adds the
// red "Отмена" button, which only closes the alert, and the warning text that
// goes with it.
void showResetAlert(bool withCancel);

} // namespace Detail
