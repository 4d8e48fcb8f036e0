#include "fight/FightModel.h"

#include <string>

int FightUserVO::itemUsedCountByTplId(int tplId) const {
    auto it = usedItems_.find(std::to_string(tplId));
    return it == usedItems_.end() ? 0 : it->second;
}

std::shared_ptr<FightModel> const& FightModel::shared() {
    static std::shared_ptr<FightModel> const model = std::make_shared<FightModel>();
    return model;
}

void FightModel::clear() {
    started_ = false;
    finished_ = false;
    prepareFinish_ = false;
    ownerInfo_.reset();
}
