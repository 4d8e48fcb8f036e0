// The items lying on the location for everyone to take (UserVO's area items).
// GUIAreaItemsBag is the bag-like frame that shows them: one tab per item
// type that has items here plus the all-items tab, a grid of 8 × 4 item
// cells a page and a pager; a tapped cell opens the item window in its
// "area" place, where the item can be taken. GUIAreaItemsWindow
// ("areaItemsWindow") holds one bag, follows the area items while open (Evt
// 282–284) and closes when the player leaves the location (Evt 169). The
// main GUI makes one and opens it through openWithSome. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIArrowScroll;
class GUIItemCells;
class GUILabel;
class GUITabPanel;

class GUIAreaItemsBag : public GUIFrame {
public:
    static constexpr int kAllItems = -1;
    static constexpr int kTabsTag = -123;

    static std::shared_ptr<GUIAreaItemsBag> areaItemsBag() {
        return Morvik::create<GUIAreaItemsBag>();
    }
    GUIAreaItemsBag();
    ~GUIAreaItemsBag() override;
    void init_construct() override;

    // Area items of that item type; every area item for kAllItems.
    int getItemCountOfType(int typeId) const;
    void refreshTabs();
    void refreshItems();
    void setData() {
        refreshTabs();
        refreshItems();
    }

    int getPage() const { return page_; }
    int getSelectedType() const { return selectedType_; }
    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabs_; }
    std::shared_ptr<GUILabel> const& getCaption() const { return caption_; }
    std::shared_ptr<GUIItemCells> const& getItemCells() const { return cells_; }
    std::shared_ptr<GUIArrowScroll> const& getPager() const { return pager_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void addAllItemsTab_();

    std::shared_ptr<GUITabPanel> tabs_;
    std::shared_ptr<GUIFrame> captionFrame_;
    std::shared_ptr<GUILabel> caption_;
    std::shared_ptr<GUIItemCells> cells_;
    std::shared_ptr<GUIArrowScroll> pager_;
    int page_ = 0;
    int selectedType_ = kAllItems;
};

class GUIAreaItemsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaItemsWindow> areaItemsWindow() {
        return Morvik::create<GUIAreaItemsWindow>();
    }
    GUIAreaItemsWindow();
    ~GUIAreaItemsWindow() override;
    void init_construct() override;

    void openWithSome();
    void initBagFrame();
    std::shared_ptr<GUIAreaItemsBag> const& getBag() const { return bag_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;

private:
    std::shared_ptr<GUIAreaItemsBag> bag_;
};
