// GUICollectionBuyWnd: the purchase of a collection's items.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUICollectionBuyWnd : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUICollectionBuyWnd> collectionBuyWnd() {
        return Morvik::create<GUICollectionBuyWnd>();
    }
    GUICollectionBuyWnd()
        : PlaceholderWindow("collectionBuyWindow", "GUICollectionBuyWnd", WithTitle) {}
};
