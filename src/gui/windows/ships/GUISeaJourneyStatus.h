// GUISeaJourneyStatus: the status of a sea journey.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUISeaJourneyStatus : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUISeaJourneyStatus> seaJourneyStatus() {
        return Morvik::create<GUISeaJourneyStatus>();
    }
    GUISeaJourneyStatus() : PlaceholderPanel("seaJourneyStatus", "GUISeaJourneyStatus") {}
    bool setData(int partyId) {
        record_("setData", partyId);
        return false;
    }
    void clearData() { record_("clearData"); }
};
