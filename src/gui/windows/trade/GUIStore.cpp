/*
 * Turns one NPC's offers into a tabbed, filtered list of goods. Data moves one way: load_() or a
 * server listing hands items to fullRefresh(), which groups them by sub-type; applyFilters()
 * narrows the groups, rebuilds the tabs and picks one; applySubType() puts that tab's goods into
 * the cells. Later changes enter at the step they need: a tab push at applySubType(), a filter
 * change at applyFilters(), a purchase at reload_(). The widgets do not exist before the first
 * opening, so these steps test their pointers, while the filter values live in plain members and
 * outlast the widgets.
 */
#include "gui/windows/trade/GUIStore.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/inventory/GUIStoreFilters.h"
#include "gui/windows/trade/GUIStoreCells.h"
#include "network/commands/GameCommands.h"
#include "templates/ItemClassRecords.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserNpcStore.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Carries "npcItemId", the offer that was bought.
constexpr Evt stBought = static_cast<Evt>(121);
// Carries "seq", the number of the request it answers, and "items", the offers by id.
constexpr Evt stListing = static_cast<Evt>(122);

int stXy(float length) {
    return int(XY(length));
}

int stGlobalNpc() {
    return World::sharedInstance().getSettings().get<"globalStoreNpc">();
}

// Lets a special tab go through the same ItemSubType path as a real one. No order is set, because
// applyFilters() adds these tabs by hand, outside the sort.
ItemSubType stSpecialTab(int id, std::string const& picture, std::string const& title) {
    ItemSubType tab;
    tab.setId(id);
    tab.setPicture(picture);
    tab.setTitle(Morvik::translate(title));
    return tab;
}

} // namespace

namespace Gui::Store::Detail {

// What the item buttons ask of the store, the player and the main GUI.
class ItemPort : public Gui::Item::ItemStorePort {
public:
    std::optional<ItemData> getOwnedItem(int itemTplId) override {
        // The bag hands out a pointer to its own record; the optional holds a copy, so the
        // caller's data does not change or dangle when the bag does.
        if (ItemData const* item =
                World::sharedInstance().user().getBag().getItemByArticleId(itemTplId, ""))
            return *item;
        return std::nullopt;
    }
    // Uses the cells' own test, with the NPC of the offer rather than the one whose store is open,
    // so the answer does not depend on what the window shows.
    bool isItemAvailable(NpcItem const& offer, int level) override {
        return GUIStoreCells::isItemAvailable(offer, offer.get<"npcId">(), 0, {}, 0, level, {},
                                              false, true);
    }
    int getNpcItemMaxCount(NpcItem const& offer) override {
        return World::sharedInstance().user().getNpcItemMaxCount(offer);
    }
    double getNpcItemExpiration(NpcItem const& offer) override {
        return World::sharedInstance().user().getNpcItemExpiration(offer);
    }
    void openItemInfo(EventData const& parameters) override {
        if (auto root = GUIRoot::current()) root->openItemInfo(parameters);
    }
    void auctionWithItemTplFinding(int itemTplId) override {
        WindowsScreenPort::currentOrNone()->auctionWithItemTplFinding(itemTplId);
    }
};

} // namespace Gui::Store::Detail

bool subTypeSortFunc(ItemSubType const& a, ItemSubType const& b) {
    return a.getOrder() < b.getOrder();
}

GUIStore::GUIStore() : GUIWindow2("store", BigWithTitle, 2) {
    // The range starts at the full level cap, so goods are not cut by level before the level
    // widget exists.
    maxLevel_ = World::sharedInstance().getSettings().get<"levelCap">();
    favoritesTab_ = stSpecialTab(FavoritesTab, "static/data/gui/icons/heart.png", "Избранное");
    goalTab_ = stSpecialTab(GoalTab, "static/data/gui/icons/heart.png", "Цели задания");
    buyMoreTab_ = stSpecialTab(BuyMoreTab, "static/data/gui/icons/tabAll.png", "Докупка предметов");
    World& world = World::sharedInstance();
    if (ItemSubType const* gifts =
            world.getItemSubTypeById(world.getSettings().get<"giftSubtype">()))
        giftsTab_ = stSpecialTab(GiftsTab, gifts->getPicture(), "Подарки");
}

