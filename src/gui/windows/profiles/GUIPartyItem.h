// GUIPartyItem: one row of the party bag: the item's cell with its count,
// the title in its quality's colour and, beneath it, what the row's drop
// mode (the item's place key, fixed when the row is made) offers: the three
// vote buttons of the voting mode, which send "voteForItem" and change
// nothing until the server's item update carries the vote; under the
// leader's mode the recipient button "Выбрать получателя предмета" for the
// leader, which hands the row to the loot recipient popup and opens it
// beside the button, or the waiting label for the others. The leadership is
// read when the row is built or refreshed. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/PartyRecords.h"

#include <memory>

class GUIItemCell;
class GUILabel;

class GUIPartyItem : public GUIFrame {
public:
    static std::shared_ptr<GUIPartyItem> item(PartyItem const& partyItem,
                                              engine::Size const& size) {
        return Morvik::create<GUIPartyItem>(partyItem, size);
    }
    GUIPartyItem(PartyItem item, engine::Size const& size);
    ~GUIPartyItem() override;
    void init_construct() override;

    // A vote other than 0 replaces the buttons with the voted label, for good.
    void setVotedState(int vote);
    // A row of the leader's mode rebuilds its buttons for the leadership now.
    void refresh();
    // The item copy and its vote; the cell's count when the place has one.
    void setItem(PartyItem const& item);
    // The recipient button's press.
    void chooseRecipient();

    PartyItem const& getPartyItem() const { return item_; }
    // The item's drop mode: 0 when the place is empty or its key no number.
    int getMode() const { return mode_; }
    // Null unless the row offers the leader the choice of a recipient.
    std::shared_ptr<GUIWidget> const& getRecipientButton() const { return recipientButton_; }
    std::shared_ptr<GUIItemCell> const& getCell() const { return cell_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return title_; }
    std::shared_ptr<GUIFrame> const& getButtons() const { return buttons_; }

private:
    void buildLeaderButtons_();
    void addStateLabel_(std::string const& text);

    PartyItem item_;
    engine::Size size_;
    int mode_ = 0;
    std::shared_ptr<GUIWidget> recipientButton_;
    std::shared_ptr<GUIItemCell> cell_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUIFrame> buttons_;
};
