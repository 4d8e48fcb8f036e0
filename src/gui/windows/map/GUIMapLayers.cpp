// GUIMap: the top layer built once the shown map's pictures are in (the map
// scale, the content's size, the titles and touch zones, the pictures, the
// clan war's page, the filters the layers start from), and the icon layers:
// the profession's areas (dimmed while no point there is open to the player,
// marked for an action or a growing point), the instances' skulls, the house
// chests by area, the farm counter and the farm point lookups the hints ask.
// The clan's online members and, during a war, its war points with their
// holder, resource and state; on the sea map the sidian points coloured by
// the clan's side with the geyser battles' swords. Every layer is rebuilt
// whole from World and UserVO. In a capture-the-flag battle the window
// turns into the battle's map: no filters and no events column, the status
// panel on top and the flags' icon groups over the areas.
#include "gui/windows/map/GUIMap.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/core/Defaults.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/House.h"
#include "templates/MapTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "templates/QueueTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/arena/GUICaptureTheFlagStatus.h"
#include "gui/windows/map/GUICaptureTheFlagIconsPad.h"
#include "user/UserFarmPointVO.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/BaseUser.h"
#include "gui/controls/GUILazySprite.h"
#include "messages/records/ClanRecords.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string_view>

// Builds every layer for the picture now loaded. The order matters: scale and content size first,
// then titles and pictures, then the war page, and last the icons, whose visibility follows the
// checkboxes.
void GUIMap::createMapTopLayer() {
    // Both sprites go back to scale 1 before measuring, so the scale of the previous map does not
    // enter the new one.
    mapScale_ = 1.0f;
    mapBgSprite_->setImageScale(1.0f);
    mapFgSprite_->setImageScale(1.0f);
    // A picture smaller than the view is scaled up to cover it; a picture
    // without a size (missing art) leaves the scale alone.
    GUILazySprite const& picture = isBgLoaded_ ? *mapBgSprite_ : *mapFgSprite_;
    float const width = float(picture.getWidth());
    float const height = float(picture.getHeight());
    float const viewWidth = float(mapView_->getWidth());
    float const viewHeight = float(mapView_->getHeight());
    // A picture of 800 by 400 in a view of 1000 by 600 needs 1.25 for the width and 1.5 for the
    // height; the larger one, 1.5, covers both. A picture already larger than the view stays at 1.
    if (width > 0 && width < viewWidth) mapScale_ = viewWidth / width;
    if (height > 0 && height < viewHeight) mapScale_ = std::max(mapScale_, viewHeight / height);
    mapBgSprite_->setImageScale(mapScale_);
    mapFgSprite_->setImageScale(mapScale_);
    // Read after the scale is set, so the content takes the size of the picture as shown.
    mapContent_->setWidthAndHeight(picture.getWidth(), picture.getHeight());
    mapContent_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    createTitles(*mapContent_);
    iconsVisibility(areaTitles_, true);
    clearObjectPictures();
    createObjectPictures();
    clearClanWarPictures();
    ClanVO const& clan = World::sharedInstance().user().getClan();
    if (clan.getId() != 0 && clan.getOppClan().getId() != 0 && clan.getOppClan().getIsWar()) {
        createClanWarPictures();
        // Comes before the icon layers: it changes the ticks they start from, and
        // createAllClanIcons needs the page to draw war points.
        if (!clanWarsPage_) startClanWarPage_();
    }
    UserVO const& user = World::sharedInstance().user();
    // A player without saved settings starts with the profession layer on if a gathering
    // profession is active. During a war the ticks set by startClanWarPage_ stand.
    if (user.isMapSettingsEmpty() && !clanWarsPage_)
        proffsCheckbox_->setIsChecked(user.getActiveFarmProf() != 0);
    createProffIcons();
    iconsVisibility(profIcons_, proffsCheckbox_->getIsChecked());
    createChestIcons();
    iconsVisibility(chestIcons_, chestsCheckbox_->getIsChecked());
    createAllClanIcons();
    iconsVisibility(clanIcons_, clanIconsShown_());
    // The window shows the instances itself once the map is complete.
    createInstIcons();
    iconsVisibility(instIcons_, false);
    bool const sailing = isCurrentMapSailing();
    // Built only at sea. On land the three navigation boxes are hidden and their layers kept off,
    // even if a box is still ticked.
    if (sailing) createNaviIcons();
    for (auto const& box : {naviFarmCheckbox_, naviClanFarmCheckbox_, naviPretenderFarmCheckbox_})
        box->setIsVisible(sailing);
    iconsVisibility(naviFarmIcons_, sailing && naviFarmCheckbox_->getIsChecked());
    iconsVisibility(naviClanFarmIcons_, sailing && naviClanFarmCheckbox_->getIsChecked());
    iconsVisibility(naviPretenderFarmIcons_, sailing && naviPretenderFarmCheckbox_->getIsChecked());
    // At sea the profession filter is offered only to an active miner. Its layer is hidden
    // explicitly, because the tick may still be on.
    bool const proffsShown = !sailing || isMinerProfActive();
    proffsCheckbox_->setIsVisible(proffsShown);
    if (!proffsShown) iconsVisibility(profIcons_, false);
    // Last of the layout steps, since it reads both the ticks and the visibility of the profession
    // box settled above.
    updateActiveFarmCntLabel();
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(389), {});
}

