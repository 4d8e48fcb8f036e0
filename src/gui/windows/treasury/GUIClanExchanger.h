// GUIClanExchanger: the clan's money changer (module "clanexchanger",
// "Дедаирский меняла"). Members leave game money to be exchanged into real
// money, or real money into game money, at the rate the clan leader sets
// within the clan settings' bounds; the window shows what the clan has left
// for exchange and the player's own part (which "Забрать деньги" takes
// back), the rate (an entry for the leader) and the changer's rules. The
// rate is the game money of one hundredth of real money. Entries never ask
// for more than the player owns, in whole reals. It only sends commands and
// follows the player's money (Evt 112), the clan (180), a member's record
// (183) and leaves with the player (169), while open. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIFrameButton;
class GUILabel;
class GUIListPanel;
class GUIMoney;
class GUISpriteButton;

class GUIClanExchanger : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanExchanger> createClanExchanger() {
        return Morvik::create<GUIClanExchanger>();
    }
    GUIClanExchanger();
    ~GUIClanExchanger() override;
    void init_construct() override;

    // Fits the game-money entry (or, from the result, the kept result) to
    // whole reals the player can pay.
    void convertMoneyToReal(bool fromResult);
    void convertRealToMoney();
    void onActionNumpadExchangeRate();
    void onMoneyChange();
    void onClanInfo();
    void onLeaderCheck();

    int getRate() const { return rate_; }
    struct Block {
        std::shared_ptr<GUIMoney> owned, entry, result;
        std::shared_ptr<GUISpriteButton> less, more;
        std::shared_ptr<GUIFrameButton> deposit;
    };
    Block const& getMoneyBlock() const { return moneyBlock_; }
    Block const& getRealBlock() const { return realBlock_; }
    std::shared_ptr<GUIMoney> const& getRateMoney() const { return rateMoney_; }
    std::shared_ptr<GUIFrameButton> const& getChangeRateButton() const { return changeRate_; }
    std::shared_ptr<GUIFrameButton> const& getTakeBackButton() const { return takeBack_; }
    std::shared_ptr<GUIMoney> const& getClanAmount() const { return clanAmount_; }
    std::shared_ptr<GUIMoney> const& getMyAmount() const { return myAmount_; }
    std::shared_ptr<GUILabel> const& getClanNoMoney() const { return clanNoMoney_; }
    std::shared_ptr<GUILabel> const& getMyNoMoney() const { return myNoMoney_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // The content frame's width inside its margins.
    int contentWidth_() const;
    std::shared_ptr<GUIFrame> box_() const;
    std::shared_ptr<GUIFrame> captioned_(std::string const& caption,
                                         std::shared_ptr<GUIFrame> const& box) const;
    std::shared_ptr<GUIFrame> entryBox_(Block& block, bool real);
    std::shared_ptr<GUIFrame> createExchangeRateFrame();
    std::shared_ptr<GUIFrame> createBalanceBlock();
    std::shared_ptr<GUIFrame> createRealToMoneyBlock();
    std::shared_ptr<GUIFrame> createMoneyToRealBlock();
    std::shared_ptr<GUIListPanel> createExchangeRulesList();
    void resetEntries_();

    int rate_ = 1;
    int blocksHeight_ = 0;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIFrame> rateHolder_;
    std::shared_ptr<GUIMoney> rateMoney_;
    std::shared_ptr<GUIFrameButton> changeRate_, takeBack_;
    std::shared_ptr<GUIMoney> clanAmount_, myAmount_;
    std::shared_ptr<GUILabel> clanNoMoney_, myNoMoney_;
    Block moneyBlock_, realBlock_;
    std::shared_ptr<GUIListPanel> rules_;
};
