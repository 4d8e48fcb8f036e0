// GUIPartyLootDialog: the party bag.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/PartyRecords.h"

#include <memory>
#include <string>

class GUIPartyLootDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIPartyLootDialog> createPartyLootDialog() {
        return Morvik::create<GUIPartyLootDialog>();
    }
    GUIPartyLootDialog() : PlaceholderWindow("partyLootDialog", "GUIPartyLootDialog", WithTitle) {}
    void onPartyBagInfo() { record_("onPartyBagInfo"); }
    void onPartyBagItemInfo(PartyItem const& item) { record_("onPartyBagItemInfo", item); }
    void onPartyBagItemDrop(std::string const& itemId) { record_("onPartyBagItemDrop", itemId); }
    void onPartyDropModeChanged() { record_("onPartyDropModeChanged"); }
};
