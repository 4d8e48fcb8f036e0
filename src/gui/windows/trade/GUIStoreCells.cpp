/*
 * Lays a copied set of store goods out as rows of cells in a scrolling list and hands the same
 * goods to a basket that can open beside it. Both setItems overloads and setBasketMode end in
 * fillList, the one place where rows are built. fillList reads the cells per row and the mode from
 * the fields, so these have to be changed before it runs. keptCells_ carries cells over from one
 * fill to the next. The list and the basket exist only once init_construct has run.
 */
#include "gui/windows/trade/GUIStoreCells.h"

#include "app/platform/XY.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "gui/windows/trade/store/GUIStoreBasket.h"
#include "gui/windows/trade/store/GUIStoreCell.h"

#include <algorithm>

GUIStoreCells::GUIStoreCells(int width, int height) : GUIFrame(width, height) {
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
}

GUIStoreCells::~GUIStoreCells() = default;

bool GUIStoreCells::isItemAvailable(NpcItem const& item, int npcId, int subTypeId,
                                    std::vector<int> const& trendFilter, int minLevel, int maxLevel,
                                    std::vector<int> const& qualityFilter, bool ignoreBuyCondition,
                                    bool includeHidden) {
    return Gui::Store::isItemAvailable(item, npcId, subTypeId, trendFilter, minLevel, maxLevel,
                                       qualityFilter, ignoreBuyCondition, includeHidden);
}

void GUIStoreCells::init_construct() {
    GUIFrame::init_construct();
    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    // An area narrower than a cell, or basket mode at one cell a row, still
    // lays out one cell a row: the counts divide the widths.
    int const cell = std::max(int(XY(550)), 1);
    normalCellsPerRow_ = std::max(list_->getListClientWidth() / cell, 1);
    basketCellsPerRow_ = std::max(normalCellsPerRow_ - 1, 1);
    cellsPerRow_ = normalCellsPerRow_;
    // This is the width of one cell as well as of the basket: fillList makes its cells this wide.
    // With a cell of 550 and a list 1700 wide, a row takes 3 cells, or 2 in basket mode, and the
    // width is 1700 / 3 = 566.
    basketWidth_ = list_->getListClientWidth() / cellsPerRow_;
    basket_ = GUIStoreBasket::storeBasket(basketWidth_, getClientHeight());
    basket_->close();
    addWidget(list_);
    addWidget(basket_);
}

void GUIStoreCells::setItems(AmfLongMap<NpcItem> const& items, std::string const& beltName) {
    items_.clear();
    for (auto const& [id, item] : items) items_.push_back(item);
    beltName_ = beltName;
    fillList();
}

void GUIStoreCells::setItems(std::list<NpcItem> const& items, std::string const& beltName) {
    items_ = items;
    beltName_ = beltName;
    fillList();
}

void GUIStoreCells::fillList() {
    // The basket is given the goods in either mode, open or closed.
    if (basket_) basket_->setItems(items_);
    if (!list_) return;
    // Read before the list is emptied and put back once the rows stand again, so a refill leaves
    // the view where it was.
    int const keep = list_->getScrollPosition();
    keptCells_.refill();
    // The old rows go with the list's items, leaving their cells free for
    // the fill to take back.
    list_->clearList();
    auto const mode = basketMode_ ? GUIStoreCell::AddToBasket : GUIStoreCell::Buy;
    std::shared_ptr<GUIFrame> row;
    int i = 0;
    for (NpcItem const& item : items_) {
        // With 3 cells to a row, items 0 to 2 share the first row and item 3 opens the second. The
        // divisor is never below 1.
        if (i % cellsPerRow_ == 0) {
            row = GUIFrame::frameAuto();
            row->setIsAutoWidth(false);
            row->setWidth(list_->getListClientWidth());
            row->setIsAutoHeight(true);
            row->setLayout(LayoutRow, 0);
            row->setLayoutAnchor(AnchorBottom | AnchorLeft);
            list_->addListItem(row);
        }
        float const iconDelay = 0.04f * float(i);
        auto cell = keptCells_.get(
            item.get<"id">(),
            [&](GUIStoreCell& kept) {
                // A cell made for the other mode is turned down: refillItem is given the item but
                // no mode, so it could not switch the cell over.
                if (kept.getCellMode() != mode) return false;
                kept.refillItem(item, 1, iconDelay, beltName_);
                return true;
            },
            [&] {
                auto made = GUIStoreCell::storeCell(basketWidth_, mode);
                made->setItem(item, 1, iconDelay, beltName_);
                return made;
            });
        row->addWidget(cell);
        ++i;
    }
    list_->setScrollPosition(keep);
}

void GUIStoreCells::setBasketMode(bool on) {
    // A repeated call with the same mode neither reopens the basket nor refills the list.
    if (on == basketMode_) return;
    basketMode_ = on;
    cellsPerRow_ = on ? basketCellsPerRow_ : normalCellsPerRow_;
    if (list_) {
        list_->clearList();
        // With a client width of 1700 and a basket of 566, the list keeps 1134, room for two cells
        // of 566.
        list_->setWidthAndHeight(std::max(getClientWidth() - (on ? basketWidth_ : 0), 0),
                                 list_->getHeight());
    }
    if (basket_) {
        if (on)
            basket_->openWithItems(items_);
        else
            basket_->close();
    }
    updateLayout();
    // Comes after the resize because each row takes its width from the list.
    fillList();
}

void GUIStoreCells::clearStoreCells() {
    // items_ is left alone, so a later fillList shows the same goods again.
    keptCells_.clear();
    if (list_) list_->clearList();
    if (basket_) basket_->clearBasket();
}

void GUIStoreCells::resetScrollPosition() {
    if (list_) list_->setScrollPosition(0);
}

void GUIStoreCells::onWidgetAction(GUIWidget*, int, int, WidgetParam) {}