void GUIMap::iconsVisibility(WidgetList const& list, bool visible) {
    for (auto const& widget : list)
        if (widget) widget->setIsVisible(visible);
}

// ---- What the layers share ----

bool GUIMap::isAreaOfShownMap_(int areaId) const {
    // True only if the area exists, lies on the shown map and has both coordinates set; 0 in
    // either one means it has no place there. False while no map is shown.
    if (!shownMap_) return false;
    Area const* area = World::sharedInstance().getAreaById(areaId);
    return area && getMapIdByAreaId(areaId) == shownMap_->get<"id">() &&
           area->get<"mapPosX">() != 0 && area->get<"mapPosY">() != 0;
}

void GUIMap::addMapIcon_(std::shared_ptr<GUIWidget> const& icon, WidgetList& list, float z,
                         int areaId, float dx, float dy, bool visible) {
    // The icon joins the content before it is placed, and the list is what iconsVisibility and the
    // next cleanArray work on: an icon left out of it could be neither hidden nor removed by its
    // layer.
    mapContent_->addWidget(icon, z);
    list.push_back(icon);
    setSpriteAtArea(icon, areaId, visible, XY(dx), XY(dy), AnchorCenterX | AnchorCenterY);
}

// The hint receives point ids, not texts, so what it displays can be looked up when it is asked
// for.
void GUIMap::setProfAreaHint_(GUIWidget& widget, std::list<int> farmPointIds) {
    widget.setAltData({{"type", std::string("profArea")}, {"farmPointIds", std::move(farmPointIds)}});
    widget.setIsAltEnabled(true);
}

namespace {

// The farm of the player's gathering profession: the first in id order with
// that profession; null without a profession or such a farm.
Farm const* layerActiveFarm() {
    int const prof = World::sharedInstance().user().getActiveFarmProf();
    // Zero means no profession and must not reach the search, where it would match a farm whose
    // profId is also 0.
    if (prof == 0) return nullptr;
    for (auto const& [id, farm] : World::sharedInstance().getFarms())
        if (farm.get<"profId">() == prof) return &farm;
    return nullptr;
}

Farm const* layerFarmByCode(int code) {
    for (auto const& [id, farm] : World::sharedInstance().getFarms())
        if (farm.get<"code">() == code) return &farm;
    return nullptr;
}

} // namespace

// ---- Professions ----

