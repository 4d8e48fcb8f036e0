// GUIMap: the world map window ("map"). One tab per map the player may see,
// the shown map's pictures with its areas' titles and touch zones, the
// player's pulsing current point and the swinging destination of the
// followed quest goal, the filter popup under the gear (eight filters, kept
// per player as the custom data "mapSettingsMobile", the sea map with its own
// set) and the side panel with the calendar, pursuit and clan-war pages. A
// touched area opens the teleport popup through the windows' screen port.
//
// The main GUI makes it once (createMap), keeps it closed and opens it by its
// module name; while it is open it calls updateMap, refreshMapSettings and
// onUserCalendar, and the hint windows ask getFarmPointIds. The window is
// one class over several files: GUIMap.cpp (the window, its events and
// actions), GUIMapAreas.cpp (positions, markers, titles, travel, pictures),
// GUIMapFilters.cpp (the filters), GUIMapEvents.cpp (the side panel) and
// GUIMapLayers.cpp (the top layer and the icon layers of professions,
// instances, chests, the clan and sidian mining, with the farm counter).
// GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Area;
class FarmPoint;
class Reputation;
class BaseUser;
class GUICaptureTheFlagIconsPad;
class GUICaptureTheFlagStatus;
class GUICatacombMap;
class GUIChatUsersList;
class GUIClanWarsPage;
class GUIEventFrame;
class GUIEventsPage;
class GUILabel;
class GUILazySprite;
class GUIListPanel;
class GUIPropertyPage;
class GUIPursuitItem;
class GUIPursuitPage;
class GUIShipAnimation;
class GUISimpleGear;
class GUISprite;
class GUISpriteButton;
class GUITabPanel;
class Map;

// The header button of the side panel: the chosen page's icon and title on
// a yellow button, lit green while touched or while its drop-down is open.
class EventFiltersButton : public GUIFrame {
public:
    static std::shared_ptr<EventFiltersButton> create(int width) {
        return Morvik::create<EventFiltersButton>(width);
    }
    explicit EventFiltersButton(int width);
    ~EventFiltersButton() override;
    void init_construct() override;

    void setInfo(GUIPropertyPage const& page);
    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;

    std::shared_ptr<GUILazySprite> const& getPageIcon() const { return pageIcon_; }
    std::shared_ptr<GUILabel> const& getPageTitleLabel() const { return pageTitleLabel_; }

private:
    void updateLook_();

    int width_;
    std::shared_ptr<GUILazySprite> pageIcon_;
    std::shared_ptr<GUILabel> pageTitleLabel_;
};

class GUIMap : public GUIWindow2 {
public:
    using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;
    using WidgetList = std::vector<std::shared_ptr<GUIWidget>>;

    enum EventFilters : int { Events = 0, Pursuit = 1, ClanWars = 2 };
    // A geyser battle's marker: over a clan point with a defender team, with
    // a pretender team (the clan's own battles), or with neither (others').
    enum SidianFightType : int { SidianDefender = 0, SidianPretender = 1, SidianOther = 2 };
    enum Tag : int {
        TagAvailable = -74,
        TagArea = -107,
        TagProffs = -138,
        TagClan = -139,
        TagClanMember = -141,
        TagProfIcon = -177,
        TagInstIcon = -184,
        TagInstance = -185,
        TagClanWarMark = -204,
        TagEventPage = -207,
        TagNaviFarm = -208,
        TagSidianIcon = -209,
        TagChest = -210,
        TagNaviClanFarm = -212,
        TagNaviPretenderFarm = -213,
        TagChests = -214
    };

    static std::shared_ptr<GUIMap> createMap() { return Morvik::create<GUIMap>(); }
    GUIMap();
    ~GUIMap() override;
    void init_construct() override;

    // ---- The window (GUIMap.cpp) ----
    void createFrames();
    void createFrameHierarchy();
    void setupControlProperties();
    // A pinned sprite of the picture in the frame (the window without one).
    std::shared_ptr<GUISprite> loadAndAddPointSprite(GUIFrame* frame, std::string const& path,
                                                     float z);
    void setupSizeFrames();
    void onSelectMapTab(int mapId);
    void cleanContent();
    // Takes every widget of the list out of the list panel when one is
    // given, else out of its parent, and empties the list.
    template <class List> static void cleanArray(List& list, GUIListPanel* listPanel);
    void removeAllFlags();
    void onOpen() override;
    void onClose() override;
    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;
    virtual void onUserCalendar();

