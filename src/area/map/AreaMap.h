// AreaMap: the frame holding every object of the location the player is on,
// of the main area and of its sub-areas. The location screen owns one and
// drives it; the sub-area window draws, updates and hit-tests the same map
// with its own sub-area id. The map builds its objects from the area's links
// (each link's client data holds one or more entries, {type:swf,...}), its farm
// points, and the server's statues and monsters; keeps them in five lists;
// resumes new objects together in the next frame; runs them every frame,
// drawing them in depth passes (they are not its children: only their
// follow markers are); darkens objects of other areas; freezes the links
// leading away for a moment after the player used one; and finds the object
// under a finger and marks the current quest goal (AreaMapSelection.cpp).
//
// Which object an entry type makes is a table (objectMakers): "swf" is built
// here, the other kinds of objects fill their rows in
// area/objects/ObjectMakers.cpp.
// GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "app/timer/CustomTimer.h"
#include "area/map/MapObject.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/AreaRecords.h"
#include "user/TaskVO.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseUser;
class BotObject2;
class FarmPoint;
class StatueData;
class SwfObject2;
class TSWFDefinition;

class AreaMap : public GUIFrame {
public:
    using ObjectPtr = std::shared_ptr<MapObject>;
    using ObjectList = std::vector<ObjectPtr>;
    enum class ListKind { Monsters, Swf, Farms, Razmap, Buttons };

    // One row per entry type of a link's client data: the object made of one
    // entry (initialised and given the link's status, which is 0 for none),
    // the list it joins and whether it is queued for resuming. A null object
    // makes nothing.
    struct LinkObjectMaker {
        std::function<ObjectPtr(AreaMap& map, int linkId, std::string const& entry, int status)>
            make;
        // A new status of the link for an object this row made.
        std::function<void(MapObject& object, int status)> setStatus;
        ListKind list = ListKind::Swf;
        bool queued = true;
    };
    // The objects of the server's messages and of the farm points, made by
    // the kinds of objects they are; an empty hook makes nothing.
    struct ServerObjectMakers {
        // One statue of Evt 146.
        std::function<std::shared_ptr<SwfObject2>(AreaMap& map, AmfLongMap<StatueData> const&)>
            statue;
        // Evt 280 and 281: the monsters of the location, the dead ones.
        std::function<void(AreaMap& map, AmfLongMap<AreaBotInfo> const& bots)> serverBots;
        std::function<void(AreaMap& map, int areaId, std::list<int> const& ids)> deadBots;
        // A farm point's or farm group's object and whether it is queued.
        std::function<std::pair<ObjectPtr, bool>(AreaMap& map, std::string const& data, int id)>
            farmObject;
        // A monster's template id, for the goal markers.
        std::function<int(MapObject const& monster)> monsterTemplateId;
    };
    static std::map<std::string, LinkObjectMaker>& objectMakers();
    static ServerObjectMakers& serverObjectMakers();

    static std::shared_ptr<AreaMap> areaMap() { return Morvik::create<AreaMap>(); }
    AreaMap();
    ~AreaMap() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // ---- Building ----
    void initLayerWithAreaId(int areaId);
    void clearLayer();
    void refreshLinks(AmfLongMap<int> const& links);
    void showAllForArea(int areaId);
    void createAreaLinks(std::vector<std::pair<int, int>> const& links);
    void createAreaLink(int linkId, int status);
    void updateAreaLinkStatus(int linkId, int status);
    void createFarmObjects(std::map<int, std::string> farms);
    void createFarmObject(std::string const& data, int id);
    void addSwfObject(std::shared_ptr<SwfObject2> const& object);
    void setupZones(std::string const& file, AreaZones const& zones);
    // The zones of a monster's zones file: at once when cached, else once it
    // is read (a read is started for a file not yet asked for).
    void requestZones(std::string const& file);
    AreaZones const* getZones(std::string const& file) const;
    // Appends to a list; queued objects wait for the next resume.
    void addObject(ListKind list, ObjectPtr const& object, bool queued);

    // ---- Per frame and drawing ----
    void clientUpdate(float dt) override;
    void updateWithSubId(float dt, int subId);
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void drawWithSubId(int subId);

    // ---- Visibility ----
    void suspend(int subId);
    void resume(int subId);
    void refreshFogOnObjects();
    void refreshLevelColor();
    void refreshRazmapData(std::shared_ptr<TSWFDefinition> const& definition);
    // After a link is used, the SWF objects leading away take no touch for
    // "changeAreaDelay" seconds.
    void freezeArea();
    void unfreezeArea();
    bool isFreezing() const { return freezeTimer_.isActive(); }

