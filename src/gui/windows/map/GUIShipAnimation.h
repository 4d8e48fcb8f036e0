// The world map's ship layer: every ship of the player's dock as an icon on
// the shown sea map. A ship at sea moves along the route between the area it
// left and the one it sails to, at the pace of its state times (read afresh
// every frame, so a pause or a new server time shows at once); an idle ship
// rests near the end of its last route; a ship under repair or being built
// is hidden. A tap opens the ship's information, a long press its hint. The
// map window makes the layer once and loads it for each shown map.
// GL thread only.
#pragma once

#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/map/MapPathData.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GUIShipIcon : public GUISpriteButton {
public:
    static constexpr char const* kCurrentShipPicture = "static/data/gui/icons/ship_cur_map.png";
    static constexpr char const* kShipPicture = "static/data/gui/icons/ship_map.png";

    static std::shared_ptr<GUIShipIcon> shipIcon(std::string const& shipId, float coordScale,
                                                 int mapHeight) {
        return Morvik::create<GUIShipIcon>(shipId, coordScale, mapHeight);
    }
    GUIShipIcon(std::string shipId, float coordScale, int mapHeight);
    ~GUIShipIcon() override;
    void init_construct() override;

    // The picture (the current ship's own or the plain one) and the hint.
    void setData(std::string const& shipId);
    // A copy of the route, turned to sail from the end when `reverse`.
    void setRoute(BezierCL const& route, bool reverse);
    // Sets the icon moving, resting or hidden by its ship's state.
    void startSailing();
    void stopSailing() { sailing_ = false; }
    // Follows the voyage while the ship still sails.
    void moveMe();
    // Places the icon at the route's progress (below 0: now), pushed out by
    // `radius` towards `angle` degrees when the angle is 0 or more.
    void setupPosition(double progress, int angle, int radius);
    // (now − state start) / (state finish − state start), the pause time as
    // now while paused; 1 when the voyage takes no time, 0 without a ship.
    double getBaseTime() const;
    // The point at u of the curve from start to finish through the control
    // points, in map units; without control points, the straight line.
    static engine::Point getPoint(float startX, float startY, float finishX, float finishY, float u,
                                  std::vector<engine::Point> const& controlPoints);

    void clientUpdate(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::string const& getShipId() const { return shipId_; }
    BezierCL const& getRoute() const { return route_; }
    bool getSailing() const { return sailing_; }
    bool getIsFlipped() const { return flipped_; }
    bool getIsCurrentPicture() const { return currentPicture_; }
    void setFan(int state, int angle) {
        fanState_ = state;
        fanAngle_ = angle;
    }
    int getFanRadius() const { return fanRadius_; }

private:
    void showPicture_(bool current);

    std::string shipId_;
    BezierCL route_;
    bool sailing_ = false;
    float coordScale_;
    int mapHeight_;
    int fanState_ = 0;
    int fanRadius_ = 0;
    int fanAngle_ = -1;
    bool flipped_ = false;
    bool currentPicture_ = false;
};

class GUIShipAnimation : public GUIFrame {
public:
    static constexpr int kShipTag = -211;

    static std::shared_ptr<GUIShipAnimation> shipAnimation() {
        return Morvik::create<GUIShipAnimation>();
    }
    ~GUIShipAnimation() override;

    // Loads the map's routes and ships; the same map at the same scale only
    // refreshes the ships.
    void loadRoutes(int mapId, float mapScale);
    void unloadRoutes();
    void refresh();
    void createShips();
    // Finds the ship's route from its current and previous areas' links and
    // sets its icon sailing it, or hides the icon without one.
    void setRoute(std::string const& shipId);
    std::shared_ptr<GUIShipIcon> getShipIcon(std::string const& shipId) const;
    void onShipStateChanged(std::string const& shipId);
    void onRoutesLoaded(std::string const& text);
    void stopAnimation();

    // Spreading and gathering a group of ships resting at one point. Nothing
    // forms groups yet (setShipFans keeps none), so these act on none.
    void startFanAnimation(engine::Point const& point, bool spread);
    engine::Point testFanAreaId(engine::Point const& point) const;
    static bool isNullPoint(engine::Point const& point) { return point.x == 0 && point.y == 0; }
    void setShipFans() {}

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    int getMapId() const { return mapId_; }
    float getMapScale() const { return mapScale_; }
    std::map<std::string, BezierCL> const& getRoutes() const { return routes_; }

private:
    void listen_(bool on);

    int mapId_ = 0;
    std::map<std::string, BezierCL> routes_;
    int mapHeight_ = 0;
    std::map<std::pair<float, float>, std::vector<std::shared_ptr<GUIShipIcon>>> shipFans_;
    float mapScale_ = 1.0f;
    bool listening_ = false;
};
