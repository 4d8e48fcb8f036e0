// World's answers to the ports of the player's quests and farm-point search
// (user/QuestLookups.h). GL thread.
#include "user/QuestLookups.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace Morvik::Quests {

// World::user() makes the player at the first request and installs its ports, so there is always
// one to return. The reference ends when World stops and drops the player.
UserVO const& currentPlayer() {
    return World::sharedInstance().user();
}

Task const* findTask(int id) {
    return World::sharedInstance().getTaskById(id);
}

TaskGoal const* findTaskGoal(int id) {
    return World::sharedInstance().getTaskGoalById(id);
}

// World fills a list given to it; this wraps that as a return value. The list holds pointers to
// records, while getFarmPointsByTypeId below returns records by value.
std::list<FarmPoint const*> getFarmPointsByItemTplId(int itemTplId) {
    std::list<FarmPoint const*> points;
    World::sharedInstance().getFarmPointsByItemTplId(itemTplId, points);
    return points;
}

std::list<FarmPoint> getFarmPointsByTypeId(int typeId) {
    std::list<FarmPoint> points;
    World::sharedInstance().getFarmPointsByTypeId(typeId, points);
    return points;
}

// Has World write the path into a local list and keeps only its length, so three links give 3. An
// empty list gives 0.
int agilPathLinkCount(int fromAreaId, int toAreaId, int kind) {
    std::list<int> path;
    World::sharedInstance().agilAmountPath(fromAreaId, toAreaId, kind, path);
    return static_cast<int>(path.size());
}

// Takes no target area, so one call can stand in for many calls of agilPathLinkCount from the same
// area.
std::vector<std::pair<int, int>> agilPathLinkCounts(int fromAreaId, int kind) {
    return World::sharedInstance().agilPathLinkCounts(fromAreaId, kind);
}

Prof const* findProf(int id) {
    return World::sharedInstance().getProfById(id);
}

Reputation const* findReputation(int id) {
    return World::sharedInstance().getReputationById(id);
}

FarmPointType const* findFarmPointType(int id) {
    return World::sharedInstance().getFarmPointTypeById(id);
}

ReputationRanks const& getReputationRanks() {
    return World::sharedInstance().getReputationRanks();
}

} // namespace Morvik::Quests
