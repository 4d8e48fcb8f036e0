// Three small parts of the sea dock window. GUIStatsShipPage (aboard a
// ship): "Характеристики корабля" over a read-only table of the ship's
// skills, its template's against those with its items and buffs.
// GUIBagShipPage (ashore): a paged grid of the player's own ship equipment,
// for clan members only; the item information equips the dock's selected
// ship from it. GUIDockBusyPanel, in the window's tab strip: "Причал занят"
// with the time left while the player's dock is busy. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIArrowScroll;
class GUIItemCells;
class GUILabel;

class GUIStatsShipPage : public GUIFrame {
public:
    static std::shared_ptr<GUIStatsShipPage> statsShipPage(int width, int height);

    GUIStatsShipPage(int width, int height);
    ~GUIStatsShipPage() override;
    void init_construct() override;

    void setData(std::string const& shipId);
    void refresh();

    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUILabel> const& getTitle() const { return title_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;

private:
    int width_, height_;
    std::string shipId_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUILabel> title_;
};

class GUIBagShipPage : public GUIFrame {
public:
    static std::shared_ptr<GUIBagShipPage> bagShipPage(int width, int height);

    GUIBagShipPage(int width, int height);
    ~GUIBagShipPage() override;
    void init_construct() override;

    // The grid does not depend on the ship.
    void setData(std::string const& shipId);
    void clearData();
    void refreshItems();

    int getCurrentPage() const { return currentPage_; }
    std::shared_ptr<GUIItemCells> const& getGrid() const { return grid_; }
    std::shared_ptr<GUIArrowScroll> const& getScroller() const { return scroller_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_, height_;
    int currentPage_ = 0;
    std::shared_ptr<GUIArrowScroll> scroller_;
    std::shared_ptr<GUIItemCells> grid_;
};

class GUIDockBusyPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIDockBusyPanel> dockBusyPanel();

    GUIDockBusyPanel() = default;
    ~GUIDockBusyPanel() override;
    void init_construct() override;

    // Visible exactly while the dock is busy.
    void refresh();
    // At most once a second unless forced; hides at 0.
    void updateTimer(bool force);

    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    std::shared_ptr<GUILabel> timeLabel_;
    double lastRemaining_ = 0;
};
