// FightModel: the current land battle, one for the process. So far it keeps
// the state the player's items and the expressions ask of it: whether a
// battle runs, whether its preparation has finished, and the player's own
// fighter. The battle engine drives it; the bag reads it through the hook
// the fight area installs (fight/BagBattles.h). GL thread.
#pragma once

#include "expressions/ExpressionSubjects.h"
#include "fight/FightUserVO.h"

#include <memory>

class FightModel : public ExpressionFight {
public:
    // Made on first use.
    static std::shared_ptr<FightModel> const& shared();

    FightModel() = default;

    // A battle runs from its start until it has finished.
    bool inFight() const override { return started_ && !finished_; }
    void setStarted(bool started) { started_ = started; }
    void setFinished(bool finished) { finished_ = finished; }

    bool getPrepareFinish() const { return prepareFinish_; }
    void setPrepareFinish(bool finished) { prepareFinish_ = finished; }

    // The player's own fighter; empty when the model holds none.
    std::shared_ptr<FightUserVO> const& getOwnerInfo() const { return ownerInfo_; }
    void setOwnerInfo(std::shared_ptr<FightUserVO> owner) { ownerInfo_ = std::move(owner); }
    ExpressionFighter const* getSelfInfo() const override { return ownerInfo_.get(); }

    // Drops the battle state: no battle, no fighter.
    void clear();

private:
    bool started_ = false;
    bool finished_ = false;
    bool prepareFinish_ = false;
    std::shared_ptr<FightUserVO> ownerInfo_;
};
