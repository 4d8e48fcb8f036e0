// UserVO's farm points of the player and his clan: the lookups by id, the
// active points grouped by area for the world map and its navigation icons,
// the counts of used and waiting points, the world map button's count under
// the map window's filters, the clan-war and sidian resources, the player's
// own points between two server reports, and the home city the teleport
// offer leads to. The location scene, the profession windows, the world map
// and the clan chest's ledger call them. Nothing here sends a command or
// raises an event. GL thread only.
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include "messages/RecordLookups.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/LoadedTemplates.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "user/ClanVO.h"
#include "user/FarmPointPorts.h"
#include "user/UserFarmPointVO.h"
#include "user/ValueObjectPorts.h"

namespace {

namespace Lookup = Morvik::Messages::Detail;

using PointPtr = std::shared_ptr<UserFarmPointVO>;
using FarmPointMap = UserVO::FarmPointMap;

// One reader shared by all player models, created on first use and empty until setMapFilters
// installs one.
UserVO::MapFiltersReader& mapFilters() {
    static UserVO::MapFiltersReader reader;
    return reader;
}

// Waits for the player: it needs an action or has a fight.
bool isActive(PointPtr const& point) {
    // A null entry is never active, so callers may pass map values unchecked.
    return point && (point->getNeedAction() || !point->getFightId().empty());
}

// Compares the id stored in each point and ignores the map's key, at the cost of a walk through
// the map. With several matches the first in key order wins.
PointPtr firstOfFarmPoint(FarmPointMap const& points, int farmPointId) {
    for (auto const& [key, point] : points)
        if (point && point->getFarmPointId() == farmPointId) return point;
    return nullptr;
}

// The active points with a template, under their template's area and their
// farm point id; a later one replaces an earlier one of the same place.
void groupActiveByArea(FarmPointMap const& points, UserVO::FarmPointsByArea& out) {
    for (auto const& [key, point] : points) {
        if (!isActive(point)) continue;
        FarmPoint const* article = point->getArticle();
        if (article == nullptr) continue;
        out[article->get<"areaId">()][point->getFarmPointId()] = point;
    }
}

// Counts points, not areas: two areas with 2 and 3 points give 5.
std::size_t totalSize(UserVO::FarmPointsByArea const& byArea) {
    std::size_t total = 0;
    for (auto const& [areaId, points] : byArea) total += points.size();
    return total;
}

// Whether the point's template is a clan-war point (its farm's code); false
// without one.
bool isClanWarPoint(PointPtr const& point) {
    FarmPoint const* article = point ? point->getArticle() : nullptr;
    return article != nullptr && article->isClanWar();
}

// Of the ids, the active points that `find` gives, and the four flags, only
// ever set.
template <class Find>
std::map<int, UserFarmPointVO*> activeOf(std::vector<int> const& ids, Find const& find,
                                         bool& anyDefender, bool& anyPretender, bool& anyUnteamed,
                                         bool& anyNeedAction) {
    // The result holds plain pointers and keeps nothing alive. They are good only while the clan's
    // maps, or another holder, still own the points.
    std::map<int, UserFarmPointVO*> active;
    for (int id : ids) {
        PointPtr const point = find(id);
        if (!point) continue;
        if (point->getNeedAction()) anyNeedAction = true;
        // Keyed by farm point id, so an id listed twice gives one entry.
        if (isActive(point)) active[point->getFarmPointId()] = point.get();
        // The three team flags concern fights only; a point that merely needs an action stops
        // here.
        if (point->getFightId().empty()) continue;
        bool const defender = point->getTeamDefender().has_value();
        bool const pretender = point->getTeamPretender().has_value();
        if (defender) anyDefender = true;
        if (pretender) anyPretender = true;
        // A fight with neither team set counts as unteamed. A team numbered 0 is still a team,
        // since only its presence is tested.
        if (!defender && !pretender) anyUnteamed = true;
    }
    return active;
}

// Whether a farm point template of that kind (its farm's code) yields the item.
bool isResourceOfFarmKind(int itemTplId, bool (FarmPoint::*ofKind)() const) {
    // Walks the farm point templates, not the player's points, so the answer does not depend on
    // what he or his clan holds.
    for (auto const& [id, point] : Morvik::User::getFarmPoints()) {
        if (!(point.*ofKind)()) continue;
        FarmResource const* resource = Lookup::findFarmResource(point.get<"resourceId">());
        if (resource != nullptr && resource->get<"itemTplId">() == itemTplId) return true;
    }
    return false;
}

} // namespace

