// GUIDetectedShipsWindow: the ships in sight.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIDetectedShipsWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIDetectedShipsWindow> detectedShipsWindow() {
        return Morvik::create<GUIDetectedShipsWindow>();
    }
    GUIDetectedShipsWindow()
        : PlaceholderWindow("detectShipsWindow", "GUIDetectedShipsWindow", WithTitle) {}
};