GUIStore::~GUIStore() = default;

void GUIStore::init_construct() {
    GUIWindow2::init_construct();
    setIsStayAlone(true);
    setIsHelpButton(true);
    setSoundForAction(EvtWidgetOpened, "store");
    setSuperTitle(Morvik::translate("Магазин"));
    std::weak_ptr<GUIWidget> weak = this_widget();
    // The callback tests the weak reference before it touches this, so a push that comes after the
    // window is gone does nothing.
    addWindowButton(Morvik::translate("Корзина"), [weak, this] {
        if (weak.lock()) switchBasketMode();
    });
    itemPort_ = std::make_shared<Gui::Store::Detail::ItemPort>();
    Gui::Item::ItemStorePort::install(itemPort_);
}

// ---- Composition ----

void GUIStore::setupWidgets() {
    // Starts from nothing, so the method can also rebuild a window that already has its widgets.
    clearWidgets();
    World& world = World::sharedInstance();
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setLayout(LayoutColumn, 0);
    setClientMargin(stXy(8), getClientBottom(), stXy(8), getClientTop());
    setDefaultSizeAndPlace(2.0f);

    filterBar_ = GUIFrame::frame(getClientWidth(), 0);
    filterBar_->setIsAutoHeight(true);
    filterBar_->setLayout(LayoutRow, stXy(8));
    filterBar_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    int const margin = stXy(4);
    filterBar_->setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithColumn(0, "static/data/gui/panels/panel12B.png", "", "", 8))
        filterBar_->addTileset(skin);

    auto editSkin = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8);
    TextDecoration decoration;
    decoration.setFontFace("static/data/font/large.fnt");
    decoration.setBold(true);
    decoration.color = Gui::Default::Color("title");
    searchEdit_ = GUITextEdit::textEdit(
        {float(stXy(400)), float(editSkin ? editSkin->getTilesetHeight() : 0)}, true, decoration,
        true);
    if (editSkin) searchEdit_->addTileset(editSkin);
    searchEdit_->setPlaceHolder(Morvik::translate("Поиск"));
    searchEdit_->setDelegate(this, 0);
    filterBar_->addWidget(searchEdit_);

    levelFilter_ = GUIFilterLevel::filterLevel(this);
    levelFilter_->setMinLevel(1);
    levelFilter_->setMaxLevel(world.getSettings().get<"levelCap">());
    filterBar_->addWidget(levelFilter_);

    auto classRow = GUIFrame::frameAuto();
    classRow->setLayout(LayoutRow, stXy(8));
    classFilters_ = GUIFrame::frameAuto();
    classFilters_->setLayout(LayoutRow, stXy(8));
    classFilters_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    classFilters_->addWidget(
        GUIStoreFilter::storeFilter(Morvik::translate("Все\nклассы"), this, TagClass, 0));
    for (auto const& [id, trend] : world.getTrends())
        classFilters_->addWidget(
            GUIStoreFilter::storeFilter(Morvik::translate("Класс") + "\n" + trend.get<"title">(),
                                        this, TagClass, trend.get<"code">()));
    classRow->addWidget(classFilters_);
    availableToggle_ =
        GUIStoreFilter::storeFilter(Morvik::translate("Показать доступные"), this, TagAvailable, 0);
    // The toggle mirrors hideUnavailable_: selected means that unavailable goods are left out.
    availableToggle_->setIsSelected(hideUnavailable_);
    classRow->addWidget(availableToggle_);
    filterBar_->addWidget(classRow);

    qualityButton_ = GUIQualityFiltersButton::qualityFiltersButton();
    qualityButton_->setIsPined(true);
    qualityButton_->setIsTransparent(false);
    qualityButton_->setDelegate(this, TagQualityButton);
    // The drop-down starts closed, in step with its unselected button; from then on a push of the
    // button opens or closes it.
    qualityFrame_ = GUIQualityFiltersFrame::qualityFiltersFrame(this, -stXy(160));
    qualityFrame_->setIsPined(true);
    qualityFrame_->setIsMoveTopSelected(true);
    qualityFrame_->close();
    filterBar_->addWidget(qualityButton_);
    filterBar_->addWidget(qualityFrame_);
    qualityButton_->setPosition(filterBar_->getWidth() - getClientRight(),
                                filterBar_->getClientBottom() + stXy(8),
                                AnchorRight | AnchorBottom);
    qualityFrame_->setPosition(filterBar_->getWidth() - stXy(20), -stXy(2),
                               AnchorRight | AnchorTop);
    addWidget(filterBar_, 1, getWidgetCount());

    // The goods get the height the filter bar leaves, so the bar must be filled and added first.
    // With 900 of client height and a bar of 120 the content is 780 high; a bar taller than the
    // window gives 0, not a negative height.
    content_ =
        GUIFrame::frame(getClientWidth(), std::max(getClientHeight() - filterBar_->getHeight(), 0));
    content_->setLayout(LayoutRow, 0);
    subTypeList_ = GUIListPanel::listPanel(false, false);
    subTypeList_->setWidthAndHeight(stXy(450), content_->getClientHeight());
    if (auto skin = Tileset::tilesetWithRow(0, "", "", "static/data/gui/panels/defaultR.png", 8))
        subTypeList_->addTileset(skin);
    subTypeList_->setClientMargin(0, 0, stXy(8), 0);
    content_->addWidget(subTypeList_);
    cellsFrame_ = GUIFrame::frame(std::max(content_->getClientWidth() - stXy(450), 0),
                                  content_->getClientHeight());
    storeCells_ = GUIStoreCells::storeCellsWithList(cellsFrame_->getClientWidth(),
                                                    content_->getClientHeight());
    cellsFrame_->addWidget(storeCells_);
    emptyText_ = GUILabel::labelWithString("", "static/data/font/large.fnt", 0, 1, false);
    emptyText_->setColor(Gui::Default::Color("standart"));
    // Placed by hand: refreshEmptyText() centres it over the cells, and applySubType() shows it
    // just for an empty favourites tab.
    emptyText_->setIsPined(true);
    emptyText_->setIsVisible(false);
    cellsFrame_->addWidget(emptyText_);
    content_->addWidget(cellsFrame_);
    addWidget(content_, 0, getWidgetCount());

    setFilterTitle(Morvik::translate("Все предметы"));

    moneyLabel_ = makeTitleMoneyLabel();
    addWidget(moneyLabel_);
    // Comes last because it pushes the saved class, availability and basket mode into the widgets
    // made above.
    refreshStoreSettings();
}

