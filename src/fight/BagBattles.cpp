/*
 * Answers the bag's questions about the current battle by forwarding each to the shared land or
 * sea model at the moment of the call, so the adapter holds no state of its own.
 */
#include "fight/BagBattles.h"

#include "battle/FightModel.h"
#include "battle/sea/SeaFightModel.h"
#include "user/Bag.h"

#include <memory>

namespace Morvik::Fight {

namespace {

// Asks the models at each call, so a battle that starts later is seen.
class ModelBattles : public Bag::Battles {
public:
    bool inFight() const override { return FightModel::shared()->inFight(); }
    bool getPrepareFinish() const override { return FightModel::shared()->getPrepareFinish(); }
    int itemUsedCountByTplId(int tplId) const override {
        auto const& owner = FightModel::shared()->getOwnerInfo();
        // With no own fighter in the model nothing counts as used, so the answer is 0.
        return owner ? owner->itemUsedCountByTplId(tplId) : 0;
    }
    bool getTrueAmmo() const override { return SeaFightModel::shared()->getTrueAmmo(); }
    int getAmmoItemUsedCnt(int tplId) const override {
        return SeaFightModel::shared()->getAmmoItemUsedCnt(tplId);
    }
};

} // namespace

void installBagBattles() {
    Bag::setBattles(std::make_shared<ModelBattles>());
}

} // namespace Morvik::Fight
