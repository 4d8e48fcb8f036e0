// GUIAreaLinkConfirmWindow: the confirmation of a passage.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAreaLinkConfirmWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAreaLinkConfirmWindow> create() {
        return Morvik::create<GUIAreaLinkConfirmWindow>();
    }
    GUIAreaLinkConfirmWindow()
        : PlaceholderWindow("areaLinkConfirmWindow", "GUIAreaLinkConfirmWindow", WithTitle) {}
    void openWithData(int id, EventData const& data) { record_("openWithData", id, data); }
};
