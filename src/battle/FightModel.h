// FightModel: the current land battle, one for the process. So far it keeps
// the state the player's items and the expressions ask of it: whether a
// battle runs, whether its preparation has finished, the player's own
// fighter, the spell groups' cooldowns and the player's pending cast. The battle engine drives it;
// the bag reads it through the hook the fight area installs (fight/BagBattles.h). GL thread.
#pragma once

#include "battle/FightUserVO.h"

#include "amf/Amf.h"
#include "app/bus/EventDispatcher.h"
#include "expressions/ExpressionSubjects.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ItemTpl;

// As an EventDispatcher it delivers at once to the battle screens (67 with
// {"type": "fightresults", "vo"} hands them a fight result).
class FightModel : public ExpressionFight, public EventDispatcher {
public:
    // Made on first use.
    static std::shared_ptr<FightModel> const& shared();

    FightModel() = default;
    // Out of line, so the model's type is emitted once, in the library.
    ~FightModel() override;

    // A battle runs from its start until it has finished.
    bool inFight() const override { return started_ && !finished_; }
    // A battle's state was loaded (and the model not cleared since).
    bool getStarted() const { return started_; }
    void setStarted(bool started) { started_ = started; }
    void setFinished(bool finished) { finished_ = finished; }

    bool getPrepareFinish() const { return prepareFinish_; }
    void setPrepareFinish(bool finished) { prepareFinish_ = finished; }

    // The player's own fighter; empty when the model holds none.
    std::shared_ptr<FightUserVO> const& getOwnerInfo() const { return ownerInfo_; }
    void setOwnerInfo(std::shared_ptr<FightUserVO> owner) { ownerInfo_ = std::move(owner); }
    ExpressionFighter const* getSelfInfo() const override { return ownerInfo_.get(); }

    // The round until which a spell group is on cooldown; 0 when it is not.
    int getSpellGroupRound(int spellGroupId) const;
    void setSpellGroupRound(int spellGroupId, int round) {
        spellGroupRounds_[spellGroupId] = round;
    }
    // The template of the player's pending cast; 0 when none.
    int getCastTpl() const { return castTpl_; }
    void setCastTpl(int itemTplId) { castTpl_ = itemTplId; }
    // Whether the player's fighter may use the template now: a battle runs,
    // the fighter is there and the template exists. Unless checkOnly (and
    // while the battle is not preparing to finish) a yes also queues the
    // cast: it becomes the pending cast.
    bool useItem(std::string const& itemId, ItemTpl const* tpl, std::string const& place,
                 bool checkOnly);

    // Drops the battle state: no battle, no fighter.
    void clear();

    // The battle's id and its variables ("round" and "tournament" among them;
    // undefined while unknown).
    std::string const& getId() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    core::Amf const& getVars() const { return vars_; }
    void setVars(core::Amf vars) { vars_ = std::move(vars); }
    // "tournament" is 1; with `any` false, also a round above 0 has begun
    // (without "round", `any` decides).
    bool isTournament(bool any) const;

    // The battle's fighters by their id; none outside a battle.
    FightUsers const& getUsers() const { return users_; }
    FightUsers& getUsers() { return users_; }
    // The time a character sprite's last step advance left unused (seconds).
    float getAnimLag() const { return animLag_; }
    void setAnimLag(float seconds) { animLag_ = seconds; }
    // Asks for the fighter as the player's target; the battle screens send
    // the command. Kept in order until then.
    void setTargetCommand(FightUserVO const& user) { targetCommands_.push_back(user.getNick()); }
    std::vector<std::string> const& getTargetCommands() const { return targetCommands_; }

private:
    bool started_ = false;
    bool finished_ = false;
    bool prepareFinish_ = false;
    std::shared_ptr<FightUserVO> ownerInfo_;
    std::map<int, int> spellGroupRounds_;
    int castTpl_ = 0;
    FightUsers users_;
    std::string id_;
    core::Amf vars_;
    float animLag_ = 0;
    std::vector<std::string> targetCommands_;
};
