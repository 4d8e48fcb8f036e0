// GUIAreaFightsDialog: the battles running on the location.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAreaFightsDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAreaFightsDialog> areaFightsDialog() {
        return Morvik::create<GUIAreaFightsDialog>();
    }
    GUIAreaFightsDialog()
        : PlaceholderWindow("areaFightsDialog", "GUIAreaFightsDialog", WithTitle) {}
};
