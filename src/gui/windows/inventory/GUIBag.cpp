// GUIBag. GL thread only.
#include "gui/windows/inventory/GUIBag.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/ItemBattlePort.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/inventory/BagDetail.h"
#include "gui/windows/inventory/GUIAllItemsTabSettingsPanel.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Player events the bag follows.
constexpr Evt EvtItemChanged = static_cast<Evt>(144);
constexpr Evt EvtItemRemoved = static_cast<Evt>(145);
// The character window shows or hides its character part.
constexpr Evt EvtCharacterSwitch = static_cast<Evt>(345);
// Sent by the page arrows, with the new page in param.value.
constexpr int kPageArrowsMoved = 319;

constexpr char const* kAllTabIcon = "static/data/gui/icons/tabAll.png";
constexpr char const* kRepairTabIcon = "static/data/gui/icons/tabRepair.png";

// Follows template, kind and subtype, and gives null when a link is missing; callers leave such an
// item out of the type counts.
ItemSubType const* subTypeOf(ItemData const& item) {
    ItemTpl const* tpl = item.getArticle();
    if (!tpl) return nullptr;
    World const& world = World::sharedInstance();
    ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
    return kind ? world.getItemSubTypeById(kind->get<"subtypeId">()) : nullptr;
}

// A maximum of 0 means the item has no durability to lose, so it does not count as damaged. With a
// maximum of 50, 49 is damaged and 50 is not.
bool isDamaged(ItemData const& item) {
    int const maxDurability = item.getArticleMaxDurability();
    return maxDurability != 0 && item.getDurability() < maxDurability;
}

} // namespace

GUIBag::GUIBag(engine::Size const& size, int tabRightMargin)
    : size_(size), tabRightMargin_(tabRightMargin) {}

// The bag registered itself by raw pointer with two dispatchers; leaving either registration
// behind would let an event reach a destroyed object.
GUIBag::~GUIBag() {
    unsubscribeAllDispatchers();
}

