// GUIAttackPanel: the small panel over a player on the location.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAttackPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIAttackPanel> attackPanel() {
        return Morvik::create<GUIAttackPanel>();
    }
    GUIAttackPanel() : PlaceholderPanel("attackPanel", "GUIAttackPanel") {}
};
