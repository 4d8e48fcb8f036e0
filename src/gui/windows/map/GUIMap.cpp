// GUIMap: the window, its frame tree, opening and closing, the map tabs,
// picture loading, the per-frame step and the dispatch of its events and
// widget actions.
#include "gui/windows/map/GUIMap.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/arena/GUICaptureTheFlagStatus.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/map/GUICaptureTheFlagIconsPad.h"
#include "gui/windows/map/GUICatacombMap.h"
#include "gui/windows/map/GUIClanWarsPage.h"
#include "gui/windows/map/GUIEventsPage.h"
#include "gui/windows/map/GUIInstAltFrame.h"
#include "gui/windows/map/GUIPursuitPage.h"
#include "gui/windows/map/GUIShipAnimation.h"
#include "messages/BaseUser.h"
#include "messages/records/PartyRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/MapTemplates.h"
#include "templates/Settings.h"
#include "user/ActiveEvents.h"
#include "user/UserVO.h"
#include "user/UserVOFarmPoints.h"
#include "world/World.h"

#include <algorithm>
#include <list>

namespace {

// In unscaled units: each use passes through mpXy or mpXyi. The side panel, its pages and the
// filter boxes share this width, and the map view gets what is left of the client area.
constexpr int mpPanelWidth = 520;

// The events the window hears for its whole life, and those only while open.
constexpr int mpLifeEvents[] = {169, 167, 183, 184, 185, 186, 187, 188, 190, 191, 77, 157};
// Codes 144, 145, 148 and 247 only mark the chests for rebuilding; 139 to 142 rebuild the farm
// icons at once. A code added here also needs a branch in onEvent, otherwise it reaches just the
// base class.
constexpr int mpOpenEvents[] = {148, 144, 145, 247, 142, 141, 139, 140};
// Heard only while a catacomb tab is shown: onSelectMapTab adds the listener and cleanContent
// takes it away, both on a change of tab and on closing.
constexpr Evt mpCatacombEvents = static_cast<Evt>(220);

float mpXy(float length) {
    return XY(length);
}

int mpXyi(float length) {
    return int(XY(length));
}

} // namespace

// Empties a list of widgets and takes them off the screen. Items of a list panel must leave
// through the panel, others through their parent frame; null entries and widgets without a parent
// are just dropped from the list.
template <class List> void GUIMap::cleanArray(List& list, GUIListPanel* listPanel) {
    if (listPanel) {
        for (auto const& widget : list)
            if (widget) listPanel->removeListItem(widget, false);
        list.clear();
        return;
    }
    // The last made first: a frame keeps the children added without an
    // order as they came, so each leaves from the end of its children and
    // nothing after it moves (the titles and zones are hundreds of one
    // frame's children).
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it)
            if (GUIFrame* parent = (*it)->getParentFrame()) parent->removeWidget(*it, false);
    list.clear();
}

// The template's body is in this source file, so other source files can use it only for the list
// types instantiated here. A new list type needs its own line.
template void GUIMap::cleanArray(WidgetList&, GUIListPanel*);
template void GUIMap::cleanArray(std::vector<std::shared_ptr<GUIEventFrame>>&, GUIListPanel*);

GUIMap::GUIMap() : GUIWindow2("map", Big) {}

// The window may die while still open, so the open-time listeners are dropped here too; after a
// normal close that call does nothing. The sprite checks cover a window destroyed before
// init_construct made its pictures.
GUIMap::~GUIMap() {
    for (int code : mpLifeEvents) Model::sharedInstance()->removeEventListener(Evt(code), this);
    listenWhileOpen_(false);
    Model::sharedInstance()->removeEventListener(mpCatacombEvents, this);
    if (mapBgSprite_) mapBgSprite_->removeEventListener(EvtSpriteImageSet, this);
    if (mapFgSprite_) mapFgSprite_->removeEventListener(EvtSpriteImageSet, this);
}

