// GUIUniqueItemBuyWindow: the purchase of a unique item.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIUniqueItemBuyWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIUniqueItemBuyWindow> createUniqueItemBuyWindow() {
        return Morvik::create<GUIUniqueItemBuyWindow>();
    }
    GUIUniqueItemBuyWindow()
        : PlaceholderWindow("uniqueItemBuyWindow", "GUIUniqueItemBuyWindow", WithTitle) {}
};