// The live map, not a copy: adding or removing a point shows through the reference.
UserVOFarmPoints::FarmPointMap const& UserVOFarmPoints::getUserFarmPoints() const {
    return impl().userFarmPoints;
}

UserVOFarmPoints::FarmPointMap const& UserVOFarmPoints::getAreaFarmPoints() const {
    return impl().areaFarmPoints;
}

// An empty reader is allowed and brings back the default filters.
void UserVOFarmPoints::setMapFilters(MapFiltersReader reader) {
    mapFilters() = std::move(reader);
}

// The map is keyed by farm point id, so this is a direct lookup. The shared pointer keeps the
// record alive for its holder even after removeUserFarmPoint.
std::shared_ptr<UserFarmPointVO> UserVOFarmPoints::getUserFarmPointById(int id) const {
    auto it = impl().userFarmPoints.find(id);
    return it == impl().userFarmPoints.end() ? nullptr : it->second;
}

std::shared_ptr<UserFarmPointVO> UserVOFarmPoints::getAreaFarmPointById(int id) const {
    auto it = impl().areaFarmPoints.find(id);
    return it == impl().areaFarmPoints.end() ? nullptr : it->second;
}

std::shared_ptr<UserFarmPointVO> UserVOFarmPoints::getClanUserFarmPointById(int id) const {
    return firstOfFarmPoint(impl().clan.getFarmPoints(), id);
}

std::shared_ptr<UserFarmPointVO> UserVOFarmPoints::getClanFarmPointById(int id) const {
    return firstOfFarmPoint(impl().clan.getAreaFarmPoints(), id);
}

UserVO::FarmPointsByArea UserVOFarmPoints::getActiveUserFarmPointsByAreas() const {
    FarmPointsByArea byArea;
    groupActiveByArea(impl().userFarmPoints, byArea);
    return byArea;
}

UserVO::FarmPointsByArea UserVOFarmPoints::getClanActiveFarmPointsByAreas() const {
    FarmPointsByArea byArea;
    groupActiveByArea(impl().clan.getFarmPoints(), byArea);
    // Grouped second on purpose of the result: where both clan maps hold the same farm point, the
    // area record replaces the clan's own, and the point appears once.
    groupActiveByArea(impl().clan.getAreaFarmPoints(), byArea);
    return byArea;
}

// Looks the ids up among the clan's own records, where getActiveClanFarmPoints uses its area
// records. The flags are never reset here, so the caller must start them at false and may collect
// both calls in the same four.
std::map<int, UserFarmPointVO*>
UserVOFarmPoints::getActiveClanUserFarmPoints(std::vector<int> const& ids, bool& anyDefender,
                                              bool& anyPretender, bool& anyUnteamed,
                                              bool& anyNeedAction) const {
    return activeOf(
        ids, [this](int id) { return getClanUserFarmPointById(id); }, anyDefender, anyPretender,
        anyUnteamed, anyNeedAction);
}

std::map<int, UserFarmPointVO*>
UserVOFarmPoints::getActiveClanFarmPoints(std::vector<int> const& ids, bool& anyDefender,
                                          bool& anyPretender, bool& anyUnteamed,
                                          bool& anyNeedAction) const {
    return activeOf(
        ids, [this](int id) { return getClanFarmPointById(id); }, anyDefender, anyPretender,
        anyUnteamed, anyNeedAction);
}

// Gives areas, not points: three growing beds of the farm in one area yield a single id.
std::set<int> UserVOFarmPoints::getGrowingUserFarmPointsByAreas(int farmId) const {
    std::set<int> areas;
    for (auto const& [key, point] : impl().userFarmPoints) {
        FarmPoint const* article = point ? point->getArticle() : nullptr;
        if (article == nullptr || article->get<"farmId">() != farmId) continue;
        if (Lookup::getEnumName("farmPointState", point->getState()) == "grow")
            areas.insert(article->get<"areaId">());
    }
    return areas;
}

