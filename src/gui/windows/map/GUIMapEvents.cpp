// GUIMap: the side panel: its page registry and the drop-down of page
// checkboxes, the header button, the calendar list, the chosen event and its
// flags on the map, and showing and hiding the panel.
#include "gui/windows/map/GUIMap.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/map/GUIEventsPage.h"
#include "messages/records/UserInfoParts.h"
#include "templates/AreaTemplates.h"
#include "templates/MapTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// In layout units: every use goes through XY, so the filter panel, its checkboxes and the width
// openEventFrame takes from the map scale together.
constexpr int emPanelWidth = 520;

// The cast drops the fraction, so a scaled length of 12.7 becomes 12.
int emXy(float length) {
    return int(XY(length));
}

} // namespace

// ---- The header button ----

EventFiltersButton::EventFiltersButton(int width) : width_(width) {}

EventFiltersButton::~EventFiltersButton() = default;

// The two looks are stacked tilesets, index 0 for normal and index 1 for lit; updateLook_ switches
// between them by these indexes.
void EventFiltersButton::init_construct() {
    GUIFrame::init_construct();
    auto normal = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h44_", 8);
    auto lit = Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_", 8);
    if (normal) addTileset(normal);
    if (lit) {
        addTileset(lit);
        hideTileset(1);
    }
    setLayout(LayoutRow, emXy(10));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // The height comes from the normal tileset, so without that art the button is given a height
    // of 0.
    setWidthAndHeight(width_, normal ? int(normal->getTilesetHeight()) : 0);
    // Icon and label start empty; selectPage fills them through setInfo.
    pageIcon_ = GUILazySprite::lazySprite("", 0);
    pageTitleLabel_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 0, true);
    pageTitleLabel_->setColor(Gui::Default::Color("standart"));
    addWidget(pageIcon_);
    addWidget(pageTitleLabel_);
}

// The null checks cover a call that comes before init_construct has made the icon and the label.
void EventFiltersButton::setInfo(GUIPropertyPage const& page) {
    if (pageIcon_) pageIcon_->loadImage(page.getIconName(), 0);
    if (pageTitleLabel_) pageTitleLabel_->setString(page.getTitle());
}

// The base setter runs first because updateLook_ reads the state back through getIsSelected.
void EventFiltersButton::setIsSelected(bool selected) {
    GUIWidget::setIsSelected(selected);
    updateLook_();
}

void EventFiltersButton::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    updateLook_();
}

// Either state is enough to light the button, so ending a touch on a selected button leaves it
// lit.
void EventFiltersButton::updateLook_() {
    bool const lit = getIsTouched() || getIsSelected();
    if (lit) {
        showTileset(1);
        hideTileset(0);
    } else {
        showTileset(0);
        hideTileset(1);
    }
}

// ---- Pages ----

std::shared_ptr<GUIFrame> GUIMap::createEventsFilterPanel() {
    auto panel = GUIFrame::frame(emXy(emPanelWidth), 0);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        panel->addTileset(skin);
    panel->setClientMargin(0, emXy(20), 0, emXy(20));
    // The frame is created with height 0 and takes its height from the checkboxes that
    // addEventPage puts in it.
    panel->setIsAutoHeight(true);
    panel->setIsPined(true);
    // Stays hidden until openEventFrame finds the header button selected.
    panel->setIsVisible(false);
    return panel;
}

std::string GUIMap::getGearIcon() const {
    return "static/data/gui/icons/gear_normal.png";
}

void GUIMap::addEventPage(EventFilters filter, std::shared_ptr<GUIPropertyPage> const& page) {
    // The first page registered for a filter stays: a second one is ignored, as is a null page.
    if (!page || eventPages_.count(filter)) return;
    EventPage& entry = eventPages_[filter];
    entry.page = page;
    eventsPanel_->addWidget(page, 0, 0);
    entry.checkbox = Gui::Default::Button::createThinCheckboxWithImageAndText(
        page->getIconName(), page->getTitle(), {}, XY(emPanelWidth - 20));
    entry.checkbox->setDelegate(this, TagEventPage);
    // The id carries the filter, so a push arriving under TagEventPage can be traced to its page.
    entry.checkbox->setId(filter);
    // Read from the top, the checkboxes stand in the order their pages came.
    eventsFilterPanel_->addWidget(entry.checkbox, 0, eventsFilterPanel_->getWidgetCount());
}

// An unknown filter returns before anything changes, leaving the open page, the ticks and the
// header as they were.
void GUIMap::selectPage(int filter) {
    auto const chosen = eventPages_.find(filter);
    if (chosen == eventPages_.end()) return;
    // Walking the whole registry closes and unticks the former page too, so one page is open and
    // ticked afterwards.
    for (auto& [key, entry] : eventPages_) {
        bool const on = key == filter;
        if (on)
            entry.page->open();
        else
            entry.page->close();
        entry.checkbox->setIsChecked(on);
    }
    eventFiltersButton_->setInfo(*chosen->second.page);
    eventFilter_ = filter;
}

