// UserVO's reputation needs at a farm point: the mastery points the player
// still lacks for the rank of the point's quality. The quest goals' farm
// search skips points the player cannot work yet. GL thread only.
#include "user/UserVO.h"

#include "app/text/Utils.h"
#include "messages/RecordLookups.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/QuestLookups.h"

#include <list>

namespace {

// The point's quality: of its first (lowest) monster on a hunting farm, else
// of its point type; 0 when either is missing.
int qualityOfFarmPoint(FarmPoint const& point, Farm const& farm) {
    if (farm.get<"farmBots">()) {
        std::list<FarmBot> bots;
        Morvik::Messages::Detail::getBotsByFarmPoint(point, bots);
        return bots.empty() ? 0 : bots.front().get<"quality">();
    }
    FarmPointType const* type = Morvik::Quests::findFarmPointType(point.get<"farmPointTypeId">());
    return type == nullptr ? 0 : type->get<"quality">();
}

} // namespace

int UserVO::getRepAttrRemainedByFarmPoint(FarmPoint const* point) const {
    if (point == nullptr) return 0;
    Farm const* farm = Morvik::Messages::Detail::findFarm(point->get<"farmId">());
    if (farm == nullptr) return 0;
    Prof const* prof = Morvik::Quests::findProf(farm->get<"profId">());
    if (prof == nullptr) return 0;
    Reputation const* reputation = Morvik::Quests::findReputation(prof->get<"reputationId">());
    if (reputation == nullptr) return 0;
    boost::optional<ReputationRank> const rank =
        Morvik::Quests::getReputationRanks().getRankByQuality(reputation->get<"id">(),
                                                              qualityOfFarmPoint(*point, *farm));
    if (!rank) return 0;
    int const missing = Utils::toIntClamped(static_cast<double>(rank->get<"attrValue">()) -
                                            getAttr(reputation->get<"attr">()));
    return missing > 0 ? missing : 0;
}
