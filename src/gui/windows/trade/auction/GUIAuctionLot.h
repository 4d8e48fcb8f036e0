// The lot creation form of the own-lots page, in the bag's place while open:
// - GUIAuctionLot: the bag item with its count, the start and buyout prices
//   (0 = no buyout), the duration and the fee text; "Создать" checks the
//   input (the first failing check alerts), keeps the values for the item's
//   template in the page's lastLotValues and starts the lot through the
//   page; "Отменить" only goes back to the bag. Every count change resets
//   the start price to the lowest one for that count.
// - GUILotInfo: the item's picture, name in its quality colour, kind and
//   durability, and the count with its arrows and number pad (caller "lot").
// - GUILotTime: the duration the server applies; one button, nothing sent.
// Prices are worked out in 64 bits from the template's price and clamped
// to an int amount. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUIAuctionButton;
class GUIAuctionLot;
class GUIInputNumber;
class GUILabel;
class GUILazySprite;
class GUIMoney;
class GUIMyLotsPage;
class GUIRichTextView;
class ItemData;

class GUILotInfo : public GUIFrame {
public:
    static constexpr int kDecreaseTag = -80;
    static constexpr int kIncreaseTag = -81;
    static constexpr int kCountTag = -54;
    static constexpr char kPadCaller[] = "lot";

    static std::shared_ptr<GUILotInfo> lotInfo(GUIAuctionLot* form, int width) {
        return Morvik::create<GUILotInfo>(form, width);
    }
    GUILotInfo(GUIAuctionLot* form, int width);
    ~GUILotInfo() override;
    void init_construct() override;

    void initWithItemId(std::string const& itemId, int count);
    void clearInfo();
    void refreshCount();
    int getCount() const { return count_; }
    int getMaxCount() const { return maxCount_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getInfoLabel() const { return infoLabel_; }
    std::shared_ptr<GUIInputNumber> const& getCountInput() const { return countInput_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listenToPad_(bool on);
    void step_(int delta);

    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> infoLabel_;
    std::shared_ptr<GUIInputNumber> countInput_;
    int count_ = 0;
    int maxCount_ = 0;
    GUIAuctionLot* form_;
    bool listening_ = false;
};

class GUILotTime : public GUIFrame {
public:
    static std::shared_ptr<GUILotTime> lotTime(GUIAuctionLot* form, int width) {
        return Morvik::create<GUILotTime>(form, width);
    }
    GUILotTime(GUIAuctionLot* form, int width);
    void init_construct() override;

    void selectTime(int id);
    int getSelectedTime() const { return selectedTime_; }
    std::vector<std::pair<int, std::shared_ptr<GUIAuctionButton>>> const& getButtons() const {
        return buttons_;
    }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int selectedTime_ = 0;
    GUIAuctionLot* form_;
    // Each button with its id.
    std::vector<std::pair<int, std::shared_ptr<GUIAuctionButton>>> buttons_;
};

class GUIAuctionLot : public GUIFrame {
public:
    static std::shared_ptr<GUIAuctionLot> auctionLot(GUIMyLotsPage* page, int width, int height) {
        return Morvik::create<GUIAuctionLot>(page, width, height);
    }
    GUIAuctionLot(GUIMyLotsPage* page, int width, int height);
    ~GUIAuctionLot() override;
    void init_construct() override;

    void initWith(std::string const& itemId, int buyout, bool showPointer);
    // The lowest start price for `count` pieces; 0 when the item left the bag.
    int getMinPrice(int count) const;
    // The fee the auction takes for `count` pieces: at least 1.
    int getFee(int count) const;
    void refreshText(bool resetPrice);
    // Whether the lot may be started; otherwise false, with an alert when
    // `showAlert`.
    bool checkOutputData(bool showAlert) const;
    int getCount() const;
    int getPrice() const;
    int getBuyout() const;
    void removeHilight();

    std::string const& getItemId() const { return itemId_; }
    std::shared_ptr<GUILotInfo> const& getLotInfo() const { return lotInfo_; }
    std::shared_ptr<GUIMoney> const& getPriceMoney() const { return priceMoney_; }
    std::shared_ptr<GUIMoney> const& getBuyoutMoney() const { return buyoutMoney_; }
    std::shared_ptr<GUILotTime> const& getLotTime() const { return lotTime_; }
    std::shared_ptr<GUIRichTextView> const& getFeeText() const { return feeText_; }
    std::shared_ptr<GUIAuctionButton> const& getCreateButton() const { return createButton_; }
    std::shared_ptr<GUIAuctionButton> const& getCancelButton() const { return cancelButton_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    ItemData const* item_() const;

    std::shared_ptr<GUILotInfo> lotInfo_;
    std::shared_ptr<GUIMoney> priceMoney_;
    std::shared_ptr<GUIMoney> buyoutMoney_;
    std::shared_ptr<GUILotTime> lotTime_;
    std::shared_ptr<GUIRichTextView> feeText_;
    std::shared_ptr<GUIAuctionButton> createButton_;
    std::shared_ptr<GUIAuctionButton> cancelButton_;
    GUIMyLotsPage* page_;
    std::string itemId_;
};
