/*
 * Lets the item messages query the shared land model and set its auto-exit flag; nothing is cached
 * here.
 */
#include "fight/ItemMessageBattle.h"

#include "battle/FightModel.h"
#include "user/ItemMessagePorts.h"

#include <memory>

namespace Morvik::Fight {

namespace {

// Asks the model at each call, so a battle that starts later is seen.
class ModelItemBattle : public Morvik::User::ItemMessageBattle {
public:
    bool inFight() const override { return FightModel::shared()->inFight(); }
    bool hasOwnFighter() const override { return FightModel::shared()->getOwnerInfo() != nullptr; }
    int itemUsedCountByTplId(int tplId) const override {
        auto const& owner = FightModel::shared()->getOwnerInfo();
        // Without an own fighter the count is 0, the same answer as for an item not yet used;
        // hasOwnFighter tells the two cases apart.
        return owner ? owner->itemUsedCountByTplId(tplId) : 0;
    }
    void setAutoExitAfterFinish(bool autoExit) override {
        FightModel::shared()->setAutoExitAfterFinish(autoExit);
    }
};

} // namespace

void installItemMessageBattle() {
    Morvik::User::setItemMessageBattle(std::make_shared<ModelItemBattle>());
}

} // namespace Morvik::Fight
