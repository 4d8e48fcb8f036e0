// GUISeaDock: the sea dock.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUISeaDock : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUISeaDock> seaDock() { return Morvik::create<GUISeaDock>(); }
    GUISeaDock() : PlaceholderWindow("seaDockWindow", "GUISeaDock", WithTitle) {}
    void openWithData(int mode, std::string const& shipId) {
        record_("openWithData", mode, shipId);
    }
    std::string getSelectedShipId() const { return {}; }
};
