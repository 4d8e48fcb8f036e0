// GUISloughStatus: the status of the well battleground.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUISloughStatus : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUISloughStatus> sloughStatus() {
        return Morvik::create<GUISloughStatus>();
    }
    GUISloughStatus() : PlaceholderPanel("sloughStatus", "GUISloughStatus") {}
    void setData() { record_("setData"); }
    void clearData() { record_("clearData"); }
};
