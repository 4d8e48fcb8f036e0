// GUIFarmSeedWindow: the seeding window of a farm point.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/FarmRecords.h"

#include <memory>

class GUIFarmSeedWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIFarmSeedWindow> farmSeedWindow() {
        return Morvik::create<GUIFarmSeedWindow>();
    }
    GUIFarmSeedWindow() : PlaceholderWindow("farmSeedWindow", "GUIFarmSeedWindow", WithTitle) {}
    void openFarmSeedWindow(FarmPoint const& farmPoint) {
        record_("openFarmSeedWindow", farmPoint);
    }
};
