// GUIStoreCells: the goods area of the NPC store: a scrolling list of rows
// of store cells, as many to a row as XY(550) fits (at least one), and, in
// basket mode, one cell fewer to a row with the basket open at the right.
// The store window hands it the goods of a tab and the belt bought goods go
// to. A refill takes back the cells of the goods it showed before, kept as
// they are where they would be built the same. GL thread only.
#pragma once

#include "gui/controls/KeptRows.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/NpcStoreRecords.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class GUIListPanel;
class GUIStoreBasket;
class GUIStoreCell;

class GUIStoreCells : public GUIFrame {
public:
    static std::shared_ptr<GUIStoreCells> storeCellsWithList(int width, int height) {
        return Morvik::create<GUIStoreCells>(width, height);
    }
    GUIStoreCells(int width, int height);
    ~GUIStoreCells() override;
    void init_construct() override;

    // Whether the global store offers the good as buyable under these
    // filters: the store's own rule, kept with its cells for the windows of
    // the store's level that ask it (the auction's search among them).
    // Windows below the store ask Gui::Store::isItemAvailable directly.
    static bool isItemAvailable(NpcItem const& item, int npcId, int subTypeId,
                                std::vector<int> const& trendFilter, int minLevel, int maxLevel,
                                std::vector<int> const& qualityFilter, bool ignoreBuyCondition,
                                bool includeHidden);

    // The goods of the map in ascending id, or of the list in its order.
    void setItems(AmfLongMap<NpcItem> const& items, std::string const& beltName);
    void setItems(std::list<NpcItem> const& items, std::string const& beltName);
    void fillList();
    // Opens (with the goods shown) or closes (emptying it) the basket.
    void setBasketMode(bool on);
    void clearStoreCells();
    int getBasketWidth() const { return basketWidth_; }
    void resetScrollPosition();

    int getCellsPerRow() const { return cellsPerRow_; }
    bool getBasketMode() const { return basketMode_; }
    std::list<NpcItem> const& getItems() const { return items_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIStoreBasket> const& getBasket() const { return basket_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int basketWidth_ = 0;
    int cellsPerRow_ = 1;
    int normalCellsPerRow_ = 1;
    int basketCellsPerRow_ = 1;
    bool basketMode_ = false;
    std::string beltName_;
    std::list<NpcItem> items_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIStoreBasket> basket_;
    // The cells handed out, by offer id.
    KeptRows<int, GUIStoreCell> keptCells_;
};
