/*
 * Shows the filtered bag as a grid of pages and opens the item window for a tapped cell.
 * init_construct measures a tile to size the grid, makes this object the delegate of arrows and
 * cells, subscribes to the bag events and ends with the first refresh. currentPage_ links the two
 * directions of control: the arrows write it and turn the grid, while refresh corrects it and
 * writes it back to both. The heading builder lotHeader is a free function, so it can be used
 * without a bag.
 */
#include "gui/windows/trade/auction/GUIAuctionBag.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"

namespace {

constexpr Evt abKItemChanged = static_cast<Evt>(144);
constexpr Evt abKItemRemoved = static_cast<Evt>(145);
constexpr Evt abKItemsReceived = static_cast<Evt>(148);
constexpr int abKScrollMoved = 319;
// Tradable only (2), no clan items (4).
constexpr int abKFilterFlags = 6;

int abXy(float length) {
    return int(XY(length));
}

// Whole cells of `cell` in `room`; none for a cell of no size.
int abFit(int room, int cell) {
    // A room of 500 and a cell of 72 give 6, the remaining 68 staying empty. The room may come in
    // negative when the caller has subtracted more than there is, and that gives 0 too.
    return cell > 0 && room > 0 ? room / cell : 0;
}

} // namespace

namespace Gui::Auction {

std::shared_ptr<GUIFrame> lotHeader(int width) {
    auto header = GUIFrame::frame(width, abXy(80));
    // The background is optional: if the tileset cannot be had, the heading still gets its label.
    if (auto skin = Tileset::tilesetWithColumn(0, "static/data/gui/panels/panel11B.png",
                                               "static/data/gui/panels/panel11C.png",
                                               "static/data/gui/panels/panel11T.png", 8)) {
        skin->setOpacity(128, false);
        header->addTileset(skin);
    }
    auto label = GUILabel::labelWithString(Morvik::translate("Создание лота"),
                                           "static/data/font/invert.fnt", 0, 0, false);
    label->setIsPined(true);
    label->setPosition(header->getWidth() / 2, header->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    header->addWidget(label);
    return header;
}

} // namespace Gui::Auction

GUIAuctionBag::GUIAuctionBag(int width, int height) : GUIFrame(width, height) {}

GUIAuctionBag::~GUIAuctionBag() = default;

void GUIAuctionBag::init_construct() {
    GUIFrame::init_construct();
    int const space = abXy(8);
    setLayout(LayoutColumn, space);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    auto header = Gui::Auction::lotHeader(getClientWidth());
    pageScroll_ = GUIArrowScroll::crearteArrowScroll(false, true);
    pageScroll_->setDelegate(this, 0);
    pageScroll_->setWidthAndHeight(std::max(getClientWidth() - abXy(16), 0),
                                   pageScroll_->getHeight());
    // The tile is loaded only to measure a cell.
    auto tile = GUISprite::spriteWithName(kTileName);
    int const tileWidth = tile ? tile->getWidth() : 0;
    int const tileHeight = tile ? tile->getHeight() : 0;
    int const columns = abFit(getClientWidth(), tileWidth);
    // Three stacked widgets have two gaps between them, hence twice the space. A height of 600
    // with arrows of 40, a heading of 80 and gaps of 8 leaves 464, which is 6 rows of a 72 high
    // tile.
    int const rows = abFit(
        getClientHeight() - pageScroll_->getHeight() - header->getHeight() - 2 * space, tileHeight);
    bagCells_ = GUIItemCells::createItemCells(kTileName, columns, rows, "bag");
    bagCells_->setCellsDelegate(this);
    // Stacked upward: the arrows at the bottom, the grid, the heading on top.
    addWidget(pageScroll_);
    addWidget(bagCells_);
    addWidget(header);
    auto model = Model::sharedInstance();
    for (Evt evt : {abKItemsReceived, abKItemChanged, abKItemRemoved})
        model->addEventListener(evt, this);
    // Has to stay last: refresh uses the grid and the arrows without checking that they exist.
    refresh();
}

void GUIAuctionBag::refresh() {
    bagCells_->refreshWithBagFilter(-1, abKFilterFlags, {});
    // Page indexes start at 0. If the third page (2) was open and only 2 pages are left, 2 >= 2
    // sends the view back to the first page. An empty bag ends at page 0 as well. The test needs
    // the count after the new filter, so it follows the refill.
    if (currentPage_ >= bagCells_->getPageCount()) currentPage_ = 0;
    bagCells_->setPage(currentPage_);
    // The length goes in before the position, so that the position is set against the new page
    // count.
    pageScroll_->setScrollLength(bagCells_->getPageCount());
    pageScroll_->setScrollPosition(currentPage_);
}

void GUIAuctionBag::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == abKItemChanged || evt == abKItemRemoved || evt == abKItemsReceived) refresh();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIAuctionBag::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == abKScrollMoved && sender == pageScroll_.get()) {
        // The scroll position is the page index. Only the page is turned; the bag is not filtered
        // again.
        currentPage_ = Utils::toIntClamped(param.value);
        bagCells_->setPage(currentPage_);
    } else if (evt == EvtWidgetPush && eventId == GUIItemCell::kEventTag) {
        // The tag alone does not prove the sender's type, so it is checked too. Without a cell or
        // a root the push is dropped.
        auto* cell = dynamic_cast<GUIItemCell*>(sender);
        auto root = GUIRoot::current();
        if (!cell || !root) return;
        root->openItemInfo({{"place", std::string("lot")},
                            {"itemTplId", cell->getItemTplId()},
                            {"itemData", cell->getItemData()},
                            {"npcItem", cell->getNpcItem()}});
    }
}
