#include "gui/windows/minigames/GUICollectionItems.h"

#include "app/platform/XY.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

GUICollectionItems::GUICollectionItems(Template::Collection const& collection,
                                       std::string cellPicture)
    : collection_(collection), cellPicture_(std::move(cellPicture)) {}

GUICollectionItems::~GUICollectionItems() = default;

void GUICollectionItems::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, static_cast<int>(XY(4)));
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    for (auto const& [name, itemTplId] : collection_.get<"items">()) {
        auto cell = GUIItemCell::itemCell(cellPicture_, "collections",
                                          GUICell::defaultOverlayImageFileName());
        cell->setCell(itemTplId, 0);
        cells_.push_back(cell);
        tplIds_.push_back(itemTplId);
        addWidget(cell, 0, getWidgetCount());
    }
    refresh();
}

int GUICollectionItems::heldCount(int itemTplId) {
    Bag const& bag = World::sharedInstance().user().getBag();
    long long const held = static_cast<long long>(bag.getItemsCountByArticleId(itemTplId, "bag")) +
                           bag.getItemsCountByArticleId(itemTplId, "collections");
    return static_cast<int>(std::min<long long>(held, 0x7fffffff));
}

void GUICollectionItems::refresh() {
    // By the collection's ids: a cell of a template the tables lack keeps none.
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->setQuantity(heldCount(tplIds_[i]));
}

bool GUICollectionItems::isComplete() const {
    return !cells_.empty() && std::all_of(cells_.begin(), cells_.end(), [](auto const& cell) {
        return cell->getQuantity() >= 1;
    });
}
