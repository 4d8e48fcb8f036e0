// FightUserVO: one fighter of the current land battle as the battle model
// keeps it. So far it holds what the player's bag asks of the player's own
// fighter: how many items of each template it has used in this battle. As
// an ExpressionFighter the expressions of the battle read it. GL thread.
#pragma once

#include "amf/AmfMap.h"
#include "expressions/ExpressionSubjects.h"

#include <map>
#include <memory>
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

    // Health and mana as the battle last reported them.
    int getHp() const { return hp_; }
    int getMaxHp() const { return maxHp_; }
    int getMp() const { return mp_; }
    int getMaxMp() const { return maxMp_; }
    void setHealth(int hp, int maxHp, int mp, int maxMp) {
        hp_ = hp;
        maxHp_ = maxHp;
        mp_ = mp;
        maxMp_ = maxMp;
    }

private:
    std::string nick_;
    AmfMap<int> usedItems_;
    int round_ = 0;
    int summonedDragonId_ = 0;
    bool inTarget_ = false;
    int hp_ = 0;
    int maxHp_ = 0;
    int mp_ = 0;
    int maxMp_ = 0;
};

// The fighters of one battle by their id.
class FightUsers {
public:
    // Null for an id not in the battle.
    std::shared_ptr<FightUserVO> getUser(int id) const {
        auto it = users_.find(id);
        return it == users_.end() ? nullptr : it->second;
    }
    void setUser(int id, std::shared_ptr<FightUserVO> user) { users_[id] = std::move(user); }
    void clear() { users_.clear(); }

private:
    std::map<int, std::shared_ptr<FightUserVO>> users_;
};
