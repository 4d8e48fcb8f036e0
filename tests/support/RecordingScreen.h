// A screen that keeps the alerts it is asked for (with whether each stays,
// can be closed and has a close callback) and ignores the rest, for tests of
// code that shows alerts through the screen port.
#pragma once

#include "app/screen/ScreenPort.h"

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class RecordingScreen : public ScreenPort {
public:
    struct Alert {
        std::string title, text;
        std::list<GUIAlertButtonWithTag> buttons;
        bool keep = false, closable = false, callback = false;
        std::function<void()> onClose = {};
    };
    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                   std::function<void()> const& onClose) override {
        alerts.push_back({title, text, buttons, keep, closable, bool(onClose), onClose});
    }
    void showLoader(std::string const&) override { loaderShown = true; }
    void hideLoader() override { loaderShown = false; }
    void detachCurrentWithIME() override {}
    void resetForLogin() override {}
    void addMainGuiAction(int action, Evt evt) override { actions.push_back({action, evt}); }
    std::vector<Alert> alerts;
    bool loaderShown = false;
    // The main GUI's dialog actions asked for: (number, event code).
    std::vector<std::pair<int, Evt>> actions;
};

} // namespace testing_support
