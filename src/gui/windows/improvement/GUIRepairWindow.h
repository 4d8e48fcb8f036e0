// GUIRepairWindow: the repair window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/ItemRecords.h"

#include <memory>
#include <string>

class GUIRepairWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIRepairWindow> createRepairWindow() {
        return Morvik::create<GUIRepairWindow>();
    }
    GUIRepairWindow() : PlaceholderWindow("repairWindow", "GUIRepairWindow", WithTitle) {}
    void openWithItemData(ItemData const& item, bool flag) {
        record_("openWithItemData", item, flag);
    }
    void openWithShipData(std::string const& shipId) { record_("openWithShipData", shipId); }
};