void GUIMap::createProffIcons() {
    // Emptied before the early returns, so a player who has dropped the profession loses the old
    // icons.
    cleanArray(profIcons_, nullptr);
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    Farm const* farm = layerActiveFarm();
    if (!farm) return;
    // The farm's code doubles as the farm id of the points this layer takes.
    int const code = farm->get<"code">();
    if (code == 0) return;
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    struct Noted {
        Farm const* farm;
        bool available;
    };
    std::map<int, Noted> noted;
    // The hints list the points of the profession's own farm id; they are
    // gathered in the same walk over the points.
    std::map<int, std::list<int>> hintIds;
    int const activeFarmId = farm->get<"id">();
    for (auto const& [id, point] : world.getFarmPoints()) {
        int const farmId = point.get<"farmId">();
        if (farmId == 0) continue;
        Farm const* pointFarm = world.getFarmById(farmId);
        if (!pointFarm) continue;
        int const areaId = point.get<"areaId">();
        if (farmId == activeFarmId) hintIds[areaId].push_back(int(id));
        if (farmId != code || !isAreaOfShownMap_(areaId)) continue;
        // An area enters once, dimmed, and later points can only brighten it. With points that
        // lack 40 and 0 reputation the area ends up bright, in whichever order they come.
        auto [it, added] = noted.try_emplace(areaId, Noted{pointFarm, false});
        (void)added;
        // Once an area is available the reputation lookup is skipped for its other points.
        if (!it->second.available && getRepAttrRemainedByFarmPoint(point) < 1)
            it->second.available = true;
    }
    // Points of the farm's groups only brighten areas noted above.
    for (auto const& [groupId, group] : world.getFarmPointGroups()) {
        if (group.get<"farmId">() != code) continue;
        std::list<FarmPoint const*> points;
        world.getFarmPointsByGroupId(int(groupId), points);
        for (FarmPoint const* point : points) {
            if (!point || point->get<"farmId">() == 0) continue;
            // find, not operator[]: a group point must not bring in an area that the first pass
            // left out.
            auto it = noted.find(point->get<"areaId">());
            if (it != noted.end() && !it->second.available &&
                getRepAttrRemainedByFarmPoint(*point) < 1)
                it->second.available = true;
        }
    }
    auto const active = user.getActiveUserFarmPointsByAreas();
    // Takes the farm's code, the same number that selects this layer's points.
    auto const growing = user.getGrowingUserFarmPointsByAreas(code);
    for (auto const& [areaId, entry] : noted) {
        auto icon = GUILazySprite::lazySprite(entry.farm->get<"mapIcon">(), 0);
        // Dimmed, yet still with id, delegate and hint, so a closed area can be examined too.
        if (!entry.available) icon->setOpacity(150);
        icon->setId(areaId);
        icon->setDelegate(this, TagProfIcon);
        setProfAreaHint_(*icon, hintIds[areaId]);
        // Created hidden, like the marks below; createMapTopLayer shows the layer afterwards if
        // its box is ticked.
        addMapIcon_(icon, profIcons_, 2, areaId, 0, 36, false);
        // The marks go into the same list one level above the icon, at 3 over 2, so they are shown
        // and removed with it. They stand on opposite sides and can appear together.
        if (active.count(areaId))
            addMapIcon_(GUISprite::spriteWithName("static/data/gui/map/exclm.png"), profIcons_, 3,
                        areaId, 20, 24, false);
        if (growing.count(areaId))
            addMapIcon_(GUISprite::spriteWithName("static/data/gui/map/small_time_cyan.png"),
                        profIcons_, 3, areaId, -20, 54, false);
    }
}

// ---- Quality and reputation of a farm point ----

int GUIMap::getQualityByFarmPoint(FarmPoint const& point) {
    World& world = World::sharedInstance();
    Farm const* farm = world.getFarmById(point.get<"farmId">());
    // On a farm with bots the quality comes from the point's bots, not from its type.
    if (farm && farm->get<"farmBots">()) return getQualityFirstBotByFarmPoint(point);
    FarmPointType const* type = world.getFarmPointTypeById(point.get<"farmPointTypeId">());
    return type ? type->get<"quality">() : 0;
}

int GUIMap::getQualityFirstBotByFarmPoint(FarmPoint const& point) {
    // The world's list holds the point's hunted bots, lowest quality first.
    std::list<FarmBot> bots;
    World::sharedInstance().getBotsByFarmPoint(&point, bots);
    // The front of the list is the easiest bot, so a point counts as open once the player can
    // handle that one. No bots gives quality 0, which asks for no rank.
    return bots.empty() ? 0 : bots.front().get<"quality">();
}

// How much of the reputation attribute the player still lacks. A rank asking for 300 against an
// attribute of 250 gives 50; against 350 it gives -50. Zero or less means the demand is met.
int GUIMap::getRepAttrRemained(Reputation const* reputation, int quality) {
    // No reputation means no demand, so such a point counts as open.
    if (!reputation) return 0;
    World& world = World::sharedInstance();
    // Stays 0 when the quality is 0 or no rank matches it, so an unknown rank asks for nothing.
    double target = 0;
    if (quality != 0)
        if (auto rank =
                world.getReputationRanks().getRankByQuality(reputation->get<"id">(), quality))
            target = rank->get<"attrValue">();
    // The difference is formed in double and clamped, so an extreme value cannot overflow the int.
    return Utils::toIntClamped(target - world.user().getAttr(reputation->get<"attr">()));
}

