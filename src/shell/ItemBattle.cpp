/*
 * Answers the item side's questions about a battle straight from FightModel and relays the model's
 * item events to ItemBattlePort's dispatcher. Queries go down to the model, events come up through
 * onEvent, and no battle state is kept in between.
 */
#include "shell/ItemBattle.h"

#include "battle/FightModel.h"
#include "gui/toolkit/ItemBattlePort.h"

#include <memory>

namespace Morvik::Shell {

namespace {

// Asks the model at each call, so a battle that starts later is seen.
class ModelItemBattle : public ItemBattlePort, public EventListener {
public:
    ModelItemBattle() {
        // The model is given a plain pointer to this object, so the destructor has to take the
        // subscriptions back.
        for (Evt evt : {EvtFightItemStatus, EvtFightState, EvtFightFinished, EvtFightTeamChatAdd,
                        EvtFightTeamChatRemove})
            FightModel::shared()->addEventListener(evt, this);
    }
    ~ModelItemBattle() override { unsubscribeAllDispatchers(); }

    bool inFight() const override { return FightModel::shared()->inFight(); }
    int getSpellGroupRound(int group) const override {
        return FightModel::shared()->getSpellGroupRound(group);
    }
    int getOwnRound() const override {
        auto const& owner = FightModel::shared()->getOwnerInfo();
        // Without owner info the round reads as 0.
        return owner ? owner->getRound() : 0;
    }
    int getCastTpl() const override { return FightModel::shared()->getCastTpl(); }
    bool useItem(std::string const& itemId, ItemTpl const* tpl, std::string const& place,
                 bool checkOnly) override {
        return FightModel::shared()->useItem(itemId, tpl, place, checkOnly);
    }

    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        // Event id and data pass on unchanged; the original sender does not.
        ItemBattlePort::events().dispatchEvent(evt, data);
    }
};

} // namespace

void installItemBattle() {
    ItemBattlePort::install(std::make_shared<ModelItemBattle>());
}

} // namespace Morvik::Shell
