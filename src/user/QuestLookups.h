// What the quests and the player's farm-point search ask of World: the quest
// templates, the farm points of an item or a point type, the length of the
// agility route between two areas, and the reputation tables behind a farm
// point. World holds the player, so these are ports that World defines
// (world/QuestPorts.cpp). A pointer stays valid until its table is loaded
// again: use it at once. GL thread.
#pragma once

#include <list>
#include <utility>
#include <vector>

class FarmPoint;
class FarmPointType;
class Prof;
class Reputation;
class ReputationRanks;
class Task;
class TaskGoal;
class UserVO;

namespace Morvik::Quests {

// World::user: the player the farm-point search routes for.
UserVO const& currentPlayer();
// World::getTaskById, World::getTaskGoalById: null when missing.
Task const* findTask(int id);
TaskGoal const* findTaskGoal(int id);
// World::getFarmPointsByItemTplId: the points that yield the item.
std::list<FarmPoint const*> getFarmPointsByItemTplId(int itemTplId);
// World::getFarmPointsByTypeId: copies of the points of that type, by id.
std::list<FarmPoint> getFarmPointsByTypeId(int typeId);
// The number of links on the route World::agilAmountPath finds for a
// player of that kind; 0 for none (or the same area).
int agilPathLinkCount(int fromAreaId, int toAreaId, int kind);
// World::agilPathLinkCounts: one search from the area that gives every
// reached area's link count, as (area id, count) in ascending area id
// (absent: no route).
std::vector<std::pair<int, int>> agilPathLinkCounts(int fromAreaId, int kind);
// The farm point's profession, reputation and point type; null when missing.
Prof const* findProf(int id);
Reputation const* findReputation(int id);
FarmPointType const* findFarmPointType(int id);
// The reputation ranks grouped by reputation.
ReputationRanks const& getReputationRanks();

} // namespace Morvik::Quests
