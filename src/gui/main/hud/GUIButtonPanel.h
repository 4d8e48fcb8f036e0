// GUIButtonPanel: the main-menu button panel.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIButtonPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIButtonPanel> buttonPanel() {
        return Morvik::create<GUIButtonPanel>();
    }
    GUIButtonPanel() : PlaceholderPanel("buttonPanel", "GUIButtonPanel") {}
    void refreshButtonsColor() { record_("refreshButtonsColor"); }
};
