/*
 * Draws the player's ships on a sea map and moves them along curved routes. Data flows from the
 * layer's loadRoutes through onRoutesLoaded, which files the parsed routes by title, to
 * createShips, which makes an icon per dock ship, and setRoute, which gives the icon its route and
 * starts it. From then on clientUpdate drives a sailing icon by way of moveMe, setupPosition and
 * getPoint. Icons keep a ship id and look the ship up in the dock when they need it, so state
 * changes are picked up without copying. Events from the shared Model send a ship through setRoute
 * again or change an icon's picture.
 */
#include "gui/windows/map/GUIShipAnimation.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/AreaRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/MapTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Evt kEvtPartySet = static_cast<Evt>(127);
constexpr Evt kEvtPartyDissolved = static_cast<Evt>(128);
// The layer treats these two alike: both carry a "shipId" and lead to a new route search for that
// ship.
constexpr Evt kEvtShipArrived = static_cast<Evt>(234);
constexpr Evt kEvtShipStateChanged = static_cast<Evt>(235);
// Where an idle ship rests: just short of its route's end.
constexpr float kRestingProgress = 0.99f;

// Gives null when the dock has no such ship, so callers check the result. They look it up again on
// each use instead of storing the pointer.
ShipVO const* dockShip(std::string const& shipId) {
    return World::sharedInstance().user().getDock().getShipById(shipId);
}

} // namespace

// ---- The icon ----

GUIShipIcon::GUIShipIcon(std::string shipId, float coordScale, int mapHeight)
    : GUISpriteButton(std::string()), shipId_(std::move(shipId)), coordScale_(coordScale),
      mapHeight_(mapHeight) {}

// The dispatcher was handed a bare `this`, so both registrations from init_construct must be
// undone before the icon goes away.
GUIShipIcon::~GUIShipIcon() {
    Model::sharedInstance()->removeEventListener(kEvtPartySet, this);
    Model::sharedInstance()->removeEventListener(kEvtPartyDissolved, this);
}

void GUIShipIcon::init_construct() {
    GUISpriteButton::init_construct();
    setData(shipId_);
    Model::sharedInstance()->addEventListener(kEvtPartySet, this);
    Model::sharedInstance()->addEventListener(kEvtPartyDissolved, this);
}

void GUIShipIcon::showPicture_(bool current) {
    currentPicture_ = current;
    // The facing is set again after the load, so a picture change in mid-voyage keeps the ship
    // pointing the way it sails.
    loadImage(current ? kCurrentShipPicture : kShipPicture, 0);
    setSpriteFlipX(flipped_);
}

void GUIShipIcon::setData(std::string const& shipId) {
    shipId_ = shipId;
    showPicture_(shipId_ == World::sharedInstance().user().getCurrentShipId());
    if (ShipVO const* ship = dockShip(shipId_)) {
        setAltData({{"type", std::string("ship")},
                    {"shipId", shipId_},
                    {"shipTplId", ship->getShipTplId()}});
        setIsAltEnabled(true);
    }
}

void GUIShipIcon::setRoute(BezierCL const& route, bool reverse) {
    route_ = route;
    // `route_` is a fresh copy, so turning it leaves the layer's table as it was. Comparing with
    // the copy's own flag keeps a route that already runs the wanted way from being turned back.
    if (route_.getIsReverse() != reverse) route_.reverseRoute();
}

double GUIShipIcon::getBaseTime() const {
    ShipVO const* ship = dockShip(shipId_);
    if (!ship) return 0;
    double const start = ship->getStateStart();
    double const finish = ship->getStateFinish();
    double const pause = ship->getPauseTime();
    // A pause time above 0 stands in for the clock, which freezes the progress. With start 100,
    // finish 300 and now 150 the result is 0.25. It is not clamped: below 0 before the start,
    // above 1 after the finish.
    double const now = pause > 0 ? pause : Morvik::Network::Default::getTime();
    return finish - start > 0 ? (now - start) / (finish - start) : 1.0;
}

