// GUISeaFightStatus: the status of a sea battle.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUISeaFightStatus : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUISeaFightStatus> seaFightStatus() {
        return Morvik::create<GUISeaFightStatus>();
    }
    GUISeaFightStatus() : PlaceholderPanel("seaFightStatus", "GUISeaFightStatus") {}
    void setData() { record_("setData"); }
    void clearData() { record_("clearData"); }
};
