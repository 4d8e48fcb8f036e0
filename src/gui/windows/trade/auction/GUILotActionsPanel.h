// GUILotActionsPanel: the strip under an auction page's lot list with what
// the player can do with the selected lot. On the search page (mode ""): the
// amount chooser (NPC lots), the seller's button, the bid field with "raise
// the bid", "buy out" and the note that only the first results are shown
// (after a cut reply, until a lot is picked). On the "my" pages: "clean the
// history", and on "myLots" "cancel the auction". setData shows the controls
// the lot allows; the buttons call the page, which sends the commands and
// queries again on their replies. GUIBidField: the captioned, editable
// money field of the bid. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/AuctionRecords.h"

#include <memory>
#include <string>

class GUIAuctionBasePage;
class GUIAuctionButton;
class GUIAuctionPlayerButton;
class GUIItemCount;
class GUILabel;
class GUIMoney;

class GUIBidField : public GUIFrame {
public:
    static std::shared_ptr<GUIBidField> bidField(int width) {
        return Morvik::create<GUIBidField>(width);
    }
    explicit GUIBidField(int width);
    ~GUIBidField() override;

    // Game money, every part shown.
    void setPrice(int price);
    // As the player left it.
    int getPrice() const;
    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }
    std::shared_ptr<GUILabel> const& getCaption() const { return caption_; }

private:
    std::shared_ptr<GUILabel> caption_;
    std::shared_ptr<GUIMoney> money_;
};

class GUILotActionsPanel : public GUIFrame {
public:
    static std::shared_ptr<GUILotActionsPanel> lotActionsPanel(GUIAuctionBasePage* page,
                                                               std::string const& mode, int width) {
        return Morvik::create<GUILotActionsPanel>(page, mode, width);
    }
    GUILotActionsPanel(GUIAuctionBasePage* page, std::string const& mode, int width);
    ~GUILotActionsPanel() override;

    void setData(Lot const& lot);
    // Forgets the lot; `overflow` shows the note on cut results.
    void clear(bool overflow);
    // The seller's nick is the player's, byte for byte.
    bool isMyLot(Lot const& lot) const;
    bool hasHistory() const;

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    Lot const& getLot() const { return lot_; }
    std::string const& getMode() const { return mode_; }
    // Null where the mode has no such control.
    std::shared_ptr<GUIAuctionPlayerButton> const& getSellerButton() const { return sellerButton_; }
    std::shared_ptr<GUIBidField> const& getBidField() const { return bidField_; }
    std::shared_ptr<GUIAuctionButton> const& getBidButton() const { return bidButton_; }
    std::shared_ptr<GUIAuctionButton> const& getBuyoutButton() const { return buyoutButton_; }
    std::shared_ptr<GUILabel> const& getOverflowLabel() const { return overflowLabel_; }
    std::shared_ptr<GUIItemCount> const& getCountChooser() const { return countChooser_; }
    std::shared_ptr<GUIAuctionButton> const& getCleanButton() const { return cleanButton_; }
    std::shared_ptr<GUIAuctionButton> const& getCancelButton() const { return cancelButton_; }

private:
    std::shared_ptr<GUIAuctionButton> makeButton_(std::string const& text);

    GUIAuctionBasePage* page_;
    std::string mode_;
    Lot lot_;
    std::shared_ptr<GUIAuctionPlayerButton> sellerButton_;
    std::shared_ptr<GUIBidField> bidField_;
    std::shared_ptr<GUIAuctionButton> bidButton_;
    std::shared_ptr<GUIAuctionButton> buyoutButton_;
    std::shared_ptr<GUILabel> overflowLabel_;
    std::shared_ptr<GUIItemCount> countChooser_;
    std::shared_ptr<GUIAuctionButton> cleanButton_;
    std::shared_ptr<GUIAuctionButton> cancelButton_;
};
