// The commands of the server's pushed fight, battleground and sea-battle
// events, as ServEvt::createEvent builds them: the battle's lifecycle, the
// fighters, their state, the pair change and the battleground in the headers
// included here; the sea-battle ones in this one, each applying its event to
// the sea battle's model (the state command then asks the location screen to
// prepare the battle's view). GL thread.
#pragma once

#include "battle/commands/ServEvt.h"
#include "fight/commands/BgCommands.h"
#include "fight/commands/CastCmd.h"
#include "fight/commands/DamageCmd.h"
#include "fight/commands/FightLifecycleCmds.h"
#include "fight/commands/FighterListCmds.h"
#include "fight/commands/FighterStateCmds.h"
#include "fight/commands/PairChangeCmd.h"

// The sea-battle events. Each applies its event to the sea battle's model
// when its queues reach it and ends in the same frame: the state (on a
// cleared model, Evt 90) waits for every queue, a new round (Evt 92) and a
// captain's order (Evt 93) for "seafight", so none overtakes the animation
// before it; a repaired hole (Evt 91) is urgent.
class SeaFightEventCmd : public BaseCmd {
public:
    SeaFightEventCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void execute() override { BaseCmd::execute(); }

protected:
    // The event's payload; an empty object without an event.
    core::Amf payload() const;
};

#define MORVIK_SEA_EVENT_CLASSES(C)                                                                \
    C(SeaFightStateCmd)                                                                            \
    C(SeaFightNewRoundCmd)                                                                         \
    C(SeaFightRepairedCmd)                                                                         \
    C(SeaFightRecommendationCmd)

#define MORVIK_DECLARE_SEA_EVENT_(Class)                                                           \
    class Class : public SeaFightEventCmd {                                                        \
    public:                                                                                        \
        static std::shared_ptr<Class> create(std::string const& name,                              \
                                             std::shared_ptr<BaseEvent> const& event) {            \
            return std::make_shared<Class>(name, event);                                           \
        }                                                                                          \
        Class(std::string name, std::shared_ptr<BaseEvent> event);                                 \
        ~Class() override;                                                                         \
        void start() override;                                                                     \
    };
MORVIK_SEA_EVENT_CLASSES(MORVIK_DECLARE_SEA_EVENT_)
#undef MORVIK_DECLARE_SEA_EVENT_

// Raised on Model: the sea battle's state is applied; the location screen
// prepares the battle's view ({}).
inline constexpr Evt EvtSeaFightPrepareView = static_cast<Evt>(90);