void GUIMap::init_construct() {
    GUIWindow2::init_construct();
    mapScale_ = 1.0f;
    isUserMapShown_ = true;
    setIsHelpButton(true);
    setDefaultSizeAndPlace(2);
    setIsMoveTopSelected(true);
    setIsStayAlone(true);
    setSoundForAction(EvtWidgetOpened, "map");
    std::string const title = Morvik::translate("Карты");
    setTitle(title);
    setSuperTitle(title);
    activeEvent_.reset();
    setLayout(LayoutColumn, 0);
    // These three steps depend on each other: the widgets are made, then nested, then sized and
    // given their pages. The point sprites after them need mapContent_, and the Model listeners
    // come last, when the widgets their handlers touch exist.
    createFrames();
    createFrameHierarchy();
    setupControlProperties();
    currentPoint_ =
        loadAndAddPointSprite(mapContent_.get(), "static/data/gui/map/currentPoint.png", 3);
    destinationPoint_ =
        loadAndAddPointSprite(mapContent_.get(), "static/data/gui/map/destinationPoint.png", 3);
    teleportPoint_ =
        loadAndAddPointSprite(mapContent_.get(), "static/data/gui/map/teleportPoint.png", 3);
    destinationPoint_->setImageScale(1.5f);
    for (auto const& point : {currentPoint_, destinationPoint_, teleportPoint_})
        point->setIsVisible(false);
    currentPoint_->setTextAlt(Morvik::translate("Текущее местоположение"), false);
    currentPoint_->setIsTransparent(false);
    for (int code : mpLifeEvents) Model::sharedInstance()->addEventListener(Evt(code), this);
    // The player state counts the farm points the map shows by these; once
    // the window is gone every filter reads off.
    std::weak_ptr<GUIWidget> weak = this_widget();
    // The callback can outlive the window, so it holds a weak pointer, which does not keep the
    // window alive, and checks it before anything is read through this.
    UserVOFarmPoints::setMapFilters([weak, this] {
        UserVOFarmPoints::MapFilters filters;
        if (!weak.lock()) return filters;
        filters.proff = getProffFiltered();
        filters.clan = getClanFiltered();
        filters.sidian = getSidianFiltered();
        filters.clanBattle = getClanBattleFiltered();
        filters.otherBattle = getOtherBattleFiltered();
        return filters;
    });
}

// ---- Construction ----

std::shared_ptr<GUIMap::Checkbox> GUIMap::makeFilterCheckbox_(std::string const& text, int tag) {
    // The tag comes back in onWidgetAction when the box is pushed and leads to onFilterPushed_.
    // The automatic width is switched off so that all boxes are as wide as the panel, whatever
    // their text.
    auto box = Gui::Default::Button::createThinCheckboxFrameH44(Morvik::translate(text));
    box->setDelegate(this, tag);
    box->setIsAutoWidth(false);
    box->setWidth(mpXyi(mpPanelWidth));
    return box;
}

