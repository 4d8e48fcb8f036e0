// GUIShipInfo: the information window of a ship.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIShipInfo : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIShipInfo> shipInfo() { return Morvik::create<GUIShipInfo>(); }
    GUIShipInfo() : PlaceholderWindow("shipInfoWindow", "GUIShipInfo", WithTitle) {}
    void openWithData(int shipTplId, std::string const& shipId) {
        record_("openWithData", shipTplId, shipId);
    }
};