    std::optional<engine::Point> getFocusPointOpt() const;
    ObjectList const& getBots() const { return monsters_; }
    ObjectList const& getSwfObjects() const { return swf_; }
    ObjectList const& getFarmObjects() const { return farms_; }
    ObjectList const& getRazmapObjects() const { return razmaps_; }
    ObjectList const& getButtons() const { return buttons_; }
    ObjectList const& getResumeQueue() const { return resumeQueue_; }
    bool isResumePending() const { return resumePending_; }
    bool getIsSuspended() const { return suspended_; }
    int getAreaId() const { return areaId_; }
    std::string const& getZonesFile() const { return zonesFile_; }
    std::map<int, int> const& getCurrentLinks() const { return currentLinks_; }
    void getCTFObjects(std::list<BaseUser>& opponents, std::list<BaseUser>& flagmen,
                       std::set<std::string>& fightIds, std::set<std::string>& flagFightIds) const;

    static bool CompareSuspendedLinksFirst(ObjectPtr const& a, ObjectPtr const& b);
    static bool ySortFunc(ObjectPtr const& a, ObjectPtr const& b);
    static bool orderSortFunc(ObjectPtr const& a, ObjectPtr const& b);
    static void ySortArray(ObjectList& list);
    static void orderSortArray(ObjectList& list);
    void addToSuspendedList(ObjectPtr const& object);

    // ---- Selection, lookups, goal markers (AreaMapSelection.cpp) ----
    // The point in the map's parent space.
    ObjectPtr selectObject(engine::Point const& point, bool hover);
    // The point in the map's own space.
    ObjectPtr selectObjectLocalSpace(engine::Point const& point, int subId, bool hover);
    ObjectPtr selectMarkerFromArray(engine::Point const& point, ObjectList const& list, int subId);
    ObjectPtr selectMarkerFromFarms(engine::Point const& point, int subId);
    ObjectPtr selectObjectFromArray(engine::Point const& point, ObjectList const& list, int subId,
                                    bool hover);
    void unselectAllObjects(bool hover);
    static void unselectObjects(ObjectList const& list, bool hover);
    void setLastSelectedObject(ObjectPtr const& object) { lastSelected_ = object; }
    ObjectPtr const& getLastSelectedObject() const { return lastSelected_; }
    static ObjectPtr getSelectedObjectFromArray(ObjectList const& list);
    ObjectPtr getObjectByAreaLinkId(int linkId) const;
    static ObjectPtr getChildByAreaLinkId(ObjectList const& list, int linkId);
    ObjectPtr getObjectByAreaLinkData(std::string const& key, std::string const& value) const;
    static ObjectPtr getObjectFromArrayByAreaLinkData(ObjectList const& list,
                                                      std::string const& key,
                                                      std::string const& value);
    // The monster of that instance id (of that link) on that area; null.
    std::shared_ptr<BotObject2> getBot(int id, int areaId) const;
    std::shared_ptr<BotObject2> getBotByAreaLinkId(int linkId, int areaId) const;
    static bool inList(int id, std::list<int> const& list);
    void setTaskGoalVO(GoalVO goal);
    GoalVO const& getTaskGoalVO() const { return taskGoal_; }
    static void removeHilightFromArray(ObjectList const& list);
    static void setHilightForArray(ObjectList const& list, int linkId, std::string const& name,
                                   float x, float y);
    void refreshFarmsFollow(GoalVO const& goal);
    void setHilightForFarms(FarmPoint const& point);

private:
    ObjectList& list_(ListKind kind);
    void updateList_(ObjectList& list, float dt, int subId);
    void resumeQueued_();
    void sortQueue_();
    void assignCaptureTheFlag_();
    void onZones_(EventData const& data);

    int areaId_ = 0;
    int subAreaId_ = 0;
    bool ctfRefresh_ = false;
    std::string zonesFile_;
    std::map<std::string, AreaZones> zonesCache_;
    bool linksShown_ = false;
    std::map<int, int> currentLinks_;
    GoalVO taskGoal_;
    ObjectList monsters_, swf_, farms_, razmaps_, buttons_;
    ObjectPtr lastSelected_;
    bool resumePending_ = false;
    bool suspended_ = false;
    ObjectList resumeQueue_;
    CustomTimer freezeTimer_;
};
