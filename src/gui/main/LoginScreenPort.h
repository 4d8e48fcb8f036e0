// LoginScreenPort: the login screen as the main GUI sees it, and the makers
// of the login module's two frames. The login module (modules/, above
// gui/main) builds them; the shell installs its makers at start-up
// (LoginScreenPort::install). Until makers are installed both return null and
// the login states show nothing. GL thread.
//
// MainGUI makes the login screen in its login state with its own
// guest-needs-registration flag, adds getFrame() to its main frame, calls
// setupWidgets() once on a newly made screen and keeps it for later login
// states. In its load-login state (1) it lays makeLoadFrame(true) over the
// start-up logo, in its loading state (3) makeLoadFrame(false) over the promo
// video; a tap on either stops that video.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class GUIFrame;
class LoadViewInterface;

class LoginScreenPort {
public:
    virtual ~LoginScreenPort() = default;

    // The screen's own frame, to add to (and remove from) the main GUI.
    virtual std::shared_ptr<GUIFrame> getFrame() = 0;
    // Builds the widgets and pages and starts the automatic login.
    virtual void setupWidgets() = 0;
    // The loading page as the load controller's view; null before
    // setupWidgets.
    virtual std::shared_ptr<LoadViewInterface> getProgressDisplayer() = 0;
    // Back one page (the back key); false when there is no previous page.
    virtual bool setToPreviousPage() = 0;

    struct Makers {
        std::function<std::shared_ptr<LoginScreenPort>(bool guestNeedRegistration)> loginFrame;
        // stopsLogo: a tap stops the start-up logo (true) or the promo video.
        std::function<std::shared_ptr<GUIFrame>(bool stopsLogo)> loadFrame;
        // Morvik::create<Modules::Login::Alert::GuestRegistrationWindow>: the
        // window that asks a guest to register, one of the game's windows.
        std::function<std::shared_ptr<GUIFrame>()> guestRegistrationWindow;
        // Modules::Login::Detail::DelayActionHolder::applyFunctions of the
        // module's holder: runs its deferred actions.
        std::function<void()> applyDelayedActions;
    };
    // Replaces the makers; empty makers uninstall.
    static void install(Makers makers) { makers_() = std::move(makers); }

    static std::shared_ptr<LoginScreenPort> makeLoginFrame(bool guestNeedRegistration) {
        auto const& make = makers_().loginFrame;
        return make ? make(guestNeedRegistration) : nullptr;
    }
    static std::shared_ptr<GUIFrame> makeLoadFrame(bool stopsLogo) {
        auto const& make = makers_().loadFrame;
        return make ? make(stopsLogo) : nullptr;
    }

    static std::shared_ptr<GUIFrame> makeGuestRegistrationWindow() {
        auto const& make = makers_().guestRegistrationWindow;
        return make ? make() : nullptr;
    }

    static void applyDelayedActions() {
        if (auto const& apply = makers_().applyDelayedActions) apply();
    }

private:
    static Makers& makers_() {
        static Makers makers;
        return makers;
    }
};
