// UserVO's reputation needs at a farm point: the quality of a point, the
// mastery points the player still lacks for the rank of a quality, the
// quality his current rank reaches on a farm, and whether his profession
// allows one more point. The quest goals' farm search skips points the player
// cannot work yet; the location scene and the profession windows ask before
// the player starts on a point. GL thread only.
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include "app/text/Utils.h"
#include "messages/RecordLookups.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/QuestLookups.h"

#include <list>

namespace {

namespace Lookup = Morvik::Messages::Detail;

// The point's quality: of its first (lowest) monster on a hunting farm, else
// of its point type; 0 when either is missing.
int qualityOfFarmPoint(FarmPoint const& point, Farm const* farm) {
    if (farm != nullptr && farm->get<"farmBots">()) {
        std::list<FarmBot> bots;
        Lookup::getBotsByFarmPoint(point, bots);
        return bots.empty() ? 0 : bots.front().get<"quality">();
    }
    FarmPointType const* type = Morvik::Quests::findFarmPointType(point.get<"farmPointTypeId">());
    return type == nullptr ? 0 : type->get<"quality">();
}

// The reputation the farm's profession grows; null when a link is missing.
Reputation const* reputationOfFarm(Farm const* farm) {
    if (farm == nullptr) return nullptr;
    Prof const* prof = Morvik::Quests::findProf(farm->get<"profId">());
    if (prof == nullptr) return nullptr;
    return Morvik::Quests::findReputation(prof->get<"reputationId">());
}

Reputation const* reputationOfPoint(FarmPoint const* point) {
    return point == nullptr ? nullptr : reputationOfFarm(Lookup::findFarm(point->get<"farmId">()));
}

// The rank of that quality's threshold minus the attribute, in double so
// that a huge attribute cannot overflow, truncated toward zero; 0 without
// such a rank.
int rankDistance(Reputation const& reputation, int quality, double attribute) {
    boost::optional<ReputationRank> const rank =
        Morvik::Quests::getReputationRanks().getRankByQuality(reputation.get<"id">(), quality);
    if (!rank) return 0;
    return Utils::toIntClamped(static_cast<double>(rank->get<"attrValue">()) - attribute);
}

} // namespace

bool UserVOFarmPoints::checkNewFarmPointsAvailable() const {
    int const profId = self().getActiveFarmProf();
    if (profId == 0) return false;
    Prof const* prof = Morvik::Quests::findProf(profId);
    if (prof == nullptr) return false;
    int used = 0;
    for (auto const& [id, point] : impl().userFarmPoints)
        if (point && point->getUsed()) ++used;
    return used < prof->maxActivePoints();
}

int UserVOFarmPoints::getQualityByFarmPoint(FarmPoint const* point) const {
    if (point == nullptr) return 0;
    return qualityOfFarmPoint(*point, Lookup::findFarm(point->get<"farmId">()));
}

int UserVOFarmPoints::getRepAttrRemained(Reputation const* reputation, int quality) const {
    if (reputation == nullptr) return 0;
    int const missing =
        rankDistance(*reputation, quality, self().getAttr(reputation->get<"attr">()));
    return missing > 0 ? missing : 0;
}

int UserVOFarmPoints::getRepAttrRemainedByFarmPoint(FarmPoint const* point) const {
    return getRepAttrRemained(reputationOfPoint(point), getQualityByFarmPoint(point));
}

int UserVOFarmPoints::getRepAttrRemainedByFarmPointAndQuality(FarmPoint const* point,
                                                              int quality) const {
    return getRepAttrRemained(reputationOfPoint(point), quality);
}

bool UserVOFarmPoints::checkFarmPointAvailable(FarmPoint const* point) const {
    return point != nullptr && getRepAttrRemainedByFarmPoint(point) <= 0;
}

int UserVOFarmPoints::getCurQualityByFarm(Farm const* farm) const {
    Reputation const* reputation = reputationOfFarm(farm);
    if (reputation == nullptr) return -1;
    int const value = Utils::toIntClamped(self().getAttr(reputation->get<"attr">()));
    boost::optional<ReputationRank> const rank =
        Morvik::Quests::getReputationRanks().getCurrentRank(reputation->get<"id">(), value);
    return rank ? rank->get<"quality">() : -1;
}

int UserVOFarmPoints::getReputationDeficit(FarmPoint const* point) const {
    if (point == nullptr) return 0;
    FarmResource const* resource = Lookup::findFarmResource(point->get<"resourceId">());
    Reputation const* reputation = reputationOfPoint(point);
    if (resource == nullptr || reputation == nullptr) return 0;
    return rankDistance(*reputation, resource->get<"quality">(),
                        self().getAttr(reputation->get<"attr">()));
}
