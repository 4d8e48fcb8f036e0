// The server's changes to one fighter's state during a battle: an effect
// added or dropped, mana, rage and the dragon form's action points, a
// resurrection, a spell group's cost, a spell item's count in the bag and a
// changed dragon form. Built by ServEvt::createEvent; each acts in `start`
// and results there, and most ask the battle items to refresh (Evt 51).
// GL thread.
#pragma once

#include "battle/commands/ServEvt.h"
#include "messages/BaseEvent.h"

#include <memory>
#include <string>

class FightUserVO;

// Raised on the fight model.
inline constexpr Evt EvtFightDragonformChanged = static_cast<Evt>(72); // {"params"}
inline constexpr Evt EvtFightResurrected = static_cast<Evt>(83);       // {"amf"}

// A command about the fighter "targetId", played in that fighter's duel
// (else in "fight").
class TargetEventCmd : public ServEvt {
public:
    TargetEventCmd(std::string name, std::shared_ptr<BaseEvent> event);

protected:
    int targetId() const;
    std::shared_ptr<FightUserVO> target() const;
    void chooseTargetQueues();
};

class EffAddCmd : public TargetEventCmd {
public:
    EffAddCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// Drops the effects its own "effDrop" and every later one of its server
// message for the same fighter name, in one go; the others it took over
// only result.
class EffDropCmd : public TargetEventCmd {
public:
    EffDropCmd(std::string name, std::shared_ptr<BaseEvent> event,
               BaseEvent::EventsPtr const& package = nullptr);
    BaseEvent::Events const& getDrops() const { return drops_; }
    bool getMountDeath() const { return mountDeath_; }
    void start() override;

private:
    BaseEvent::Events drops_;
    bool mountDeath_ = false;
};

class ManaCmd : public TargetEventCmd {
public:
    ManaCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// Holds its duel while it plays: hp back, mana 0, alive and ready; the
// player's character set aside for his dragon becomes his fighter again.
class ResurrectCmd : public TargetEventCmd {
public:
    ResurrectCmd(std::string name, std::shared_ptr<BaseEvent> event);
    // ceil(hp × 100 / maxHp) in single precision; 0 for a maximum of 0.
    static int hpRate(int hp, int maxHp);
    void start() override;
};

class DragonformChangeCmd : public TargetEventCmd {
public:
    DragonformChangeCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// The commands about the player's own fighter.
class RageCmd : public ServEvt {
public:
    RageCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

class SpellCostCmd : public ServEvt {
public:
    SpellCostCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

// A spell item's count in the bag changed: the bag, the model's spell map
// and the spells bar follow.
class SpellCountChangeCmd : public ServEvt {
public:
    SpellCountChangeCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};

class DragonformActionPointsCmd : public ServEvt {
public:
    using ServEvt::ServEvt;
    void start() override;
};
