// GUIHealRequested: the request for healing.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIHealRequested : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIHealRequested> healerRequestedDialog() {
        return Morvik::create<GUIHealRequested>();
    }
    GUIHealRequested() : PlaceholderWindow("healRequestedWindow", "GUIHealRequested", WithTitle) {}
    void openWithData(EventData const& request) { record_("openWithData", request); }
};
