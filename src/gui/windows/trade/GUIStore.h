// GUIStore: the window in which the player buys what an NPC sells. It shows
// one store's goods in tabs by item sub-type, narrowed by a search text, a
// level range, a class, qualities and "Показать доступные", with special
// tabs for favourites (−1), a quest goal's items (−2), topping up belt
// items (−3) and gifts (−4). The global store's goods are read from the
// static table; another NPC's are asked of the server ("processStore" with
// the NPC alone) and taken only from the listing (Evt 122) that carries the
// kept sequence number; a purchase of the store's goods (Evt 121) loads the
// goods again, once a frame however many were bought. Availability, class
// and basket mode persist as the custom data "storeSettingsMobile". The
// main GUI creates it closed and calls its openers and refreshers; it also
// answers the item buttons' store questions (Gui::Item::ItemStorePort).
// GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "user/QuestTargets.h"

#include <memory>
#include <set>
#include <vector>

class GUIFilterLevel;
class GUIListPanel;
class GUILabel;
class GUIMoneyLabel;
class GUIQualityFiltersButton;
class GUIQualityFiltersFrame;
class GUIStoreCells;
class GUIStoreFilter;
class GUITextEdit;

namespace Gui::Store::Detail {
class ItemPort;
}

// The order of sub-type tabs: ascending "order".
bool subTypeSortFunc(ItemSubType const& a, ItemSubType const& b);

class GUIStore : public GUIWindow2 {
public:
    enum SpecialTab { FavoritesTab = -1, GoalTab = -2, BuyMoreTab = -3, GiftsTab = -4 };
    enum Tag {
        TagSubType = -70,
        TagClass = -71,
        TagAvailable = -72,
        TagQualityButton = -73,
        TagQualities = -49,
        TagLevel = -165
    };

    static std::shared_ptr<GUIStore> createStore() { return Morvik::create<GUIStore>(); }
    GUIStore();
    ~GUIStore() override;
    void init_construct() override;

    // ---- Opening (the main GUI) ----
    void openWithNpcId(int npcId);
    void openWithFilter(int npcId, int subTypeId, int kindId, int slotId);

    // ---- Quest goal and buy-more ----
    void setGoalHilight(TargetObjectVO const& target);
    void removeGoalHilight();
    void setForBuyMore(TargetObjectVO const& target);
    void removeForBuyMore();

    // ---- Refreshers ----
    void refreshStoreSettings();
    void refreshFavorites();
    void setMaxLevel(int level);
    void onUserNpcItemGroups();

    // ---- Filters and settings ----
    void setHideUnavailableItems(bool hide);
    void setTrendFilter(int code);
    void switchBasketMode();
    void storeCustomData();

    // ---- Steps ----
    void setupWidgets();
    void clearWidgets();
    void fullRefresh(AmfLongMap<NpcItem> const& items);
    void applyFilters();
    void applySubType();
    void updateFavorites();
    void refreshEmptyText();
    void setFilterTitle(std::string const& text);

    // ---- State ----
    int getNpcId() const { return npcId_; }
    int getSelectedSubTypeId() const { return selectedSubTypeId_; }
    int getKindIdFilter() const { return kindIdFilter_; }
    int getSlotIdFilter() const { return slotIdFilter_; }
    int getMinLevel() const { return minLevel_; }
    int getMaxLevel() const { return maxLevel_; }
    int getPendingSeq() const { return pendingSeq_; }
    bool getHideUnavailable() const { return hideUnavailable_; }
    bool getBasketMode() const { return basketMode_; }
    std::vector<int> const& getTrendFilter() const { return trendFilter_; }
    std::vector<int> const& getQualityFilter() const { return qualityFilter_; }
    std::set<int> const& getBadges() const { return badges_; }
    AmfLongMap<NpcItem> const& getStoreItems() const { return storeItems_; }
    AmfLongMap<NpcItem> const& getFavoriteItems() const { return favoriteItems_; }
    AmfLongMap<NpcItem> const& getGoalItems() const { return goalItems_; }
    AmfLongMap<NpcItem> const& getBuyMoreItems() const { return buyMoreItems_; }
    NpcItemsByType const& getFilteredByType() const { return filteredByType_; }

    // ---- Controls (empty until the first opening) ----
    std::shared_ptr<GUIStoreCells> const& getStoreCells() const { return storeCells_; }
    std::shared_ptr<GUIListPanel> const& getSubTypeList() const { return subTypeList_; }
    std::shared_ptr<GUIFrame> const& getClassFilters() const { return classFilters_; }
    std::shared_ptr<GUIStoreFilter> const& getAvailableToggle() const { return availableToggle_; }
    std::shared_ptr<GUITextEdit> const& getSearchEdit() const { return searchEdit_; }
    std::shared_ptr<GUIFilterLevel> const& getLevelFilter() const { return levelFilter_; }
    std::shared_ptr<GUIQualityFiltersButton> const& getQualityButton() const {
        return qualityButton_;
    }
    std::shared_ptr<GUIQualityFiltersFrame> const& getQualityFrame() const { return qualityFrame_; }
    std::shared_ptr<GUILabel> const& getEmptyText() const { return emptyText_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void clientUpdate(float dt) override;

private:
    void load_();
    void reload_();
    void requestListing_();
    void selectClassButton_(int code);
    NpcItem const* globalItemFor_(int itemTplId) const;

    std::shared_ptr<GUIFrame> filterBar_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    std::shared_ptr<GUIStoreCells> storeCells_;
    std::shared_ptr<GUIListPanel> subTypeList_;
    std::shared_ptr<GUIFrame> cellsFrame_;
    std::shared_ptr<GUIFrame> classFilters_;
    std::shared_ptr<GUIStoreFilter> availableToggle_;
    std::shared_ptr<GUITextEdit> searchEdit_;
    std::shared_ptr<GUIFilterLevel> levelFilter_;
    std::shared_ptr<GUIQualityFiltersButton> qualityButton_;
    std::shared_ptr<GUIQualityFiltersFrame> qualityFrame_;
    std::shared_ptr<GUILabel> emptyText_;
    int selectedSubTypeId_ = 0;
    int npcId_ = 0;
    int kindIdFilter_ = 0;
    int slotIdFilter_ = 0;
    bool hideUnavailable_ = true;
    std::vector<int> trendFilter_;
    std::vector<int> qualityFilter_;
    std::set<int> badges_;
    int minLevel_ = 1;
    int maxLevel_ = 0;
    int pendingSeq_ = 0;
    bool basketMode_ = false;
    bool reloadPending_ = false;
    AmfLongMap<NpcItem> storeItems_;
    AmfLongMap<NpcItem> favoriteItems_;
    AmfLongMap<NpcItem> goalItems_;
    AmfLongMap<NpcItem> buyMoreItems_;
    ItemSubType favoritesTab_, goalTab_, buyMoreTab_, giftsTab_;
    AmfLongMap<NpcItem> globalStoreItems_;
    NpcItemsByType itemsByType_;
    NpcItemsByType filteredByType_;
    std::shared_ptr<Gui::Store::Detail::ItemPort> itemPort_;
};
