// GUIPrisonWindow: the prison window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIPrisonWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIPrisonWindow> prisonWindow() {
        return Morvik::create<GUIPrisonWindow>();
    }
    GUIPrisonWindow() : PlaceholderWindow("prisonWindow", "GUIPrisonWindow", WithTitle) {}
    void refreshView() { record_("refreshView"); }
};
