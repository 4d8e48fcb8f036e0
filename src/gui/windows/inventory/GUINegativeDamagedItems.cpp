// The damaged-items block and the item grid's sizing. GL thread only.
#include "gui/windows/inventory/GUINegativeDamagedItems.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <deque>

namespace {

constexpr char kDamagedItemCell[] = "static/data/gui/bottom/bottom_cell.png";

} // namespace

// The last column needs no gap after it, so one gap is added to the width before dividing. With
// cells of 46 and a gap of 4, a width of 196 gives 200 / 50 = 4 columns, where 196 / 50 would give
// 3. Ten items then take (10 + 3) / 4 = 3 rows.
void resizeCellsByTotal(std::shared_ptr<GUIItemCells> const& cells, int total, int width) {
    if (!cells) return;
    int const gap = int(XY(4));
    int const pitch = cells->getCellWidth() + gap;
    int const columns = pitch > 0 ? (width + gap) / pitch : 0;
    // No whole cell in the width (or no cell picture): nothing to lay out,
    // and no division by zero columns.
    if (columns <= 0 || total <= 0) {
        cells->resizeCells(0, 0);
        return;
    }
    cells->resizeCells(std::min(columns, total), (total + columns - 1) / columns);
}

// ---- GUINegativeDamagedItems ----

GUINegativeDamagedItems::GUINegativeDamagedItems(int width, AmfMap<int> damaged)
    : GUIFrame(width, 0), damaged_(std::move(damaged)) {}

GUINegativeDamagedItems::~GUINegativeDamagedItems() = default;

// cells_ must exist before refreshCells runs, so refresh may be called only after this. The cells
// are added before the label because a column stacks from the bottom, which puts the caption above
// them.
void GUINegativeDamagedItems::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    addTileset(Tileset::tilesetWithBody(0, "static/data/gui/fight/redC.png", 8));
    cells_ = GUIFrame::frame();
    addWidget(cells_, 0);
    auto label = GUILabel::labelWithString(Morvik::translate("Вы сломали следующие вещи:"),
                                           "static/data/font/small_outlined.fnt", 0, 0, false);
    label->setColor({255, 184, 93});
    addWidget(label, 0);
    refreshCells();
}

void GUINegativeDamagedItems::refresh(AmfMap<int> const& damaged) {
    damaged_ = damaged;
    refreshCells();
}

void GUINegativeDamagedItems::refreshCells() {
    // This sprite is only measured, never added: its size sets the pitch of the cells, which are
    // drawn with the same picture.
    auto const measure = GUISprite::spriteWithName(kDamagedItemCell);
    int const cw = int(measure->getWidth());
    int const ch = int(measure->getHeight());
    cells_->removeAllWidgets();
    brokenItems_.clear();

    struct Shown {
        ItemData item;
        int damage;
    };
    // A deque, since broken items go in at the front and the rest at the back. Broken ones
    // therefore come out in reverse map order: A worn, B broken, C broken gives C, B, A.
    std::deque<Shown> shown;
    Bag const& bag = World::sharedInstance().user().getBag();
    for (auto const& [id, damage] : damaged_) {
        ItemData const* item = bag.getItem(id);
        // An item that has left the bag or is back at full durability is dropped, though damaged_
        // still lists it.
        if (!item || item->getDurability() == item->getArticleMaxDurability()) continue;
        if (item->getDurability() < 1)
            shown.push_front({*item, damage});
        else
            shown.push_back({*item, damage});
    }
    int const n = int(shown.size());
    if (n == 0) {
        updateLayout();
        return;
    }
    int const gap = int(XY(4));
    int const pitchX = cw + gap;
    int const pitchY = ch + gap;
    // A missing cell picture or a width narrower than one cell still gives
    // one column rather than a division by zero.
    int const columns = std::max(1, pitchX > 0 ? (getClientWidth() + gap) / pitchX : 1);
    // With fewer items than columns the frame shrinks to the items. Ten cells of 46 by 46 in a
    // width of 200 give 4 per row and 2 + 1 = 3 rows, so the frame is 4 * 50 - 4 = 196 wide and 3
    // * 50 - 4 = 146 high.
    int const perRow = std::min(columns, n);
    int const rows = n / columns + (n % columns != 0 ? 1 : 0);
    cells_->setWidthAndHeight(std::max(0, pitchX * perRow - gap), std::max(0, pitchY * rows - gap));

    int x = 0;
    // y grows upwards, so the first row hangs from the top of the frame and each later row is one
    // pitch lower.
    int y = cells_->getHeight();
    int inRow = 0;
    for (auto const& entry : shown) {
        auto cell = GUIItemCell::itemCell(kDamagedItemCell, entry.item.getMyPlace(),
                                          GUICell::defaultOverlayImageFileName());
        cell->setItem(entry.item, -entry.damage, 0);
        cell->setDamage(-entry.damage);
        cell->setIsVisibleQuantityLabel(false);
        // Only the ids of these items reach getDamagedItems; worn but usable items are shown
        // without being listed there.
        if (entry.item.getDurability() == 0) {
            cell->showOverlay({255, 0, 0});
            brokenItems_.push_back(entry.item.getId());
        }
        cell->setPosition(x, y, AnchorLeft | AnchorTop);
        cells_->addWidget(cell, 0);
        x += pitchX;
        if (++inRow == perRow) {
            inRow = 0;
            x = 0;
            y -= pitchY;
        }
    }
    updateLayout();
}
