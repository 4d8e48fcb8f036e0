// GUIHealerDialog: the window in which a healer heals another player's
// injuries. It asks the server for them ("healInfo") and opens with the
// answer (event 211): the injuries with a check box each (those the healer's
// rank reaches start selected), what the injured player would pay alone, what
// the selection costs the healer, the sum to ask and the profit after tax.
// "Предложить лечение" sends the offer, "Лечить бесплатно" heals at a loss
// after a confirmation. The prices here are for the screen; the server
// checks and charges. GL thread.
#pragma once

#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/BaseUser.h"
#include "messages/records/FightRecords.h"

#include <map>
#include <memory>
#include <vector>

class GUIHealerDialog;
class GUILabel;
class GUIListPanel;
class GUIMoney;
class GUISeparator;
class GUISprite;

// The item cell of an injury row: a tap opens the item information.
class GUIHealerCell : public GUICell {
public:
    static std::shared_ptr<GUIHealerCell> healerCell(GUIBuffData const& buff,
                                                     int collectionItemTplId, bool big) {
        return Morvik::create<GUIHealerCell>(buff, collectionItemTplId, big);
    }
    GUIHealerCell(GUIBuffData const& buff, int collectionItemTplId, bool big);
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    GUIBuffData buff_;
    int collectionItemTplId_;
};

// One injury row; `dialog` null: a row the healer may not select.
class InjuryCheckBox : public GUIFrame {
public:
    static constexpr int kRowTag = -186;
    static std::shared_ptr<InjuryCheckBox> injuryCheckBox(Injury const& injury, int index,
                                                          GUIHealerDialog* dialog, int width) {
        return Morvik::create<InjuryCheckBox>(injury, index, dialog, width);
    }
    InjuryCheckBox(Injury const& injury, int index, GUIHealerDialog* dialog, int width);
    void init_construct() override;
    void setChecked(bool checked);
    void toggle();
    bool isChecked() const;
    void clientUpdate(float dt) override;
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    // The frame a tap on a selectable row arrives from.
    std::shared_ptr<GUIFrame> const& getInner() const { return inner_; }

private:
    Injury injury_;
    int index_;
    GUIHealerDialog* dialog_;
    int width_;
    long long shownSeconds_ = -1;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUISprite> checkMark_;
    std::shared_ptr<GUIFrame> inner_;
};

class GUIHealerDialog : public GUIWindow2 {
public:
    using Button = Gui::Default::Button::Detail::SkinnedButton;
    struct Selected {
        bool healable = false;
        Injury injury;
        std::shared_ptr<InjuryCheckBox> row;
    };

    static std::shared_ptr<GUIHealerDialog> healerDialog() {
        return Morvik::create<GUIHealerDialog>();
    }
    GUIHealerDialog();
    ~GUIHealerDialog() override;
    void init_construct() override;

    // Asks for the player's injuries; the window opens with the answer.
    void openWithUser(BaseUser const& user);
    // The price of healing one injury, by the healer or by the player alone.
    int getDropPrice(Injury const& injury, bool byHealer) const;
    static bool isEnoughMoney(int amount);
    // The asked sum changed: rebuilds the profit.
    void onActionNumpad() { createProfitFrame_(); }
    int getRequestSeq() const { return requestSeq_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getHealerCost() const { return healerCost_; }
    int getSelfHealCost() const { return selfHealCost_; }
    int getProfit() const { return profit_; }
    bool getNothingToHeal() const { return nothingToHeal_; }
    std::map<int, Selected> const& getRows() const { return rows_; }
    std::shared_ptr<GUILabel> const& getTopLabel() const { return topLabel_; }
    std::shared_ptr<GUIMoney> const& getMoneyInput() const { return moneyInput_; }
    std::shared_ptr<Button> const& getOfferButton() const { return offerButton_; }
    std::shared_ptr<Button> const& getFreeButton() const { return freeButton_; }
    std::shared_ptr<Button> const& getCloseButton() const { return closeButton_; }

private:
    void showContent_();
    void removeAll_();
    void createCostFrame_();
    void createMoneyFrame_();
    void createProfitFrame_();
    void refreshTopFrameLabel_();
    void showMsgWnd_();
    std::vector<int> selectedIds_() const;

    std::map<int, Selected> rows_;
    int requestSeq_ = -1;
    int healerCost_ = 0;
    int selfHealCost_ = 0;
    int profit_ = 0;
    bool nothingToHeal_ = true;
    bool listening_ = false;
    AmfLongMap<Injury> injuries_;
    int myHealRank_ = 0;
    int healRank_ = 0;
    int healMult_ = 0;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIFrame> leftColumn_, rightColumn_;
    std::shared_ptr<GUIFrame> topFrame_, costFrame_, moneyFrame_, profitFrame_, buttonsFrame_;
    std::shared_ptr<Button> offerButton_, freeButton_, closeButton_;
    std::shared_ptr<GUILabel> topLabel_;
    std::shared_ptr<GUIMoney> moneyInput_;
    BaseUser user_;
};