void GUIStore::clearWidgets() {
    setIsAutoHeight(false);
    // The frames leave the window while their pointers are still held; the resets below then let
    // go of them and their children. An empty storeCells_ afterwards tells the openers to build
    // everything again.
    if (filterBar_) removeWidget(filterBar_);
    if (content_) removeWidget(content_);
    if (moneyLabel_) removeWidget(moneyLabel_);
    if (searchEdit_) searchEdit_->detachWithIME();
    filterBar_.reset();
    content_.reset();
    moneyLabel_.reset();
    storeCells_.reset();
    subTypeList_.reset();
    cellsFrame_.reset();
    classFilters_.reset();
    availableToggle_.reset();
    searchEdit_.reset();
    levelFilter_.reset();
    qualityButton_.reset();
    qualityFrame_.reset();
    emptyText_.reset();
}

void GUIStore::setFilterTitle(std::string const& text) {
    setTitle(text, 1);
}

// ---- Opening ----

void GUIStore::openWithNpcId(int npcId) {
    // Must come before load_(): without the sub-type list applyFilters() stops before it makes any
    // tabs.
    if (!storeCells_) setupWidgets();
    setId(npcId);
    // Drops the narrowing an earlier openWithFilter() may have left, so the whole store is shown.
    kindIdFilter_ = 0;
    slotIdFilter_ = 0;
    // The goods outlive closing, so opening the same NPC again keeps the chosen tab and the scroll
    // position. Another NPC, or a store without goods, starts over with no tab chosen.
    if (storeItems_.empty() || npcId != npcId_) {
        selectedSubTypeId_ = 0;
        npcId_ = npcId;
        if (storeCells_) storeCells_->resetScrollPosition();
    }
    load_();
    open();
}