void GUIMap::createFrames() {
    int const width = getClientWidth();
    mapTabs_ = GUITabPanel::tabPanelDefault(width);
    captionFrame_ = GUITabPanel::tabPanelCaptionFrameDefault(width, true);
    titleLabel_ = GUILabel::labelWithString("", "static/data/font/huge_bold.fnt", 0, 0, true);
    titleLabel_->setColor(Gui::Default::Color("standart"));
    eventsPanel_ = GUIFrame::frameAuto();
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8))
        eventsPanel_->addTileset(skin);
    eventsColumn_ = GUIFrame::frame();
    eventsColumn_->setIsAutoWidth(true);
    eventsFilterPanel_ = createEventsFilterPanel();
    eventFiltersButton_ = EventFiltersButton::create(mpXyi(mpPanelWidth));
    eventFiltersButton_->setDelegate(this, 0);
    filterButton_ = GUISpriteButton::buttonWithName(getGearIcon());
    filterButton_->setDelegate(this, 0);
    filterColumn_ = GUIFrame::frameAuto();
    filterList_ = GUIListPanel::listPanel();
    filterList_->addListItem(filterColumn_);
    filterPopupFrame_ = GUIFrame::frameAuto();
    int const margin = mpXyi(30);
    filterPopupFrame_->setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        filterPopupFrame_->addTileset(skin);
    filterPopupFrame_->setLayout(LayoutColumn, 0);
    filterPopupFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    filterPopupFrame_->addWidget(filterList_);
    bodyFrame_ = GUIFrame::frame();
    mapView_ = GUIFrame::frame();
    mapContent_ = GUIFrame::frame();
    mapBgSprite_ = GUILazySprite::lazySprite("", 0);
    mapFgSprite_ = GUILazySprite::lazySprite("", 0);
    shipAnimation_ = GUIShipAnimation::shipAnimation();
    catacombMap_ = GUICatacombMap::catacombMap();
    captureTheFlagIconsPad_ = GUICaptureTheFlagIconsPad::captureTheFlagIconsPad();
    // These reports drive onPictureLoaded_, which decides when the map is complete. They are
    // connected before any real picture is requested, as a cached one would otherwise report to
    // nobody.
    mapBgSprite_->addEventListener(EvtSpriteImageSet, this);
    mapFgSprite_->addEventListener(EvtSpriteImageSet, this);
    loadingGear_ = GUISimpleGear::simpleGear(180);
    loadingGear_->setIsPined(true);
    loadingGear_->setIsModal(true);
    availableCheckbox_ = makeFilterCheckbox_("Доступные по уровню", TagAvailable);
    proffsCheckbox_ = makeFilterCheckbox_("Добывающие профессии", TagProffs);
    instanceCheckbox_ = makeFilterCheckbox_("Инстансы", TagInstance);
    chestsCheckbox_ = makeFilterCheckbox_("Сундуки", TagChests);
    naviFarmCheckbox_ = makeFilterCheckbox_("Добыча сидиана", TagNaviFarm);
    naviClanFarmCheckbox_ = makeFilterCheckbox_("Бои клана за гейзеры", TagNaviClanFarm);
    naviPretenderFarmCheckbox_ =
        makeFilterCheckbox_("Остальные бои за гейзеры", TagNaviPretenderFarm);
    clanCheckbox_ = makeFilterCheckbox_("Клан", TagClan);
    availableCheckbox_->setIsChecked(true);
    // These filters start hidden because they depend on the map. The level and instance boxes
    // appear in onPictureLoaded_ once the pictures are in, and cleanContent hides them again.
    for (auto const& box : {availableCheckbox_, instanceCheckbox_, naviFarmCheckbox_,
                            naviClanFarmCheckbox_, naviPretenderFarmCheckbox_})
        box->setIsVisible(false);
    // The clan filter is disabled while nicknames are hidden; event 157 repeats this test when the
    // setting changes.
    clanCheckbox_->setIsEnabled(!World::sharedInstance().user().isHideNicks());
    // Room for five of the eight boxes with their gaps; the rest is reached by scrolling. A box 44
    // high with a gap of 10 would give 5 * 54 = 270.
    filterList_->setWidthAndHeight(mpXyi(mpPanelWidth),
                                   5 * (clanCheckbox_->getHeight() + mpXyi(10)));
    farmCountFrame_ = GUIFrame::frameAuto();
    farmCountFrame_->setLayout(LayoutRow, mpXyi(10));
    farmCountFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const inner = mpXyi(20);
    farmCountFrame_->setClientMargin(inner, inner, inner, inner);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8)) {
        skin->setOpacity(180, false);
        farmCountFrame_->addTileset(skin);
    }
    farmCountFrame_->setIsPined(true);
    farmCountFrame_->setIsMoveTopSelected(true);
    farmCaptionLabel_ =
        GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, true);
    farmCaptionLabel_->setColor(Gui::Default::Color("standart"));
    farmCountLabel_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, true);
    // The caption, then the count at its right.
    farmCountFrame_->addWidget(farmCaptionLabel_);
    farmCountFrame_->addWidget(farmCountLabel_);
}

void GUIMap::createFrameHierarchy() {
    addWidget(mapTabs_, 1, 0);
    addWidget(captionFrame_, 0, getWidgetCount());
    addWidget(bodyFrame_, 2, getWidgetCount());
    captionFrame_->addWidget(titleLabel_);
    captionFrame_->addWidget(filterButton_);
    filterColumn_->setLayout(LayoutColumn, mpXyi(10));
    for (auto const& box :
         {availableCheckbox_, proffsCheckbox_, instanceCheckbox_, chestsCheckbox_,
          naviFarmCheckbox_, naviClanFarmCheckbox_, naviPretenderFarmCheckbox_, clanCheckbox_})
        filterColumn_->addWidget(box, 0, filterColumn_->getWidgetCount());
    bodyFrame_->setLayout(LayoutRow, 0);
    bodyFrame_->setLayoutAnchor(AnchorLeft | AnchorBottom);
    bodyFrame_->addWidget(mapView_);
    mapView_->addWidget(mapContent_);
    mapView_->addWidget(farmCountFrame_);
    mapView_->addWidget(loadingGear_);
    // Passing the current child count as the order appends each layer, so the layers keep the
    // sequence of this list, with the background picture first.
    for (auto const& layer : std::initializer_list<std::shared_ptr<GUIWidget>>{
             mapBgSprite_, mapFgSprite_, shipAnimation_, catacombMap_, captureTheFlagIconsPad_})
        mapContent_->addWidget(layer, 0, mapContent_->getWidgetCount());
    eventsPanel_->addWidget(eventFiltersButton_);
    eventsColumn_->addWidget(eventsPanel_);
    // The side panel's column at the right of the map.
    bodyFrame_->addWidget(eventsColumn_);
    bodyFrame_->addWidget(eventsFilterPanel_);
}

