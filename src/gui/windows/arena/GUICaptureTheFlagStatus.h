// GUICaptureTheFlagStatus: the status of a capture-the-flag battleground.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUICaptureTheFlagStatus : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUICaptureTheFlagStatus> captureTheFlagStatus() {
        return Morvik::create<GUICaptureTheFlagStatus>();
    }
    GUICaptureTheFlagStatus()
        : PlaceholderPanel("captureTheFlagStatus", "GUICaptureTheFlagStatus") {}
    void setData() { record_("setData"); }
    void clearData() { record_("clearData"); }
};
