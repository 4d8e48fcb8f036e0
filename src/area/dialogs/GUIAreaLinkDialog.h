// GUIAreaLinkDialog: the dialog of a passage.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAreaLinkDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAreaLinkDialog> areaLinkDialog() {
        return Morvik::create<GUIAreaLinkDialog>();
    }
    GUIAreaLinkDialog() : PlaceholderWindow("areaLinkDialog", "GUIAreaLinkDialog", WithTitle) {}
    void openWithAreaLinkId(int id) { record_("openWithAreaLinkId", id); }
};