void GUIMap::setupControlProperties() {
    mapTabs_->setDelegate(this, 0);
    captionFrame_->setLayout(LayoutRow, mpXyi(40));
    captionFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    filterColumn_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The map content may be larger than the view and is dragged about inside it, so the view has
    // to cut off whatever sticks out over the tabs and the side panel.
    mapView_->setIsClipChildren(true, true);
    mapView_->setLayoutAnchor(AnchorLeft | AnchorTop);
    mapContent_->setIsMovable(true);
    mapContent_->setIsScrollable(true);
    mapContent_->setDelegate(this, 0);
    mapContent_->setIsTransparent(false);
    eventsColumn_->setLayout(LayoutRow, 0);
    eventsColumn_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    eventsPanel_->setLayout(LayoutColumn, 0);
    eventsPanel_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    eventsFilterPanel_->setLayout(LayoutColumn, mpXyi(10));
    eventsFilterPanel_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The tabs and the caption must have their heights by now. With a client height of 1000, tabs
    // of 100 and a caption of 60 the view is 840 high, and a filter button of 60 leaves 780 for a
    // page. The maximum below keeps a very low window from giving a negative height.
    mapViewHeight_ = float(getClientHeight() - mapTabs_->getHeight() - captionFrame_->getHeight());
    eventPageSize_ =
        engine::Size(mpXy(mpPanelWidth),
                     std::max(mapViewHeight_ - float(eventFiltersButton_->getHeight()), 0.0f));
    // The events page has to exist before the first tab is shown: cleanContent reaches through it
    // for the list that holds the event frames.
    eventsPage_ = GUIEventsPage::create("static/data/gui/icons/tabEvents.png",
                                        Morvik::translate("События"), eventPageSize_);
    addEventPage(Events, eventsPage_);
    pursuitPage_ = GUIPursuitPage::create("static/data/gui/userInfo/tabSkull.png",
                                          Morvik::translate("Преследование"), this, eventPageSize_);
    addEventPage(Pursuit, pursuitPage_);
    selectPage(Events);
    eventsColumn_->setHeight(int(mapViewHeight_));
}

std::shared_ptr<GUISprite> GUIMap::loadAndAddPointSprite(GUIFrame* frame, std::string const& path,
                                                         float z) {
    // Without a frame the sprite is attached to the window itself.
    auto sprite = GUISprite::spriteWithName(path);
    sprite->setIsPined(true);
    (frame ? frame : this)->addWidget(sprite, z);
    return sprite;
}

// Divides the client area between the map and the side panel. It runs at each opening, after the
// tabs are filled, since their height counts. A client width of 1920 and a scaled panel of 520
// leave 1400 for the map; a window narrower than the panel leaves 0, never a negative width.
void GUIMap::setupSizeFrames() {
    clientWidth_ = float(getClientWidth());
    clientHeight_ = float(getClientHeight());
    // The side panel is open whenever the window opens.
    mapViewWidth_ = std::max(clientWidth_ - mpXy(mpPanelWidth), 0.0f);
    mapViewHeight_ = std::max(
        clientHeight_ - float(mapTabs_->getHeight()) - float(captionFrame_->getHeight()), 0.0f);
    bodyFrame_->setWidthAndHeight(int(clientWidth_), int(mapViewHeight_));
    mapView_->setWidthAndHeight(int(mapViewWidth_), int(mapViewHeight_));
    eventsFilterPanel_->setPosition(bodyFrame_->getWidth(), eventFiltersButton_->getHeight(),
                                    AnchorRight | AnchorTop);
    placeViewOverlays_();
}

// ---- Opening, tabs and closing ----

void GUIMap::listenWhileOpen_(bool on) {
    // Repeated calls with the same value do nothing, so opening twice does not register twice, and
    // the destructor may call this after onClose has already done so.
    if (on == listening_) return;
    listening_ = on;
    for (int code : mpOpenEvents)
        if (on)
            Model::sharedInstance()->addEventListener(Evt(code), this);
        else
            Model::sharedInstance()->removeEventListener(Evt(code), this);
}

