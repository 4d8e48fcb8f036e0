// "damage" and "heal": one hit or heal on one fighter. It floats its numbers
// over the fighter's character, takes the hp (and the mount's) into the
// model, plays the deaths, runs its nested events at once and, async, holds
// its duel's queue until a death it started has played. The cast reads its
// reactions to choose the target's answer to a spell. GL thread.
#pragma once

#include "amf/Amf.h"
#include "battle/commands/ServEvt.h"

class DamageCmd : public ServEvt, public EventListener {
public:
    DamageCmd(std::string name, std::shared_ptr<BaseEvent> event, bool async);

    virtual int getHp() const { return hp_; }
    virtual void setHp(int hp) { hp_ = hp; }
    // "wound", "crit", "death", "block", "magicShield", "armor", "resist".
    virtual core::Amf const& getReactions() const { return reactions_; }
    virtual void setReactions(core::Amf const& reactions) { reactions_ = reactions; }
    void setReaction(std::string const& name, bool value) { reactions_[name] = value; }
    void setReaction(std::string const& name, int value) { reactions_[name] = value; }

    void start() override;
    void onEvent(Evt evt, EventDispatcher* from, EventData const& data) override;
    // Results once no death is awaited.
    void checkComplete();

private:
    core::Amf reactions_{core::Amf::Map{}};
    int hp_ = 0;
    int pendingDeaths_ = 0;
};