// With n control points the curve is n quadratic Bezier pieces, one bending towards each control
// point. Neighbouring pieces join at the midpoint between their control points, which keeps the
// line smooth; the first piece begins at the start and the last ends at the finish.
engine::Point GUIShipIcon::getPoint(float startX, float startY, float finishX, float finishY,
                                    float u, std::vector<engine::Point> const& controlPoints) {
    engine::Point const s(startX, startY), e(finishX, finishY);
    if (controlPoints.empty()) return s + (e - s) * u;
    int const n = int(controlPoints.size());
    float const scaled = float(n) * u;
    // Picks the piece and holds it within 0 to n - 1, even when u is outside 0 to 1 or not a
    // number. For n = 3 and u = 0.5, scaled is 1.5, so j = 1 and t = (0.5 - 1/3) * 3 = 0.5, the
    // middle of the second piece.
    int const j = scaled >= float(n - 1) ? n - 1 : scaled > 0 ? int(std::floor(scaled)) : 0;
    float const t = (u - float(j) / float(n)) * float(n);
    engine::Point const& p = controlPoints[std::size_t(j)];
    engine::Point const from = j == 0 ? s : (controlPoints[std::size_t(j - 1)] + p) * 0.5f;
    engine::Point const to = j == n - 1 ? e : (p + controlPoints[std::size_t(j + 1)]) * 0.5f;
    // The quadratic Bezier formula gathered around `from`: t = 0 gives `from`, t = 1 gives `to`.
    return from + ((to - from) * t + (p - from) * (2 * (1 - t))) * t;
}

void GUIShipIcon::setupPosition(double progress, int angle, int radius) {
    if (progress < 0) progress = getBaseTime();
    auto const& curves = route_.getPathes();
    double const n = double(curves.size());
    // Every curve gets an equal share of the progress, whatever its length. With 4 curves and
    // progress 0.6 the product is 2.4, so curve 2 is used at u = 0.4. Progress of exactly 1 gives
    // k = n and leaves the icon where it is, and a route without curves does the same.
    double const k = std::floor(progress * n);
    // Before the voyage, after it, or a progress no number holds: stay.
    if (!(k >= 0 && k < n)) return;
    BezierCurveVO const& curve = curves[std::size_t(k)];
    // The facing compares the curve's two ends, not the direction at the current point, so it can
    // change only where one curve gives way to the next.
    flipped_ = curve.getFinishPoint().x < curve.getStartPoint().x;
    setSpriteFlipX(flipped_);
    float const u = float(progress * n - k);
    engine::Point const p =
        getPoint(curve.getStartPoint().x, curve.getStartPoint().y, curve.getFinishPoint().x,
                 curve.getFinishPoint().y, u, curve.getCurvePoints());
    double x = p.x;
    // Route points count y down from the map's top edge, while the widget position counts up from
    // the bottom. The fan offset below is added after this turn and before scaling, so its radius
    // is in map units too.
    double y = double(mapHeight_) - p.y;
    if (angle >= 0) {
        double const rad = double(angle) * 3.14159265358979323846 / 180.0;
        x += std::cos(rad) * radius;
        y += std::sin(rad) * radius;
    }
    setPosition(Utils::toIntClamped(x * coordScale_), Utils::toIntClamped(y * coordScale_),
                AnchorCenterX | AnchorBottom);
}

void GUIShipIcon::startSailing() {
    ShipVO const* ship = dockShip(shipId_);
    if (!ship) return;
    double const progress = getBaseTime();
    setIsVisible(true);
    // Drops any fan offset, so the icon is placed on the route itself; an angle of -1 tells
    // setupPosition to add none.
    fanRadius_ = 0;
    fanAngle_ = -1;
    fanState_ = 0;
    if (progress >= 0 && progress <= 1 && ship->getSailing()) {
        sailing_ = true;
        moveMe();
    } else if (ship->getIdle()) {
        // `sailing_` may still be set from a voyage just ended; the next clientUpdate calls
        // moveMe, which sees that the ship no longer sails and clears it.
        setIsVisible(true);
        setupPosition(kRestingProgress, -1, 0);
    } else if (ship->getRepairing() || ship->getConstructing()) {
        setIsVisible(false);
    }
}

void GUIShipIcon::moveMe() {
    ShipVO const* ship = dockShip(shipId_);
    if (ship && ship->getSailing())
        setupPosition(-1, -1, 0);
    else
        sailing_ = false;
}

