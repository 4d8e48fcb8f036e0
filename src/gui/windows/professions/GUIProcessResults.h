// GUIProcessResults: the results of gathering.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIProcessResults : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIProcessResults> createGuiProcessResults() {
        return Morvik::create<GUIProcessResults>();
    }
    GUIProcessResults()
        : PlaceholderWindow("processResultWindow", "GUIProcessResults", WithTitle) {}
    // Results held back during a battle.
    bool hasPendingResults() const { return false; }
    void openDelayed() { record_("openDelayed"); }
};
