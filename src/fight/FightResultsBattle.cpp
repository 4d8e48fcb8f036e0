#include "fight/FightResultsBattle.h"

#include "battle/FightModel.h"
#include "user/FightResultsCL.h"

#include <memory>

namespace Morvik::Fight {

namespace {

constexpr Evt kFightEvent = static_cast<Evt>(67);

// Asks the model at each call, so a battle that starts later is seen.
class ModelBattle : public FightResultsCL::Battle {
public:
    std::string getId() const override { return FightModel::shared()->getId(); }
    core::Amf getVars() const override { return FightModel::shared()->getVars(); }
    bool isTournament(bool any) const override { return FightModel::shared()->isTournament(any); }
    void forwardResult(FightResultVO const& result) override {
        FightModel::shared()->dispatchEvent(
            kFightEvent, {{"type", std::string("fightresults")}, {"vo", result}});
    }
};

} // namespace

void installFightResults() {
    FightResultsCL::setBattle(std::make_shared<ModelBattle>());
}

} // namespace Morvik::Fight
