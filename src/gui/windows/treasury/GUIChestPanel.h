// GUIChestPanel: the chest window's storage side for a room of the player's
// house (not a clan house). Its tab shows the room's state: the offer to buy
// it for good or rent it (grid disabled), the rent's countdown with the buy
// button, bought (with the area link the house offers in a bought room), or
// the house title for a room always available. It counts the occupied cells
// against the room's capacity and shows the player's items of the house's
// storage place; a tapped item opens the item information with the house
// id (0 when view only). Each frame it also reminds the player, one card a
// frame, of a watched rented room with less than a day left. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/treasury/TreasuryKit.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUIFrameButton;

class GUIChestPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIChestPanel> chestPanel(int width, int height) {
        return Morvik::create<GUIChestPanel>(width, height);
    }
    GUIChestPanel(int width, int height);
    ~GUIChestPanel() override;
    void init_construct() override;

    void setData(int houseId, bool viewOnly);
    void clearData();
    void setHilight(bool on);
    // Filled cells of the grid.
    int getItemsCount() const;
    void refreshHeaders();
    void refreshItems();
    void refreshWeight();
    // Rebuilds the tab's title unless it is the one shown.
    void setTabTitle(std::string const& text);
    // Whether the player can pay `amount` (real money when `real`, else the
    // house's rent currency); otherwise the "Аренда комнаты" alert with the
    // message, and false.
    bool checkMoney(std::string const& message, int amount, bool real);
    void clientUpdate(float dt) override;

    int getHouseId() const { return houseId_; }
    std::string const& getTitle() const { return title_; }
    int getTitleRebuilds() const { return titleRebuilds_; }
    Gui::Treasury::StorageView const& getView() const { return view_; }
    std::shared_ptr<GUIFrameButton> const& getBuyButton() const { return buyButton_; }
    std::shared_ptr<GUIFrameButton> const& getLinkButton() const { return linkButton_; }
    std::shared_ptr<GUIFrameButton> const& getRentButton() const { return rentButton_; }
    std::shared_ptr<GUICustomRichTextView> const& getOccupiedText() const { return occupied_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listen_(bool on);
    std::string rentTitle_() const;
    void remindRents_();

    Gui::Treasury::StorageView view_;
    std::shared_ptr<GUICustomRichTextView> occupied_;
    std::shared_ptr<GUIFrameButton> buyButton_, linkButton_, rentButton_;
    int houseId_ = 0;
    int usedCells_ = 0;
    int page_ = 0;
    double rentEnd_ = 0;
    double countdown_ = 1.0;
    std::string title_;
    int titleRebuilds_ = 0;
    bool hilight_ = false;
    bool viewOnly_ = false;
};
