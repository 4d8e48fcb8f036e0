// GUIMap: where the game's areas lie on the shown map, the player's current
// and destination points, scrolling, the areas' titles and touch zones,
// travel by touch (the teleport popup), and the pictures placed on the map
// from the chat pictures table.
#include "gui/windows/map/GUIMap.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/map/GUICatacombMap.h"
#include "gui/windows/map/GUIPursuitPage.h"
#include "gui/windows/map/GUIShipAnimation.h"
#include "messages/BaseUser.h"
#include "messages/records/AreaRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/ChatTemplates.h"
#include "templates/MapTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <list>

namespace {

// Turns positions stored in area and chat picture records into places on the map content and puts
// markers, titles, touch zones and pictures there. Area widgets take their point from
// getAreaPositionOnMap, which depends on the shown map, its scale and the loaded picture's height,
// so these must be set before anything is placed. updateMap refreshes the markers and scrolls to
// them, while createTitles rebuilds the titles and zones. The zone list then also decides where
// travel is possible: showTeleportByAreaId opens its popup just for an area that has a zone.
constexpr char const* arTitleFont = "static/data/font/small_gradient.fnt";

// An area with its map point: both coordinates set.
bool arHasBothPositions(Area const& area) {
    // A zero in either coordinate counts as not placed. This is stricter than setSpriteAtArea,
    // which rejects an area just when both are zero.
    return area.get<"mapPosX">() != 0 && area.get<"mapPosY">() != 0;
}

} // namespace

