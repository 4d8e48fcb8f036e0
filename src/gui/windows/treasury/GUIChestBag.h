// GUIChestBag: the chest window's bag side: the player's bag filtered to
// what the house's storage accepts (not weightless; of the house's item
// kinds; tradable for a clan house), under a tab of each item type that has
// such items and the "all" tab (−1), with the bag's weight against the
// "bagSize" skill. A tapped item opens the item information with the house
// id, which offers to put it into the storage. It follows the player's data
// and items (Evt 102, 144, 145) while it shows a house. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/treasury/TreasuryKit.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUILabel;

class GUIChestBag : public GUIFrame {
public:
    static std::shared_ptr<GUIChestBag> chestBag(int width, int height) {
        return Morvik::create<GUIChestBag>(width, height);
    }
    GUIChestBag(int width, int height);
    ~GUIChestBag() override;
    void init_construct() override;

    // Shows the house's side: tabs, items and weight, and follows changes.
    void setData(int houseId);
    void clearData();
    void refreshTabs();
    void refreshItems();
    void refreshWeight();
    void refreshFilterLabel();
    // The bag items the house accepts: all of them for −1, else those of
    // that item type; 0 for an unknown house.
    int getChestItemsCount(int typeId) const;

    int getHouseId() const { return houseId_; }
    int getFilter() const { return filter_; }
    int getPage() const { return page_; }
    Gui::Treasury::StorageView const& getView() const { return view_; }
    std::shared_ptr<GUICustomRichTextView> const& getWeightText() const { return weightText_; }
    std::shared_ptr<GUILabel> const& getFilterLabel() const { return filterLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void addAllTab_();
    void listen_(bool on);

    Gui::Treasury::StorageView view_;
    std::shared_ptr<GUILabel> filterLabel_;
    std::shared_ptr<GUICustomRichTextView> weightText_;
    int usedCells_ = 0;
    int filter_ = -1;
    int page_ = 0;
    int houseId_ = 0;
    std::string filterTitle_;
};
