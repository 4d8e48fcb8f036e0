// A windows' screen that keeps, in order, the window openers asked of it as
// "name(arguments)" and answers everything else as if no main GUI were there;
// ScopedWindowsScreen installs one for a scope and puts back the screen it
// found. For tests of windows whose target window is not built by the test.
#pragma once

#include "gui/windows/WindowsScreenPort.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class RecordingWindowsScreen : public WindowsScreenPort {
public:
    void showCollectionWindowUsingCollectionId(int id) override {
        calls.push_back("showCollectionWindowUsingCollectionId(" + std::to_string(id) + ")");
    }
    std::vector<std::string> calls;
};

template <class Screen = RecordingWindowsScreen> class ScopedWindowsScreen {
public:
    ScopedWindowsScreen() { WindowsScreenPort::install(screen_); }
    ~ScopedWindowsScreen() { WindowsScreenPort::install(previous_); }
    ScopedWindowsScreen(ScopedWindowsScreen const&) = delete;
    ScopedWindowsScreen& operator=(ScopedWindowsScreen const&) = delete;
    Screen* operator->() const { return screen_.get(); }

private:
    std::shared_ptr<Screen> screen_ = std::make_shared<Screen>();
    std::weak_ptr<WindowsScreenPort> previous_ = WindowsScreenPort::current();
};

} // namespace testing_support