void GUIMap::onOpen() {
    listenWhileOpen_(true);
    World& world = World::sharedInstance();
    userMap_ = getCurrentUserMap();
    // Without a map of his own the player sees nothing (the base open, and
    // its report, does not run).
    if (!userMap_) return;
    mapTabs_->removeAllTabs();
    UserVO const& user = world.user();
    int const minLevel = world.getSettings().get<"minLevelCatacomb">();
    std::vector<Map const*> maps;
    // Three cases follow. A public or catacomb map lists all the maps the player may see; a single
    // map gets one tab of its own, even if it is also public; any other map gets no tab but is
    // still shown by onSelectMapTab below.
    bool const listAll = (userMap_->get<"publicMap">() || userMap_->get<"isCatacomb">()) &&
                         !userMap_->get<"singleMap">();
    if (listAll) {
        // Out of the catacombs: below their level, in an instance area, or
        // with the party in an instance.
        Area const* area = user.getArea();
        bool const inInstanceArea = area && area->get<"instanceTplId">() > 0;
        bool const excluded =
            user.getLevel() < minLevel || inInstanceArea || user.getParty().getInstance();
        for (auto const& [id, map] : world.getMaps()) {
            if (!map.get<"publicMap">() && !map.get<"isCatacomb">()) continue;
            if (map.get<"isCatacomb">() && excluded) continue;
            maps.push_back(&map);
        }
        // Maps with equal order values keep the sequence in which the world lists them, so the
        // tabs do not change places between openings.
        std::stable_sort(maps.begin(), maps.end(), [](Map const* a, Map const* b) {
            return a->get<"order">() < b->get<"order">();
        });
    } else if (userMap_->get<"singleMap">()) {
        maps.push_back(userMap_);
    }
    for (Map const* map : maps) {
        // In the full list the level was already tested; this check matters for a single map that
        // is a catacomb, which gets no tab while the player is below the level.
        if (map->get<"isCatacomb">() && user.getLevel() < minLevel) continue;
        auto tab = GUITab::tabWithBody(GUILazySprite::lazySprite(map->get<"tabIcon">(), 0));
        tab->setTextAlt(map->get<"title">(), false);
        mapTabs_->addTab(tab, map->get<"id">(), false, 0);
    }
    // Sizes come before the tab is selected, because a catacomb map is laid out from the width and
    // height of mapView_. The base class opens last, over content that is already in place.
    setupSizeFrames();
    onSelectMapTab(userMap_->get<"id">());
    GUIWindow2::onOpen();
}

// Replaces the shown map with another: the old content is dropped first, then either the catacomb
// or the two pictures are started, and the event buttons are rebuilt at the end. An unknown id
// returns early and leaves the present map untouched.
void GUIMap::onSelectMapTab(int mapId) {
    World& world = World::sharedInstance();
    Map const* map = world.getMapById(mapId);
    if (!map) return;
    shownMap_ = map;
    mapTabs_->selectTabById(mapId, false);
    titleLabel_->setString(map->get<"title">());
    isUserMapShown_ = userMap_ && mapId == userMap_->get<"id">();
    scheduleCloseModule("teleportDialog");
    // Must precede the new paths and the catacomb listener: it empties both sprites and removes
    // that listener, so going from one catacomb to another does not register it twice.
    cleanContent();
    refreshMapSettings();
    mapBgPath_ = map->get<"mapBg">();
    mapFgPath_ = map->get<"mapFg">();
    for (auto const& sprite : {mapBgSprite_, mapFgSprite_}) {
        sprite->setIsVisible(false);
        sprite->setIsTransparent(false);
    }
    catacombMap_->setIsVisible(false);
    captureTheFlagIconsPad_->clearData();
    if (map->get<"isCatacomb">()) {
        catacombMap_->setIsVisible(true);
        setCatacombOfEmptyEvents_();
        // A catacomb has no pictures to wait for, so both flags are set by hand; the handlers that
        // test isBgLoaded_ would otherwise ignore their events. If no event names a catacomb yet,
        // the flags stay false and mpCatacombEvents brings the data later.
        if (catacombMap_->getCatacombMapId() != 0) {
            isBgLoaded_ = isFgLoaded_ = true;
            loadingGear_->close();
            updateMap();
        }
        Model::sharedInstance()->addEventListener(mpCatacombEvents, this);
    } else {
        // The flags are cleared before the loads: a picture in the caches
        // reports at once.
        isBgLoaded_ = isFgLoaded_ = false;
        currentPoint_->setIsVisible(false);
        destinationPoint_->setIsVisible(false);
        // The gear opens before the loads. A cached picture runs onPictureLoaded_ inside loadImage
        // and closes the gear there; opening it afterwards would leave it spinning over a finished
        // map.
        loadingGear_->open();
        mapBgSprite_->loadImage(mapBgPath_, 0);
        mapFgSprite_->loadImage(mapFgPath_, 0);
        // Without any picture the map is complete at once.
        if (mapBgPath_.empty() && mapFgPath_.empty()) onPictureLoaded_(nullptr);
    }
    createEventButtons();
    // Whatever flags the previous map or the rebuilding of the buttons left behind, a freshly
    // selected tab starts without them.
    removeAllFlags();
}