// Points are counted once per farm point id, and those whose template is unknown are left out.
int UserVOFarmPoints::getUsedUserFarmPointsCount() const {
    std::set<int> used;
    for (auto const& [key, point] : impl().userFarmPoints)
        if (point && point->getArticle() != nullptr && point->getUsed())
            used.insert(point->getFarmPointId());
    return static_cast<int>(used.size());
}

int UserVOFarmPoints::getUsedUserSidianPointsCount() const {
    std::set<int> used;
    for (auto const& [key, point] : impl().clan.getFarmPoints())
        if (point && point->getUsed() && self().isSidianPoint(point->getFarmPointId()))
            used.insert(point->getFarmPointId());
    return static_cast<int>(used.size());
}

// A war needs a clan of one's own, an opponent and the opponent's war flag; an opponent alone is
// not enough.
bool UserVOFarmPoints::isClanWar() const {
    OppClanType const& opponent = impl().clan.getOppClan();
    return impl().clan.getId() != 0 && opponent.getId() != 0 && opponent.getIsWar();
}

// Two passes fill one set, so a point found by both counts once. The first takes the clan's own
// used records in state 1, the second the area records whose process is still running.
int UserVOFarmPoints::getClanWarUsedUserFarmPointsCount() const {
    if (!isClanWar()) return 0;
    std::set<int> used;
    for (auto const& [key, point] : impl().clan.getFarmPoints())
        if (point && point->getUsed() && point->getState() == 1 && isClanWarPoint(point))
            used.insert(point->getFarmPointId());
    double const now = Morvik::Network::Default::getTime();
    for (auto const& [key, point] : impl().clan.getAreaFarmPoints()) {
        if (!point || !point->getUsed() || !isClanWarPoint(point)) continue;
        PointPtr const held = getClanUserFarmPointById(point->getFarmPointId());
        // The area record counts only if the clan also has its own record of the point, in state 1
        // or higher and not marked as used.
        if (!held || held->getState() < 1 || held->getUsed()) continue;
        // With a process time of 500 the point counts at 450 and no longer at 500.
        if (now < point->getProcessTime()) used.insert(point->getFarmPointId());
    }
    return static_cast<int>(used.size());
}

// A clan record in state 0 does not make the point the clan's, and neither does a missing one.
bool UserVOFarmPoints::isMyClanPoint(int farmPointId) const {
    PointPtr const point = getClanUserFarmPointById(farmPointId);
    return point && point->getState() > 0;
}

// During a clan war the clan's active points take the place of the player's own; the two are not
// added up.
int UserVOFarmPoints::getActiveUserFarmPointsCount() const {
    FarmPointsByArea const byArea =
        isClanWar() ? getClanActiveFarmPointsByAreas() : getActiveUserFarmPointsByAreas();
    return static_cast<int>(totalSize(byArea));
}

// The test runs last, only for points whose template and area are known and lie on the map. It can
// therefore use the point without a null check.
int UserVOFarmPoints::getActionsCntByMapId(
    FarmPointMap const& points, int mapId,
    std::function<bool(std::shared_ptr<UserFarmPointVO> const&)> const& test) const {
    int count = 0;
    for (auto const& [key, point] : points) {
        FarmPoint const* article = point ? point->getArticle() : nullptr;
        if (article == nullptr) continue;
        Area const* area = Morvik::User::findArea(article->get<"areaId">());
        if (area != nullptr && area->get<"mapId">() == mapId && test(point)) ++count;
    }
    return count;
}

