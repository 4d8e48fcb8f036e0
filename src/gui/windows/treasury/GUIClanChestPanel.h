// GUIClanChestPanel: the chest window's storage side for a clan house: the
// clan's items of the house's storage place and, for the clan's main house
// (the clan settings' "mainHouseId"), the clan treasury: its real and game
// money in the tab, deposits of either ("Внести") and, with the clan rights
// "chest_out_real" and "chest_out_money", withdrawals ("Забрать"). A money
// button moves the panel from idle (mode 0) to its operation, whose tag is
// the mode (−128 deposit real, −129 deposit game, −130 withdraw real, −131
// withdraw game); the confirm button sends what passes the checks and always
// returns to idle. Real deposits are capped by the clan's monthly limit
// ("limitsRealMoney", 0 = none). It follows Evt 102, 180, 181 and 182,
// keeping its mode and the amount entered. GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/treasury/TreasuryKit.h"
#include "messages/records/ItemRecords.h"

#include <map>
#include <memory>
#include <string>

class GUICustomRichTextView;
class GUIFrameButton;
class GUIMoney;

class GUIClanChestPanel : public GUIFrame {
public:
    enum Mode { Idle = 0, DepositReal = -128, DepositGame = -129, WithdrawReal = -130,
                WithdrawGame = -131 };

    static std::shared_ptr<GUIClanChestPanel> clanChestPanel(int width, int height) {
        return Morvik::create<GUIClanChestPanel>(width, height);
    }
    GUIClanChestPanel(int width, int height);
    ~GUIClanChestPanel() override;
    void init_construct() override;

    void setData(int houseId, bool viewOnly);
    void clearData();
    void refreshHeaders(int mode);
    void refreshItems();
    void refreshWeight();
    void refreshLimits();
    // The tab's title; with money, followed by the treasury's balances.
    void setTabTitle(std::string const& text, bool withMoney);
    // Items of `items` counted in `place` that are not weightless.
    int getTotalCellWeight(AmfMap<ItemData> const& items, std::string const& place) const;
    // Whether the amounts may be sent; otherwise the "Клановый сундук"
    // alert that says why, and false.
    bool checkMoney(int game, int real, bool withdrawal);

    int getHouseId() const { return houseId_; }
    int getMode() const { return mode_; }
    std::string const& getTitle() const { return title_; }
    Gui::Treasury::StorageView const& getView() const { return view_; }
    std::shared_ptr<GUIFrame> const& getButtonsFrame() const { return buttons_; }
    std::shared_ptr<GUIFrame> const& getAmountFrame() const { return amount_; }
    std::shared_ptr<GUIMoney> const& getMoneyEntry() const { return entry_; }
    std::shared_ptr<GUIFrameButton> const& getConfirmButton() const { return confirm_; }
    std::shared_ptr<GUICustomRichTextView> const& getOccupiedText() const { return occupied_; }
    std::shared_ptr<GUICustomRichTextView> const& getLimitText() const { return limit_; }
    // The money button of that mode, or null while it is not shown.
    GUIFrameButton* getMoneyButton(int mode) const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listen_(bool on);
    void confirmPushed_();

    Gui::Treasury::StorageView view_;
    std::shared_ptr<GUIFrame> buttons_, amount_;
    std::shared_ptr<GUICustomRichTextView> occupied_, limit_;
    std::shared_ptr<GUIMoney> entry_;
    std::shared_ptr<GUIFrameButton> confirm_;
    std::map<int, std::shared_ptr<GUIFrameButton>> moneyButtons_;
    int houseId_ = 0;
    int usedCells_ = 0;
    int page_ = 0;
    int mode_ = Idle;
    bool viewOnly_ = false;
    std::string title_;
};