void GUIStore::openWithFilter(int npcId, int subTypeId, int kindId, int slotId) {
    if (!storeCells_) setupWidgets();
    setId(npcId);
    npcId_ = npcId;
    // A wish, not a promise: applyFilters() keeps this tab only if the filters leave goods in it
    // and no goal or buy-more goods claim the selection.
    selectedSubTypeId_ = subTypeId;
    kindIdFilter_ = kindId;
    slotIdFilter_ = slotId;
    load_();
    open();
}

void GUIStore::load_() {
    int const globalNpc = stGlobalNpc();
    if (npcId_ == globalNpc) {
        pendingSeq_ = 0;
        // Collected once and kept for the life of the window; later openings and reloads reuse
        // this copy.
        if (globalStoreItems_.empty())
            for (auto const& [id, item] : World::sharedInstance().getNpcItems())
                if (item.get<"npcId">() == globalNpc)
                    globalStoreItems_.emplace(item.get<"id">(), item);
        fullRefresh(globalStoreItems_);
        return;
    }
    // Empties the store at once, so the goods of the previous NPC are not on show while the reply
    // is on its way. With no sub-types to choose from, applyFilters() leaves the selected tab
    // alone, so a tab asked for by openWithFilter() survives until the listing comes.
    fullRefresh({});
    requestListing_();
}

// Unlike load_(), leaves the present goods on screen until the new listing replaces them. The
// global copy is already filled here, since npcId_ becomes the global NPC only in an opener, which
// calls load_().
void GUIStore::reload_() {
    if (npcId_ == stGlobalNpc()) {
        fullRefresh(globalStoreItems_);
        return;
    }
    requestListing_();
}

void GUIStore::requestListing_() {
    // The listing is the reply to this command: keep the number it will
    // carry, or none when it did not go out.
    pendingSeq_ = Morvik::Network::Default::getSeq();
    // With −1 kept, onEvent() takes no listing at all. Otherwise just the latest request counts:
    // after requests 57 and 58, a late reply to 57 is dropped.
    if (Morvik::Network::Default::Request::processStore(npcId_, "", 0,
                                                        std::list<ProcessStoreItem>{}) < 0)
        pendingSeq_ = -1;
}

// ---- Filtering ----

void GUIStore::fullRefresh(AmfLongMap<NpcItem> const& items) {
    storeItems_ = items;
    // Badges come from the store's visible goods before the player's filters, so the money label
    // does not change with a search or a level range.
    badges_.clear();
    World& world = World::sharedInstance();
    for (auto const& [id, item] : storeItems_)
        if (item.get<"badge">() != 0 && !item.get<"hidden">() && world.checkVisibleCondition(&item))
            badges_.insert(item.get<"badge">());
    if (moneyLabel_) moneyLabel_->showBadges(badges_);
    // Kind and slot are applied here, once per load. The result stays in itemsByType_, from which
    // applyFilters() can start afresh every time, so loosening a filter brings goods back without
    // a reload.
    fillNpcItemsByType(storeItems_, kindIdFilter_, slotIdFilter_, itemsByType_);
    applyFilters();
}