// Does not touch eventFilter_ or the header. If the removed page was the chosen one, call
// selectPage next, as onClanWarEnded_ does.
void GUIMap::removeEventPage(EventFilters filter) {
    auto const entry = eventPages_.find(filter);
    if (entry == eventPages_.end()) return;
    eventsPanel_->removeWidget(entry->second.page, false);
    eventsFilterPanel_->removeWidget(entry->second.checkbox, false);
    eventPages_.erase(entry);
}

// ---- The calendar ----

void GUIMap::createEventButtons() {
    // The choice goes before the frames do, or activeEvent_ would hold on to a frame that has left
    // the list.
    activeEvent_.reset();
    cleanArray(eventFrames_, eventsPage_->getItemsList().get());
    // These point into the player's own calendar and are used only within this call; do not keep
    // them.
    std::vector<CalendarItem const*> items;
    for (auto const& [id, item] : World::sharedInstance().user().getCalendar())
        items.push_back(&item);
    // Running events first, then by their next start.
    std::stable_sort(items.begin(), items.end(), [](CalendarItem const* a, CalendarItem const* b) {
        // A running event with next 900 comes before a waiting one with next 100; two waiting ones
        // with 300 and 100 show the 100 first. Equal events keep the calendar's order.
        bool const ra = a->get<"inProgress">(), rb = b->get<"inProgress">();
        if (ra != rb) return ra;
        return a->get<"next">() < b->get<"next">();
    });
    for (CalendarItem const* item : items) {
        auto frame = GUIEventFrame::eventFrame(this, *item);
        eventsPage_->getItemsList()->addListItem(frame);
        eventFrames_.push_back(frame);
    }
    // New frames know nothing of the "available" filter, so it is applied to them here.
    updateAvailable();
}

// A null frame clears the choice. With no frames in the list a new choice is ignored, but the
// flags are still refreshed.
void GUIMap::setActiveEvent(std::shared_ptr<GUIEventFrame> const& frame) {
    if (frame && frame == activeEvent_) {
        // A second push un-chooses.
        frame->setIsSelected(false);
        activeEvent_.reset();
    } else if (!eventFrames_.empty()) {
        if (activeEvent_) activeEvent_->setIsSelected(false);
        if (frame) frame->setIsSelected(true);
        activeEvent_ = frame;
    }
    updateEvent();
}

void GUIMap::updateEvent() {
    // Comes before the early returns, so un-choosing an event also clears its flags.
    removeAllFlags();
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    // Without any map there is nowhere to plant a flag.
    if (!shownMap_ || !activeEvent_ || activeEvent_->getEventAreas().empty()) return;
    int const shownId = shownMap_->get<"id">();
    // Area id 0 means that no flag was planted; otherwise this ends as the last of the event's
    // areas on the shown map.
    int lastOnMap = 0;
    for (auto const& [areaId, value] : activeEvent_->getEventAreas()) {
        if (getMapIdByAreaId(areaId) != shownId) continue;
        auto flag = loadAndAddPointSprite(mapContent_.get(), "static/data/gui/map/flag.png", 3);
        eventFlags_.push_back(flag);
        setSpriteAtArea(flag, areaId, true, XY(14), XY(-30), AnchorCenterX | AnchorCenterY);
        lastOnMap = areaId;
    }
    if (lastOnMap == 0) return;
    Area const* area = World::sharedInstance().getAreaById(lastOnMap);
    // A coordinate of 0 marks an area without a place on the map, so the view does not move to it.
    if (area && area->get<"mapPosX">() != 0 && area->get<"mapPosY">() != 0)
        setMapPositionByAreaId(lastOnMap);
}

// ---- Showing and hiding the panel ----

void GUIMap::placeViewOverlays_() {
    // The frame's own top right corner goes 20 units in from the view's right edge and 40 down
    // from its top.
    farmCountFrame_->setPosition(mapView_->getClientLeft() + mapView_->getClientWidth() - emXy(20),
                                 mapView_->getClientBottom() + mapView_->getClientHeight() -
                                     emXy(40),
                                 AnchorRight | AnchorTop);
    loadingGear_->setPosition(mapView_->getWidth() / 2, mapView_->getHeight() / 2,
                              AnchorCenterX | AnchorCenterY);
}

void GUIMap::closeEventFrame() {
    eventsPanel_->setIsVisible(false);
    eventsFilterPanel_->setIsVisible(false);
    mapViewWidth_ = clientWidth_;
    mapView_->setWidthAndHeight(int(mapViewWidth_), int(mapViewHeight_));
    // The view has just grown, so the content returns to the left edge; its vertical position is
    // kept.
    mapContent_->setPosition(0, mapContent_->getY(), AnchorLeft | AnchorBottom);
    placeViewOverlays_();
}

void GUIMap::openEventFrame() {
    eventsPanel_->setIsVisible(true);
    eventsFilterPanel_->setIsVisible(eventFiltersButton_->getIsSelected());
    // With XY at one to one, a client width of 900 leaves 380 for the map; a width of 400 gives 0
    // instead of a negative size.
    mapViewWidth_ = std::max(clientWidth_ - XY(emPanelWidth), 0.0f);
    mapView_->setWidthAndHeight(int(mapViewWidth_), int(mapViewHeight_));
    // Must follow the resize, since the overlays are placed from the view's current size.
    placeViewOverlays_();
}