// Follows the chain from point to farm to profession to reputation. A missing link gives a null
// reputation and so a result of 0.
int GUIMap::getRepAttrRemainedByFarmPoint(FarmPoint const& point) {
    World& world = World::sharedInstance();
    Farm const* farm = world.getFarmById(point.get<"farmId">());
    Prof const* prof = farm ? world.getProfById(farm->get<"profId">()) : nullptr;
    Reputation const* reputation =
        prof ? world.getReputationById(prof->get<"reputationId">()) : nullptr;
    return getRepAttrRemained(reputation, getQualityByFarmPoint(point));
}

bool GUIMap::checkFarmPointAvailable(FarmPoint const& point) {
    // The result is an int, so this is the same test as the "< 1" in createProffIcons.
    return getRepAttrRemainedByFarmPoint(point) <= 0;
}

// Kind 0 takes the points of the player's active farm, 1 those of the clan war, 2 the sidian ones;
// another kind finds nothing. Points whose farm is unknown are left out.
std::vector<int> GUIMap::getFarmPointIds(int areaId, int kind) {
    World& world = World::sharedInstance();
    std::vector<int> ids;
    Farm const* active = layerActiveFarm();
    // Only kind 0 depends on the profession; the other two work without one.
    if (kind == 0 && !active) return ids;
    int const activeFarmId = active ? active->get<"id">() : 0;
    for (auto const& [id, point] : world.getFarmPoints()) {
        if (point.get<"areaId">() != areaId || !world.getFarmById(point.get<"farmId">()))
            continue;
        bool const taken = (kind == 2 && point.isSidians()) || (kind == 1 && point.isClanWar()) ||
                           (kind == 0 && point.get<"farmId">() == activeFarmId);
        if (taken) ids.push_back(int(id));
    }
    return ids;
}

// ---- Instances ----

void GUIMap::createInstIcons() {
    // The id map is cleared together with the icons, or instances of the previous map would be
    // counted again.
    cleanArray(instIcons_, nullptr);
    instIdsByArea_.clear();
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    for (auto const& [id, tpl] : World::sharedInstance().getInstanceTpls()) {
        int const areaId = tpl.get<"enterLocationMap">();
        // Instances that share an entrance area are gathered under one skull: two of them entering
        // at area 12 give one icon whose hint lists both ids.
        if (isAreaOfShownMap_(areaId)) instIdsByArea_[areaId].push_back(int(id));
    }
    for (auto const& [areaId, ids] : instIdsByArea_) {
        auto icon = GUISprite::spriteWithName("static/data/gui/map/skull.png");
        icon->setId(areaId);
        icon->setDelegate(this, TagInstIcon);
        icon->setAltData({{"type", std::string("inst")},
                          {"areaId", areaId},
                          {"instIds", core::Amf(core::Amf::Vec(ids.begin(), ids.end()))}});
        icon->setIsAltEnabled(true);
        addMapIcon_(icon, instIcons_, 2, areaId, 0, 36, false);
    }
}

// ---- Chests ----

void GUIMap::createChestIcons() {
    // One pass finds, for each area, the houses in which the player or the clan has something; a
    // second gives each such area a row of chests.
    cleanArray(chestIcons_, nullptr);
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    if (!shownMap_) return;
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    ClanVO const& clan = user.getClan();
    int const hallArea = world.getClanSettings().get<"clanHallAreaTplId">();
    int const shownId = shownMap_->get<"id">();
    int const mainMapId = world.getSettings().get<"mainMapId">();
    // House ids by area, in area order.
    std::map<int, std::vector<int>> chests;
    for (auto const& [id, area] : world.getAreas()) {
        int const mapId = area.get<"mapId">();
        // Areas with map id 0 belong to the main map: they count when that map is shown and are
        // skipped on any other.
        if (!(mapId == shownId || (mapId == 0 && shownId == mainMapId))) continue;
        if (area.get<"mapPosX">() == 0 || area.get<"mapPosY">() == 0) continue;
        // In the clan's hall the clan's items and houses are looked at, elsewhere the player's
        // own. Without a clan the hall is skipped.
        bool const clanHall = int(id) == hallArea;
        if (clanHall && clan.getId() == 0) continue;
        AmfMap<ItemData> const* clanItems = clanHall ? clan.getItems() : nullptr;
        // One branch yields a temporary, so the whole expression does. The const reference keeps
        // that copy alive to the end of the loop body; a pointer to it would not.
        AmfMap<ItemData> const& items =
            clanHall ? (clanItems ? *clanItems : AmfMap<ItemData>()) : user.getBag().getItems();
        for (auto const& [houseId, house] : world.getHouses()) {
            if (house.get<"areaId">() != int(id)) continue;
            bool chest = false;
            for (auto const& [itemId, item] : items) {
                (void)itemId;
                // One item lying in this house's chest is enough, so the search stops there.
                if (item.getPlaceCount(house.get<"chest">()) > 0) {
                    chest = true;
                    break;
                }
            }
            // An empty chest still shows if the house is bought or rented. The ownership lookup
            // runs only when no item was found.
            if (!chest) {
                UserHouse const* owned = nullptr;
                if (clanHall) {
                    auto const& houses = clan.getHouses();
                    if (auto it = houses.find(int(houseId)); it != houses.end()) owned = &it->second;
                } else if (auto it = user.getHouses().find(int(houseId));
                           it != user.getHouses().end()) {
                    owned = &it->second;
                }
                chest = owned && (owned->get<"bought">() > 0 || owned->get<"rent">() > 0);
            }
            if (chest) chests[int(id)].push_back(int(houseId));
        }
    }
    for (auto const& [areaId, houses] : chests) {
        // The row is placed on the area once; its chests are laid out inside it. Three houses in
        // one area give three icons side by side, not on top of each other.
        auto frame = GUIFrame::frameAuto();
        frame->setLayout(LayoutRow, int(XY(8)));
        frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        frame->setIsPined(true);
        addMapIcon_(frame, chestIcons_, 1, areaId, 0, 36, false);
        for (int houseId : houses) {
            auto icon = GUISprite::spriteWithName("static/data/gui/map/chest_icon.png");
            // Here the id is the house, unlike the other layers, where it is the area: one area
            // can hold several chests.
            icon->setId(houseId);
            icon->setDelegate(this, TagChest);
            icon->setTextAlt(Morvik::translate("Кликните, чтобы отобразить содержимое"), true);
            frame->addWidget(icon);
        }
    }
}