void GUIStore::applyFilters() {
    std::string const search = searchEdit_ ? searchEdit_->getString() : std::string();
    applyNpcItemsFilter(search, itemsByType_, trendFilter_, minLevel_, maxLevel_, qualityFilter_,
                        !hideUnavailable_, filteredByType_);
    updateFavorites();
    if (!subTypeList_) return;
    int keep = subTypeList_->getScrollPosition();
    subTypeList_->clearList();
    // How strong the claim on the selection is: 0 none, 1 favourites, 2 the tab chosen before and
    // still present, 3 buy-more, 4 the goal. If sub-type 7 was chosen and still has goods, rank is
    // 2: favourites cannot take over, but buy-more goods can, and raise it to 3. With a goal at 4
    // the buy-more tab is added but not selected.
    int rank = 0;
    // The goal tab is gone, so its selection must not linger; 0 lets the steps below choose
    // another.
    if (goalItems_.empty() && selectedSubTypeId_ == GoalTab) {
        selectedSubTypeId_ = 0;
        keep = 0;
    }
    World& world = World::sharedInstance();
    std::vector<ItemSubType> subTypes;
    for (auto const& [id, list] : filteredByType_)
        if (ItemSubType const* subType = world.getItemSubTypeById(id)) {
            // Copied, so the sort below orders this list and not the world's records.
            subTypes.push_back(*subType);
            if (selectedSubTypeId_ != 0 && selectedSubTypeId_ == id) rank = 2;
        }
    int const width = subTypeList_->getListClientWidth();
    auto addTab = [&](ItemSubType const& record) {
        auto tab = Morvik::create<GUIStoreItemSubType>(record, width);
        tab->setDelegate(this, TagSubType);
        subTypeList_->addListItem(tab);
    };
    bool const global = npcId_ == stGlobalNpc();
    if (global) addTab(giftsTab_);
    if (!goalItems_.empty()) {
        addTab(goalTab_);
        selectedSubTypeId_ = GoalTab;
        keep = 0;
        rank = 4;
    }
    if (!buyMoreItems_.empty()) {
        addTab(buyMoreTab_);
        if (rank <= 2) {
            selectedSubTypeId_ = BuyMoreTab;
            keep = 0;
            rank = 3;
        }
    }
    if (global) {
        addTab(favoritesTab_);
        if (rank <= 1 && !favoriteItems_.empty()) {
            selectedSubTypeId_ = FavoritesTab;
            keep = 0;
            rank = 1;
        }
    }
    // Stable, so sub-types of equal order stay in the order of filteredByType_.
    std::stable_sort(subTypes.begin(), subTypes.end(), subTypeSortFunc);
    // Nothing claimed the selection, so the first sorted tab gets it and the list scrolls back to
    // the top. An empty store keeps the old id.
    if (rank == 0 && !subTypes.empty()) {
        selectedSubTypeId_ = subTypes.front().getId();
        keep = 0;
    }
    for (ItemSubType const& subType : subTypes) addTab(subType);
    // Needs all tabs in the list, so it follows the last addTab(); the scroll position read before
    // clearList() is put back after it.
    subTypeList_->selectListItemById(selectedSubTypeId_);
    subTypeList_->setScrollPosition(keep);
    applySubType();
}

void GUIStore::applySubType() {
    if (emptyText_) emptyText_->setIsVisible(false);
    if (storeCells_) {
        if (selectedSubTypeId_ == GoalTab) {
            storeCells_->setItems(goalItems_, "");
        } else if (selectedSubTypeId_ == FavoritesTab) {
            storeCells_->setItems(favoriteItems_, "");
            if (favoriteItems_.empty() && emptyText_) {
                emptyText_->setIsVisible(true);
                refreshEmptyText();
            }
        } else if (selectedSubTypeId_ == BuyMoreTab && !buyMoreItems_.empty()) {
            int cell = 0;
            // The belt of the first buy-more item stands for the whole tab; the cell number is not
            // used.
            std::string const belt = World::sharedInstance().user().inWhichBelt(
                buyMoreItems_.begin()->second.get<"itemTplId">(), cell);
            storeCells_->setItems(buyMoreItems_, belt);
        } else {
            auto it = filteredByType_.find(selectedSubTypeId_);
            storeCells_->setItems(it == filteredByType_.end() ? std::list<NpcItem>{} : it->second,
                                  "");
        }
    }
    // An id without a sub-type record leaves the title as it was.
    if (ItemSubType const* subType = World::sharedInstance().getItemSubTypeById(selectedSubTypeId_))
        setFilterTitle(subType->getTitle());
}

