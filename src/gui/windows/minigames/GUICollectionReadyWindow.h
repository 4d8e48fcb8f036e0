// GUICollectionReadyWindow: the window of a completed collection.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUICollectionReadyWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUICollectionReadyWindow> createCollectionReadyWindow() {
        return Morvik::create<GUICollectionReadyWindow>();
    }
    GUICollectionReadyWindow()
        : PlaceholderWindow("collectionReadyWindow", "GUICollectionReadyWindow", WithTitle) {}
    void onCollectionReady(int id) { record_("onCollectionReady", id); }
};