// ---- The clan ----

void GUIMap::createAllClanIcons() {
    cleanArray(clanIcons_, nullptr);
    // Shown first and hidden again without a clan, so the box returns when the player joins one.
    clanCheckbox_->setIsVisible(true);
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    ClanVO const& clan = user.getClan();
    if (clan.getId() == 0) {
        clanCheckbox_->setIsVisible(false);
        return;
    }
    // In a capture-the-flag battle the layer stays empty; the old icons are already gone by now.
    if (user.isBgCaptureTheFlag()) return;
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    // A set, because several members in one area need only one marker.
    std::set<int> memberAreas;
    auto note = [&](BaseUser const& member, bool skipOwnNick) {
        if (!member.get<"online">()) return;
        // The player appears in the clan's own list and is skipped there; the allied clans are
        // noted without this check.
        if (skipOwnNick && member.getNick() == user.getNick()) return;
        int const areaId = member.get<"areaId">();
        if (isAreaOfShownMap_(areaId)) memberAreas.insert(areaId);
    };
    for (BaseUser const& member : clan.getClanMembers()) note(member, true);
    for (auto const& [allyId, ally] : clan.getAllianceClans())
        for (auto const& [memberId, member] : ally.get<"members">()) note(member, false);
    auto marker = [this](int areaId) {
        auto icon = GUISprite::spriteWithName("static/data/gui/map/man_green.png");
        icon->setId(areaId);
        icon->setDelegate(this, TagClanMember);
        return icon;
    };
    if (!clanWarsPage_) {
        for (int areaId : memberAreas) {
            auto icon = marker(areaId);
            icon->setTextAlt(Morvik::translate("Показать союзников"), true);
            addMapIcon_(icon, clanIcons_, 2, areaId, 0, 36, false);
        }
        return;
    }
    // The codes come from the world's enums and are read once before the loop over all points.
    int const warCode = world.getEnum("farm", "clanWar");
    int const ready = world.getEnum("farmPointState", "ready");
    int const grow = world.getEnum("farmPointState", "grow");
    std::string const& ownTitle = clan.getTitle();
    std::string const& opponentTitle = clan.getOppClan().getTitle();
    for (auto const& [id, point] : world.getFarmPoints()) {
        int const areaId = point.get<"areaId">();
        if (point.get<"farmId">() != warCode || !isAreaOfShownMap_(areaId)) continue;
        auto frame = GUIFrame::frameAuto();
        frame->setLayout(LayoutRow, int(XY(6)));
        frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        addMapIcon_(frame, clanIcons_, 2, areaId, 0, 36, false);
        auto inner = GUIFrame::frameAuto();
        inner->setLayout(LayoutRow, 0);
        inner->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        frame->addWidget(inner);
        // erase returns 1 when the area had members, so the marker joins this frame and the area
        // leaves the set. The loop at the end then draws only areas without a war point.
        if (memberAreas.erase(areaId)) frame->addWidget(marker(areaId));
        // Two views of the same point: areaPoint supplies the holder and the fight, clanPoint the
        // clan's own state. Either may be null.
        auto const clanPoint = clan.getFarmPointById(int(id));
        auto const areaPoint = clan.getAreaFarmPointById(int(id));
        char const* back = "static/data/gui/map/back_grey.png";
        // Tells whether an open hint for the area is closed below. It stays true for a point held
        // by neither side, and turns false when a side of this war holds it or the clan's own
        // point is not ready.
        bool close = true;
        if (areaPoint) {
            std::string const& owner = areaPoint->getOwner().get<"clan">().get<"title">();
            if (owner == ownTitle)
                back = "static/data/gui/map/back_green.png";
            else if (owner == opponentTitle)
                back = "static/data/gui/map/back_red.png";
            // The text is compared through string_view; a bare == would compare the addresses of
            // two literals, which need not be equal.
            close = back == std::string_view("static/data/gui/map/back_grey.png");
        } else if (clanPoint && clanPoint->getState() != ready) {
            close = false;
        }
        inner->addWidget(GUISprite::spriteWithName(back));
        if (FarmResource const* resource = world.getFarmResourceById(point.get<"resourceId">())) {
            std::string const& kind = resource->get<"mapIconType">();
            char const* crystal = kind == "blue"     ? "static/data/gui/map/crystal_blue.png"
                                  : kind == "purple" ? "static/data/gui/map/crystal_violet.png"
                                  : kind == "red"    ? "static/data/gui/map/crystal_red.png"
                                                     : nullptr;
            if (crystal) {
                auto sprite = GUISprite::spriteWithName(crystal);
                // Pinned, so the row layout does not set it beside the background; it is centred
                // on top by hand.
                sprite->setIsPined(true);
                inner->addWidget(sprite);
                sprite->setPosition(inner->getWidth() / 2, inner->getHeight() / 2,
                                    AnchorCenterX | AnchorCenterY);
            }
        }
        char const* mark = nullptr;
        FarmPoint const* article = nullptr;
        // A ready point of the clan takes precedence. Otherwise a running fight wins over growth,
        // so a growing point under attack shows the bang and not the clock.
        if (clanPoint && clanPoint->getState() == ready) {
            mark = "static/data/gui/map/small_bang_orange.png";
            article = clanPoint->getArticle();
        } else if (areaPoint) {
            if (!areaPoint->getFightId().empty())
                mark = "static/data/gui/map/small_bang_orange.png";
            else if (areaPoint->getState() == grow)
                mark = "static/data/gui/map/small_time_cyan.png";
            article = areaPoint->getArticle();
        }
        if (mark) {
            auto sprite = GUISprite::spriteWithName(mark);
            // The frame is twice the mark in each direction, so a mark of 20 by 20 sits in the
            // middle of 40 by 40. Delegate and hint belong to the frame, which makes the mark
            // easier to hit.
            auto status = GUIFrame::frame(2 * sprite->getWidth(), 2 * sprite->getHeight());
            status->setLayout(LayoutRow, 0);
            status->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
            status->setIsPined(true);
            status->addWidget(sprite);
            // The id is the area of the point's article, or 0 without one, so a handler of
            // TagClanWarMark must expect 0.
            status->setId(article ? article->get<"areaId">() : 0);
            status->setDelegate(this, TagClanWarMark);
            auto const ids = getFarmPointIds(areaId, 1);
            setProfAreaHint_(*status, std::list<int>(ids.begin(), ids.end()));
            inner->addWidget(status);
            status->setPosition(int(XY(8)), int(XY(8)), AnchorCenterX | AnchorCenterY);
        }
        if (close) WindowsScreenPort::currentOrNone()->closeMapProfAltByAreaId(areaId);
    }
    // What is left in the set are areas with members but without a war point.
    for (int areaId : memberAreas) addMapIcon_(marker(areaId), clanIcons_, 2, areaId, 0, 36, false);
}

