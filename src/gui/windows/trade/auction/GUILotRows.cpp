/*
 * Lays out the column header and the lot rows of an auction list from the same kind of column
 * list. A click on a header title moves the selection and passes the column's key to the page as
 * the new order. A row makes one cell for each key it knows and can then be reused in two ways:
 * showsAgain goes with setLot, for a lot that looks the same, and canShow goes with show, for a
 * different lot that fits the existing cells. Neither setLot nor show repeats the check, so the
 * caller has to make it first.
 */
#include "gui/windows/trade/auction/GUILotRows.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Tileset.h"
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"
#include "gui/windows/trade/auction/GUILotCells.h"

#include <algorithm>

namespace {

constexpr std::uint8_t lrKDim = 128;
constexpr std::uint8_t lrKLit = 255;

void lrSetSkinOpacity(GUIWidget& widget, bool lit) {
    // Tileset 0 is the skin in headers and rows alike; a widget that has none is left as it is.
    if (auto skin = widget.getTileset(0)) skin->setOpacity(lit ? lrKLit : lrKDim, false);
}

// The separators between columns: before every column but the first, at
// the sum of the widths before it, so header and rows line up.
void lrAddSeparator(GUIFrame& frame, char const* picture, int x) {
    // The height is read from the frame at this moment, so its client margins must be set before
    // any separator is added.
    auto separator = GUISeparator::createWithImage(picture, frame.getClientHeight(), true);
    separator->setIsPined(true);
    separator->setPosition(x, frame.getClientBottom(), AnchorDefault);
    frame.addWidget(separator);
}

} // namespace

// ---- GUIColumnHeader ----

GUIColumnHeader::GUIColumnHeader(LotColumn const& column, int height)
    : key_(column.key), title_(column.title), shortTitle_(column.shortTitle), width_(column.width) {
    setWidthAndHeight(width_, height);
    addTileset(Tileset::tilesetWithColumn(0, "static/data/gui/panels/panel11B.png",
                                          "static/data/gui/panels/panel11C.png",
                                          "static/data/gui/panels/panel11T.png", 8));
    // Needs the tileset added just above, as there is no skin to dim before it.
    refreshSkin_();
    char const* font = "static/data/font/invert.fnt";
    label_ = GUILabel::labelWithString(title_, font, 0, 0, true);
    // The label is measured before it is added, so the short title can simply take its place. The
    // short one is not measured again.
    if (label_->getWidth() > width_)
        label_ = GUILabel::labelWithString(shortTitle_, font, 0, 0, true);
    label_->setPosition(width_ / 2, height / 2, AnchorCenterX | AnchorCenterY);
    addChild(label_);
}

GUIColumnHeader::~GUIColumnHeader() = default;

void GUIColumnHeader::setIsSelected(bool selected) {
    GUIWidget::setIsSelected(selected);
    refreshSkin_();
}

void GUIColumnHeader::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    refreshSkin_();
}

void GUIColumnHeader::refreshSkin_() {
    lrSetSkinOpacity(*this, getIsSelected() || getIsTouched());
}

// ---- GUILotsHeader ----

GUILotsHeader::GUILotsHeader(GUIAuctionBasePage* page, std::list<LotColumn> const& columns,
                             std::string const& order)
    : GUIFrame(0, int(XY(80))), page_(page), columns_(columns) {
    setLayout(LayoutRow, 0);
    setIsAutoWidth(true);
    int x = 0;
    for (LotColumn const& column : columns_) {
        auto title = createTitleColumn(column, getClientHeight());
        addWidget(title);
        // If the order matches no key, no title is selected here. The page is not told, since it
        // is onWidgetAction that calls it.
        if (column.key == order) selectWidget(title.get());
        if (x > 0) lrAddSeparator(*this, "static/data/gui/separators/vertical_yellow.png", x);
        x += column.width;
    }
}

GUILotsHeader::~GUILotsHeader() = default;

std::shared_ptr<GUIColumnHeader> GUILotsHeader::createTitleColumn(LotColumn const& column,
                                                                  int height) {
    auto title = GUIColumnHeader::columnHeader(column, height);
    title->setDelegate(this, kColumnTag);
    return title;
}

void GUILotsHeader::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    auto* title = dynamic_cast<GUIColumnHeader*>(sender);
    // Only a push from a title carrying kColumnTag, the tag createTitleColumn gives it, counts as
    // a choice of order.
    if (!title || eventId != kColumnTag || evt != EvtWidgetPush) {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    // The chosen column again: the order has no direction to turn.
    if (title->getIsSelected()) return;
    selectWidget(title);
    // The page is a plain pointer and may be null; a click then only moves the selection.
    if (page_) page_->setLotsOrder(title->getKey());
}

// ---- GUILotItem ----

