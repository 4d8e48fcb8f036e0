#include "battle/sea/SeaFightModel.h"

#include "battle/BattleWorldPorts.h"
#include "templates/ShipTemplates.h"

std::shared_ptr<SeaFightModel> const& SeaFightModel::shared() {
    static std::shared_ptr<SeaFightModel> const model = std::make_shared<SeaFightModel>();
    return model;
}

bool SeaFightModel::getTrueAmmo() const {
    SeaFightTpl const* tpl = Morvik::Battle::findSeaFightTpl(tplId_);
    return tpl != nullptr && tpl->get<"trueAmmo">();
}

int SeaFightModel::getAmmoItemUsedCnt(int tplId) const {
    auto it = ammoUsed_.find(tplId);
    return it == ammoUsed_.end() ? 0 : it->second;
}

void SeaFightModel::clear() {
    tplId_ = 0;
    ammoUsed_.clear();
    started_ = finished_ = viewPrepared_ = false;
}
