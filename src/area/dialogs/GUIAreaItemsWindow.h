// GUIAreaItemsWindow: the items lying on the location.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAreaItemsWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAreaItemsWindow> areaItemsWindow() {
        return Morvik::create<GUIAreaItemsWindow>();
    }
    GUIAreaItemsWindow() : PlaceholderWindow("areaItemsWindow", "GUIAreaItemsWindow", WithTitle) {}
    void openWithSome() { record_("openWithSome"); }
};
