// GUITradeDialog: the trade between two players.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/ItemRecords.h"

#include <memory>

class GUITradeDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUITradeDialog> create() { return Morvik::create<GUITradeDialog>(); }
    GUITradeDialog() : PlaceholderWindow("tradeDialogWindow", "GUITradeDialog", WithTitle) {}
    void onUserInfo() { record_("onUserInfo"); }
    // Puts the item into the player's side of the trade.
    void addItemToList(ItemData const& item, int count) {
        record_("addItemToList", item.getId(), count);
    }
};
