// FightUserVO: one fighter of the current land battle as the battle model
// keeps it. So far it holds what the player's bag asks of the player's own
// fighter: how many items of each template it has used in this battle. As
// an ExpressionFighter the expressions of the battle read it. GL thread.
#pragma once

#include "amf/AmfMap.h"
#include "expressions/ExpressionSubjects.h"

#include <string>

class FightUserVO : public ExpressionFighter {
public:
    FightUserVO() = default;

    std::string const& getNick() const override { return nick_; }
    void setNick(std::string const& nick) { nick_ = nick; }

    // Used counts by the decimal text of the template id, as the server
    // sends them.
    AmfMap<int> const& getUsedItems() const { return usedItems_; }
    void setUsedItems(AmfMap<int> const& usedItems) { usedItems_ = usedItems; }

    // The used count of that template; 0 when none.
    int itemUsedCountByTplId(int tplId) const;

    // The fighter's current round.
    int getRound() const { return round_; }
    void setRound(int round) { round_ = round; }

    // The dragon the fighter summoned (0 for none), and whether it is the
    // player's current target.
    int getSummonedDragonId() const override { return summonedDragonId_; }
    void setSummonedDragonId(int id) { summonedDragonId_ = id; }
    bool inTarget() const { return inTarget_; }
    void setInTarget(bool on) { inTarget_ = on; }

private:
    std::string nick_;
    AmfMap<int> usedItems_;
    int round_ = 0;
    int summonedDragonId_ = 0;
    bool inTarget_ = false;
};
