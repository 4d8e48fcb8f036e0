// GUISeaFightWidgets: the sea battle's screen widgets.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUISeaFightWidgets : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUISeaFightWidgets> seaFightWidgets() {
        return Morvik::create<GUISeaFightWidgets>();
    }
    GUISeaFightWidgets() : PlaceholderPanel("seaFightWidgets", "GUISeaFightWidgets") {}
    void showDamage(EventData const& data) { record_("showDamage", data); }
    void showMessage(EventData const& data) { record_("showMessage", data); }
};
