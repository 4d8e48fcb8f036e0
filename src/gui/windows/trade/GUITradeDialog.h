// GUITradeDialog ("tradeDialogWindow"): the trade between two players. The
// player's offer (GUIMyTradeFrame) stands left, the partner's
// (GUIOppTradeFrame) right, the two name lines in the title. Each side may
// attach a condition, written and read in two small windows that live on
// the main GUI. The server owns the trade: the dialog sends each change as a
// command and redraws from the trade events; any change of either offer
// withdraws both agreements here. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIMoneyLabel;
class GUIMyTradeFrame;
class GUIOppTradeFrame;
class GUITradeCondition;
class ItemData;

class GUITradeDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUITradeDialog> create();

    GUITradeDialog();
    ~GUITradeDialog() override;
    void init_construct() override;
    void onOpen() override;
    void onClose() override;

    std::shared_ptr<GUITradeCondition> const& getMyCond() const { return myCond_; }
    std::shared_ptr<GUITradeCondition> const& getOppCond() const { return oppCond_; }
    std::shared_ptr<GUIMyTradeFrame> const& getMyFrame() const { return myFrame_; }
    std::shared_ptr<GUIOppTradeFrame> const& getOppFrame() const { return oppFrame_; }
    void onUserInfo() {}
    void resizeWindow() {}
    // The item window's "Добавить": the item goes into the player's offer.
    void addItemToList(ItemData const& item, int count);
    // The condition window's send: both agreements withdrawn, the text sent.
    void sendCondition(std::string const& text);

private:
    std::shared_ptr<GUITradeCondition> myCond_;
    std::shared_ptr<GUITradeCondition> oppCond_;
    std::shared_ptr<GUIMyTradeFrame> myFrame_;
    std::shared_ptr<GUIOppTradeFrame> oppFrame_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    std::weak_ptr<GUIWidget> condParent_;
};
