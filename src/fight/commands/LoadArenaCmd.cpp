#include "fight/commands/LoadArenaCmd.h"

#include "battle/commands/CommandsQueue.h"
#include "fight/scene/Arena.h"

LoadArenaCmd::LoadArenaCmd(std::shared_ptr<Arena> arena, bool reload)
    : BaseCmd("loadArena"), arena_(arena), reload_(reload) {
    setQueues(CommandsQueue::FPAIR1);
}

LoadArenaCmd::~LoadArenaCmd() {
    unsubscribeAllDispatchers();
}

void LoadArenaCmd::start() {
    auto const arena = arena_.lock();
    // No arena any more: nothing holds the fight's first pair back.
    if (!arena) {
        result();
        return;
    }
    arena->addEventListener(EvtArenaReady, this);
    arena->loadArena(reload_);
}

void LoadArenaCmd::onEvent(Evt evt, EventDispatcher* sender, EventData const&) {
    if (evt != EvtArenaReady) return;
    sender->removeEventListener(EvtArenaReady, this);
    if (!getResulted()) result();
}