void GUIMap::setCatacombOfEmptyEvents_() {
    World& world = World::sharedInstance();
    // The first event tied to a catacomb wins and the rest are not looked at. The content then
    // takes the catacomb's size and returns to the lower left corner, which undoes any dragging.
    // If no event matches, nothing changes.
    for (auto const& [id, event] : world.user().getEvents().getEmptyEvents()) {
        int const catacomb = world.getCatacombMapIdByEvent(id);
        if (catacomb == 0) continue;
        catacombMap_->setData(catacomb, mapView_->getWidth(), mapView_->getHeight());
        mapContent_->setWidthAndHeight(catacombMap_->getWidth(), catacombMap_->getHeight());
        mapContent_->setPosition(0, 0, AnchorLeft | AnchorBottom);
        return;
    }
}

// An empty path counts as loaded, because no picture will come for it. A loaded background with no
// foreground path is complete; with a foreground still on its way it is not.
bool GUIMap::isMapComplete_() const {
    return (isBgLoaded_ || mapBgPath_.empty()) && (isFgLoaded_ || mapFgPath_.empty());
}

// The pictures may arrive in either order. If the foreground comes first, it is only noted and
// stays hidden, so it never shows without its background; when the background follows, both are
// revealed and the gear closes. A null sender stands for a map without pictures.
void GUIMap::onPictureLoaded_(GUIWidget const* sender) {
    if (sender && sender == mapFgSprite_.get()) {
        isFgLoaded_ = true;
        if (isBgLoaded_ || mapBgPath_.empty()) {
            mapFgSprite_->setIsVisible(true);
            loadingGear_->close();
        }
    } else if (sender && sender == mapBgSprite_.get()) {
        isBgLoaded_ = true;
        mapBgSprite_->setIsVisible(true);
        if (isFgLoaded_) mapFgSprite_->setIsVisible(true);
        if (isFgLoaded_ || mapFgPath_.empty()) loadingGear_->close();
    } else {
        loadingGear_->close();
    }
    // Only a report that finds the map complete goes past this point, so the icons are not built
    // over half a map. For a map with two pictures the first report ends here.
    if (!isMapComplete_()) return;
    createMapTopLayer();
    updateMap();
    availableCheckbox_->setIsVisible(true);
    instanceCheckbox_->setIsVisible(true);
    // cleanContent hid the instance icons, so their visibility is taken from the checkbox again;
    // the player's choice survives a change of map.
    iconsVisibility(instIcons_, instanceCheckbox_->getIsChecked());
}

// Returns the window to an empty map, for a change of tab as well as for closing. The checked
// state of the filters is left alone, so the next map starts with the same choices.
void GUIMap::cleanContent() {
    mapBgSprite_->loadImage("", 0);
    mapFgSprite_->loadImage("", 0);
    // Cleared after both sprites are emptied, so a report raised by that emptying cannot leave a
    // flag set. While the window is closed the false background flag also makes the clan events,
    // heard for its whole life, skip their rebuilding.
    isBgLoaded_ = isFgLoaded_ = false;
    availableCheckbox_->setIsVisible(false);
    instanceCheckbox_->setIsVisible(false);
    iconsVisibility(instIcons_, false);
    cleanArray(clickZones_, nullptr);
    cleanArray(areaTitles_, nullptr);
    // The chosen event is let go together with the frames it was chosen from, so no frame of the
    // old list stays active.
    activeEvent_.reset();
    // The event frames are items of the page's list panel, unlike the icons below, so the panel is
    // passed along to remove them itself.
    cleanArray(eventFrames_, eventsPage_->getItemsList().get());
    for (WidgetList* list :
         {&profIcons_, &clanIcons_, &instIcons_, &naviFarmIcons_, &naviClanFarmIcons_,
          &naviPretenderFarmIcons_, &chestIcons_, &naviAreaFrames_})
        cleanArray(*list, nullptr);
    clearClanWarPictures();
    clearObjectPictures();
    shipAnimation_->unloadRoutes();
    catacombMap_->clearMap();
    captureTheFlagIconsPad_->clearData();
    Model::sharedInstance()->removeEventListener(mpCatacombEvents, this);
}

void GUIMap::removeAllFlags() {
    cleanArray(eventFlags_, nullptr);
}

