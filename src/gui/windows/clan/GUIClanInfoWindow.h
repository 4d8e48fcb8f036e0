// GUIClanInfoWindow: the clan window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIClanInfoWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIClanInfoWindow> createClanInfoWindow() {
        return Morvik::create<GUIClanInfoWindow>();
    }
    GUIClanInfoWindow() : PlaceholderWindow("clans", "GUIClanInfoWindow", WithTitle) {}
};
