// GUIPersWindow: the character window with the bag.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIPersWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIPersWindow> persWindow() { return Morvik::create<GUIPersWindow>(); }
    GUIPersWindow() : PlaceholderWindow("bag", "GUIPersWindow", WithTitle) {}
    void onGlobalSettings() { record_("onGlobalSettings"); }
    void setUserInfoMode(int mode) { record_("setUserInfoMode", mode); }
    void selectMount(int index) { record_("selectMount", index); }
};