void GUIMap::onClose() {
    loadingGear_->close();
    GUIWindow2::onClose();
    scheduleCloseModule("teleportDialog");
    // The popups are closed through a scheduled event. The ones this window opens with 2 and 3,
    // for instances and clan members, are both in the list, so they do not stay behind without
    // their map.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                           {{"types", std::list<int>{2, 3, 4, 9}}});
    cleanContent();
    listenWhileOpen_(false);
}

void GUIMap::onUserCalendar() {
    createEventButtons();
}

// ---- The frame step, events and actions ----

void GUIMap::clientUpdate(float dt) {
    if (getIsVisible()) animatePoints(dt);
    // Chest events only raise this flag, so several of them between two steps, say three, cost one
    // rebuild. It is lowered before the icons are made, so a change reported during the rebuild is
    // kept for the next step.
    if (isChestsDirty_) {
        isChestsDirty_ = false;
        createChestIcons();
        iconsVisibility(chestIcons_, chestsCheckbox_->getIsChecked());
    }
    GUIWindow2::clientUpdate(dt);
}

bool GUIMap::clanIconsShown_() const {
    // A disabled box keeps its check mark, so both states are tested. When the box is enabled
    // again the icons return without the player having to tick it anew.
    return clanCheckbox_->getIsChecked() && clanCheckbox_->getIsEnabled();
}

void GUIMap::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = int(evt);
    if (evt == EvtSpriteImageSet) {
        if (sender == mapBgSprite_.get() || sender == mapFgSprite_.get())
            onPictureLoaded_(static_cast<GUIWidget const*>(
                sender == mapBgSprite_.get() ? mapBgSprite_.get() : mapFgSprite_.get()));
    } else if (code == 77) {
        checkCaptureTheFlag();
    } else if (code == 139) {
        // There is nothing to place icons on until the background is in. On a sailing map the
        // profession filter is offered only while isMinerProfActive holds; otherwise the icons are
        // hidden even if the box is still checked.
        if (isBgLoaded_) {
            createProffIcons();
            iconsVisibility(profIcons_, proffsCheckbox_->getIsChecked());
            if (isCurrentMapSailing()) {
                proffsCheckbox_->setIsVisible(isMinerProfActive());
                if (!isMinerProfActive()) iconsVisibility(profIcons_, false);
            }
            updateActiveFarmCntLabel();
        }
    } else if (code >= 140 && code <= 142) {
        // Rebuilt icons know nothing of the filters, so each create call is followed by the
        // visibility of its checkbox. Clan icons also wait for the background, and the three
        // groups of sidian icons are rebuilt only on a sailing map.
        createProffIcons();
        iconsVisibility(profIcons_, proffsCheckbox_->getIsChecked());
        if (isBgLoaded_) {
            createAllClanIcons();
            iconsVisibility(clanIcons_, clanIconsShown_());
        }
        updateActiveFarmCntLabel();
        if (isCurrentMapSailing()) {
            createNaviIcons();
            iconsVisibility(naviFarmIcons_, naviFarmCheckbox_->getIsChecked());
            iconsVisibility(naviClanFarmIcons_, naviClanFarmCheckbox_->getIsChecked());
            iconsVisibility(naviPretenderFarmIcons_, naviPretenderFarmCheckbox_->getIsChecked());
        }
    } else if (code == 144 || code == 145 || code == 148 || code == 247) {
        isChestsDirty_ = true;
    } else if (code == 157) {
        clanCheckbox_->setIsEnabled(!World::sharedInstance().user().isHideNicks());
        iconsVisibility(clanIcons_, clanIconsShown_());
    } else if (code == 167) {
        createEventButtons();
    } else if (code == 169) {
        // The clan wars page may not exist, and its list may hold other widgets than war items,
        // hence the null check and the cast. The window then closes in either case.
        if (clanWarsPage_) {
            auto const& list = clanWarsPage_->getItemsList();
            for (int i = 0; i < list->getListSize(); ++i)
                if (auto* item = dynamic_cast<GUIClanWarsItem*>(list->getListItem(i).get()))
                    item->refreshBtn();
        }
        close();
    } else if (code >= 183 && code <= 188) {
        if (isBgLoaded_) {
            createAllClanIcons();
            iconsVisibility(clanIcons_, clanIconsShown_());
        }
    } else if (code == 190) {
        onClanWarStarted_();
    } else if (code == 191) {
        onClanWarEnded_();
    } else if (evt == mpCatacombEvents) {
        setCatacombOfEmptyEvents_();
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIMap::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetOtherSelected && sender && sender == mapTabs_.get()) {
        // The value is the map id under which onOpen added the tab, so it can be looked up in the
        // world directly.
        onSelectMapTab(int(param.value));
    } else if (evt == EvtWidgetPush && sender) {
        if (isOpen()) {
            // Event frames are recognised by their address, not by a tag. A push from a frame that
            // has already left eventFrames_ finds no match and chooses nothing.
            auto it = std::find_if(eventFrames_.begin(), eventFrames_.end(),
                                   [&](auto const& frame) { return frame.get() == sender; });
            if (it != eventFrames_.end()) setActiveEvent(*it);
        }
        // Only items that stand for a user react, and only while they are still in a frame; a push
        // from an item already taken off the list is ignored.
        if (auto* item = dynamic_cast<GUIPursuitItem*>(sender);
            item && item->getParentFrame() && pursuitPage_ &&
            item->getItemKind() == GUIPursuitItem::UserItem)
            onPursuitItemPushed_(*item);
        // The tag tells which kind of widget was pushed and the sender's id which one: an area for
        // TagArea and TagInstIcon, a page for TagEventPage. The area the player already stands in
        // offers no teleport.
        switch (tag) {
        case TagAvailable:
        case TagProffs:
        case TagClan:
        case TagInstance:
        case TagNaviFarm:
        case TagNaviClanFarm:
        case TagNaviPretenderFarm:
        case TagChests:
            onFilterPushed_(tag);
            break;
        case TagArea:
            if (sender->getId() != World::sharedInstance().user().getAreaId())
                showTeleportByAreaId(sender->getId(), BaseUser());
            break;
        case TagEventPage:
            selectPage(sender->getId());
            break;
        case TagProfIcon:
            WindowsScreenPort::currentOrNone()->showMapProfAlt(sender->getId());
            break;
        case TagClanWarMark:
            WindowsScreenPort::currentOrNone()->showMapClanAlt(sender->getId());
            break;
        case TagSidianIcon:
            WindowsScreenPort::currentOrNone()->showMapSidianAlt(sender->getId());
            break;
        case TagInstIcon:
            openInstancesPopup_(*sender);
            break;
        case TagClanMember: {
            auto list = usersListPopupContent(5);
            Gui::PopupParams params(3, list, sharedWidget_(*sender));
            WindowsScreenPort::currentOrNone()->openPopup(params);
            list->onClanInfo(sender->getId());
            break;
        }
        case TagChest:
            // The main GUI opens its chest window for the house.
            Model::sharedInstance()->scheduleEvent(static_cast<Evt>(387),
                                                   {{"houseId", sender->getId()}});
            break;
        default:
            break;
        }
        // Both buttons were given 0 as their tag, so they are told apart by address here. The
        // button's look and the panel's visibility are flipped separately and stay in step only if
        // they start out matching.
        if (sender == eventFiltersButton_.get()) {
            eventFiltersButton_->setIsSelected(!eventFiltersButton_->getIsSelected());
            eventsFilterPanel_->setIsVisible(!eventsFilterPanel_->getIsVisible());
        } else if (sender == filterButton_.get()) {
            toggleFilterPopup();
        }
    }
    GUIWindow2::onWidgetAction(sender, tag, evt, param);
}

