// GUITeleportItemBuyDialog: the purchase of a teleport item.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUITeleportItemBuyDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUITeleportItemBuyDialog> create() {
        return Morvik::create<GUITeleportItemBuyDialog>();
    }
    GUITeleportItemBuyDialog()
        : PlaceholderWindow("teleportItemBuyDialog", "GUITeleportItemBuyDialog", WithTitle) {}
    void openWithAreaId(int areaId, bool first, bool second, bool third, bool fourth) {
        record_("openWithAreaId", areaId, first, second, third, fourth);
    }
};
