#include "battle/FightModel.h"

#include "messages/records/ItemTplRecords.h"

#include <string>

int FightUserVO::itemUsedCountByTplId(int tplId) const {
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
    spellGroupRounds_.clear();
    castTpl_ = 0;
    users_.clear();
    id_.clear();
    vars_.undef();
    targetCommands_.clear();
}

bool FightModel::isTournament(bool any) const {
    core::Amf const* tournament = vars_.find("tournament");
    if (tournament == nullptr || static_cast<int>(*tournament) != 1) return false;
    if (any) return true;
    core::Amf const* round = vars_.find("round");
    return round == nullptr ? any : static_cast<int>(*round) > 0;
}

int FightModel::getSpellGroupRound(int spellGroupId) const {
    auto it = spellGroupRounds_.find(spellGroupId);
    return it == spellGroupRounds_.end() ? 0 : it->second;
}

bool FightModel::useItem(std::string const&, ItemTpl const* tpl, std::string const&,
                         bool checkOnly) {
    if (!tpl || !inFight() || !ownerInfo_) return false;
    if (!checkOnly && !prepareFinish_) castTpl_ = tpl->get<"id">();
    return true;
}
