// The fight requests that act on their reply or on a refusal: the cast (the
// turn it spends, the spell-group locks, the counts it uses up), the turn
// end, the move on the fight graph, the ready notice, observing, the target
// choice and the dragon's summons. GL thread.
#pragma once

#include "battle/commands/ServCmd.h"

// Raised on the fight model.
inline constexpr Evt EvtFightObserveStopped = static_cast<Evt>(42); // {}
inline constexpr Evt EvtFightObsChanged = static_cast<Evt>(47);     // {}
inline constexpr Evt EvtFightSelfReady = static_cast<Evt>(46);      // {}
inline constexpr Evt EvtFightDragonSummoned = static_cast<Evt>(48); // {}
inline constexpr Evt EvtFightSummonRefused = static_cast<Evt>(49);  // {}
inline constexpr Evt EvtFightTargetRefused = static_cast<Evt>(71);  // {"team"}

class CastSpellCmd : public FightServCmd {
public:
    CastSpellCmd(std::string name, core::Amf const& data);
    // The template of what is cast; 0 when its source is not known.
    int getItemTplId() const { return itemTplId_; }
    void result() override;
    void fault() override;

private:
    // A turn-ending spell spends (or, refused, gives back) the player's turn;
    // another marks the pending cast at its target.
    void setUserActiveIfFinishTurn(bool active, bool notify);

    int itemTplId_ = 0;
};

class CompleteTurnCmd : public FightServCmd {
public:
    using FightServCmd::FightServCmd;
    void fault() override;
};

class FightChangePointCmd : public FightServCmd {
public:
    FightChangePointCmd(std::string name, core::Amf const& data);
    void result() override;
};

// Sent when the fight screen starts a fight: actual at all times.
class FightReadyCmd : public FightServCmd {
public:
    FightReadyCmd(std::string name, core::Amf const& data);
    bool isActual() override { return true; }
    void result() override;
};

class FightSetObserveCmd : public FightServCmd {
public:
    FightSetObserveCmd(std::string name, core::Amf const& data);
    void result() override;
};

class FightSetTargetCmd : public FightServCmd {
public:
    FightSetTargetCmd(std::string name, core::Amf const& data);
    void result() override;
    void fault() override;
};

class SummonDragonCmd : public FightServCmd {
public:
    using FightServCmd::FightServCmd;
    void result() override;
    void fault() override;
};
