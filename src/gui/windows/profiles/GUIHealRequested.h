// GUIHealRequested: the window in which an injured player answers a healer's
// offer. It lists the offered injuries the player still has (at most three
// rows high, then it scrolls), what healing them alone would cost and what
// the healer asks; "Согласиться" (only with the money) sends
// "acceptHealRequest", "Отказаться" or any other close one
// "declineHealRequest": exactly one answer per opening. The main GUI makes it
// once, closed, and hands it each offer through openWithData. GL thread.
#pragma once

#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <vector>

class GUIListPanel;
class HealRequested;

class GUIHealRequested : public GUIWindow2 {
public:
    using Button = Gui::Default::Button::Detail::SkinnedButton;
    static constexpr int kVisibleRows = 3;

    static std::shared_ptr<GUIHealRequested> healerRequestedDialog() {
        return Morvik::create<GUIHealRequested>();
    }
    GUIHealRequested();
    ~GUIHealRequested() override;
    void init_construct() override;

    // Keeps the offer (replacing an unanswered one without declining it)
    // and opens the window.
    void openWithData(std::shared_ptr<HealRequested> request);

    // The own price of the listed injuries (false) or the healer's ask (true).
    int getDropTotalPrice(bool offered) const;
    // True with at least `amount` game money; else the bank alert and false.
    static bool isEnoughMoney(int amount);

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<HealRequested> const& getRequest() const { return request_; }
    std::vector<int> const& getInjuryIds() const { return injuryIds_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<Button> const& getAcceptButton() const { return acceptButton_; }
    std::shared_ptr<Button> const& getDeclineButton() const { return declineButton_; }

private:
    void showContent_();
    void createCostFrame_();
    void fitToWidth_();
    void removeAll_();
    void answer_(bool accept);

    bool accepted_ = false;
    bool declined_ = false;
    std::shared_ptr<HealRequested> request_;
    std::vector<int> injuryIds_;
    std::shared_ptr<GUIFrame> mainFrame_, offerFrame_, priceFrame_, buttonsFrame_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<Button> acceptButton_, declineButton_;
};
