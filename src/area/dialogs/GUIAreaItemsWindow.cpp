/*
 * Shows the area items by type and page, reading them afresh from the user's data on each refresh.
 * The bag keeps only the selected type and the page; setData rebuilds the tabs and then the grid,
 * in that order, because refreshTabs may change the selected type that refreshItems filters by.
 * Tab and pager events change one of the two values and refresh the grid alone. The window fills
 * the bag before it opens and calls setData again for each change event it hears while open.
 */
#include "area/dialogs/GUIAreaItemsWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char kAllTabIcon[] = "static/data/gui/icons/tabAll.png";
// Sent by the pager when it moves; its param carries the new page, counted from 0.
constexpr int kPagerMoved = 319;
// The order matters: onEvent takes the first three entries by index as changes of the items, and
// the last one closes the window.
constexpr Evt kAreaEvents[] = {static_cast<Evt>(282), static_cast<Evt>(283), static_cast<Evt>(284),
                               static_cast<Evt>(169)};
constexpr Evt kAreaChanged = static_cast<Evt>(169);

// The item's type id through its kind and subtype, or none.
bool typeOf(ItemData const& item, int& typeId) {
    // The chain runs from template to kind to subtype to type id. If a link is missing the result
    // is false and typeId is left untouched, so callers must test the result first. Such an item
    // appears under the all-items tab only.
    ItemTpl const* tpl = item.getArticle();
    if (!tpl) return false;
    World const& world = World::sharedInstance();
    ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
    ItemSubType const* sub = kind ? world.getItemSubTypeById(kind->get<"subtypeId">()) : nullptr;
    if (!sub) return false;
    typeId = sub->getTypeId();
    return true;
}

AmfMap<ItemData> const& areaItems() {
    return std::as_const(World::sharedInstance().user().getAreaItems()).getItems();
}

} // namespace

// ---- GUIAreaItemsBag ----

GUIAreaItemsBag::GUIAreaItemsBag() = default;

GUIAreaItemsBag::~GUIAreaItemsBag() = default;

void GUIAreaItemsBag::init_construct() {
    GUIFrame::init_construct();
    setClientMargin(xy(16), xy(8), xy(16), xy(8));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setIsAutoHeight(true);
    setIsAutoWidth(true);

    // The grid is made first because the pager, the caption frame and the tabs take their widths
    // from it.
    cells_ = GUIItemCells::createItemCells("static/data/gui/userInfo/cellBig.png", 8, 4, "bag");
    // Makes the bag receive the taps on cells, which onWidgetAction knows by
    // GUIItemCell::kEventTag.
    cells_->setCellsDelegate(this);
    pager_ = GUIArrowScroll::crearteArrowScroll(false, true);
    pager_->setDelegate(this, 0);
    pager_->setWidth(std::max(cells_->getWidth() - xy(16), 0));
    captionFrame_ = GUITabPanel::tabPanelCaptionFrameDefault(cells_->getWidth(), true);
    captionFrame_->setLayout(LayoutRow, 0);
    captionFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    caption_ = GUILabel::labelWithString(Morvik::translate("Все предметы"),
                                         "static/data/font/large_bold.fnt", 0, 0, true);
    caption_->setColor(Gui::Default::Color("title"));
    captionFrame_->addWidget(caption_);
    tabs_ = GUITabPanel::tabPanelDefault(cells_->getWidth());
    tabs_->setButtonOffset(0, xy(64));
    tabs_->setDelegate(this, kTabsTag);
    addAllItemsTab_();

    // From the top: tabs, caption, grid, pager.
    addWidget(cells_, 0, 0);
    addWidget(pager_, 0, 1);
    addWidget(captionFrame_, 1, 0);
    addWidget(tabs_, 2, 0);
}

// Called from init_construct and again by refreshTabs after it has removed every tab, so this tab
// is there even when no items are.
void GUIAreaItemsBag::addAllItemsTab_() {
    tabs_->addTabWithBody(GUISprite::spriteWithName(kAllTabIcon), kAllItems, false, 0);
    tabs_->setTabTextAlt(kAllItems, Morvik::translate("Все предметы"));
}

// Counts entries of the map, not quantities within them. With three entries, two of type 4 and one
// whose type can't be found, kAllItems gives 3 and type 4 gives 2.
int GUIAreaItemsBag::getItemCountOfType(int typeId) const {
    auto const& items = areaItems();
    if (typeId == kAllItems) return static_cast<int>(items.size());
    int count = 0;
    for (auto const& [id, item] : items) {
        int type = 0;
        count += typeOf(item, type) && type == typeId ? 1 : 0;
    }
    return count;
}

