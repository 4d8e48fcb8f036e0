// GUIMyTradeFrame: the trade dialog's left half, what the player offers: the
// offered items (they follow the bag's updates), the money with the tax it
// costs, the condition button, the agreement buttons and, on demand, a paged
// grid of the bag to pick items from. Each change goes to the server as a
// trade command; money or an agreement the player cannot pay with the tax
// is not sent. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIArrowScroll;
class GUIItemCells;
class GUILabel;
class GUIListPanel;
class GUIMoney;
class GUITradeDialog;
class ItemData;

class GUIMyTradeFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIMyTradeFrame> create(GUITradeDialog* dialog, int width, int height) {
        return Morvik::create<GUIMyTradeFrame>(dialog, width, height);
    }
    GUIMyTradeFrame(GUITradeDialog* dialog, int width, int height);
    ~GUIMyTradeFrame() override;
    void init_construct() override;

    // Back to an empty offer in list mode, not agreed.
    void onOpen() override;
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

    void addItemToList(ItemData const& item, int amount);
    void refreshItemsAndCells(ItemData const& item, int count);
    void dropItem(std::string const& id);
    void refreshCellsByClanId(int clanId);

    void refreshBtnsFrame();
    void refreshMoneyFrame(int amount);
    void refreshDutyFrame(std::string const& excludedId);
    void refreshCondFrame();
    void refreshListFrame();
    void refreshOfferLabel(bool minusOne);
    void checkConfirmEnabled();
    void switchListFrame();
    void onActionNumpad();
    void refreshConfirm(bool on);
    void refreshListArea(bool hasItems);
    void refreshNickLabel() {}

    // The estimate of what the trade costs: the offered items' worth and the
    // money offered, at the rate the sum earns and the skill's multiplier.
    static int computeTax(long long itemSum, int skill, int money);

    bool getConfirmed() const { return confirmed_; }
    bool getListMode() const { return listMode_; }
    int getTax() const { return tax_; }
    int getOfferedMoney() const;
    std::shared_ptr<GUIListPanel> const& getItemList() const { return itemList_; }
    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }
    std::shared_ptr<GUIFrame> const& getDutyFrame() const { return dutyFrame_; }
    std::shared_ptr<GUIFrame> const& getConfirmButton() const { return confirmButton_; }
    std::shared_ptr<GUIFrame> const& getCancelButton() const { return cancelButton_; }
    std::shared_ptr<GUIFrame> const& getCloseButton() const { return closeButton_; }
    std::shared_ptr<GUIFrame> const& getCondButton() const { return condButton_; }
    std::shared_ptr<GUIFrame> const& getAddItemButton() const { return addItemButton_; }
    std::shared_ptr<GUIItemCells> const& getBagCells() const { return bagCells_; }
    std::shared_ptr<GUIFrame> const& getEmptyFrame() const { return emptyFrame_; }
    std::shared_ptr<GUIFrame> const& getListArea() const { return listArea_; }
    std::shared_ptr<GUILabel> const& getOfferLabel() const { return offerLabel_; }

private:
    bool canPay_() const;
    void refillBag_();
    void withdrawPartner_();
    void removeMarkedRow_();

    GUITradeDialog* dialog_;
    std::shared_ptr<GUIFrame> btnsFrame_;
    std::shared_ptr<GUIFrame> closeButton_;
    std::shared_ptr<GUIFrame> confirmButton_;
    std::shared_ptr<GUIFrame> cancelButton_;
    std::shared_ptr<GUIFrame> moneyFrame_;
    std::shared_ptr<GUIMoney> money_;
    std::shared_ptr<GUIFrame> dutyFrame_;
    std::shared_ptr<GUIFrame> listFrame_;
    std::shared_ptr<GUIFrame> condFrame_;
    std::shared_ptr<GUIFrame> condButton_;
    std::shared_ptr<GUIFrame> addItemButton_;
    std::shared_ptr<GUIFrame> closeBagButton_;
    std::shared_ptr<GUIFrame> listArea_;
    std::shared_ptr<GUIListPanel> itemList_;
    std::shared_ptr<GUIFrame> emptyFrame_;
    std::shared_ptr<GUIItemCells> bagCells_;
    std::shared_ptr<GUIArrowScroll> pageScroll_;
    std::shared_ptr<GUILabel> offerLabel_;
    bool confirmed_ = false;
    bool listMode_ = true;
    int page_ = 0;
    int tax_ = 0;
};
