// GUIMap: the eight filter checkboxes under the gear, the rules by which one
// switches the others off, their loading from and saving to the player's map
// settings (the sea map keeps its own set, its keys ending in "_"), and the
// clan filter's change while the clan is at war.
#include "gui/windows/map/GUIMap.h"

#include "app/bus/Model.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/map/GUIClanWarsPage.h"
#include "gui/windows/map/GUIEventsPage.h"
#include "messages/records/ClanRecords.h"
#include "templates/MapTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <initializer_list>

namespace {

// Popup type by which the filter popup is opened and closed; checkCaptureTheFlag sends the same 9
// to close it.
constexpr int ftFilterPopup = 9;
// The same event number that createMapTopLayer schedules once its layers are built.
constexpr Evt ftLayersEvt = static_cast<Evt>(389);

void ftLayersChanged() {
    Model::sharedInstance()->scheduleEvent(ftLayersEvt, {});
}

} // namespace

// Returns the current object. replaceClanCheckbox_ swaps the clan checkbox for a new one, so look
// it up again instead of keeping the result.
std::shared_ptr<GUIMap::Checkbox> GUIMap::getCheckbox(int tag) const {
    switch (tag) {
    case TagAvailable:
        return availableCheckbox_;
    case TagProffs:
        return proffsCheckbox_;
    case TagInstance:
        return instanceCheckbox_;
    case TagChests:
        return chestsCheckbox_;
    case TagNaviFarm:
        return naviFarmCheckbox_;
    case TagNaviClanFarm:
        return naviClanFarmCheckbox_;
    case TagNaviPretenderFarm:
        return naviPretenderFarmCheckbox_;
    case TagClan:
        return clanCheckbox_;
    default:
        return nullptr;
    }
}

// For example "chests" on land becomes "chests_" at sea, so both sets live side by side in the
// same settings.
std::string GUIMap::filterKey_(char const* key, bool sailing) const {
    return sailing ? std::string(key) + "_" : std::string(key);
}

// ---- Loading and saving ----

void GUIMap::refreshMapSettings() {
    // Catacombs use no filters: every box is unticked and the button disabled. Nothing is written
    // to the settings, so the player's saved choice survives the visit.
    if (shownMap_ && shownMap_->get<"isCatacomb">()) {
        for (auto const& box : {availableCheckbox_, proffsCheckbox_, instanceCheckbox_,
                                chestsCheckbox_, naviFarmCheckbox_, naviClanFarmCheckbox_,
                                naviPretenderFarmCheckbox_, clanCheckbox_}) {
            box->setIsChecked(false);
            if (box != chestsCheckbox_) box->setIsVisible(false);
        }
        clanCheckedWhenWarStarted_ = false;
        filterButton_->setIsEnabled(false);
        updateActiveFarmCntLabel();
    } else {
        bool const sailing = isCurrentMapSailing();
        UserVO const& user = World::sharedInstance().user();
        // The rows hold references to the member pointers, which is fine for a list that lives
        // only as long as this loop.
        struct Row {
            char const* key;
            std::shared_ptr<Checkbox> const& box;
        };
        for (Row const& row :
             {Row{"available", availableCheckbox_}, Row{"proffs", proffsCheckbox_},
              Row{"instance", instanceCheckbox_}, Row{"chests", chestsCheckbox_},
              Row{"naviFarm", naviFarmCheckbox_}, Row{"naviClanFarm", naviClanFarmCheckbox_},
              Row{"naviPretenderFarm", naviPretenderFarmCheckbox_}, Row{"clan", clanCheckbox_}})
            row.box->setIsChecked(user.getMapSettings(filterKey_(row.key, sailing)));
        // Loaded along with the ticks, because onClanWarEnded_ restores the clan filter from this
        // field.
        clanCheckedWhenWarStarted_ =
            user.getMapSettings(filterKey_("clanCheckedWhenWarStarted", sailing));
        filterButton_->setIsEnabled(true);
    }
    ftLayersChanged();
}

// Saves to the set of the map shown now, so call it before shownMap_ moves to a map of the other
// kind, or pass the kind yourself.
void GUIMap::saveCurrentFilters() {
    saveCurrentFilters(isCurrentMapSailing());
}

void GUIMap::saveCurrentFilters(bool sailing) {
    UserVO& user = World::sharedInstance().user();
    // The last argument is true only for the final key, so the whole set is stored first and sent
    // once. A key added later belongs before that last line.
    auto const store = [&](char const* key, bool on, bool send) {
        user.addMapSettings(filterKey_(key, sailing), on, send);
    };
    store("available", availableCheckbox_->getIsChecked(), false);
    store("proffs", proffsCheckbox_->getIsChecked(), false);
    store("instance", instanceCheckbox_->getIsChecked(), false);
    store("chests", chestsCheckbox_->getIsChecked(), false);
    // During a war the clan filter is the war's: the state to come back to
    // stays the one from before it.
    if (!clanWarsPage_) {
        // Outside a war the remembered state follows the checkbox at every save. If the player
        // saves with the clan filter off and a war then ticks it, the end of the war brings it
        // back to off.
        clanCheckedWhenWarStarted_ = clanCheckbox_->getIsChecked();
        store("clanCheckedWhenWarStarted", clanCheckedWhenWarStarted_, false);
    }
    store("clan", clanCheckbox_->getIsChecked(), false);
    store("naviFarm", naviFarmCheckbox_->getIsChecked(), false);
    store("naviClanFarm", naviClanFarmCheckbox_->getIsChecked(), false);
    store("naviPretenderFarm", naviPretenderFarmCheckbox_->getIsChecked(), true);
}

