/*
 * Holds the one land battle's shared instance, reset and tournament test, and a fighter's count of
 * used items.
 */
#include "fight/FightModel.h"

#include <string>

int FightUserVO::itemUsedCountByTplId(int tplId) const {
    // The counts are keyed by decimal text, so template 12 is looked up as "12".
    auto it = usedItems_.find(std::to_string(tplId));
    return it == usedItems_.end() ? 0 : it->second;
}

std::shared_ptr<FightModel> const& FightModel::shared() {
    static std::shared_ptr<FightModel> const model = std::make_shared<FightModel>();
    return model;
}

FightModel::~FightModel() = default;

void FightModel::clear() {
    started_ = false;
    finished_ = false;
    prepareFinish_ = false;
    ownerInfo_.reset();
    id_.clear();
    vars_.undef();
}

bool FightModel::isTournament(bool any) const {
    core::Amf const* tournament = vars_.find("tournament");
    if (tournament == nullptr || static_cast<int>(*tournament) != 1) return false;
    if (any) return true;
    core::Amf const* round = vars_.find("round");
    // Here any is false, so a missing round gives false, as does round 0; round 1 passes.
    return round == nullptr ? any : static_cast<int>(*round) > 0;
}
