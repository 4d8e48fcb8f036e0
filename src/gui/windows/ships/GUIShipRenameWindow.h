// GUIShipRenameWindow: the window that renames a ship.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIShipRenameWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIShipRenameWindow> shipRenameWindow() {
        return Morvik::create<GUIShipRenameWindow>();
    }
    GUIShipRenameWindow()
        : PlaceholderWindow("shipRenameWindow", "GUIShipRenameWindow", WithTitle) {}
    void openWithShipId(std::string const& shipId) { record_("openWithShipId", shipId); }
    void openWithShipTplId(int shipTplId) { record_("openWithShipTplId", shipTplId); }
};