    // ---- Areas, positions and travel (GUIMapAreas.cpp) ----
    static Map const* getCurrentUserMap();
    static int getMapIdByAreaId(int areaId);
    engine::Point getAreaPositionOnMap(int areaId) const;
    bool setSpriteAtArea(std::shared_ptr<GUIWidget> const& widget, int areaId, bool visible,
                         float dx, float dy, int alignment);
    void setMapPositionByAreaId(int areaId);
    void updateMap();
    void updateCurrent();
    void updateDestination();
    void animatePoints(float dt);
    void createTitles(GUIFrame& frame);
    // `hint`: the translated text both show under the pointer.
    std::shared_ptr<GUILabel> createTitle(Area const& area, std::string const& hint);
    std::shared_ptr<GUIFrame> createClickZone(Area const& area, std::string const& hint);
    void showTeleportByAreaId(int areaId, BaseUser const& user);
    void createClanWarPictures();
    void clearClanWarPictures();
    void createObjectPictures();
    void clearObjectPictures();
    bool isCurrentMapSailing() const;
    // A number of a chat picture's "clientData" ("mapId:-1,x:10,y:20"); none
    // when the key is missing or its value is not a finite number.
    static std::optional<double> readPictureNumber(std::string const& clientData, char const* key);

    // ---- Filters (GUIMapFilters.cpp) ----
    void refreshMapSettings();
    void saveCurrentFilters();
    void saveCurrentFilters(bool sailing);
    void updateAvailable();
    bool getProffFiltered() const;
    bool getClanFiltered() const;
    bool getSidianFiltered() const;
    bool getClanBattleFiltered() const;
    bool getOtherBattleFiltered() const;
    // The filter popup under the gear: opened, or closed when open.
    void toggleFilterPopup();

    // ---- The side panel (GUIMapEvents.cpp) ----
    std::shared_ptr<GUIFrame> createEventsFilterPanel();
    std::string getGearIcon() const;
    void addEventPage(EventFilters filter, std::shared_ptr<GUIPropertyPage> const& page);
    void selectPage(int filter);
    void removeEventPage(EventFilters filter);
    void createEventButtons();
    void setActiveEvent(std::shared_ptr<GUIEventFrame> const& frame);
    void updateEvent();
    void openEventFrame();
    void closeEventFrame();

    // ---- The top layer and the icon layers (GUIMapLayers.cpp) ----
    void createMapTopLayer();
    static void iconsVisibility(WidgetList const& list, bool visible);
    void createProffIcons();
    void createInstIcons();
    void createChestIcons();
    void createAllClanIcons();
    void createNaviIcons();
    // A hidden swords frame of the battle type, added to the frame.
    std::shared_ptr<GUIFrame> addActiveSidianPointToFrame(GUIFrame& frame, int type);
    void updateActiveFarmCntLabel();
    bool isMinerProfActive() const;
    // Farm point ids of the area of a kind (ProfAltType: 0 the active
    // gathering profession's, 1 clan war, 2 sidian), ascending.
    std::vector<int> getFarmPointIds(int areaId, int kind);
    // The reputation points the player still lacks for a point's rank; a
    // missing farm, profession or reputation lacks nothing.
    static int getRepAttrRemained(Reputation const* reputation, int quality);
    static int getRepAttrRemainedByFarmPoint(FarmPoint const& point);
    static bool checkFarmPointAvailable(FarmPoint const& point);
    static int getQualityByFarmPoint(FarmPoint const& point);
    static int getQualityFirstBotByFarmPoint(FarmPoint const& point);
    void checkCaptureTheFlag();
    // A players list of that kind on the map popups' skin and size, to be
    // filled and opened by the caller.
    static std::shared_ptr<GUIChatUsersList> usersListPopupContent(int type);

