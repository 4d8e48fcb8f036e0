// UserVOFarmPoints: the farm points of the player and his clan and what the
// professions' reputation asks of them, a part of UserVO (UserVOPart.h);
// defined in UserFarmPoints.cpp and UserFarmReputation.cpp. Called through
// UserVO by the farm point windows, the world map and its button, the quest
// targets and the message handlers. GL thread only.
#pragma once

#include "user/UserVOPart.h"
#include "user/UserVOTypes.h"

class UserVOFarmPoints : public Detail::UserVOPart<UserVOFarmPoints> {
public:
    // The player's own farm points and those of the current area, by farm
    // point id; the records are shared with the windows that show them.
    using FarmPointMap = std::map<int, std::shared_ptr<UserFarmPointVO>>;
    FarmPointMap const& getUserFarmPoints() const;
    FarmPointMap const& getAreaFarmPoints() const;
    // Reputation points still missing for the rank of the farm point's
    // quality in its profession's reputation; 0 or more, 0 for null.
    int getRepAttrRemainedByFarmPoint(FarmPoint const* point) const;
    // A null template argument answers 0 (false). The quality of a point
    // comes from its first bot on a farm with "farmBots", else from its
    // point type; the reputation is that of the point's farm's profession.
    //
    // Whether the active profession allows one more used point.
    bool checkNewFarmPointsAvailable() const;
    int getQualityByFarmPoint(FarmPoint const* point) const;
    // Points of the reputation's attribute still missing for its rank of
    // that quality; 0 or more, 0 without such a rank.
    int getRepAttrRemained(Reputation const* reputation, int quality) const;
    int getRepAttrRemainedByFarmPointAndQuality(FarmPoint const* point, int quality) const;
    // Nothing is missing for the point's own quality.
    bool checkFarmPointAvailable(FarmPoint const* point) const;
    // The quality of the player's current rank in the farm's reputation;
    // -1 without one.
    int getCurQualityByFarm(Farm const* farm) const;
    // The reputation missing for the quality of the point's resource, not
    // clamped: negative above that rank; 0 without the resource or rank.
    int getReputationDeficit(FarmPoint const* point) const;

    // A point is active when it needs an action or has a fight; a point
    // without its template is in no grouping and no count. Nothing here
    // sends or raises anything.
    std::shared_ptr<UserFarmPointVO> getUserFarmPointById(int id) const;
    std::shared_ptr<UserFarmPointVO> getAreaFarmPointById(int id) const;
    // The first clan point (clan area point) of that farm point id.
    std::shared_ptr<UserFarmPointVO> getClanUserFarmPointById(int id) const;
    std::shared_ptr<UserFarmPointVO> getClanFarmPointById(int id) const;
    // Area id to farm point id to the active point; a later point of the
    // same farm point id and area replaces the earlier one (for the clan,
    // the clan area points come after the clan points).
    using FarmPointsByArea = std::map<int, FarmPointMap>;
    FarmPointsByArea getActiveUserFarmPointsByAreas() const;
    FarmPointsByArea getClanActiveFarmPointsByAreas() const;
    // Of the ids, the active clan points (clan area points) by farm point
    // id; the flags are only ever set: a fight with a defender, with a
    // pretender, with neither, a point that needs an action.
    std::map<int, UserFarmPointVO*>
    getActiveClanUserFarmPoints(std::vector<int> const& ids, bool& anyDefender, bool& anyPretender,
                                bool& anyUnteamed, bool& anyNeedAction) const;
    std::map<int, UserFarmPointVO*> getActiveClanFarmPoints(std::vector<int> const& ids,
                                                            bool& anyDefender, bool& anyPretender,
                                                            bool& anyUnteamed,
                                                            bool& anyNeedAction) const;
    // The areas holding a point of the player on that farm in the state
    // "grow" (enum "farmPointState").
    std::set<int> getGrowingUserFarmPointsByAreas(int farmId) const;
    // Distinct farm point ids of the used points of the player (of the
    // clan's sidian points).
    int getUsedUserFarmPointsCount() const;
    int getUsedUserSidianPointsCount() const;
    // The player's clan is at war with its opponent now.
    bool isClanWar() const;
    // In a clan war, the clan-war points the clan uses: its used points in
    // state 1, and the used area points whose clan point is held (state 1
    // or more) but not used and whose process time is still ahead.
    int getClanWarUsedUserFarmPointsCount() const;
    // A clan point of that farm point id in a state above 0.
    bool isMyClanPoint(int farmPointId) const;
    // The active points shown for the player: the clan's in a clan war.
    int getActiveUserFarmPointsCount() const;
    // The points on that map (by their area's "mapId") that pass the test.
    int getActionsCntByMapId(
        FarmPointMap const& points, int mapId,
        std::function<bool(std::shared_ptr<UserFarmPointVO> const&)> const& test) const;
    // The world map button's count for that map under the map window's
    // filters: the main map and the seaport map count, any other is 0.
    int getFilteredActiveFarmPoints(int mapId) const;
    // Whether the item template is the resource of a clan-war (sidian)
    // farm point template.
    bool isClanWarPointByTplId(int itemTplId) const;
    bool isSidianPointByTplId(int itemTplId) const;
    // The player's own point between two server reports: added when none is
    // stored under the id (a stored one keeps its state), then given the net
    // (the improvement and the template).
    void addUserFarmPoint(int farmPointId, std::string const& netItemId);
    void addUserFarmPoint(int farmPointId, int improveId, double improveTime);
    void removeUserFarmPoint(int farmPointId);
    // The first area, in id order, of the player's kind with both map
    // positions set (his home city); 0 when none.
    int getMyKindAreaId() const;
    // The filters of the world map window, which its button counts by. The
    // map window installs the reader; without one every filter is off.
    struct MapFilters {
        bool proff = false;
        bool clan = false;
        bool sidian = false;
        bool clanBattle = false;
        bool otherBattle = false;
    };
    using MapFiltersReader = std::function<MapFilters()>;
    static void setMapFilters(MapFiltersReader reader);

protected:
    UserVOFarmPoints() = default;
    ~UserVOFarmPoints() = default;
};
