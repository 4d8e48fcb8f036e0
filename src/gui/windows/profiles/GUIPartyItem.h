// GUIPartyItem: one loot item of the party bag: the item's cell and, for
// the party leader, the recipient button "Выбрать получателя предмета",
// which hands the item to the loot recipient popup and opens it beside the
// button. Only what the popup needs of the party bag's cells. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/PartyRecords.h"

#include <memory>

class GUIPartyItem : public GUIFrame {
public:
    static std::shared_ptr<GUIPartyItem> partyItem(PartyItem const& item, bool leader) {
        return Morvik::create<GUIPartyItem>(item, leader);
    }
    GUIPartyItem(PartyItem item, bool leader);
    ~GUIPartyItem() override;
    void init_construct() override;

    PartyItem const& getPartyItem() const { return item_; }
    // Null unless the player leads the party.
    std::shared_ptr<GUIWidget> const& getRecipientButton() const { return recipientButton_; }
    // The recipient button's press.
    void chooseRecipient();

private:
    PartyItem item_;
    bool leader_;
    std::shared_ptr<GUIWidget> recipientButton_;
};
