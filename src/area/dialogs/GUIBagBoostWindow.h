// GUIBagBoostWindow: the bag boost before a passage.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIBagBoostWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIBagBoostWindow> bagBoostWindow() {
        return Morvik::create<GUIBagBoostWindow>();
    }
    GUIBagBoostWindow() : PlaceholderWindow("bagBoostWindow", "GUIBagBoostWindow", WithTitle) {}
    void openWithAreaLinkId(int id) { record_("openWithAreaLinkId", id); }
};
