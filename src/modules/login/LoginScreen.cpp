/*
 * Connects the login module to LoginScreenPort and to the world's reset hook through callbacks
 * that capture nothing. Two of them share one delay-action holder: the port's last callback
 * applies the functions in it, and the reset hook clears them.
 */
#include "modules/login/LoginScreen.h"

#include "gui/core/Create.h"
#include "gui/main/LoginScreenPort.h"
#include "modules/login/DelayAction.h"
#include "modules/login/GuestRegistrationWindow.h"
#include "modules/login/LoadFrame.h"
#include "modules/login/LoginFrame.h"
#include "world/World.h"

namespace Modules::Login {

void installLoginScreen() {
    LoginScreenPort::install({
        [](bool guestNeedRegistration) -> std::shared_ptr<LoginScreenPort> {
            return Morvik::create<Frame>(guestNeedRegistration);
        },
        [](bool stopsLogo) -> std::shared_ptr<GUIFrame> {
            return Morvik::create<LoadFrame>(stopsLogo);
        },
        []() -> std::shared_ptr<GUIFrame> {
            return Morvik::create<Alert::GuestRegistrationWindow>();
        },
        [] { Detail::Default::getDelayActionHolder().applyFunctions(); },
    });
    World::sharedInstance().setResetHook(
        [] { Detail::Default::getDelayActionHolder().clearFunctions(); });
}

// Puts an empty value in place of each; the delay-action holder itself is not touched.
void uninstallLoginScreen() {
    LoginScreenPort::install({});
    World::sharedInstance().setResetHook({});
}

} // namespace Modules::Login