void GUIAreaItemsBag::refreshTabs() {
    // Remembered because the rebuild removes all tabs; it is put back at the end so the tab strip
    // does not jump when an item appears or goes.
    int firstVisible = tabs_->getFirstVisible();
    tabs_->removeAllTabs();
    addAllItemsTab_();
    std::vector<ItemType const*> types;
    for (auto const& [id, type] : World::sharedInstance().getItemTypes()) types.push_back(&type);
    // A stable sort keeps types of equal order in the map's order, so their tabs do not change
    // places between refreshes.
    std::stable_sort(types.begin(), types.end(), [](ItemType const* a, ItemType const* b) {
        return a->getOrder() < b->getOrder();
    });
    for (ItemType const* type : types) {
        if (getItemCountOfType(type->getId()) == 0) {
            // When the last item of the selected type is gone its tab is not made, so the
            // selection falls back to all items and the strip to its start. Otherwise the
            // selection below would name a tab that does not exist and the grid would stay
            // filtered by an empty type.
            if (selectedType_ == type->getId()) {
                selectedType_ = kAllItems;
                firstVisible = 0;
            }
            continue;
        }
        tabs_->addTabWithBody(GUILazySprite::lazySprite(type->getPicture(), 0), type->getId(),
                              false, 0);
        tabs_->setTabTextAlt(type->getId(), type->getTitle());
    }
    tabs_->selectTabById(selectedType_, true);
    tabs_->setVisibleTabs(firstVisible, tabs_->getVisibleCount());
}

void GUIAreaItemsBag::refreshItems() {
    if (selectedType_ == kAllItems) {
        cells_->refreshWithItems(areaItems());
    } else {
        AmfMap<ItemData> ofType;
        for (auto const& [id, item] : areaItems()) {
            int type = 0;
            if (typeOf(item, type) && type == selectedType_) ofType.emplace(id, item);
        }
        cells_->refreshWithItems(ofType);
    }
    // Checked after the cells got their items, since that decides the page count. At 32 cells a
    // page, 65 items make pages 0 to 2; if one is taken while page 2 is shown, two pages remain
    // and the view returns to page 0.
    if (page_ >= cells_->getPageCount()) page_ = 0;
    cells_->setPage(page_);
    pager_->setScrollLength(cells_->getPageCount());
    pager_->setScrollPosition(page_);
    if (selectedType_ == kAllItems)
        caption_->setString(Morvik::translate("Все предметы"));
    else if (ItemType const* type = World::sharedInstance().getItemTypeById(selectedType_))
        caption_->setString(type->getTitle());
}

void GUIAreaItemsBag::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (eventId == kTabsTag && evt == EvtWidgetOtherSelected) {
        // The old page belonged to another set of items, so a new tab starts at its first page.
        // The param is the tab's id, which is the item type's id or kAllItems.
        page_ = 0;
        selectedType_ = Utils::toIntClamped(param.value);
        refreshItems();
    } else if (evt == kPagerMoved && sender == pager_.get()) {
        page_ = Utils::toIntClamped(param.value);
        refreshItems();
    } else if (evt == EvtWidgetPush && eventId == GUIItemCell::kEventTag) {
        // Nothing opens if the sender is not an item cell or there is no main GUI.
        auto* cell = dynamic_cast<GUIItemCell*>(sender);
        auto gui = World::sharedInstance().gui();
        if (!cell || !gui) return;
        gui->openItemInfo({{"place", std::string("area")},
                           {"itemTplId", cell->getItemTplId()},
                           {"itemData", cell->getItemData()}});
    }
}

// ---- GUIAreaItemsWindow ----

GUIAreaItemsWindow::GUIAreaItemsWindow() : GUIWindow2("areaItemsWindow", Big, 0) {}

// Covers a window destroyed while still subscribed; a normal close has already removed the
// listeners.
GUIAreaItemsWindow::~GUIAreaItemsWindow() {
    unsubscribeAllDispatchers();
}

void GUIAreaItemsWindow::init_construct() {
    GUIWindow2::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    bag_ = GUIAreaItemsBag::areaItemsBag();
    addWidget(bag_);
    // Centred on the main GUI if there is one; without it the position is not set here.
    if (auto gui = World::sharedInstance().gui())
        setPosition(gui->getWidth() / 2, gui->getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIAreaItemsWindow::openWithSome() {
    setSuperTitle(Morvik::translate("Предметы на локации"));
    // A closed window hears no item events, so the bag is filled anew before every opening.
    initBagFrame();
    open();
    for (Evt evt : kAreaEvents) Model::sharedInstance()->addEventListener(evt, this);
}

void GUIAreaItemsWindow::initBagFrame() {
    bag_->setData();
}

void GUIAreaItemsWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kAreaChanged)
        close();
    else if (evt == kAreaEvents[0] || evt == kAreaEvents[1] || evt == kAreaEvents[2])
        bag_->setData();
    GUIWidget::onEvent(evt, sender, data);
}

void GUIAreaItemsWindow::onClose() {
    GUIWindow2::onClose();
    for (Evt evt : kAreaEvents) Model::sharedInstance()->removeEventListener(evt, this);
}