// Hides frames without rebuilding the list. With the filter off every frame is shown; with it on,
// only those whose availableForHero holds.
void GUIMap::updateAvailable() {
    bool const onlyAvailable = availableCheckbox_->getIsChecked();
    for (auto const& frame : eventFrames_)
        frame->setIsVisible(!onlyAvailable || frame->availableForHero());
}

bool GUIMap::getProffFiltered() const {
    return proffsCheckbox_->getIsChecked();
}

bool GUIMap::getClanFiltered() const {
    return clanCheckbox_->getIsChecked();
}

bool GUIMap::getSidianFiltered() const {
    return naviFarmCheckbox_->getIsChecked();
}

bool GUIMap::getClanBattleFiltered() const {
    return naviClanFarmCheckbox_->getIsChecked();
}

bool GUIMap::getOtherBattleFiltered() const {
    return naviPretenderFarmCheckbox_->getIsChecked();
}

// ---- The popup and the rules ----

void GUIMap::toggleFilterPopup() {
    // A parent means the popup is open, so a second push on the gear closes it instead of opening
    // another.
    if (filterPopupFrame_->getParentFrame()) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"type", ftFilterPopup}});
        return;
    }
    Gui::PopupParams params(ftFilterPopup, filterPopupFrame_, filterButton_);
    params.bounds = this_widget();
    params.alignTarget = this_widget();
    // The callback may run after the window is gone, so it holds a weak pointer and touches
    // members through this only after the lock succeeds.
    std::weak_ptr<GUIWidget> weak = this_widget();
    // The filters are saved whatever closes the popup.
    params.onClosed = [weak, this] {
        if (!weak.lock()) return;
        // The frame is detached because the window reuses it: a parent left in place would make
        // the next push look like a request to close.
        if (GUIFrame* parent = filterPopupFrame_->getParentFrame())
            parent->removeWidget(filterPopupFrame_, false);
        saveCurrentFilters();
    };
    WindowsScreenPort::currentOrNone()->openPopup(params);
}

// Handles one push: toggle the box, switch off the filters it excludes, then bring icons, counter
// and listeners in line. Nothing is saved here; that happens when the popup closes.
void GUIMap::onFilterPushed_(int tag) {
    std::shared_ptr<Checkbox> const box = getCheckbox(tag);
    if (!box) return;
    // The checkbox toggles itself on its own push.
    box->onWidgetAction(box.get(), tag, EvtWidgetPush, {});
    // This filter concerns the event list and not the map icons, so it excludes no other filter.
    if (tag == TagAvailable) {
        updateAvailable();
        return;
    }
    struct Layer {
        std::shared_ptr<Checkbox> const& box;
        WidgetList const& icons;
    };
    // Each row ties a checkbox to the icon list it governs. A new exclusive map filter needs a row
    // here, or the others will not switch it off.
    Layer const others[] = {{proffsCheckbox_, profIcons_},
                            {instanceCheckbox_, instIcons_},
                            {chestsCheckbox_, chestIcons_},
                            {clanCheckbox_, clanIcons_},
                            {naviFarmCheckbox_, naviFarmIcons_},
                            {naviClanFarmCheckbox_, naviClanFarmIcons_},
                            {naviPretenderFarmCheckbox_, naviPretenderFarmIcons_}};
    bool const navigation =
        tag == TagNaviFarm || tag == TagNaviClanFarm || tag == TagNaviPretenderFarm;
    for (Layer const& layer : others) {
        if (layer.box == box) {
            bool shown = box->getIsChecked();
            // For the clan the tick alone does not decide; clanIconsShown_ does, here and wherever
            // else the layer is shown.
            if (tag == TagClan) shown = clanIconsShown_();
            iconsVisibility(layer.icons, shown);
            continue;
        }
        // The navigation filters combine with each other, with nothing else.
        bool const otherNavigation = layer.box == naviFarmCheckbox_ ||
                                     layer.box == naviClanFarmCheckbox_ ||
                                     layer.box == naviPretenderFarmCheckbox_;
        // Pushing naviFarm while naviClanFarm is ticked leaves both on, but clears professions,
        // instances, chests and clan.
        if (navigation && otherNavigation) continue;
        layer.box->setIsChecked(false);
        iconsVisibility(layer.icons, false);
    }
    updateActiveFarmCntLabel();
    ftLayersChanged();
}