// ---- Sidian mining on the sea map ----

void GUIMap::createNaviIcons() {
    cleanArray(naviFarmIcons_, nullptr);
    cleanArray(naviClanFarmIcons_, nullptr);
    cleanArray(naviPretenderFarmIcons_, nullptr);
    // The area frames go too: left behind, they would stay touchable.
    cleanArray(naviAreaFrames_, nullptr);
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    // Comes after the cleaning, so leaving the clan also removes the old icons.
    if (user.getClan().getId() == 0) return;
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    if (!shownMap_) return;
    int const shownId = shownMap_->get<"id">();
    std::map<int, std::vector<int>> byArea;
    for (auto const& [id, point] : world.getFarmPoints()) {
        int const areaId = point.get<"areaId">();
        if (world.getAreaById(areaId) && getMapIdByAreaId(areaId) == shownId && point.isSidians())
            byArea[areaId].push_back(int(id));
    }
    int const grow = world.getEnum("farmPointState", "grow");
    for (auto const& [areaId, ids] : byArea) {
        bool defender = false, pretender = false, other = false, action = false;
        // The clan's user points are asked first; only if there are none do the clan's own points
        // fill the flags. All four start false, so an area neither call marks stays grey.
        if (user.getActiveClanUserFarmPoints(ids, defender, pretender, other, action).empty())
            user.getActiveClanFarmPoints(ids, defender, pretender, other, action);
        auto area = GUIFrame::frameAuto();
        area->setLayout(LayoutRow, int(XY(10)));
        area->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        auto pictureFrame = GUIFrame::frameAuto();
        pictureFrame->setLayout(LayoutRow, 0);
        pictureFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        // The picture starts hidden while the area frame around it stays visible; naviFarmIcons_
        // holds the picture, so that filter hides it without hiding the swords.
        pictureFrame->setIsVisible(false);
        area->addWidget(pictureFrame);
        pictureFrame->addWidget(GUISprite::spriteWithName(
            defender    ? "static/data/gui/map/sidian_green.png"
            : pretender ? "static/data/gui/map/sidian_red.png"
                        : "static/data/gui/map/sidian_gray.png"));
        // The alignment names the corner of the mark that is put at the picture's centre, so marks
        // given different corners lie on different sides of it and do not cover each other.
        auto pin = [&pictureFrame](char const* path, int alignment) {
            auto sprite = GUISprite::spriteWithName(path);
            sprite->setIsPined(true);
            pictureFrame->addWidget(sprite, 1);
            sprite->setPosition(pictureFrame->getWidth() / 2, pictureFrame->getHeight() / 2,
                                alignment);
        };
        if (action) pin("static/data/gui/map/exclm.png", AnchorLeft | AnchorTop);
        for (int id : ids) {
            bool clock = false;
            // A user point takes precedence over the clan's entry for the same id. The second form
            // also asks whether the point is the clan's, so growth on a foreign point shows no
            // clock.
            if (auto held = user.getClanUserFarmPointById(id)) {
                clock = held->getFightId().empty() && held->getState() == grow;
            } else if (auto clanPoint = user.getClanFarmPointById(id)) {
                clock = clanPoint->getFightId().empty() && clanPoint->getState() == grow &&
                        user.isMyClanPoint(clanPoint->getFarmPointId());
            }
            if (clock) {
                pin("static/data/gui/map/small_time_cyan.png", AnchorRight | AnchorTop);
                // One clock is enough for the area, however many of its points are growing.
                break;
            }
        }
        naviFarmIcons_.push_back(pictureFrame);
        // An area can have swords in both lists: red ones for the clan's own battle and white ones
        // for a battle of others.
        if (defender)
            naviClanFarmIcons_.push_back(addActiveSidianPointToFrame(*area, SidianDefender));
        else if (pretender)
            naviClanFarmIcons_.push_back(addActiveSidianPointToFrame(*area, SidianPretender));
        if (other) naviPretenderFarmIcons_.push_back(addActiveSidianPointToFrame(*area, SidianOther));
        mapContent_->addWidget(area, 2);
        naviAreaFrames_.push_back(area);
        // The frame itself is always placed visible; what the player sees of it depends on its
        // parts.
        setSpriteAtArea(area, areaId, true, 0, XY(42), AnchorCenterX | AnchorCenterY);
        area->setId(areaId);
        area->setDelegate(this, TagSidianIcon);
        auto const hint = getFarmPointIds(areaId, 2);
        setProfAreaHint_(*area, std::list<int>(hint.begin(), hint.end()));
    }
}

