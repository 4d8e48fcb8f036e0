// GUITeleportDialog: the teleport dialog.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUITeleportDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUITeleportDialog> teleportDialog() {
        return Morvik::create<GUITeleportDialog>();
    }
    GUITeleportDialog() : PlaceholderWindow("teleportDialog", "GUITeleportDialog", WithTitle) {}
    // Whether the player holds a teleport item: the first item of the
    // settings' "teleportItemTplId" in any place of the bag has a count
    // above 0 in "bag".
    static bool hasTeleportItem();
    void openWithAreaId(int areaId, int param, bool companion, bool first, bool second) {
        record_("openWithAreaId", areaId, param, companion, first, second);
    }
};
