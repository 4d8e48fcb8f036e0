// GUIRecommendedItemsWindow: the recommended items.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <vector>

class GUIRecommendedItemsWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIRecommendedItemsWindow> createRecommendedWindow() {
        return Morvik::create<GUIRecommendedItemsWindow>();
    }
    GUIRecommendedItemsWindow()
        : PlaceholderWindow("recItemsWindow", "GUIRecommendedItemsWindow", WithTitle) {}
    void openWithSlots(std::vector<int> const& slots) { record_("openWithSlots", slots); }
};
