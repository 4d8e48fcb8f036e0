// GUIFightWidgets: the battle screen over the location.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIFightWidgets : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIFightWidgets> fightWidgets() {
        return Morvik::create<GUIFightWidgets>();
    }
    GUIFightWidgets() : PlaceholderPanel("fightWidgets", "GUIFightWidgets") {}
    void stopFight() { record_("stopFight"); }
};
