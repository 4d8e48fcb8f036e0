// The commands of the server's pushed fight, battleground and sea-battle
// events, as ServEvt::createEvent builds them: the battle's lifecycle here,
// the fighters, their state, the pair change and the battleground in their
// own headers. The sea-battle ones are stand-ins so far: each takes the
// queues and flags its event plays with and, when its turn comes, ends at
// once; the sea-battle state command asks for the sea battle's view first.
// GL thread.
#pragma once

#include "battle/commands/ServEvt.h"
#include "fight/commands/BgCommands.h"
#include "fight/commands/CastCmd.h"
#include "fight/commands/DamageCmd.h"
#include "fight/commands/FightLifecycleCmds.h"
#include "fight/commands/FighterListCmds.h"
#include "fight/commands/FighterStateCmds.h"
#include "fight/commands/PairChangeCmd.h"

// The sea-battle events: queue "seafight".
#define MORVIK_SEA_EVENT_CLASSES(C)                                                                \
    C(SeaFightNewRoundCmd)                                                                         \
    C(SeaFightRepairedCmd)                                                                         \
    C(SeaFightRecommendationCmd)


class SeaFightEventCmd : public BaseCmd {
public:
    SeaFightEventCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override { result(); }
};

#define MORVIK_DECLARE_SEA_EVENT_(Class)                                                           \
    class Class : public SeaFightEventCmd {                                                        \
    public:                                                                                        \
        using SeaFightEventCmd::SeaFightEventCmd;                                                  \
    };
MORVIK_SEA_EVENT_CLASSES(MORVIK_DECLARE_SEA_EVENT_)
#undef MORVIK_DECLARE_SEA_EVENT_

// Raised on Model: the location screen prepares the sea battle's view ({}).
inline constexpr Evt EvtSeaFightPrepareView = static_cast<Evt>(90);

class SeaFightStateCmd : public SeaFightEventCmd {
public:
    using SeaFightEventCmd::SeaFightEventCmd;
    void start() override;
};
