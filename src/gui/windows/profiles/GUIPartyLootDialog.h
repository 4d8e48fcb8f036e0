// GUIPartyLootDialog: the party bag ("partyLootDialog", "Группа"): a sheet
// of the bag page, where members vote on the items and the leader picks
// their recipients, and the drop-mode page. The main GUI makes it once,
// keeps it closed until it is opened by module name, and hands it the party
// events (Evt 127–131), which update it whether it is open or not. Opening
// it refreshes the leader's rows for the leadership at that moment. GL
// thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/PartyRecords.h"

#include <memory>
#include <string>

class GUIPropertySheet;
class LootOptionPage;
class LootPage;

class GUIPartyLootDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPartyLootDialog> createPartyLootDialog() {
        return Morvik::create<GUIPartyLootDialog>();
    }
    GUIPartyLootDialog();
    ~GUIPartyLootDialog() override;
    void init_construct() override;

    void onOpen() override;
    void onClose() override;

    // The party stored or dissolved: the bag again, and its drop mode.
    void onPartyBagInfo();
    void onPartyBagItemInfo(PartyItem const& item);
    void onPartyBagItemDrop(std::string const& itemId);
    void onPartyDropModeChanged();

    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    std::shared_ptr<LootPage> const& getLootPage() const { return lootPage_; }
    std::shared_ptr<LootOptionPage> const& getOptionPage() const { return optionPage_; }

private:
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<LootPage> lootPage_;
    std::shared_ptr<LootOptionPage> optionPage_;
};
