// GUINetWindow: the nets window of a fishing point ("netWindow"): at the top
// the nets usable on the point ("Вам доступно:"), each a picture that
// explains it, locked above the player's gathering rank; under a separator
// the nets the player owns ("У Вас есть:"), in pages of 7 × 2 bag cells. A
// tap on an owned net sets it on the point and closes the window; a broken
// one (durability 0) is explained instead. The server's acceptance
// (Evt 209 with the sequence number the send carried and "status" true)
// records the net on the player's point and raises Evt 141. While open the
// window refills the owned nets on Evt 102, 144, 145 and 157.
//
// GUINetsAssortmentLine, GUINetCell and GUINetsBag are its three parts.
// GL thread only.
#pragma once

#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class ActionPointer;
class FarmPoint;
class GUIArrowScroll;
class GUIItemCells;
class GUINetWindow;
class GUISeparator;

class GUINetCell : public GUICell {
public:
    static std::shared_ptr<GUINetCell> netCell() { return Morvik::create<GUINetCell>(); }
    GUINetCell();
    ~GUINetCell() override;

    void setLock(bool lock);
    void placeMarker();
    bool getIsLocked() const { return locked_; }
    std::shared_ptr<ActionPointer> const& getMarker() const { return marker_; }
    // The item information of the net: no place while locked.
    void openInfo() const;

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool locked_ = false;
    std::shared_ptr<ActionPointer> marker_;
};

class GUINetsAssortmentLine : public GUIFrame {
public:
    static std::shared_ptr<GUINetsAssortmentLine> netsAssortmentLine(int width) {
        return Morvik::create<GUINetsAssortmentLine>(width);
    }
    explicit GUINetsAssortmentLine(int width);
    ~GUINetsAssortmentLine() override;
    void init_construct() override;

    // The point's nets by item quality, then net id.
    void setData(FarmPoint const* point);
    void clearData();
    void refresh() {}

    std::set<int> const& getItemTplIds() const { return itemTplIds_; }
    std::vector<std::shared_ptr<GUINetCell>> const& getCells() const { return cells_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_;
    FarmPoint const* point_ = nullptr;
    std::shared_ptr<GUIFrame> cellsFrame_;
    std::set<int> itemTplIds_;
    std::vector<std::shared_ptr<GUINetCell>> cells_;
};

class GUINetsBag : public GUIFrame {
public:
    static std::shared_ptr<GUINetsBag> netsBag(int width, int height, GUINetWindow* window) {
        return Morvik::create<GUINetsBag>(width, height, window);
    }
    GUINetsBag(int width, int height, GUINetWindow* window);
    ~GUINetsBag() override;
    void init_construct() override;

    // The player's bag items of those templates; the page is kept while the
    // grid still has it.
    void setData(FarmPoint const* point, std::set<int> const& itemTplIds);

    std::shared_ptr<GUIItemCells> const& getGrid() const { return grid_; }
    std::shared_ptr<GUIArrowScroll> const& getScroll() const { return scroll_; }
    int getPage() const { return page_; }
    int getPendingSeq() const { return pendingSeq_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_, height_;
    GUINetWindow* window_;
    FarmPoint const* point_ = nullptr;
    int pointId_ = 0;
    int page_ = 0;
    int pendingSeq_ = -1;
    std::string netItemId_;
    std::shared_ptr<GUIItemCells> grid_;
    std::shared_ptr<GUIArrowScroll> scroll_;
};

class GUINetWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUINetWindow> netWindow() { return Morvik::create<GUINetWindow>(); }
    GUINetWindow();
    ~GUINetWindow() override;
    void init_construct() override;

    void openWithFarmPoint(FarmPoint const* point);
    void initAssortmentFrame();
    void initBagFrame();

    FarmPoint const* getFarmPoint() const { return point_; }
    std::shared_ptr<GUINetsAssortmentLine> const& getLine() const { return line_; }
    std::shared_ptr<GUINetsBag> const& getBag() const { return bag_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;

private:
    void listen_(bool on);

    FarmPoint const* point_ = nullptr;
    std::shared_ptr<GUINetsAssortmentLine> line_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUINetsBag> bag_;
};
