/*
 * Builds one column per collection item, a buy button with an item cell, from the player's current
 * bag. There is no partial update: refresh() drops every column and makes them all again, once
 * during construction and then on each followed event. The same pass works out isComplete_, so the
 * flag always matches the cells last built. Pushes on a cell come back through the delegate tag
 * set in refresh() and open the item window.
 */
#include "gui/windows/minigames/GUICollectionItems.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/minigames/collections/CollectionEvents.h"
#include "templates/AchievementTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Used both to subscribe and to filter in onEvent(), so an event added here is followed in both
// places.
constexpr Evt kItemsEvents[] = {EvtUserChanged, Modules::Collections::kEvtItemChanged,
                                Modules::Collections::kEvtItemRemoved};

int itemsXy(float length) {
    return static_cast<int>(XY(length));
}

} // namespace

GUICollectionItems::GUICollectionItems(Template::Collection const* collection,
                                       std::string cellImage)
    : collection_(collection), cellImage_(std::move(cellImage)) {}

GUICollectionItems::~GUICollectionItems() = default;

void GUICollectionItems::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, itemsXy(4));
    refresh();
    auto const& model = Model::sharedInstance();
    for (Evt const evt : kItemsEvents) model->addEventListener(evt, this);
}

void GUICollectionItems::refresh() {
    removeAllWidgets();
    cells_.clear();
    // Starts true and is cleared by the first item with no count, so a null collection also reads
    // as complete.
    isComplete_ = true;
    if (!collection_) return;
    Bag const& bag = World::sharedInstance().user().getBag();
    using Gui::Item::VariantButton::VariantButtonFrame;
    for (auto const& [key, tplId] : collection_->get<"items">()) {
        int count = 0;
        if (ItemData const* item = bag.getItemByArticleId(tplId, "")) {
            // The second place is a fallback, not a sum: 3 in "bag" and 5 in "collections" shows
            // 3, while 0 and 5 shows 5.
            count = item->getPlaceCount("bag");
            if (count < 1) count = item->getPlaceCount("collections");
        }
        if (count < 1) isComplete_ = false;
        auto cell = GUIItemCell::itemCell(cellImage_, "", GUICell::defaultOverlayImageFileName());
        cell->setCell(tplId, 0);
        cell->setQuantity(count);
        // The number appears from 2 up; one item shows a plain cell, none a plain cell under the
        // grey overlay.
        if (count <= 1) cell->setIsVisibleQuantityLabel(false);
        if (count < 1) cell->showOverlay(engine::Color3B{128, 128, 128});
        cell->setDelegate(this, GUIItemCell::kEventTag);
        cells_.push_back(cell);

        auto buy = Morvik::create<VariantButtonFrame>(cell->getItemTplId(), cell->getNpcItem(),
                                                      VariantButtonFrame::defaultMode(),
                                                      cell->getWidth(), 0);
        auto column = GUIFrame::frame();
        column->setIsAutoWidth(true);
        // The height is not automatic, so it has to add up both widgets and the layout gap of 4
        // between them.
        column->setHeight(cell->getHeight() + VariantButtonFrame::getDefaultHeight() + itemsXy(4));
        column->setLayoutAnchor(AnchorCenterX | AnchorTop);
        column->setLayout(LayoutColumn, itemsXy(4));
        // The column stacks upwards from the first widget added, which puts the cell above its
        // button.
        column->addWidget(buy);
        column->addWidget(cell);
        addWidget(column);
    }
}

void GUICollectionItems::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    for (Evt const followed : kItemsEvents)
        if (evt == followed) refresh();
    GUIWidget::onEvent(evt, sender, data);
}

void GUICollectionItems::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || eventId != GUIItemCell::kEventTag) return;
    auto* cell = dynamic_cast<GUICell*>(sender);
    if (!cell) return;
    if (auto root = GUIRoot::current())
        root->openItemInfo(
            {{"place", cell->getPlace()}, {"itemTplId", cell->getItemTplId()}, {"maxLevel", 0}});
}