void GUIShipIcon::clientUpdate(float dt) {
    if (sailing_) {
        moveMe();
    } else if (fanState_ != 0) {
        int const most = int(XY(60));
        // State 1 gathers and state 2 spreads. The step is per frame and does not depend on `dt`:
        // were XY to return its argument unchanged, going from 0 to 60 would take 30 frames.
        // Reaching either end resets the state to 0, which ends the movement.
        float const step = fanState_ == 1 ? -XY(2) : XY(2);
        fanRadius_ = std::clamp(int(float(fanRadius_) + step), 0, std::max(most, 0));
        if (fanRadius_ == 0 || fanRadius_ >= most) fanState_ = 0;
        setupPosition(kRestingProgress, fanAngle_, fanRadius_);
    }
    GUISpriteButton::clientUpdate(dt);
}

void GUIShipIcon::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtPartySet) {
        // The check on `currentPicture_` avoids loading a picture that is already shown.
        if (!currentPicture_ && shipId_ == World::sharedInstance().user().getCurrentShipId())
            showPicture_(true);
    } else if (evt == kEvtPartyDissolved) {
        if (currentPicture_) showPicture_(false);
    }
    GUISpriteButton::onEvent(evt, sender, data);
}

// ---- The layer ----

GUIShipAnimation::~GUIShipAnimation() {
    listen_(false);
}

void GUIShipAnimation::listen_(bool on) {
    // Makes repeated calls harmless: createShips may run many times yet registers once, and the
    // destructor may follow unloadRoutes without removing twice.
    if (on == listening_) return;
    listening_ = on;
    for (Evt evt : {kEvtShipArrived, kEvtShipStateChanged})
        if (on)
            Model::sharedInstance()->addEventListener(evt, this);
        else
            Model::sharedInstance()->removeEventListener(evt, this);
}

void GUIShipAnimation::loadRoutes(int mapId, float mapScale) {
    // The same map at the same scale skips parsing the route text. The scale must match too,
    // because icons take their coordinate scale when they are made.
    if (mapId == mapId_ && mapScale == mapScale_) {
        refresh();
        return;
    }
    mapId_ = mapId;
    mapScale_ = mapScale;
    Map const* map = World::sharedInstance().getMapById(mapId);
    if (!map || map->get<"seaRoutesJson">().empty()) return;
    // Must be set before onRoutesLoaded, since createShips passes it to the icons for turning y
    // over.
    mapHeight_ = map->get<"height">();
    // Uses the same factor as the icons, XY of two per map unit times the map scale, so the
    // layer's size and the ships' positions agree.
    setWidthAndHeight(Utils::toIntClamped(double(XY(float(2 * double(map->get<"width">())))) *
                                          double(mapScale)),
                      Utils::toIntClamped(double(XY(float(2 * double(mapHeight_)))) *
                                          double(mapScale)));
    onRoutesLoaded(map->get<"seaRoutesJson">());
}

void GUIShipAnimation::onRoutesLoaded(std::string const& text) {
    MapPathData data;
    data.setData(text);
    if (data.getRoutes().empty()) return;
    for (auto const& [key, value] : data.getRoutes()) {
        BezierCL route(value);
        // The parsed table's own keys are dropped, because setRoute searches by the route name
        // held in area links. Of two routes with one title, the later replaces the earlier.
        routes_[route.getTitle()] = std::move(route);
    }
    createShips();
}

void GUIShipAnimation::unloadRoutes() {
    // Forgetting the id makes a later load of the same map read its routes again; otherwise
    // loadRoutes would merely refresh against an empty table.
    mapId_ = 0;
    routes_.clear();
    // The groups hold shared pointers, which would keep the icons alive after their removal from
    // the layer.
    shipFans_.clear();
    removeAllWidgets(false);
    listen_(false);
}

void GUIShipAnimation::refresh() {
    createShips();
    for (auto const& child : getWidgets())
        if (auto* icon = dynamic_cast<GUIShipIcon*>(child.get())) setRoute(icon->getShipId());
}

void GUIShipAnimation::createShips() {
    auto const& ships = World::sharedInstance().user().getDock().getShips();
    if (ships.empty()) return;
    removeAllWidgets(false);
    for (auto const& [id, ship] : ships) {
        auto icon = GUIShipIcon::shipIcon(ship.getId(), XY(2) * mapScale_, mapHeight_);
        icon->setDelegate(this, kShipTag);
        // The icon must be a child before setRoute runs, because setRoute finds it through
        // getShipIcon, which searches the children.
        addWidget(icon);
        setRoute(ship.getId());
    }
    listen_(true);
}