// The swords are created hidden, and the returned frame must go into one of the layer lists, since
// only iconsVisibility shows it later. Defender and pretender look the same.
std::shared_ptr<GUIFrame> GUIMap::addActiveSidianPointToFrame(GUIFrame& frame, int type) {
    auto swords = GUIFrame::frameAuto();
    swords->setLayout(LayoutRow, 0);
    swords->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    swords->setIsVisible(false);
    frame.addWidget(swords);
    swords->addWidget(GUISprite::spriteWithName(type == SidianOther
                                                    ? "static/data/gui/map/swords_white.png"
                                                    : "static/data/gui/map/swords_red.png"));
    return swords;
}

// Picks the farm to count by the first filter that applies: professions, then the clan war, then
// sidians. With none of them, or with professions chosen but none active, the counter is hidden.
void GUIMap::updateActiveFarmCntLabel() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    Farm const* farm = nullptr;
    int used = 0;
    // A tick is not enough here: at sea the box can be hidden while still ticked, and then the
    // next filters get their turn.
    if (filterButton_->getIsVisible() && proffsCheckbox_->getIsVisible() &&
        proffsCheckbox_->getIsChecked()) {
        if (user.getActiveFarmProf() == 0) {
            farmCountFrame_->setIsVisible(false);
            return;
        }
        farm = layerActiveFarm();
        used = user.getUsedUserFarmPointsCount();
    } else if (clanCheckbox_->getIsChecked() && clanWarsPage_) {
        farm = layerFarmByCode(world.getEnum("farm", "clanWar"));
        used = user.getClanWarUsedUserFarmPointsCount();
    } else if (naviFarmCheckbox_->getIsChecked()) {
        farm = layerFarmByCode(world.getEnum("farm", "sidians"));
        used = user.getUsedUserSidianPointsCount();
    } else {
        farmCountFrame_->setIsVisible(false);
        return;
    }
    // Without a farm the maximum is 0, the caption keeps its former text and the number turns red.
    int const maximum = farm ? farm->get<"maxActivePointsCnt">() : 0;
    if (farm) farmCaptionLabel_->setString(farm->get<"useCntCaption">() + ":");
    farmCountLabel_->setString(Morvik::format("%1%/%2%", used, maximum));
    // 3 of 5 is green and 5 of 5 is red: red means that no further point can be taken.
    farmCountLabel_->setColor(Gui::Default::Color(used < maximum ? "green" : "red"));
    farmCountFrame_->setIsVisible(true);
}

