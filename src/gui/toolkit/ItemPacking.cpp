// Item grouping by item group order. GL thread.
#include "gui/toolkit/ItemPacking.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUICell.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/Npc.h"
#include "world/World.h"

#include <list>
#include <utility>

namespace {

// (0, order) for a known group, (1, 0) for group 0 or a group without
// record: one key after every known group.
std::pair<int, int> rank(int groupId) {
    if (groupId == 0) return {1, 0};
    ItemGroup const* group = World::sharedInstance().getItemGroupById(groupId);
    if (!group) return {1, 0};
    return {0, group->get<"order">()};
}


} // namespace

namespace Gui::Item {

BuyState buyStateOf(int itemTplId, ItemTpl const& tpl, std::string& reason) {
    World const& world = World::sharedInstance();
    NpcItem const* preferred = world.getCheckedNpcItem(itemTplId, false);
    if (world.isItemVisible(itemTplId))
        return preferred && world.isAllowByRestrict(preferred, reason) ? BuyState::Buyable
                                                                       : BuyState::Refused;
    std::list<Npc const*> const sellers = tpl.getNpcsToBuyFrom(true, false);
    if (sellers.empty() || !sellers.front()) return BuyState::NotSold;
    NpcItem const* candidate = nullptr;
    for (NpcItem const* offer :
         world.getItemsOfNpcByArticleId(itemTplId, sellers.front()->get<"id">(), false)) {
        candidate = offer;
        if (!world.checkBuyCondition(offer, reason)) break;
    }
    if (!candidate) candidate = preferred;
    return candidate && world.checkBuyCondition(candidate, reason) ? BuyState::Buyable
                                                                   : BuyState::Refused;
}

} // namespace Gui::Item

bool ItemGroupIdLess(int a, int b) {
    return rank(a) < rank(b);
}

ItemGroupMap groupItems(AmfLongMap<int> const& items) {
    ItemGroupMap map;
    World const& world = World::sharedInstance();
    for (auto const& [tplId, unused] : items) {
        ItemTpl const* tpl = world.getItemTplById(tplId);
        if (!tpl) continue;
        ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
        if (!kind) continue;
        map[kind->get<"groupId">()].push_back(tplId);
    }
    return map;
}

namespace Gui::Item::Packing::Detail {

bool ItemGroupPtrLess(int a, int b) {
    return ItemGroupIdLess(a, b);
}

int getItemGroupPtrByItemTplPtr(int itemTplId) {
    World const& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(itemTplId);
    if (!tpl) return 0;
    ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
    return kind ? kind->get<"groupId">() : 0;
}

} // namespace Gui::Item::Packing::Detail

namespace Modules::Item::Packing {

bool createItemPackUI(GUIListPanel* list, std::vector<int> const& ids, std::string const& title) {
    if (!list || ids.empty()) return false;
    auto row = GUIFrame::frame(list->getListClientWidth(), 0);
    row->setLayout(GUIFrame::LayoutColumn, int(XY(8)));
    row->setLayoutAnchor(AnchorCenterX | AnchorTop);
    row->setIsAutoHeight(true);
    int const margin = int(XY(16));
    row->setClientMargin(margin, margin, margin, margin);
    row->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8));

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
        if (!tpl) continue;
        auto cell = GUICell::cell("static/data/gui/bottom/bottom_cell.png", "levelup",
                                  GUICell::defaultOverlayImageFileName());
        cell->setCell(id, 0);
        std::string reason;
        switch (Gui::Item::buyStateOf(id, *tpl, reason)) {
        case Gui::Item::BuyState::Buyable:
            cell->hideOverlay();
            break;
        case Gui::Item::BuyState::Refused:
            cell->showOverlay({255, 0, 0});
            break;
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
