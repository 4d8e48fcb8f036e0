// GUIHelpWindow: the help window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIHelpWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIHelpWindow> helpWindow() { return Morvik::create<GUIHelpWindow>(); }
    GUIHelpWindow() : PlaceholderWindow("helpInfo", "GUIHelpWindow", WithTitle) {}
};