int UserVOFarmPoints::getFilteredActiveFarmPoints(int mapId) const {
    // Without an installed reader the filters have their default values.
    MapFilters const filters = mapFilters() ? mapFilters()() : MapFilters();
    FarmPointMap const& clanPoints = impl().clan.getFarmPoints();
    FarmPointMap const& clanAreaPoints = impl().clan.getAreaFarmPoints();
    bool const mainMap = mapId == Morvik::Templates::getLoadedSettings().get<"mainMapId">();
    // Only the main map and the seaport map have a count; any other map gives 0.
    if (!mainMap && mapId != Morvik::User::getSeaportSettings().get<"mapId">()) return 0;

    int count = 0;
    // The player's own points are counted on both maps, under their own filter.
    if (filters.proff) count += getActionsCntByMapId(impl().userFarmPoints, mapId, isActive);
    if (mainMap) {
        if (!filters.clan) return count;
        // The clan's area records come first. A point counts if it is active itself or if the
        // clan's own record of it needs an action.
        count += getActionsCntByMapId(clanAreaPoints, mapId, [this](PointPtr const& point) {
            PointPtr const held = getClanUserFarmPointById(point->getFarmPointId());
            return (held && held->getNeedAction()) || isActive(point);
        });
        // Adds only the points without an area record, since the others were judged in the pass
        // above. A point held in both maps thus counts once, and one found only here is not lost.
        count += getActionsCntByMapId(clanPoints, mapId, [this](PointPtr const& point) {
            return !getClanFarmPointById(point->getFarmPointId()) && isActive(point);
        });
        return count;
    }
    if (!filters.sidian && !filters.clanBattle && !filters.otherBattle) return count;
    // On the seaport map each filter admits its own kind: a needed action, a fight with a team, or
    // a fight without one. The conditions are joined by "or", so a point that meets two of them
    // still counts as 1.
    count += getActionsCntByMapId(clanAreaPoints, mapId, [&](PointPtr const& point) {
        bool const fight = !point->getFightId().empty();
        bool const teamed = point->getTeamDefender() || point->getTeamPretender();
        PointPtr const held = getClanUserFarmPointById(point->getFarmPointId());
        return (filters.sidian && held && held->getNeedAction()) ||
               (filters.clanBattle && fight && teamed) || (filters.otherBattle && fight && !teamed);
    });
    return count;
}

// The id is that of an item template, not of a farm point: the question is whether some clan-war
// point yields this item.
bool UserVOFarmPoints::isClanWarPointByTplId(int itemTplId) const {
    return isResourceOfFarmKind(itemTplId, &FarmPoint::isClanWar);
}

bool UserVOFarmPoints::isSidianPointByTplId(int itemTplId) const {
    return isResourceOfFarmKind(itemTplId, &FarmPoint::isSidians);
}

void UserVOFarmPoints::addUserFarmPoint(int farmPointId, std::string const& netItemId) {
    // An existing record is kept by emplace and the new one dropped, which is why the id and the
    // net are set again below. Its other fields stay as they were, and the status is not worked
    // out here.
    auto [it, added] = impl().userFarmPoints.emplace(
        farmPointId, std::make_shared<UserFarmPointVO>(farmPointId, netItemId));
    (void)added;
    it->second->setFarmPointId(farmPointId);
    it->second->setNetItemId(netItemId);
}

void UserVOFarmPoints::addUserFarmPoint(int farmPointId, int improveId, double improveTime) {
    // A new record starts without a template, unlike the one made for a net, so the template is
    // set below. Without it the counts and the grouping by area would skip the point.
    auto [it, added] =
        impl().userFarmPoints.emplace(farmPointId, std::make_shared<UserFarmPointVO>());
    (void)added;
    it->second->setFarmPointId(farmPointId);
    it->second->setImproveId(improveId);
    it->second->setImproveTime(improveTime);
    it->second->setArticle(Lookup::findFarmPoint(farmPointId));
}

// Removing an id that is not stored does nothing. Whoever still shares the record keeps it.
void UserVOFarmPoints::removeUserFarmPoint(int farmPointId) {
    impl().userFarmPoints.erase(farmPointId);
}

// Area ids ascending; a home city is on the map at both coordinates.
int UserVOFarmPoints::getMyKindAreaId() const {
    for (auto const& [id, area] : Morvik::User::getAreas())
        if (area.get<"kind">() == impl().kind && area.get<"mapPosX">() != 0 &&
            area.get<"mapPosY">() != 0)
            return area.get<"id">();
    // 0 tells the caller that no area of the player's kind has a place on the map.
    return 0;
}
