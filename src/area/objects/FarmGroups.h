// Farm point groups: several farm points of one farm at one place. A bed
// (FarmGroupObject) is drawn by its own movie with one touchable ridge
// (FarmGroupPointObject) per point: a free ridge shows the sowing marker, a
// used one an ordinary farm point object over it. A mine (MinerFarmObject)
// is a part of the location movie standing for the whole group: a touch
// opens the miner window when the player may work there, else says how much
// mastery is missing. The node id of a bed or mine is its group's id. GL
// thread only.
#pragma once

#include "area/objects/FarmObjects.h"
#include "area/objects/RazmapObject2.h"

#include <memory>
#include <vector>

class FarmPointGroup;
class Prof;

class FarmGroupPointObject : public FarmObject {
public:
    static std::shared_ptr<FarmGroupPointObject> farmGroupPointObject(AreaMap* map,
                                                                      FarmPoint const* point);
    FarmGroupPointObject(AreaMap* map, FarmPoint const* point);
    ~FarmGroupPointObject() override;

    // Places the ridge "ridge" + the point's place of the group's movie.
    void initWithFarmGroupObject(engine::Point const& position,
                                 std::shared_ptr<TSWFDefinition> definition);
    void updateState();

    void onFarmPointsAvailableChange() override { updateState(); }
    void onFarmPointUpdated() override { updateState(); }
    // The crop over the ridge follows.
    void setArea(AreaMap* area) override;
    void setIsSelected(bool selected) override;
    bool isIntersect(engine::Point const& point) override;
    void selectObject(engine::Point const& point) override;

    FarmPoint const* getFarmPoint() const { return point_; }
    std::shared_ptr<FarmPointObject> const& getInnerPoint() const { return inner_; }
    bool getIsAvailable() const { return available_; }

private:
    std::shared_ptr<FarmPointObject> inner_;
    FarmPoint const* point_;
    bool available_ = false;
};

class FarmGroupObject : public FarmObject {
public:
    static std::shared_ptr<FarmGroupObject> farmGroupObject(AreaMap* map, int groupId);
    FarmGroupObject(AreaMap* map, int groupId);
    ~FarmGroupObject() override;

    void CreatePlayers() override;
    void suspend() override;
    // The ridges (and their crops) follow: none outlives its map holding it.
    void setArea(AreaMap* area) override;
    void setIsSelected(bool selected) override;
    bool isIntersect(engine::Point const& point) override;
    // A ridge whose marker (or its crop's) is shown under the point.
    bool isIntersectMarker(engine::Point const& point);
    void selectObject(engine::Point const& point) override;
    void setFarmFollow(FarmPoint const* point) override;

    std::vector<std::shared_ptr<FarmGroupPointObject>> const& getPoints() const { return points_; }
    std::shared_ptr<FarmGroupPointObject> const& getSelectedPoint() const { return selectedPoint_; }

private:
    std::vector<std::shared_ptr<FarmGroupPointObject>> points_;
    FarmPointGroup const* group_;
    std::shared_ptr<FarmGroupPointObject> selectedPoint_;
};

class MinerFarmObject : public RazmapObject2, public CommonFarmObject {
public:
    static constexpr char kAlertTitle[] = "Внимание";
    static constexpr char kAlertText[] = "Не хватает %s мастерства\nпрофессии \"%s\"";

    static std::shared_ptr<MinerFarmObject> minerFarmObject(AreaMap* map, int groupId);
    MinerFarmObject(AreaMap* map, int groupId);
    ~MinerFarmObject() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    bool applyData(std::shared_ptr<TSWFDefinition> definition) override;
    void selectObject(engine::Point const& point) override;
    void setFarmFollow(FarmPoint const* point) override;

    void updateStatus();

    bool getIsAvailable() const { return available_; }
    int getMissingMastery() const { return missing_; }

private:
    bool available_ = false;
    int missing_ = 0;
    Prof const* prof_ = nullptr;
};
