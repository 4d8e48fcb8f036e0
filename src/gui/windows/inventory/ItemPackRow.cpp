// The pack row of item cells. GL thread.
#include "gui/windows/inventory/ItemPackRow.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ItemPacking.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "world/World.h"

namespace Modules::Item::Packing {

// The row is built detached and reaches the list only in the last step, so the early return leaves
// the list untouched. When there are ids but none has a template, the titled row is still added,
// without cells, and the result is true.
bool createItemPackUI(GUIListPanel* list, std::vector<int> const& ids, std::string const& title) {
    if (!list || ids.empty()) return false;
    auto row = GUIFrame::frame(list->getListClientWidth(), 0);
    row->setLayout(GUIFrame::LayoutColumn, int(XY(8)));
    row->setLayoutAnchor(AnchorCenterX | AnchorTop);
    row->setIsAutoHeight(true);
    int const margin = int(XY(16));
    row->setClientMargin(margin, margin, margin, margin);
    row->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8));

    // The client width is read here and again for the cells, so the margins have to be set on the
    // row before this point.
    auto titleFrame = GUIFrame::frame(row->getClientWidth(), 0);
    titleFrame->setLayout(GUIFrame::LayoutColumn, 0);
    titleFrame->setLayoutAnchor(AnchorCenterX | AnchorTop);
    titleFrame->setIsAutoHeight(true);
    auto label = GUILabel::labelWithString(title, "static/data/font/normal_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    titleFrame->addWidget(label);

    auto cells = GUIFrame::frame(row->getClientWidth(), 0);
    cells->setLayout(GUIFrame::LayoutBlock, int(XY(8)));
    cells->setLayoutAnchor(AnchorCenterX | AnchorTop);
    cells->setIsAutoHeight(true);
    World const& world = World::sharedInstance();
    for (int id : ids) {
        ItemTpl const* tpl = world.getItemTplById(id);
        // An id without a template is skipped, so the block may hold fewer cells than there are
        // ids.
        if (!tpl) continue;
        // The bag's cell: its push and hold reach the main GUI's item window.
        auto cell = GUIItemCell::itemCell("static/data/gui/bottom/bottom_cell.png", "levelup",
                                          GUICell::defaultOverlayImageFileName());
        cell->setCell(id, 0);
        std::string reason;
        // Only the state chooses the look; the reason text is filled because the call takes it,
        // and is dropped here.
        switch (Gui::Item::buyStateOf(id, *tpl, reason)) {
        case Gui::Item::BuyState::Buyable:
            cell->hideOverlay();
            break;
        case Gui::Item::BuyState::Refused:
            cell->showOverlay({255, 0, 0});
            break;
        // A template that is not sold is not painted red: its overlay stays as setCell left it.
        case Gui::Item::BuyState::NotSold:
            break;
        }
        // In the ids' order.
        cells->appendWidget(cell, 0, 0);
    }
    // The title above the cells: a column stacks its first child lowest.
    row->addWidget(cells);
    row->addWidget(titleFrame);
    list->addListItem(row);
    return true;
}

} // namespace Modules::Item::Packing