// ---- The clan at war ----

void GUIMap::replaceClanCheckbox_(std::string const& text, bool checked) {
    // The old box is removed and a new one added at the end of the column. Its tick must be passed
    // in, because the new box does not inherit it.
    if (clanCheckbox_) filterColumn_->removeWidget(clanCheckbox_, false);
    clanCheckbox_ = makeFilterCheckbox_(text, TagClan);
    clanCheckbox_->setIsChecked(checked);
    clanCheckbox_->setIsEnabled(!World::sharedInstance().user().isHideNicks());
    filterColumn_->addWidget(clanCheckbox_, 0, filterColumn_->getWidgetCount());
}

// Sets clanWarsPage_, which the rest of the window reads as "the clan is at war". It does not
// rebuild the icons; the callers do that afterwards.
void GUIMap::startClanWarPage_() {
    clanWarsPage_ = GUIClanWarsPage::create("static/data/gui/userInfo/tabClanDuels.png",
                                            Morvik::translate("Клановые войны"), eventPageSize_);
    addEventPage(ClanWars, clanWarsPage_);
    selectPage(ClanWars);
    replaceClanCheckbox_("Клановые войны", clanCheckbox_->getIsChecked());
    // On the sea map the ticks stay as they are, since the war filter is forced only on the land
    // set.
    if (!isCurrentMapSailing()) {
        clanCheckbox_->setIsChecked(true);
        for (auto const& box :
             {proffsCheckbox_, instanceCheckbox_, chestsCheckbox_, naviFarmCheckbox_,
              naviClanFarmCheckbox_, naviPretenderFarmCheckbox_})
            box->setIsChecked(false);
    }
    // The land set says so whatever map is shown; the last one sends it.
    UserVO& user = World::sharedInstance().user();
    user.addMapSettings("clan", true, false);
    for (char const* key : {"proffs", "instance", "chests", "naviFarm", "naviClanFarm"})
        user.addMapSettings(key, false, false);
    user.addMapSettings("naviPretenderFarm", false, true);
}

void GUIMap::onClanWarStarted_() {
    // Does nothing if the page already exists, or if the player has no clan, the clan no opponent,
    // or the opponent is not at war.
    ClanVO const& clan = World::sharedInstance().user().getClan();
    if (clanWarsPage_ || clan.getId() == 0 || clan.getOppClan().getId() == 0 ||
        !clan.getOppClan().getIsWar())
        return;
    startClanWarPage_();
    // Before the background is loaded there are no layers to refresh; createMapTopLayer builds
    // them later and reads these same ticks.
    if (isBgLoaded_) {
        // Runs after startClanWarPage_, because createAllClanIcons draws war points only when
        // clanWarsPage_ is set.
        createAllClanIcons();
        iconsVisibility(profIcons_, proffsCheckbox_->getIsChecked());
        iconsVisibility(instIcons_, instanceCheckbox_->getIsChecked());
        iconsVisibility(chestIcons_, chestsCheckbox_->getIsChecked());
        iconsVisibility(clanIcons_, clanIconsShown_());
        iconsVisibility(naviFarmIcons_, naviFarmCheckbox_->getIsChecked());
        iconsVisibility(naviClanFarmIcons_, naviClanFarmCheckbox_->getIsChecked());
        iconsVisibility(naviPretenderFarmIcons_, naviPretenderFarmCheckbox_->getIsChecked());
        updateActiveFarmCntLabel();
    }
    ftLayersChanged();
}

void GUIMap::onClanWarEnded_() {
    if (!clanWarsPage_) return;
    // The page is taken out of the registry before Events is chosen, so selectPage no longer
    // visits it.
    removeEventPage(ClanWars);
    selectPage(Events);
    // Must be cleared before createAllClanIcons below, which would otherwise still draw the war's
    // points.
    clanWarsPage_.reset();
    replaceClanCheckbox_("Клан", clanCheckedWhenWarStarted_);
    // A restored clan filter excludes the others as a push would. If it comes back off, the other
    // ticks and layers stay as they are.
    if (clanCheckedWhenWarStarted_)
        for (auto const& box :
             {proffsCheckbox_, instanceCheckbox_, chestsCheckbox_, naviFarmCheckbox_,
              naviClanFarmCheckbox_, naviPretenderFarmCheckbox_})
            box->setIsChecked(false);
    if (isBgLoaded_) {
        createAllClanIcons();
        iconsVisibility(clanIcons_, clanIconsShown_());
        if (clanCheckedWhenWarStarted_) {
            iconsVisibility(profIcons_, false);
            iconsVisibility(instIcons_, false);
            iconsVisibility(chestIcons_, false);
            iconsVisibility(naviFarmIcons_, false);
            iconsVisibility(naviClanFarmIcons_, false);
            iconsVisibility(naviPretenderFarmIcons_, false);
        }
        updateActiveFarmCntLabel();
    }
    ftLayersChanged();
}