// Widget actions deliver plain references, while popups take their anchor as a shared pointer. The
// widget must already be owned by one, since shared_from_this throws otherwise; the cast is needed
// because it returns a pointer to a base type.
std::shared_ptr<GUIWidget> GUIMap::sharedWidget_(GUIWidget& widget) {
    return std::dynamic_pointer_cast<GUIWidget>(widget.shared_from_this());
}

// The icon carries its area's id, and the map gives the instances entered from there. An icon of
// area 12 with the ids 3 and 7 opens a window with two rows; an area without an entry opens
// nothing.
void GUIMap::openInstancesPopup_(GUIWidget& icon) {
    auto const it = instIdsByArea_.find(icon.getId());
    if (it == instIdsByArea_.end()) return;
    auto window = GUIMiniInstAlt::miniInstAlt(it->second);
    window->setIsVisible(true);
    WindowsScreenPort::currentOrNone()->openPopup(Gui::PopupParams(2, window, sharedWidget_(icon)));
}

std::shared_ptr<GUIChatUsersList> GUIMap::usersListPopupContent(int type) {
    auto list = GUIChatUsersList::usersListView(type);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        list->addTileset(skin);
    // The layout is off while the size is set and comes back once it is final, so the children are
    // not arranged for an intermediate size. The height is 5 * 140 + 60 = 760 units before
    // scaling, whatever the type.
    list->setLayout(LayoutNone, 0);
    list->setWidthAndHeight(int(XY(820)), int(5 * XY(140) + XY(60)));
    list->setLayout(LayoutColumn, int(XY(10)));
    return list;
}