GUILotItem::GUILotItem(Lot const& lot, std::list<LotColumn> const& columns)
    : GUIFrame(0, int(XY(140))), lot_(lot), columns_(columns) {
    // The template id from the item itself: a lot whose template this
    // client lacks still names its row.
    setModuleName("auction_lot_" + std::to_string(lot_.getItem().getItemTplId()));
    setLayout(LayoutRow, 0);
    setIsAutoWidth(true);
    setIsTransparent(false);
    // Without its art the row has no skin and no borders to keep clear.
    if (auto skin =
            addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel2", 8))) {
        skin->setOpacity(lrKDim, false);
        // Lets the cells overlap the skin's border by XY(4). If that comes to 4, a border of 10
        // leaves a margin of 6 and one of 3 leaves 0. The margins must be set before the loop,
        // which takes the cells' height from the client height.
        int const inset = int(XY(4));
        setClientMargin(0, std::max(skin->getTilesetBottom() - inset, 0), 0,
                        std::max(skin->getTilesetTop() - inset, 0));
    }
    int x = 0;
    for (LotColumn const& column : columns_) {
        auto cell = createColumn(column, lot_, getClientHeight());
        // A key this row does not know takes no room.
        if (!cell) continue;
        addWidget(cell);
        // Columns of 300, 100 and 80 get separators at 300 and 400. An unknown key in front leaves
        // x at 0, so the first real cell still has none.
        if (x > 0) lrAddSeparator(*this, "static/data/gui/separators/dotted_vertical.png", x);
        x += column.width;
    }
}

GUILotItem::~GUILotItem() = default;

std::shared_ptr<GUIWidget> GUILotItem::createColumn(LotColumn const& column, Lot const& lot,
                                                    int height) {
    engine::Size const size{float(column.width), float(height)};
    if (column.key == "title") return GUIColTitle::colTitle(size, lot, column.hideSeller != 0);
    if (column.key == "time") return GUIColTime::colTime(size, lot);
    if (column.key == "level") return GUIColLevel::colLevel(size, lot);
    if (column.key == "price") return GUIColBid::colBid(size, lot);
    if (column.key == "buyout") return GUIColBuyout::colBuyout(size, lot);
    return nullptr;
}

bool GUILotItem::showsAgain(Lot const& lot, std::list<LotColumn> const& columns) const {
    auto const same = [](LotColumn const& a, LotColumn const& b) {
        // The titles are not compared, because a row does not draw them. The std::equal below is
        // the form with both ends, so lists of different lengths are simply unequal.
        return a.key == b.key && a.width == b.width && a.hideSeller == b.hideSeller;
    };
    return std::equal(columns_.begin(), columns_.end(), columns.begin(), columns.end(), same) &&
           Gui::Auction::showsAlike(lot_, lot);
}

bool GUILotItem::canShow(Lot const& lot, std::list<LotColumn> const& columns) const {
    auto const same = [](LotColumn const& a, LotColumn const& b) {
        return a.key == b.key && a.width == b.width && a.hideSeller == b.hideSeller;
    };
    if (!std::equal(columns_.begin(), columns_.end(), columns.begin(), columns.end(), same))
        return false;
    // Time and level cells are not asked, as they can show any lot.
    for (auto const& cell : getWidgets()) {
        GUIWidget* const c = cell.get();
        if (auto* title = dynamic_cast<GUIColTitle*>(c); title && !title->canShow(lot))
            return false;
        if (auto* bid = dynamic_cast<GUIColBid*>(c); bid && !bid->canShow(lot)) return false;
        if (auto* buyout = dynamic_cast<GUIColBuyout*>(c); buyout && !buyout->canShow(lot))
            return false;
    }
    return true;
}

int GUILotItem::makeOf(Lot const& lot) {
    // Packs the traits that decide which parts the cells are built with, one bit each. A player's
    // lot with a bid, a game-money buyout and a quality colour gives 2 + 4 + 16 = 22.
    return (Gui::Auction::isNpcLot(lot) ? 1 : 0) | (lot.getBid() || lot.getMyBid() ? 2 : 0) |
           (lot.getBuyout() != 0 ? 4 : 0) | (Gui::Auction::isRealBuyout(lot) ? 8 : 0) |
           (Gui::Auction::qualityColor(lot) ? 16 : 0);
}

// Requires canShow for this lot: a bid cell made without a state label, for one, would not gain it
// here. The module name is renewed because the template may differ.
void GUILotItem::show(Lot const& lot) {
    lot_ = lot;
    setModuleName("auction_lot_" + std::to_string(lot_.getItem().getItemTplId()));
    // The title cell swaps its icon among its own widgets, so the row's list does not change
    // during this loop.
    for (auto const& cell : getWidgets()) {
        GUIWidget* const c = cell.get();
        if (auto* title = dynamic_cast<GUIColTitle*>(c))
            title->show(lot);
        else if (auto* time = dynamic_cast<GUIColTime*>(c))
            time->setLot(lot);
        else if (auto* level = dynamic_cast<GUIColLevel*>(c))
            level->show(lot);
        else if (auto* bid = dynamic_cast<GUIColBid*>(c))
            bid->show(lot);
        else if (auto* buyout = dynamic_cast<GUIColBuyout*>(c))
            buyout->show(lot);
    }
}

void GUILotItem::setLot(Lot const& lot) {
    lot_ = lot;
    // Level, bid and buyout cells are skipped, and the module name is kept, because showsAlike has
    // already found their values and the template id equal. The time is not part of that test, so
    // its cell must be refreshed.
    for (auto const& cell : getWidgets())
        if (auto* title = dynamic_cast<GUIColTitle*>(cell.get()))
            title->setLot(lot);
        else if (auto* time = dynamic_cast<GUIColTime*>(cell.get()))
            time->setLot(lot);
}

void GUILotItem::setIsSelected(bool selected) {
    GUIFrame::setIsSelected(selected);
    lrSetSkinOpacity(*this, selected);
}