    // ---- What the tests and the main GUI read ----
    std::shared_ptr<GUITabPanel> const& getMapTabs() const { return mapTabs_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUIFrame> const& getMapView() const { return mapView_; }
    std::shared_ptr<GUIFrame> const& getMapContent() const { return mapContent_; }
    std::shared_ptr<GUILazySprite> const& getMapBgSprite() const { return mapBgSprite_; }
    std::shared_ptr<GUILazySprite> const& getMapFgSprite() const { return mapFgSprite_; }
    std::shared_ptr<GUISprite> const& getCurrentPoint() const { return currentPoint_; }
    std::shared_ptr<GUISprite> const& getDestinationPoint() const { return destinationPoint_; }
    std::shared_ptr<GUISimpleGear> const& getLoadingGear() const { return loadingGear_; }
    std::shared_ptr<GUISpriteButton> const& getFilterButton() const { return filterButton_; }
    std::shared_ptr<GUIFrame> const& getFilterPopupFrame() const { return filterPopupFrame_; }
    std::shared_ptr<GUIFrame> const& getFilterColumn() const { return filterColumn_; }
    // The filter checkbox of an action tag, or null.
    std::shared_ptr<Checkbox> getCheckbox(int tag) const;
    WidgetList const& getAreaTitles() const { return areaTitles_; }
    std::shared_ptr<GUIFrame> const& getEventsColumn() const { return eventsColumn_; }
    std::shared_ptr<GUICaptureTheFlagIconsPad> const& getCaptureTheFlagIconsPad() const {
        return captureTheFlagIconsPad_;
    }
    std::shared_ptr<GUICaptureTheFlagStatus> const& getCaptureTheFlagStatus() const {
        return captureTheFlagStatus_;
    }
    WidgetList const& getProfIcons() const { return profIcons_; }
    WidgetList const& getInstIcons() const { return instIcons_; }
    WidgetList const& getChestIcons() const { return chestIcons_; }
    WidgetList const& getClanIcons() const { return clanIcons_; }
    WidgetList const& getNaviFarmIcons() const { return naviFarmIcons_; }
    WidgetList const& getNaviClanFarmIcons() const { return naviClanFarmIcons_; }
    WidgetList const& getNaviPretenderFarmIcons() const { return naviPretenderFarmIcons_; }
    std::map<int, std::vector<int>> const& getInstIdsByArea() const { return instIdsByArea_; }
    std::shared_ptr<GUIFrame> const& getFarmCountFrame() const { return farmCountFrame_; }
    std::shared_ptr<GUILabel> const& getFarmCountLabel() const { return farmCountLabel_; }
    std::shared_ptr<GUILabel> const& getFarmCaptionLabel() const { return farmCaptionLabel_; }
    WidgetList const& getClickZones() const { return clickZones_; }
    WidgetList const& getEventFlags() const { return eventFlags_; }
    std::vector<std::shared_ptr<GUIEventFrame>> const& getEventFrames() const {
        return eventFrames_;
    }
    std::shared_ptr<GUIEventFrame> const& getActiveEvent() const { return activeEvent_; }
    std::shared_ptr<GUIEventsPage> const& getEventsPage() const { return eventsPage_; }
    std::shared_ptr<GUIPursuitPage> const& getPursuitPage() const { return pursuitPage_; }
    std::shared_ptr<GUIClanWarsPage> const& getClanWarsPage() const { return clanWarsPage_; }
    std::shared_ptr<EventFiltersButton> const& getEventFiltersButton() const {
        return eventFiltersButton_;
    }
    std::shared_ptr<GUIFrame> const& getEventsPanel() const { return eventsPanel_; }
    std::shared_ptr<GUIFrame> const& getEventsFilterPanel() const { return eventsFilterPanel_; }
    int getEventFilter() const { return eventFilter_; }
    Map const* getShownMap() const { return shownMap_; }
    bool getIsUserMapShown() const { return isUserMapShown_; }
    bool getIsBgLoaded() const { return isBgLoaded_; }
    bool getIsFgLoaded() const { return isFgLoaded_; }
    float getMapScale() const { return mapScale_; }
    float getMapViewWidth() const { return mapViewWidth_; }
    float getMapViewHeight() const { return mapViewHeight_; }

private:
    struct EventPage {
        std::shared_ptr<GUIPropertyPage> page;
        std::shared_ptr<Checkbox> checkbox;
    };

    bool isMapComplete_() const;
    // The farm counter in the view's upper right corner, the gear centred.
    void placeViewOverlays_();
    void onPictureLoaded_(GUIWidget const* sender);
    void setCatacombOfEmptyEvents_();
    void listenWhileOpen_(bool on);
    std::shared_ptr<Checkbox> makeFilterCheckbox_(std::string const& text, int tag);
    // The clan checkbox made again with that text and checked state.
    void replaceClanCheckbox_(std::string const& text, bool checked);
    // A push on a filter: its rule, then the counter and 389.
    void onFilterPushed_(int tag);
    void onClanWarStarted_();
    void onClanWarEnded_();
    // The clan-wars page made, added and selected, and the clan filter made
    // again for the war; the filters stored as the war wants them.
    void startClanWarPage_();
    std::string filterKey_(char const* key, bool sailing) const;
    void onPursuitItemPushed_(GUIPursuitItem& item);
    bool clanIconsShown_() const;
    static std::shared_ptr<GUIWidget> sharedWidget_(GUIWidget& widget);
    // The small instances window of the icon's area, as a popup on it.
    void openInstancesPopup_(GUIWidget& icon);
    // The area exists, lies on the shown map and has both positions.
    bool isAreaOfShownMap_(int areaId) const;
    // Adds the icon to the content at z and to the list, placed on the area.
    void addMapIcon_(std::shared_ptr<GUIWidget> const& icon, WidgetList& list, float z, int areaId,
                     float dx, float dy, bool visible);
    static void setProfAreaHint_(GUIWidget& widget, std::list<int> farmPointIds);

    // Pictures, markers and special maps.
    std::shared_ptr<GUILazySprite> mapBgSprite_, mapFgSprite_;
    std::shared_ptr<GUISprite> currentPoint_, destinationPoint_, teleportPoint_;
    std::shared_ptr<GUICatacombMap> catacombMap_;
    std::shared_ptr<GUICaptureTheFlagIconsPad> captureTheFlagIconsPad_;
    std::shared_ptr<GUICaptureTheFlagStatus> captureTheFlagStatus_;
    bool isBgLoaded_ = false;
    bool isFgLoaded_ = false;
    float mapScale_ = 1.0f;
    // The filter popup and its checkboxes.
    std::shared_ptr<GUIListPanel> filterList_;
    std::shared_ptr<GUIFrame> filterPopupFrame_;
    std::shared_ptr<GUIFrame> filterColumn_;
    // The frame tree.
    std::shared_ptr<GUIFrame> bodyFrame_, mapView_, mapContent_;
    std::shared_ptr<GUITabPanel> mapTabs_;
    std::shared_ptr<GUIFrame> captionFrame_;
    std::shared_ptr<GUILabel> titleLabel_;
    // The side panel.
    std::shared_ptr<GUIFrame> eventsPanel_, eventsColumn_, eventsFilterPanel_;
    std::shared_ptr<EventFiltersButton> eventFiltersButton_;
    int eventFilter_ = Events;
    std::map<int, EventPage> eventPages_;
    std::shared_ptr<GUIEventsPage> eventsPage_;
    std::shared_ptr<GUIPursuitPage> pursuitPage_;
    std::shared_ptr<GUIClanWarsPage> clanWarsPage_;
    engine::Size eventPageSize_;
    std::vector<std::shared_ptr<GUIEventFrame>> eventFrames_;
    std::shared_ptr<GUIEventFrame> activeEvent_;
    WidgetList eventFlags_;
    // The filters.
    std::shared_ptr<GUISpriteButton> filterButton_;
    std::shared_ptr<Checkbox> availableCheckbox_, proffsCheckbox_, instanceCheckbox_,
        chestsCheckbox_, naviFarmCheckbox_, naviClanFarmCheckbox_, naviPretenderFarmCheckbox_,
        clanCheckbox_;
    bool clanCheckedWhenWarStarted_ = false;
    // What lies on the shown map.
    WidgetList clickZones_, areaTitles_, clanWarPictures_, objectPictures_;
    WidgetList profIcons_, clanIcons_, instIcons_, naviFarmIcons_, naviClanFarmIcons_,
        naviPretenderFarmIcons_, chestIcons_, naviAreaFrames_;
    std::map<int, std::vector<int>> instIdsByArea_;
    std::shared_ptr<GUIFrame> farmCountFrame_;
    std::shared_ptr<GUILabel> farmCaptionLabel_, farmCountLabel_;
    std::shared_ptr<GUISimpleGear> loadingGear_;
    Map const* shownMap_ = nullptr;
    Map const* userMap_ = nullptr;
    bool isUserMapShown_ = true;
    std::shared_ptr<GUIShipAnimation> shipAnimation_;
    bool isChestsDirty_ = false;
    float destinationPhase_ = 0;
    float currentPhase_ = 0;
    float clientWidth_ = 0, clientHeight_ = 0;
    float mapViewWidth_ = 0, mapViewHeight_ = 0;
    std::string mapBgPath_, mapFgPath_;
    bool listening_ = false;
};
