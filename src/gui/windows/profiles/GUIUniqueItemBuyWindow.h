// GUIUniqueItemBuyWindow: the purchase of a unique item.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <set>

#include <memory>

class GUIUniqueItemBuyWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIUniqueItemBuyWindow> createUniqueItemBuyWindow() {
        return Morvik::create<GUIUniqueItemBuyWindow>();
    }
    GUIUniqueItemBuyWindow()
        : PlaceholderWindow("uniqueItemBuyWindow", "GUIUniqueItemBuyWindow", WithTitle) {}
    // The sellers of the template.
    void openWithData(std::set<int> const& npcIds, int itemTplId) {
        record_("openWithData", int(npcIds.size()), itemTplId);
    }
};
