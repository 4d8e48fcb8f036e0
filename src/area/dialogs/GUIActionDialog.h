// GUIActionDialog: the dialog of a location action.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIActionDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIActionDialog> actionDialog() {
        return Morvik::create<GUIActionDialog>();
    }
    GUIActionDialog() : PlaceholderWindow("actionDialog", "GUIActionDialog", WithTitle) {}
    void openWithData(EventData const& payload) { record_("openWithData", payload); }
};