std::shared_ptr<GUIShipIcon> GUIShipAnimation::getShipIcon(std::string const& shipId) const {
    for (auto const& child : getWidgets())
        if (auto icon = std::dynamic_pointer_cast<GUIShipIcon>(child))
            if (icon->getShipId() == shipId) return icon;
    return nullptr;
}

void GUIShipAnimation::setRoute(std::string const& shipId) {
    World& world = World::sharedInstance();
    ShipVO const* ship = dockShip(shipId);
    if (!ship) return;
    std::string name;
    bool reverse = false;
    auto const here = world.getAreaLinksByAreaId(ship->getAreaTplId());
    auto const before = world.getAreaLinksByAreaId(ship->getPrevAreaTplId());
    for (AreaLink const* link : here) {
        for (AreaLink const* previous : before) {
            std::string const& route = link->getShipRoute();
            // A voyage's route is one that links of both areas name, and the first match wins. The
            // empty check keeps two links without a route from matching each other. The direction
            // comes from the link of the area the ship left: if that link says reverse, the curves
            // are sailed from their far end.
            if (!route.empty() && route == previous->getShipRoute()) {
                name = route;
                reverse = previous->getReverseRoute();
                break;
            }
        }
        if (!name.empty()) break;
    }
    auto icon = getShipIcon(shipId);
    if (!icon) return;
    icon->setIsVisible(true);
    auto const route = name.empty() ? routes_.end() : routes_.find(name);
    if (route == routes_.end()) {
        // Clearing the flag as well as hiding keeps clientUpdate from moving the icon along a
        // route it was given earlier.
        icon->stopSailing();
        icon->setIsVisible(false);
        return;
    }
    // The route goes in first, as startSailing places the icon on it at once.
    icon->setRoute(route->second, reverse);
    icon->startSailing();
}

void GUIShipAnimation::onShipStateChanged(std::string const& shipId) {
    // A ship without an icon is skipped here; icons are made in createShips.
    if (getShipIcon(shipId)) setRoute(shipId);
}

void GUIShipAnimation::stopAnimation() {
    for (auto const& child : getWidgets())
        if (auto* icon = dynamic_cast<GUIShipIcon*>(child.get())) icon->stopSailing();
}

void GUIShipAnimation::startFanAnimation(engine::Point const& point, bool spread) {
    // The lookup needs the group's exact coordinates, such as those testFanAreaId returns for a
    // nearby point.
    auto const group = shipFans_.find({point.x, point.y});
    if (group == shipFans_.end()) return;
    auto const& icons = group->second;
    if (icons.size() <= 1 && spread) return;
    int const n = int(icons.size());
    // Angles divide the circle evenly: three icons get 0, 120 and 240 degrees.
    for (int i = 0; i < n; ++i) icons[std::size_t(i)]->setFan(spread ? 2 : 1, i * 360 / n);
}

engine::Point GUIShipAnimation::testFanAreaId(engine::Point const& point) const {
    float const reach = XY(60) + XY(20);
    // Takes the first group within reach in key order, by x and then y, which need not be the
    // nearest. The (0, 0) returned when none is in reach is what isNullPoint tests for.
    for (auto const& [at, icons] : shipFans_)
        if (std::hypot(at.first - point.x, at.second - point.y) <= reach)
            return {at.first, at.second};
    return {0, 0};
}

void GUIShipAnimation::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtShipArrived || evt == kEvtShipStateChanged)
        onShipStateChanged(getEventData<std::string>(data, "shipId", ""));
    GUIWidget::onEvent(evt, sender, data);
}

void GUIShipAnimation::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    // The ship is looked up at the moment of the tap, so an icon whose ship has left the dock
    // opens nothing.
    if (evt == EvtWidgetPush && tag == kShipTag)
        if (auto* icon = dynamic_cast<GUIShipIcon*>(sender))
            if (ShipVO const* ship = dockShip(icon->getShipId()))
                WindowsScreenPort::currentOrNone()->showShipInfo(ship->getShipTplId(),
                                                                 ship->getId());
    GUIFrame::onWidgetAction(sender, tag, evt, param);
}
