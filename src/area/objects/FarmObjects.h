// The farm points of a location: places where the player gathers, plants,
// waters and harvests for a profession. Each is an SWF object whose picture
// follows the player's own use of the point (empty, net set, growing, grown,
// ready, dead), with a marker icon of what the player can do next; a touch
// opens the profession hint. The node id of a farm object is its farm
// point's id (or its group's). The objects follow Evt 140 and 150 (the
// player's farm points reloaded, a reputation rank changed) and Evt 141 (one
// of the player's points changed). What the player may do is the client's
// guess: the server decides. GL thread only.
#pragma once

#include "app/timer/CustomTimer.h"
#include "area/map/SwfObject2.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class FarmPoint;

// What every farm object does when touched and followed.
class CommonFarmObject {
public:
    virtual ~CommonFarmObject() = default;
    // The point: the touched object's world position.
    virtual void selectObject(engine::Point const& point) = 0;
    virtual void setFarmFollow(FarmPoint const*) {}
};

class FarmObject : public SwfObject2, public CommonFarmObject {
public:
    virtual void onFarmPointsAvailableChange() {}
    virtual void onFarmPointUpdated() {}

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void initWithAreaString(std::string const& text) override;
    // The SWF object's test, kept as the hover flag.
    bool isIntersect(engine::Point const& point) override;
    std::shared_ptr<TSWFDefinition> const& getSWFDefinition() const { return definition_; }

protected:
    explicit FarmObject(AreaMap* map);
    // Stops the marker and takes it off its frame.
    void hideMarker_();
};

class FarmSingleObject : public FarmObject {
public:
    static constexpr char kHintType[] = "profArea";

    FarmPoint const* getFarmPoint() const { return point_; }
    virtual void reposMarker();
    // The profession hint of the point.
    void selectObject(engine::Point const& point) override;
    void setFarmFollow(FarmPoint const* point) override;

protected:
    FarmSingleObject(AreaMap* map, FarmPoint const* point);
    int pointId_() const;

    FarmPoint const* point_;
};

class FarmPointObject : public FarmSingleObject {
public:
    static std::shared_ptr<FarmPointObject> farmPointObject(AreaMap* map, FarmPoint const* point);
    FarmPointObject(AreaMap* map, FarmPoint const* point);
    ~FarmPointObject() override;

    void initWithAreaString(std::string const& text) override;
    void CreatePlayers() override;
    void clientUpdate(float dt) override;
    void onFarmPointsAvailableChange() override;
    void onFarmPointUpdated() override;

    // The set-up of the point shown inside a group's ridge.
    void init();
    void updateStatus();
    void updateView();
    // The label to play: the state's, or its fallback ("grow1" → "grow" →
    // "net" → "empty", "dead" → "empty") when the movie lacks it; with the
    // seed's state movies, the movie of the label's state is loaded instead.
    std::string prepareLabel(std::string label);
    // A seed's client data: {type:swf,src:id/state/state#id/state...}.
    void parseClientData(std::string const& text);
    void parseSwfStr(std::string_view group);

    int getNeedsWater() const { return needsWater_; }
    std::map<std::string, int> const& getStateObjects() const { return stateObjects_; }
    std::string const& getStateName() const { return stateName_; }
    // The label last played; empty before.
    std::string const& getPlayedLabel() const { return played_; }
    bool isGrowthTimerActive() const { return growthTimer_.isActive(); }
    bool isWateringTimerActive() const { return wateringTimer_.isActive(); }

private:
    int needsWater_ = 0;
    std::map<std::string, int> stateObjects_;
    std::string stateName_;
    std::string played_;
    CustomTimer wateringTimer_;
    CustomTimer growthTimer_;
};

// A clan-war territory, sidians or lighthouse point: the player's clan's
// state on it against the area's, and a touch that sows, gathers or attacks
// the fight on it. It also follows Evt 142 (a point of the player), 180 (the
// clan) and 220 (the world events).
class ClanWarObject : public FarmSingleObject {
public:
    enum Action { ActionHint = 0, ActionAttack = 1, ActionGather = 2, ActionSow = 3 };

    static std::shared_ptr<ClanWarObject> clanWarObject(AreaMap* map, FarmPoint const* point);
    ClanWarObject(AreaMap* map, FarmPoint const* point);
    ~ClanWarObject() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void initWithAreaString(std::string const& text) override;
    void CreatePlayers() override;
    void onFarmPointUpdated() override { updateStatus(); }
    void selectObject(engine::Point const& point) override;

    void updateStatus();

    int getStateCode() const { return stateCode_; }
    int getAction() const { return action_; }
    // The fight a touch attacks.
    std::string const& getAttackFightId() const { return attackFightId_; }
    std::string const& getShownLabel() const { return shownLabel_; }
    std::string const& getIcon() const { return icon_; }

private:
    int stateCode_ = 0;
    std::shared_ptr<class UserFarmPointVO> areaPoint_;
    int action_ = ActionHint;
    std::string attackFightId_;
    std::string shownLabel_;
    std::string icon_;
};
