// A screen that keeps the alerts it is asked for and ignores the rest, for
// tests of code that shows alerts through the screen port.
#pragma once

#include "app/screen/ScreenPort.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace testing_support {

class RecordingScreen : public ScreenPort {
public:
    struct Alert {
        std::string title, text;
        std::list<GUIAlertButtonWithTag> buttons;
    };
    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool, bool,
                   std::function<void()> const&) override {
        alerts.push_back({title, text, buttons});
    }
    void showLoader(std::string const&) override {}
    void hideLoader() override {}
    void detachCurrentWithIME() override {}
    void resetForLogin() override {}
    void addMainGuiAction(int, Evt) override {}
    std::vector<Alert> alerts;
};

} // namespace testing_support