void GUIBag::init_construct() {
    GUIFrame::init_construct();
    close(); // built closed; the character window opens it
    // The size must be set before the children are built: the tabs, the arrows and the number of
    // cells are worked out from it once, here.
    setWidthAndHeight(int(size_.width), int(size_.height));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setLayout(LayoutColumn, 0);
    // Hidden as a closed window is, through the node's visibility: opening
    // shows it again. The hidden flag would outlast every opening and keep
    // the bag undrawn and deaf to touches inside the character window.
    setIsVisible(false);
    setIsMovable(false);
    setUseEffect(false);
    setIsMoveTopSelected(false);

    tabs_ = GUITabPanel::tabPanelDefault(getClientWidth());
    tabs_->setButtonOffset(0, tabRightMargin_);
    tabs_->setKeepTabsPositionOnTabsLoad(true);
    tabs_->setDelegate(this, kTabsTag);
    addTab_(GUISprite::spriteWithName(kAllTabIcon), kAllTab, Morvik::translate("Все предметы"));

    captionRow_ = GUITabPanel::tabPanelCaptionFrameDefault(getWidth(), true);
    captionRow_->setLayout(LayoutRow, 0);
    captionRow_->setLayoutAnchor(AnchorCenterY | AnchorRight);
    captionRow_->setClientMargin(int(XY(8)), 0, int(XY(8)), 0);

    // Auto width lets refreshFilterLabel read how much of the caption the weight takes and give
    // the rest to the title.
    weightText_ = GUICustomRichTextView::customRichText({0, 0});
    weightText_->setIsAutoWidth(true);
    TextDecoration decoration = weightText_->getDecoration();
    decoration.setFontFace("static/data/font/normal.fnt");
    decoration.setBold(true);
    decoration.color = {100, 50, 22};
    weightText_->pushDecoration(decoration);
    captionRow_->addWidget(weightText_);

    gearButton_ = GUISpriteButton::buttonWithName(Modules::Bag::Detail::getGearIcon());
    // The tag is 0 because onWidgetAction recognises this button by its pointer, as it does the
    // page arrows.
    gearButton_->setDelegate(this, 0);
    captionRow_->addWidget(gearButton_);

    filterLabel_ = GUILabel::labelWithString(Morvik::translate("Все предметы"),
                                             "static/data/font/large_bold.fnt", 0, 0, false);
    filterLabel_->setColor(Gui::Default::Color("title"));
    // Pinned, since refreshFilterLabel positions it by hand whenever the weight or the gear button
    // changes.
    filterLabel_->setIsPined(true);
    captionRow_->addWidget(filterLabel_);

    auto pers =
        makeFrameButton(Morvik::translate("Персонаж"), Gui::Default::Color("title"),
                        "static/data/font/normal_bold.fnt",
                        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_");
    pers->setIsPined(true);
    pers->setPosition(captionRow_->getClientLeft(), captionRow_->getHeight() / 2,
                      AnchorLeft | AnchorCenterY);
    // Goes through the bus, so the bag needs no pointer to the character window.
    pers->setPushAction([] {
        Model::sharedInstance()->scheduleEvent(EvtCharacterSwitch,
                                               {{"switch", std::string("pers")}});
    });
    captionRow_->addWidget(pers);
    persButton_ = pers;

    pageArrows_ = GUIArrowScroll::crearteArrowScroll(false, true);
    pageArrows_->setWidth(getClientWidth());
    pageArrows_->setDelegate(this, 0);

    auto cellArea = GUIFrame::frameAuto();
    cellArea->setLayout(LayoutColumn, 0);
    cellArea->setClientMargin(0, 0, int(XY(8)), 0);
    // Made only to be measured; the cells draw the same tile.
    auto const tile = GUISprite::spriteWithName(kTile);
    int const tileWidth = int(tile->getWidth()), tileHeight = int(tile->getHeight());
    // The height left once tabs, caption, arrows and the area's margins are taken off, so all of
    // these must exist by now. With 330 left and a tile 64 high there are 330 / 64 = 5 rows and 10
    // remain empty. A negative remainder counts as 0 below.
    int const free = getClientHeight() - tabs_->getHeight() - captionRow_->getHeight() -
                     pageArrows_->getHeight() - cellArea->getClientTop() -
                     cellArea->getClientBottom();
    // A missing tile measures 0: no cells rather than a division by 0.
    int const columns = tileWidth > 0 ? getClientWidth() / tileWidth : 0;
    int const rows = tileHeight > 0 ? std::max(free, 0) / tileHeight : 0;
    cells_ = GUIItemCells::createItemCells(kTile, columns, rows, "bag");
    cellArea->addWidget(cells_);

    // Top to bottom: tabs, caption, cells, page arrows.
    addWidget(tabs_, 2, 1);
    // The last argument gives the place in the column, so the cells come third although they are
    // added after the arrows.
    addWidget(captionRow_, 1, 2);
    addWidget(pageArrows_, 4, 4);
    addWidget(cellArea, 3, 3);

    // Not added to the bag itself: setParentFrame puts it in the bag's parent, beside the bag.
    settingsPanel_ = GUIAllItemsTabSettingsPanel::allItemsTabSettingsPanel();
    settingsPanel_->setIsPined(true);
    settingsPanel_->close();

    // Two separate dispatchers are followed; onEvent tells them apart by the sender.
    for (Evt evt : {EvtFightState, EvtFightFinished, EvtFightItemStatus})
        ItemBattlePort::events().addEventListener(evt, this);
    for (Evt evt : {EvtUserChanged, EvtItemChanged, EvtItemRemoved, EvtBagFilterSaved})
        Model::sharedInstance()->addEventListener(evt, this);
}

void GUIBag::addTab_(std::shared_ptr<GUIWidget> const& body, int id, std::string const& hint) {
    tabs_->addTabWithBody(body, id, false, 0);
    tabs_->setTabTextAlt(id, hint);
}

std::string const& GUIBag::getGearIcon(bool) const {
    return Modules::Bag::Detail::getGearIcon();
}

// ---- From outside ----

void GUIBag::selectFirstTab() {
    tabs_->selectFirstTab();
}

// Shows the tab of the template's type from its first page. If the chain to the type breaks,
// currentTab_ stays as it was, which is why the goal methods set the all-items tab beforehand. If
// the bag holds nothing of that type, refreshTabs falls back to all items.
void GUIBag::selectTabByItemTplId(int itemTplId) {
    World const& world = World::sharedInstance();
    if (ItemTpl const* tpl = world.getItemTplById(itemTplId))
        if (ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">()))
            if (ItemSubType const* sub = world.getItemSubTypeById(kind->get<"subtypeId">())) {
                currentTab_ = sub->getTypeId();
                int const index = tabs_->getTabIndexById(currentTab_);
                // Scrolls the old tabs to the wanted one; refreshTabs reads this position back
                // before it removes them and applies it to the new set.
                if (index >= 0) tabs_->setVisibleTabs(index, tabs_->getVisibleCount());
            }
    currentPage_ = 0;
    refreshBag();
}

void GUIBag::refresh() {
    // A closed bag is only marked, and onOpen does the rebuilding.
    isUpToDate_ = false;
    if (isOpen()) refreshBag();
}

void GUIBag::refreshAutocharge() {
    if (isOpen())
        cells_->refreshAutocharge();
    else
        isUpToDate_ = false;
}

void GUIBag::setGoalHilight(TargetObjectVO const& goal) {
    // Kept even when the bag is closed, as onOpen looks for a goal and goes to its tab.
    goalHilight_ = goal;
    if (isOpen() && !goalHilight_.getIds().empty()) {
        currentTab_ = kAllTab;
        selectTabByItemTplId(goalHilight_.getIds().front());
    }
}

void GUIBag::removeGoalHilight() {
    goalHilight_ = TargetObjectVO();
    refresh();
}

// Unlike setGoalHilight, this rebuilds whether or not the bag is open and a goal is set.
void GUIBag::applyHilight() {
    currentTab_ = kAllTab;
    auto const& ids = goalHilight_.getIds();
    selectTabByItemTplId(ids.empty() ? 0 : ids.front());
}

// ---- Rebuilding ----

void GUIBag::refreshBag() {
    // The order matters. The tabs may change currentTab_, which the items are chosen by; the items
    // set bagWeight_ and the gear's visibility, which the weight text and title width use.
    refreshTabs();
    refreshItems();
    refreshWeight();
    isUpToDate_ = true;
    isEnableStateApplied_ = true;
}

void GUIBag::refreshTabs() {
    // After a close there are no tabs to ask, and the position onClose saved is kept.
    if (tabs_->getTabCount() > 0) firstVisibleTab_ = tabs_->getFirstVisible();
    tabs_->removeAllTabs();
    addTab_(GUISprite::spriteWithName(kAllTabIcon), kAllTab, Morvik::translate("Все предметы"));

    // One pass over the bag counts every type (getItemCountOfType per type
    // would walk the bag once for each).
    std::map<int, int> counts;
    int damaged = 0;
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems()) {
        // Only items with a count in the "bag" place make a tab appear. Each entry adds 1,
        // whatever its count.
        if (item.getPlaceCount("bag") == 0) continue;
        damaged += isDamaged(item) ? 1 : 0;
        if (ItemSubType const* sub = subTypeOf(item)) ++counts[sub->getTypeId()];
    }
    std::vector<ItemType const*> types;
    for (auto const& [id, type] : World::sharedInstance().getItemTypes()) types.push_back(&type);
    std::stable_sort(types.begin(), types.end(), [](ItemType const* a, ItemType const* b) {
        return a->getOrder() < b->getOrder();
    });
    for (ItemType const* type : types) {
        // A type absent from the map reads as 0 here and gets no tab. If it was the open one, for
        // instance after its last item was sold, the bag returns to all items and scrolls the tabs
        // to the start.
        if (counts[type->getId()] == 0) {
            if (currentTab_ == type->getId()) {
                currentTab_ = kAllTab;
                firstVisibleTab_ = 0;
            }
            continue;
        }
        addTab_(GUILazySprite::lazySprite(type->getPicture(), 0), type->getId(), type->getTitle());
    }

    double const survival = World::sharedInstance().getSettings().get<"survival">();
    // The repair tab needs both a survival setting of 0 or less and a damaged item. When either
    // fails while that tab is open, the bag falls back to all items.
    if (survival <= 0 && damaged != 0) {
        addTab_(GUISprite::spriteWithName(kRepairTabIcon), kRepairTab, Morvik::translate("Ремонт"));
    } else if (currentTab_ == kRepairTab) {
        currentTab_ = kAllTab;
        firstVisibleTab_ = 0;
    }
    // Selected once the full set exists; the scroll position follows, so that the saved one is
    // what stands.
    tabs_->selectTabById(currentTab_, true);
    tabs_->setVisibleTabs(firstVisibleTab_, tabs_->getVisibleCount());
}

int GUIBag::getItemCountOfType(int typeId) const {
    auto const& items = World::sharedInstance().user().getBag().getItems();
    if (typeId == kAllTab) return static_cast<int>(items.size());
    // Counts entries, not pieces: an item whose place count is 20 adds 1.
    int count = 0;
    for (auto const& [id, item] : items) {
        if (item.getPlaceCount("bag") == 0) continue;
        if (typeId == kRepairTab) {
            count += isDamaged(item) ? 1 : 0;
        } else if (ItemSubType const* sub = subTypeOf(item)) {
            count += sub->getTypeId() == typeId ? 1 : 0;
        }
    }
    return count;
}

void GUIBag::refreshItems() {
    if (currentTab_ == kAllTab) {
        // Fetched in this order: the type list brings the panel's lists up to
        // date first.
        std::vector<int> const types = settingsPanel_->getTypeIDFilteres();
        // Both lists are copies, because the getters return references to the panel's own members.
        // The level bounds are read last, after the type call has refreshed them.
        std::vector<int> const qualities = settingsPanel_->getQualitiesFilteres();
        cells_->refreshWithBagFilteres(types, qualities, settingsPanel_->getMinLevel(),
                                       settingsPanel_->getMaxLevel());
    } else {
        // Other tabs go by the tab id alone; the gear's filter does not narrow them.
        cells_->refreshWithBagFilter(currentTab_, 0, {});
    }
    // Pages count from 0. If page 2 was open and only 2 pages remain, 2 >= 2 sends the view back
    // to page 0; having no pages also gives 0.
    if (currentPage_ >= cells_->getPageCount()) currentPage_ = 0;
    cells_->setPage(currentPage_);
    pageArrows_->setScrollLength(cells_->getPageCount());
    pageArrows_->setScrollPosition(currentPage_);

    // Settled before the title is laid out, since a visible gear button takes width from it. The
    // all-items tab alone shows it.
    gearButton_->setIsVisible(false);
    bool known = true;
    if (currentTab_ == kRepairTab) {
        filterLabelText_ = Morvik::translate("Ремонт");
    } else if (currentTab_ == kAllTab) {
        filterLabelText_ = Morvik::translate("Все предметы");
        gearButton_->setIsVisible(true);
    } else if (ItemType const* type = World::sharedInstance().getItemTypeById(currentTab_)) {
        filterLabelText_ = type->getTitle();
    } else {
        known = false;
    }
    if (known) refreshFilterLabel();

    // Cached for refreshWeight. A change of tab or page calls refreshItems alone and leaves the
    // weight text as it is.
    bagWeight_ = World::sharedInstance().user().getBag().getTotalCellWeight("bag");
    cells_->refreshAutocharge();
    cells_->selectCellsByTplId(goalHilight_.getIds());
}

void GUIBag::refreshWeight() {
    int const capacity = World::sharedInstance().user().getSkill("bagSize");
    std::string const figures = Utils::itoa(bagWeight_) + "/" + Utils::itoa(capacity);
    std::string text = "<b>" + Morvik::translate("Вес") + ": ";
    // Red starts above the capacity: 100/100 is plain, 101/100 is red.
    if (bagWeight_ > capacity)
        text += "{sys " + figures + ", " + Utils::intToHexStr(0xFF0000) + "}";
    else
        text += figures;
    text += "</b>";
    weightText_->setText(text, 0, false);
    // The new figures may be wider or narrower, so the room for the title is worked out again.
    refreshFilterLabel();
}

void GUIBag::refreshFilterLabel() {
    if (!filterLabel_) return;
    // The title is centred in what the right-aligned widgets leave. If XY(12) gives 12, a client
    // width of 600 less a weight of 120 leaves 468; a visible gear 34 wide makes it 468 - 12 - 34
    // = 422, with the centre at 211. A caption too narrow for them gives 0, not a negative width.
    int width = captionRow_->getClientWidth() - weightText_->getWidth() - int(XY(12));
    if (gearButton_ && gearButton_->getIsVisible())
        width = width - int(XY(12)) - gearButton_->getWidth();
    width = std::max(width, 0);
    filterLabel_->setPosition(width / 2, captionRow_->getHeight() / 2,
                              AnchorCenterX | AnchorCenterY);
    filterLabel_->setStringWithAlign(filterLabelText_, width, 1, true);
}

void GUIBag::updateEnableState() {
    // Cleared first, so that a closed bag remembers the pending update and onOpen carries it out.
    isEnableStateApplied_ = false;
    if (!isOpen()) return;
    cells_->updateEnableState();
    isEnableStateApplied_ = true;
}

// ---- Overrides ----

void GUIBag::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == &ItemBattlePort::events()) {
        if (evt == EvtFightItemStatus) {
            itemStatusHandler();
            isUpToDate_ = false;
        } else if (evt == EvtFightState) {
            fightStateHandler();
        } else if (evt == EvtFightFinished) {
            fightFinishHandler();
        }
    } else if (evt == EvtUserChanged || evt == EvtItemChanged || evt == EvtItemRemoved) {
        // Only marks the bag; clientUpdate rebuilds it. A burst of item events between two updates
        // thus costs one rebuild, and a closed bag costs none.
        isUpToDate_ = false;
    } else if (evt == EvtBagFilterSaved) {
        if (gearButton_) gearButton_->setSprite(Modules::Bag::Detail::getGearIcon(), false);
        isUpToDate_ = false;
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIBag::clientUpdate(float dt) {
    if (isOpen() && !isUpToDate_) refreshBag();
    GUIWidget::clientUpdate(dt);
}

void GUIBag::setParentFrame(GUIFrame* frame) {
    GUIFrame::setParentFrame(frame);
    // The panel becomes the bag's sibling, and its position is later computed in this parent's
    // coordinates. The comparison avoids adding it twice to one frame; a null frame leaves it
    // where it is.
    if (frame && settingsPanel_ && settingsPanel_->getParentFrame() != frame)
        frame->addWidget(settingsPanel_, 0, 0);
}

void GUIBag::onOpen() {
    // onClose empties the cells and tabs and clears the flag, so a reopened bag is built afresh
    // here.
    if (!isUpToDate_) refreshBag();
    if (!goalHilight_.getIds().empty()) {
        currentTab_ = kAllTab;
        selectTabByItemTplId(goalHilight_.getIds().front());
    }
    if (!isEnableStateApplied_) updateEnableState();
    GUIFrame::onOpen();
}

void GUIBag::closeSettingsPanel_() {
    if (gearButton_) gearButton_->setSprite(Modules::Bag::Detail::getGearIcon(), false);
    if (settingsPanel_ && settingsPanel_->isOpen()) settingsPanel_->close();
}

void GUIBag::onClose() {
    // As a sibling the panel would not go away with the bag, so it is closed explicitly.
    if (settingsPanel_) settingsPanel_->close();
    if (gearButton_) gearButton_->setSprite(Modules::Bag::Detail::getGearIcon(), false);
    GUIFrame::onClose();
    // init_construct calls close() before the widgets are built, hence the null tests here.
    if (cells_) cells_->clearCells();
    if (tabs_) {
        // Read before the tabs are removed, so that the next opening can scroll back to the same
        // place.
        firstVisibleTab_ = tabs_->getFirstVisible();
        tabs_->removeAllTabs();
    }
    isUpToDate_ = false;
}

void GUIBag::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetOtherSelected && eventId == kTabsTag) {
        currentPage_ = 0;
        currentTab_ = Utils::toIntClamped(param.value);
        // Refreshes the items only. A full refreshBag would remove and recreate the tabs while one
        // of them is still reporting its selection.
        refreshItems();
        closeSettingsPanel_();
    } else if (evt == kPageArrowsMoved && sender == pageArrows_.get()) {
        currentPage_ = Utils::toIntClamped(param.value);
        // Goes through refreshItems rather than setting the page directly, so the page is checked
        // against the current page count and the arrows follow.
        refreshItems();
    } else if (evt == EvtWidgetPush && sender == gearButton_.get() && settingsPanel_) {
        if (settingsPanel_->isOpen()) {
            closeSettingsPanel_();
        } else {
            gearButton_->setSprite(Modules::Bag::Detail::getGearIcon(), false);
            GUIFrame* parent = settingsPanel_->getParentFrame();
            // From the middle of the gear's lower edge, through world space, into the parent's
            // coordinates. If XY(80) gives 80 and the gear's centre is at 500, the panel's right
            // edge lands at 580, and its arrow, 80 from that edge, at 500 again.
            engine::Point const world =
                gearButton_->convertToWorldSpace({gearButton_->getWidth() / 2.0f, 0});
            engine::Point const local = parent ? parent->convertToNodeSpace(world) : world;
            settingsPanel_->setPosition(int(local.x + XY(80)), int(local.y - XY(20)),
                                        AnchorRight | AnchorTop);
            settingsPanel_->open();
        }
    }
}
