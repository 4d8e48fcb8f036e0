/*
 * Shows the restart and guest-registration prompts on the screen that is current at the moment of
 * the call and does nothing without one; the green button's callback, relogin, looks the screen up
 * again when pressed instead of keeping the one that showed the alert.
 */
#include "user/ReloginAlerts.h"

#include "app/bus/Evt.h"
#include "app/screen/GUIAlertButtonWithTag.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "network/game/MorvikServer.h"

#include <list>

namespace Detail {

namespace {

// The main GUI's dialog action that leaves the game: through the platform
// when the device keeps login data, else back to the login menu.
constexpr int kLeaveGameAction = -151;

// The server session is reset before the screen is looked up, so the logout goes ahead even when
// there is no screen left to take the leave action.
void relogin() {
    MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
    if (auto screen = ScreenPort::current())
        screen->addMainGuiAction(kLeaveGameAction, EvtWidgetAction);
}

} // namespace

void showGuestRegistrationAlert() {
    if (auto screen = ScreenPort::current()) screen->showLoginAlertGuestRegistrationWindow();
}

void showResetAlert(bool withCancel) {
    auto screen = ScreenPort::current();
    if (!screen) return;
    std::list<GUIAlertButtonWithTag> buttons{GUIAlertButtonWithTag(
        Morvik::translate("Заново войти в игру"), "Green", 0, boost::none, relogin)};
    if (withCancel) buttons.emplace_back(Morvik::translate("Отмена"), "Red", 0);
    std::string const text =
        withCancel ? Morvik::translate("Сервер при входе требует заново войти в игру(неверный "
                                       "cid).\n<font color=#0xB10000>При отмене стабильность "
                                       "игры не гарантируется.</font>")
                   : Morvik::translate("Сервер требует заново войти в игру");
    screen->showAlert(Morvik::translate("Информация"), text, buttons, true, true, nullptr);
}

} // namespace Detail
