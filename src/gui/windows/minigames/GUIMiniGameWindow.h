// GUIMiniGameWindow: the mini-game window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIMiniGameWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIMiniGameWindow> miniGameWindow() {
        return Morvik::create<GUIMiniGameWindow>();
    }
    GUIMiniGameWindow() : PlaceholderWindow("miniGameWindow", "GUIMiniGameWindow", WithTitle) {}
    void openWithData(int id) { record_("openWithData", id); }
};