void GUIStore::updateFavorites() {
    favoriteItems_.clear();
    // Favourites are looked up among the filtered goods, so one that the search, level or another
    // filter hides is missing from this tab too.
    if (filteredByType_.empty()) return;
    for (int id : World::sharedInstance().user().getFavorites()) {
        bool found = false;
        for (auto const& [subType, list] : filteredByType_) {
            for (NpcItem const& item : list)
                if (item.get<"id">() == id) {
                    favoriteItems_.emplace(id, item);
                    found = true;
                    break;
                }
            // The inner break leaves just one sub-type's list; this one ends the search for the
            // id.
            if (found) break;
        }
    }
}

void GUIStore::refreshEmptyText() {
    if (!emptyText_ || !cellsFrame_) return;
    int width = cellsFrame_->getClientWidth();
    int centre = cellsFrame_->getWidth() / 2;
    // The basket takes its width from the right, so the text moves left by half of it. With cells
    // 1000 wide and a basket of 300 the text is at most 700 wide and centred at 350.
    if (basketMode_ && storeCells_) {
        width -= storeCells_->getBasketWidth();
        centre -= storeCells_->getBasketWidth() / 2;
    }
    emptyText_->setStringWithAlign(
        Morvik::translate("Часто покупаемые товары удобно добавлять во вкладку «Избранное». "
                          "Чтобы сделать это, откройте информацию о предмете и нажмите кнопку "
                          "«Нравится»."),
        std::max(width, 0), 1, false);
    emptyText_->setPosition(centre, cellsFrame_->getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

// ---- Goal and buy-more ----

NpcItem const* GUIStore::globalItemFor_(int itemTplId) const {
    // Null when the global store does not sell the item; callers skip such items.
    return World::sharedInstance().getNpcItemPtrByNpcIdAndItemTplId(stGlobalNpc(), itemTplId);
}

void GUIStore::setGoalHilight(TargetObjectVO const& target) {
    // While the window is closed the goods just wait here: the next opening runs applyFilters(),
    // which selects the goal tab. Closing does not remove them.
    goalItems_.clear();
    if (selectedSubTypeId_ == GoalTab) selectedSubTypeId_ = 0;
    for (int itemTplId : target.getIds())
        if (NpcItem const* item = globalItemFor_(itemTplId))
            goalItems_.emplace(item->get<"id">(), *item);
    if (isOpen()) applyFilters();
}

void GUIStore::removeGoalHilight() {
    // The selection needs no reset here, since applyFilters() drops a goal tab that has no goods.
    goalItems_.clear();
    if (isOpen()) applyFilters();
}

void GUIStore::setForBuyMore(TargetObjectVO const& target) {
    buyMoreItems_.clear();
    if (selectedSubTypeId_ == BuyMoreTab) selectedSubTypeId_ = 0;
    World& world = World::sharedInstance();
    for (int itemTplId : target.getIds()) {
        if (NpcItem const* item = globalItemFor_(itemTplId))
            buyMoreItems_.emplace(item->get<"id">(), *item);
        // An item may also be sold as a pack: for item 10 with pack 20, the offers for both are
        // collected, as far as the global store has them. The map is keyed by offer id, so the
        // same offer is held once.
        if (ItemTpl const* tpl = world.getItemTplById(itemTplId))
            if (int const pack = tpl->get<"packItemTplId">(); pack != 0)
                if (NpcItem const* item = globalItemFor_(pack))
                    buyMoreItems_.emplace(item->get<"id">(), *item);
    }
    if (isOpen()) applyFilters();
}

void GUIStore::removeForBuyMore() {
    // Runs on every closing; leaving early keeps the player's tab for the next opening when there
    // was nothing to top up.
    if (buyMoreItems_.empty()) return;
    selectedSubTypeId_ = 0;
    buyMoreItems_.clear();
    if (isOpen()) applyFilters();
}

// ---- Refreshers and settings ----

void GUIStore::refreshStoreSettings() {
    core::Amf const& settings = World::sharedInstance().user().getStoreSettings();
    if (settings.isArray()) {
        // A missing "hide" or "basket" keeps the present value, while a missing "trend" means 0,
        // all classes.
        if (settings.find("hide")) hideUnavailable_ = static_cast<bool>(settings["hide"]);
        if (settings.find("basket")) basketMode_ = static_cast<bool>(settings["basket"]);
    }
    int const trend =
        settings.isArray() && settings.find("trend") ? static_cast<int>(settings["trend"]) : 0;
    trendFilter_ = {trend};
    if (availableToggle_) availableToggle_->setIsSelected(hideUnavailable_);
    selectClassButton_(trend);
    if (storeCells_) storeCells_->setBasketMode(basketMode_);
    refreshEmptyText();
    if (isOpen()) applyFilters();
}

void GUIStore::refreshFavorites() {
    if (!isOpen()) return;
    updateFavorites();
    if (selectedSubTypeId_ == FavoritesTab) applySubType();
}

void GUIStore::setMaxLevel(int level) {
    if (!levelFilter_) return;
    maxLevel_ = level;
    levelFilter_->setMaxLevel(level);
    if (isOpen()) applyFilters();
}

void GUIStore::onUserNpcItemGroups() {
    // A closed store forgets its NPC instead, so the next openWithNpcId() for a real one takes it
    // as new and starts without a chosen tab.
    if (isOpen())
        applyFilters();
    else
        npcId_ = 0;
}

void GUIStore::storeCustomData() {
    // Search text, levels and qualities are not saved; they last only as long as the window.
    World::sharedInstance().user().saveStoreSettings(
        hideUnavailable_, trendFilter_.empty() ? 0 : trendFilter_.front(), basketMode_);
}

void GUIStore::setHideUnavailableItems(bool hide) {
    hideUnavailable_ = hide;
    if (availableToggle_) availableToggle_->setIsSelected(hide);
    if (isOpen()) applyFilters();
    storeCustomData();
}

void GUIStore::setTrendFilter(int code) {
    // Class 0 stands for all classes and becomes an empty filter, which storeCustomData() turns
    // back into 0. Code 3 becomes {3} and is saved as 3.
    trendFilter_ = code == 0 ? std::vector<int>{} : std::vector<int>{code};
    selectClassButton_(code);
    if (isOpen()) applyFilters();
    storeCustomData();
}

void GUIStore::selectClassButton_(int code) {
    if (!classFilters_) return;
    // Class buttons carry the class code as their id, with 0 for the all-classes button, so the
    // code finds its button directly.
    if (auto button = classFilters_->getWidgetById(code)) classFilters_->selectWidget(button.get());
}

void GUIStore::switchBasketMode() {
    basketMode_ = !basketMode_;
    if (storeCells_) storeCells_->setBasketMode(basketMode_);
    // The goods stay the same, so no filtering is needed; just the centre of the text depends on
    // the basket.
    refreshEmptyText();
    storeCustomData();
}

// ---- Actions and events ----

void GUIStore::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (!sender) return;
    if (eventId == TagSubType && evt == EvtWidgetPush) {
        auto* tab = dynamic_cast<GUIStoreItemSubType*>(sender);
        if (!tab) return;
        // Gifts are an action, not a list: the store closes and the gift window opens, with the
        // selected tab unchanged.
        if (tab->getId() == GiftsTab) {
            close();
            WindowsScreenPort::currentOrNone()->showSendGiftWindow("", 0);
            return;
        }
        if (subTypeList_) subTypeList_->selectListItemById(tab->getId());
        if (tab->getId() != selectedSubTypeId_) {
            selectedSubTypeId_ = tab->getId();
            if (storeCells_) storeCells_->resetScrollPosition();
            // Calls applySubType() and not applyFilters(), which would clear the list the pushed
            // tab is in and give the selection back to any goal goods.
            applySubType();
        }
        return;
    }
    if (evt == EvtWidgetPush) {
        switch (eventId) {
        case TagLevel:
            if (levelFilter_) {
                // The widget's range is copied to the members because the filtering reads just
                // those.
                minLevel_ = levelFilter_->getMinLevel();
                maxLevel_ = levelFilter_->getMaxLevel();
            }
            applyFilters();
            return;
        case TagQualityButton:
            if (qualityButton_) {
                qualityButton_->setIsSelected(!qualityButton_->getIsSelected());
                if (qualityFrame_) {
                    if (qualityButton_->getIsSelected())
                        qualityFrame_->open();
                    else
                        qualityFrame_->close();
                }
            }
            return;
        case TagAvailable:
            setHideUnavailableItems(!hideUnavailable_);
            return;
        case TagClass:
            setTrendFilter(sender->getId());
            return;
        case TagQualities:
            if (qualityFrame_) qualityFilter_ = qualityFrame_->getQuality();
            if (qualityButton_) qualityButton_->setQuality(qualityFilter_);
            applyFilters();
            return;
        default:
            break;
        }
    }
    // Typing alone does not filter; Return does. Any other filter change also picks up the text
    // typed so far.
    if (evt == EvtTextEditReturn && sender == searchEdit_.get()) applyFilters();
}

void GUIStore::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == stBought) {
        NpcItem const* item =
            World::sharedInstance().getNpcItemById(getEventData<int>(data, "npcItemId", 0));
        // Goods bought at once come one event each: the store loads again
        // once, in its next frame.
        if (item && item->get<"npcId">() == npcId_) reloadPending_ = true;
    } else if (evt == stListing && npcId_ != stGlobalNpc() && pendingSeq_ >= 0 &&
               getEventData<int>(data, "seq", -1) == pendingSeq_) {
        AmfLongMap<NpcItem> items;
        World& world = World::sharedInstance();
        for (auto const& [key, entry] :
             getEventData<AmfLongMap<NpcItem>>(data, "items", AmfLongMap<NpcItem>{})) {
            // An entry without an id of its own takes its map key: id 0 under key 512 becomes 512.
            int const id = entry.get<"id">() != 0 ? entry.get<"id">() : key;
            NpcItem const* known = world.getNpcItemById(id);
            // The reply is a thin layer over the static record: price and the other fields come
            // from the world's table, and just "restricted" and "key" are taken from the server.
            NpcItem record = known ? *known : NpcItem();
            record.set<14>(std::string(entry.get<"restricted">()));
            record.set<15>(std::string(entry.get<"key">()));
            items.insert_or_assign(id, std::move(record));
        }
        fullRefresh(items);
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIStore::clientUpdate(float dt) {
    if (reloadPending_) {
        // Cleared before the reload, so a purchase reported later asks for a new one. If the store
        // has closed meanwhile, the request is dropped.
        reloadPending_ = false;
        if (isOpen()) reload_();
    }
    GUIWindow2::clientUpdate(dt);
}

void GUIStore::onOpen() {
    if (moneyLabel_) moneyLabel_->startListeningEvents();
    auto const model = Model::sharedInstance();
    // Listening lasts from opening to closing, so a listing that arrives after the store is closed
    // is not taken.
    model->addEventListener(stBought, this);
    model->addEventListener(stListing, this);
    GUIWindow2::onOpen();
}

void GUIStore::onClose() {
    GUIWindow2::onClose();
    removeForBuyMore();
    if (moneyLabel_) moneyLabel_->stopListeningEvents();
    // Tabs and cells are emptied, but the frames and storeItems_ stay: the next opening needs no
    // new widgets and can tell whether it is the same store.
    if (subTypeList_) subTypeList_->clearList();
    if (storeCells_) storeCells_->clearStoreCells();
    if (searchEdit_) searchEdit_->detachWithIME();
    auto const model = Model::sharedInstance();
    model->removeEventListener(stBought, this);
    model->removeEventListener(stListing, this);
    // The next opening loads the goods anyway, so a reload still waiting would only repeat that.
    reloadPending_ = false;
}
