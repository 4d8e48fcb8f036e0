// GUIOppTradeFrame: the trade dialog's right half, what the partner offers:
// whether the partner agreed, the money offered, the button that shows the
// partner's condition and the offered items. Nothing here can be changed.
// The half is also the dialog's listener: it carries the handling of every
// trade event (257–264) and of the player's bag changes (144, 145) while the
// dialog is open. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUIListPanel;
class GUITradeDialog;
class ItemData;

class GUIOppTradeFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIOppTradeFrame> create(GUITradeDialog* dialog, int width, int height) {
        return Morvik::create<GUIOppTradeFrame>(dialog, width, height);
    }
    GUIOppTradeFrame(GUITradeDialog* dialog, int width, int height);
    ~GUIOppTradeFrame() override;
    void init_construct() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // Back to an empty offer, not agreed.
    void onOpen() override;
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

    void refreshBtnsFrame();
    void refreshDutyFrame();
    void refreshMoneyFrame(int amount);
    void refreshCondFrame(bool);
    void refreshOfferLabel(bool minusOne);
    void refreshListArea();
    void refreshConfirm(bool on);
    void refreshListPanel();
    void refreshNickLabel(std::string const&) {}

    bool getConfirmed() const { return confirmed_; }
    int getMoney() const { return money_; }
    std::shared_ptr<GUIListPanel> const& getItemList() const { return itemList_; }
    std::shared_ptr<GUIFrame> const& getDutyFrame() const { return dutyFrame_; }
    std::shared_ptr<GUIFrame> const& getCondButton() const { return condButton_; }
    std::shared_ptr<GUILabel> const& getOfferLabel() const { return offerLabel_; }
    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }
    // Another item row for the partner's list.
    void addItem(ItemData const& item, int quantity);

private:
    void onTradeInfo_(EventData const& data);
    void withdrawBoth_();

    GUITradeDialog* dialog_;
    std::shared_ptr<GUIFrame> btnsFrame_;
    std::shared_ptr<GUIFrame> dutyFrame_;
    std::shared_ptr<GUIFrame> moneyFrame_;
    std::shared_ptr<GUIFrame> condFrame_;
    std::shared_ptr<GUIFrame> condButton_;
    std::shared_ptr<GUIListPanel> itemList_;
    std::shared_ptr<GUILabel> emptyLabel_;
    std::shared_ptr<GUILabel> offerLabel_;
    int money_ = 0;
    bool confirmed_ = false;
};