bool GUIMap::isMinerProfActive() const {
    World& world = World::sharedInstance();
    Farm const* miner = world.getFarmById(world.getEnum("farm", "miner"));
    // Compares professions, not farms, so a missing miner farm gives false.
    return miner && miner->get<"profId">() == world.user().getActiveFarmProf();
}

// ---- Capture the flag ----

void GUIMap::checkCaptureTheFlag() {
    if (World::sharedInstance().user().isBgCaptureTheFlag()) {
        filterButton_->setIsVisible(false);
        // Closing the filter popup saves the filters through its callback.
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"type", 9}});
        // closeEventFrame widens the map view and moves its content to the left edge, so it must
        // not run again on a later call during the battle.
        if (eventsColumn_->getIsVisible()) {
            eventsColumn_->setIsVisible(false);
            closeEventFrame();
        }
        // Uses mapScale_, so the pad gets the right scale only after createMapTopLayer has worked
        // it out for this map. It is refreshed on every call, unlike the status panel.
        if (shownMap_) captureTheFlagIconsPad_->setData(shownMap_->get<"id">(), mapScale_);
        if (!captureTheFlagStatus_) {
            captureTheFlagStatus_ = GUICaptureTheFlagStatus::captureTheFlagStatus();
            captureTheFlagStatus_->setIsPined(true);
            captureTheFlagStatus_->setPosition(getWidth() / 2,
                                               getHeight() - getClientTop() - int(XY(200)),
                                               AnchorCenterX | AnchorTop);
            // The panel is filled before it joins the window; level 100 keeps it above the map.
            captureTheFlagStatus_->setData();
            addWidget(captureTheFlagStatus_, 100);
        }
    } else {
        filterButton_->setIsVisible(true);
        if (!eventsColumn_->getIsVisible()) {
            eventsColumn_->setIsVisible(true);
            openEventFrame();
        }
        // Outside a battle the pad is cleared on every call, even if it was never filled.
        captureTheFlagIconsPad_->clearData();
        if (captureTheFlagStatus_) {
            removeWidget(captureTheFlagStatus_);
            // Reset after removal, so that the next battle creates a new panel.
            captureTheFlagStatus_.reset();
        }
    }
    // Runs last, because the counter depends on the visibility of the filter button, which both
    // branches set.
    updateActiveFarmCntLabel();
}
