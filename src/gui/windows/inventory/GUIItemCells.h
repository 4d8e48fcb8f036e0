// GUIItemCells: a fixed grid of item cells that shows a sorted, filtered list
// of the player's items a page at a time: the item area of the bag, the
// belts and bars, the chests, the auction, trade and award windows. It makes
// its cells once (resizeCells), keeps the list to show (the refresh*
// operations, which sort it and count the pages but touch no cell), fills
// the cells of a page (setPage) and decides which cells are usable in a
// battle and which show a cooldown (updateEnableState, through
// ItemBattlePort).
//
// The place names the storage place whose counts the grid shows; "bag"
// also shows the items lying on the auction, as extra grey cells of the
// place "auction". GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/ItemRecords.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class GUIItemCell;

// The bag's order: items with a type first, then by the type's "order", the
// template's "trend", the higher "quality", the "title" byte by byte.
// Items whose kind, subtype or type is unknown are equal among themselves
// and come last, so the order stays a strict weak one.
bool bagSortFunc(ItemData const& a, ItemData const& b);

class GUIItemCells : public GUIFrame {
public:
    static std::shared_ptr<GUIItemCells> createItemCells(std::string const& cellBackground,
                                                         int columns, int rows,
                                                         std::string const& place) {
        return Morvik::create<GUIItemCells>(cellBackground, columns, rows, place);
    }
    GUIItemCells(std::string cellBackground, int columns, int rows, std::string place);
    ~GUIItemCells() override;

    // ---- Shape ----
    // Makes columns × rows new cells of the background's size, row 0 on top.
    // A background of no size makes no cells.
    void resizeCells(int columns, int rows);
    void setIsHideEmptyCells(bool hide);
    // Every cell reports to `delegate` instead of the main GUI (same tag).
    void setCellsDelegate(GUIWidget* delegate);
    // Stores the place and refills with the last bag filter.
    void setPlace(std::string const& place);
    std::string const& getPlace() const { return place_; }
    // 0 means "no clan items" (−1); 1 or more, clan items of that clan only.
    void setClanIdForTrading(int clanId) { clanIdForTrading_ = clanId == 0 ? -1 : clanId; }
    int getClanIdForTrading() const { return clanIdForTrading_; }
    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    // The size of one cell, measured from the background at the last
    // resizeCells; 0 before or for a background of no size.
    int getCellWidth() const { return cellWidth_; }
    int getCellHeight() const { return cellHeight_; }

    // ---- Filling (the caller then calls setPage) ----
    // kindFilter: −3 the enchantments fitting the item of id filterFlags, −2
    // the damaged items, −1 every item, else an item type id; the flags 1 (no
    // weightless items), 2 (tradable only) and 4 (no clan items). kindIds,
    // when not empty, lists the allowed item kinds.
    void refreshWithBagFilter(int kindFilter, int filterFlags, AmfLongMap<int> const& kindIds);
    // The bag's all-items tab: item types (an unknown kind passes), qualities
    // (empty: any) and a level range (maxLevel below 1: no upper bound).
    void refreshWithBagFilteres(std::vector<int> const& typeIds, std::vector<int> const& qualities,
                                int minLevel, int maxLevel);
    void refreshWithFilterByItemList(std::set<int> const& itemTplIds);
    // Whether an item kind passes a kind filter whose values are the
    // accepted kind ids; an empty filter passes every kind.
    static bool findKindFilter(int kindId, AmfLongMap<int> const& kindIds);
    // The given items instead of the bag's; those of unknown templates are
    // left out.
    void refreshWithItems(AmfMap<ItemData> const& items);
    std::vector<ItemData> const& getItems() const { return items_; }
    int getPageCount() const { return pageCount_; }
    int getCurrentPage() const { return currentPage_; }

    // ---- Pages and cells ----
    // Clamps the page into the pages there are and fills the cells from it.
    void setPage(int page);
    void clearCells();
    bool setItemAtIndex(int index, ItemData const& item, int quantity,
                        std::string const& overlayPlace, float delay);
    // Into the first empty cell.
    bool setItem(ItemData const& item, int quantity, std::string const& overlayPlace, float delay);
    bool setItemWithTplId(int itemTplId, int quantity);
    // The usable pass: outside a battle a cell is available when it holds
    // some; in one, when the battle lets the player use it now.
    void updateEnableState();
    // Check marks on the items the player recharges automatically.
    void refreshAutocharge();

    // ---- Queries ----
    int getTotalWeight() const;
    int getTotalFillCells() const;
    GUIItemCell* getItemByIndex(int index) const;
    GUIItemCell* getItemById(std::string const& id) const;
    GUIItemCell* getItemByTplId(int itemTplId) const;
    GUIItemCell* getLastUsedCellAfter(int index) const;
    // The first cell showing the template, or −1; `out` is half the cell's
    // width and half the grid's height in that cell, in GUI space.
    int getGUIPosForCell(int itemTplId, engine::Point& out) const;

    // ---- Selection and pointers ----
    void removeSelections();
    void selectCellByIndex(int index);
    void selectCellByTplId(int itemTplId);
    void selectCellsByTplId(std::vector<int> const& itemTplIds);
    void showPointerForCell(int index, std::string const& text);
    void hidePointerForCell(int index);

private:
    // Appends the copy when it shows anything; counts its cells in `total`.
    void takeItem_(ItemData& item, bool withAuction, int& total);
    void sortAndCount_(int total);
    template <class F> void forEachCell_(F&& f) const;

    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::string place_;
    int kindFilter_ = 0;
    int filterFlags_ = 0;
    AmfLongMap<int> kindIds_;
    std::string cellBackground_;
    int columns_ = 0;
    int rows_ = 0;
    int pageCount_ = 1;
    int currentPage_ = 0;
    std::vector<ItemData> items_;
    int clanIdForTrading_ = 0;
    bool isHideEmptyCells_ = false;
};