// Works on the value cut out after the key. For "mapId:-1,x:10,y:20" and the key "x:" the value is
// "10" and the result 10.
std::optional<double> GUIMap::readPictureNumber(std::string const& clientData, char const* key) {
    std::string value = Utils::parseString(clientData, key, ",{}\n");
    // from_chars does not skip leading blanks, so the value is trimmed before it is parsed.
    Utils::trim(value);
    if (value.empty()) return std::nullopt;
    double number = 0;
    auto const [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be consumed, so "10px" gives none instead of 10. from_chars also
    // accepts "inf" and "nan", which the isfinite test turns away before they reach a position.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// ---- Where areas lie ----

Map const* GUIMap::getCurrentUserMap() {
    World& world = World::sharedInstance();
    Area const* area = world.user().getArea();
    int mapId = area ? area->get<"mapId">() : 0;
    // A user without an area, or in an area with no map of its own, is taken to be on the main
    // map.
    if (mapId == 0) mapId = world.getSettings().get<"mainMapId">();
    return world.getMapById(mapId);
}

// Gives 0 for an unknown area, but the main map for a known area whose mapId is 0. Filters by map
// must therefore call this rather than compare the raw mapId, or such areas would drop off the
// main map.
int GUIMap::getMapIdByAreaId(int areaId) {
    World& world = World::sharedInstance();
    Area const* area = world.getAreaById(areaId);
    if (!area) return 0;
    int const mapId = area->get<"mapId">();
    return mapId != 0 ? mapId : world.getSettings().get<"mainMapId">();
}

// Stored positions count from the top of the picture in units of half a picture pixel, while
// widgets count from the bottom. Hence the doubling and the subtraction from the height: with
// scale 1 and a picture 800 high, posY 100 becomes 800 - XY(200). An unknown area gives {0, 0},
// which a caller cannot tell from a real point, so check the area first.
engine::Point GUIMap::getAreaPositionOnMap(int areaId) const {
    Area const* area = World::sharedInstance().getAreaById(areaId);
    if (!area) return {0, 0};
    double const posX = area->get<"mapPosX">();
    double const posY = area->get<"mapPosY">();
    float x = 0, y = 0;
    if (shownMap_ && shownMap_->get<"isCatacomb">() && catacombMap_) {
        // The catacomb map has its own scale and height, and its positions start at 15, so posX 15
        // falls on its left edge and posY 15 on its top edge.
        double const scale = catacombMap_->getMapScale();
        x = XY(float(2 * (posX - 15) * scale));
        y = float(catacombMap_->getHeight()) - XY(float(2 * (posY - 15) * scale));
    } else {
        // The y axis is flipped on the height of the background once it is loaded, and on the
        // foreground's until then, so a point worked out before the background arrives can differ
        // from a later one.
        GUILazySprite const& picture = isBgLoaded_ ? *mapBgSprite_ : *mapFgSprite_;
        x = XY(float(2 * posX * mapScale_));
        y = float(picture.getHeight()) - XY(float(2 * posY * mapScale_));
    }
    return {x + float(getClientLeft()), y + float(getClientBottom())};
}

// Returns whether the area could be placed, not whether the widget is visible: with visible false
// a placed widget still gives true. On failure the widget is hidden, so it does not stay at an
// earlier area's place. A positive dy moves it down, since it is subtracted from a y that grows
// upwards.
bool GUIMap::setSpriteAtArea(std::shared_ptr<GUIWidget> const& widget, int areaId, bool visible,
                             float dx, float dy, int alignment) {
    if (!widget) return false;
    Area const* area = World::sharedInstance().getAreaById(areaId);
    if (!area || (area->get<"mapPosX">() == 0 && area->get<"mapPosY">() == 0)) {
        widget->setIsVisible(false);
        return false;
    }
    engine::Point const p = getAreaPositionOnMap(areaId);
    widget->setPosition(Utils::toIntClamped(double(p.x) + dx),
                        Utils::toIntClamped(double(p.y) - dy), alignment);
    widget->setIsVisible(visible);
    return true;
}

void GUIMap::setMapPositionByAreaId(int areaId) {
    engine::Point const p = getAreaPositionOnMap(areaId);
    float const w = float(mapView_->getClientWidth());
    float const h = float(mapView_->getClientHeight());
    float const W = float(mapContent_->getWidth());
    float const H = float(mapContent_->getHeight());
    // The area in the middle of the view, the content never pulled past its
    // edges (a content smaller than the view is held at its right and top).
    float const x = std::max(std::min(w / 2 - p.x, 0.0f), w - W);
    float const y = std::max(std::min(h / 2 - p.y, 0.0f), h - H);
    mapContent_->setPosition(Utils::toIntClamped(x), Utils::toIntClamped(y),
                             AnchorLeft | AnchorBottom);
}

// ---- The markers ----

void GUIMap::updateMap() {
    // The update methods below return early without hiding anything, so the markers are all hidden
    // first; otherwise an old destination would stay on the map after its goal is reached.
    for (auto const& point : {teleportPoint_, currentPoint_, destinationPoint_})
        point->setIsVisible(false);
    if (isBgLoaded_) {
        updateCurrent();
        // Runs after updateCurrent because both scroll the map: when a destination is drawn the
        // view ends on it, otherwise it stays on the player.
        updateDestination();
        updateEvent();
    }
    checkCaptureTheFlag();
    if (shipAnimation_ && shownMap_) shipAnimation_->loadRoutes(shownMap_->get<"id">(), mapScale_);
}

void GUIMap::updateCurrent() {
    if (!isUserMapShown_) return;
    int const areaId = World::sharedInstance().user().getAreaId();
    bool const catacomb = shownMap_ && shownMap_->get<"isCatacomb">();
    float const dx = catacomb ? 0 : -XY(4);
    float const dy = catacomb ? 0 : XY(2);
    if (setSpriteAtArea(currentPoint_, areaId, true, dx, dy, AnchorCenterX | AnchorCenterY))
        setMapPositionByAreaId(areaId);
}

// Marks where the followed goal leads: the goal's own area if it can be drawn on the shown map,
// else a stop on the way there. If neither is found, the marker stays as updateMap left it,
// hidden.
void GUIMap::updateDestination() {
    if (!isUserMapShown_) return;
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    if (!shownMap_) return;
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    int const shownId = shownMap_->get<"id">();
    // Only the first unfinished task that follows a goal counts.
    TaskVO const* task = nullptr;
    for (auto const& [id, candidate] : user.getTasksVO()) {
        // The search ends at the first match, so if that task's goal is missing or already
        // reached, no later task is tried.
        if (candidate.getFinished() || candidate.getFollowGoal() == 0) continue;
        task = &candidate;
        break;
    }
    if (!task) return;
    auto const goal = task->getGoals().find(task->getFollowGoal());
    if (goal == task->getGoals().end() || goal->second.getReached()) return;
    TaskGoal const* article = goal->second.getArticle();
    int const target = article ? article->get<"areaId">() : 0;
    // An area mapped to the shown map but lacking a coordinate does not qualify, so the route
    // search below passes over it to a later stop.
    auto const drawable = [&](int areaId) {
        Area const* area = world.getAreaById(areaId);
        return area && getMapIdByAreaId(areaId) == shownId && arHasBothPositions(*area);
    };
    int destination = 0;
    if (drawable(target)) {
        destination = target;
    } else {
        // The way out towards an area of another map: the first stop of the
        // route that lies on this one.
        std::list<int> route;
        // The route comes back as area link ids in travel order, and the area each link leads to
        // is the stop that is tested.
        world.agilAmountPath(user.getAreaId(), target, user.getKind(), route);
        for (int linkId : route) {
            AreaLink const* link = world.getAreaLinkById(linkId);
            if (link && drawable(link->getToId())) {
                destination = link->getToId();
                break;
            }
        }
    }
    if (destination == 0) return;
    if (setSpriteAtArea(destinationPoint_, destination, true, -XY(2), XY(2),
                        AnchorCenterX | AnchorCenterY))
        setMapPositionByAreaId(destination);
}

void GUIMap::animatePoints(float dt) {
    if (destinationPoint_->getIsVisible()) {
        destinationPhase_ += dt;
        // The sine is shifted from -1..1 into 0..1, so the angle swings between -30 and 30 and a
        // full swing takes about 6.28 units of summed dt. The phase advances just while the marker
        // is visible, so it resumes where it stopped.
        destinationPoint_->setSpriteRotation(
            Utils::interpolate(-30, 30, (std::sin(destinationPhase_) + 1) * 0.5f, 1));
    }
    if (currentPoint_->getIsVisible()) {
        currentPhase_ += dt;
        currentPoint_->setImageScale(
            Utils::interpolate(1, 1.7f, (std::sin(currentPhase_) + 1) * 0.5f, 1));
    }
}

// ---- Titles and touch zones ----

void GUIMap::createTitles(GUIFrame& frame) {
    if (!shownMap_) shownMap_ = getCurrentUserMap();
    // Both lists are emptied before the map is checked, so without a map no old zone is left that
    // showTeleportByAreaId could find.
    cleanArray(areaTitles_, nullptr);
    cleanArray(clickZones_, nullptr);
    if (!shownMap_) return;
    int const shownId = shownMap_->get<"id">();
    std::string const hint = Morvik::translate("Кликните для перемещения");
    for (auto const& [id, area] : World::sharedInstance().getAreas()) {
        if (getMapIdByAreaId(id) != shownId || !arHasBothPositions(area)) continue;
        // Each area adds one title and one zone with the same id and the same action tag, so the
        // window's action handler can treat a touch on either alike.
        auto title = createTitle(area, hint);
        areaTitles_.push_back(title);
        frame.addWidget(title, 0.5f);
        auto zone = createClickZone(area, hint);
        clickZones_.push_back(zone);
        frame.addWidget(zone, 0.5f);
    }
}

std::shared_ptr<GUILabel> GUIMap::createTitle(Area const& area, std::string const& hint) {
    auto label = GUILabel::labelWithString(area.get<"mapTitle">(), arTitleFont, 0, 0, false);
    int const id = area.get<"id">();
    label->setId(id);
    label->setDelegate(this, TagArea);
    label->setLineSpace(-8);
    label->setColor(MorvikPlatforms::useTtfFonts() ? engine::Color3B{92, 64, 51}
                                                   : engine::Color3B{255, 250, 147});
    // Two titles stand aside so as not to cover their neighbours'.
    int offset = 0;
    if (id == 66116) offset = -int(XY(22));
    if (id == 63259) offset = int(XY(22));
    engine::Point const p = getAreaPositionOnMap(id);
    // The lift is subtracted from y, so an area with a title offset of 0 has the bottom of its
    // title XY(20) above its point, and a larger offset lowers the title towards it.
    int const lift = Utils::toIntClamped(area.get<"mapTitleOffsetY">() - double(XY(20)));
    label->setPosition(Utils::toIntClamped(double(p.x) + offset),
                       Utils::toIntClamped(double(p.y) - lift), AnchorCenterX | AnchorBottom);
    label->setTextAlt(hint, false);
    return label;
}

std::shared_ptr<GUIFrame> GUIMap::createClickZone(Area const& area, std::string const& hint) {
    int const side = int(XY(80));
    auto zone = GUIFrame::frame(side, side);
    int const id = area.get<"id">();
    zone->setId(id);
    zone->setDelegate(this, TagArea);
    engine::Point const p = getAreaPositionOnMap(id);
    zone->setPosition(Utils::toIntClamped(p.x), Utils::toIntClamped(p.y),
                      AnchorCenterX | AnchorCenterY);
    zone->setTextAlt(hint, false);
    return zone;
}

// ---- Travel ----

void GUIMap::showTeleportByAreaId(int areaId, BaseUser const& user) {
    // Only an area with a touch zone on this map can be travelled to.
    auto zone = std::find_if(clickZones_.begin(), clickZones_.end(),
                             [&](auto const& widget) { return widget->getId() == areaId; });
    if (zone == clickZones_.end()) return;
    WindowsScreenPort::currentOrNone()->openMapTeleportPopup(areaId, user, *zone, mapView_);
}

// A push toggles the item, but an offline target can only be deselected. Just a fresh selection
// scrolls the map and then asks for the popup. If the area is unknown or has no position, the
// selection is left as it was.
void GUIMap::onPursuitItemPushed_(GUIPursuitItem& item) {
    int const areaId = item.getTracking().get<"areaId">();
    Area const* area = World::sharedInstance().getAreaById(areaId);
    if (!area || !arHasBothPositions(*area)) return;
    bool const select = item.getTracking().get<"online">() && !item.getIsSelected();
    item.setIsSelected(select);
    if (!select) return;
    setMapPositionByAreaId(areaId);
    showTeleportByAreaId(areaId, item.getTracking().get<"target">());
}

// ---- Pictures on the map ----

namespace {

// Places the chat picture on the map content; false when it belongs on
// another map.
std::shared_ptr<GUILazySprite> arPicture(ChatPicture const& picture, int shownMapId, float scale,
                                         GUIFrame& content) {
    std::string const& config = picture.get<"clientData">();
    // A picture without a mapId, or with -1, belongs on every map; any other number must equal the
    // shown map's id.
    if (auto mapId = GUIMap::readPictureNumber(config, "mapId:");
        mapId && *mapId != -1 && *mapId != shownMapId)
        return nullptr;
    double const px = GUIMap::readPictureNumber(config, "x:").value_or(0);
    double const py = GUIMap::readPictureNumber(config, "y:").value_or(0);
    float const x = XY(float(px * 2 * scale));
    // Same doubling and flip as for areas, but measured on the content's height: at scale 1 and
    // height 800, "x:10,y:20" puts the top left corner at XY(20), 800 - XY(40). A missing
    // coordinate counts as 0.
    float const y = float(content.getHeight()) - XY(float(py * 2 * scale));
    // The lazy sprite reads only names inside its roots or https game hosts.
    auto sprite = GUILazySprite::lazySprite(picture.get<"urlMobile">(), 0);
    sprite->setPosition(Utils::toIntClamped(x), Utils::toIntClamped(y), AnchorLeft | AnchorTop);
    sprite->setImageScale(scale);
    content.addWidget(sprite);
    return sprite;
}

} // namespace

void GUIMap::createClanWarPictures() {
    // The earlier pictures are taken out first, so a repeated call does not stack a second set on
    // the content.
    clearClanWarPictures();
    if (!mapContent_) return;
    int const shownId = shownMap_ ? shownMap_->get<"id">() : 0;
    for (auto const& [code, picture] : World::sharedInstance().getChatPictures()) {
        auto const war = GUIMap::readPictureNumber(picture.get<"clientData">(), "clanWar:");
        // Just the value 1 marks a clan-war picture; a missing, unreadable or different number
        // skips it.
        if (!war || *war != 1) continue;
        if (auto sprite = arPicture(picture, shownId, mapScale_, *mapContent_))
            clanWarPictures_.push_back(sprite);
    }
}

void GUIMap::clearClanWarPictures() {
    for (auto const& picture : clanWarPictures_)
        if (mapContent_) mapContent_->removeWidget(picture, false);
    clanWarPictures_.clear();
}

void GUIMap::createObjectPictures() {
    clearObjectPictures();
    if (!mapContent_) return;
    int const shownId = shownMap_ ? shownMap_->get<"id">() : 0;
    UserVO& user = World::sharedInstance().user();
    for (auto const& [code, picture] : World::sharedInstance().getChatPictures()) {
        ExpressionTree const& condition = picture.get<"userCondition">();
        // A picture without a condition is not drawn by this method, rather than being drawn for
        // everyone.
        if (condition.nodeType == ExpressionTree::None) continue;
        // The player is both parties of the condition, and a result of exactly 0 means no, so any
        // other number shows the picture.
        ExpressionContext context(&user, &user, nullptr);
        if (condition.apply(context) == 0.0) continue;
        if (auto sprite = arPicture(picture, shownId, mapScale_, *mapContent_))
            objectPictures_.push_back(sprite);
    }
}

void GUIMap::clearObjectPictures() {
    for (auto const& picture : objectPictures_)
        if (mapContent_) mapContent_->removeWidget(picture, false);
    objectPictures_.clear();
}

// False while no map is shown, so the ordinary map is assumed until one is chosen.
bool GUIMap::isCurrentMapSailing() const {
    return shownMap_ &&
           shownMap_->get<"id">() == World::sharedInstance().getSeaportSettings().get<"mapId">();
}
