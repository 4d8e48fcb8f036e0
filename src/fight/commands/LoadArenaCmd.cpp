#include "fight/commands/LoadArenaCmd.h"

#include "battle/commands/CommandsQueue.h"
#include "fight/scene/Arena.h"

std::shared_ptr<LoadArenaCmd> LoadArenaCmd::create(std::shared_ptr<Arena> arena, bool reload) {
    return std::make_shared<LoadArenaCmd>(std::move(arena), reload);
}

LoadArenaCmd::LoadArenaCmd(std::shared_ptr<Arena> arena, bool reload)
    : arena_(arena), reload_(reload) {
    if (!isActual()) return;
    setName("loadArena");
    addQueues(CommandsQueue::FPAIR1);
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
    // Heard from the start on, not from construction: the arena's ready
    // event for an earlier load must not end this one unstarted.
    arena->addEventListener(EvtArenaReady, this);
    arena->loadArena(reload_);
}

void LoadArenaCmd::onEvent(Evt evt, EventDispatcher* sender, EventData const&) {
    if (evt != EvtArenaReady) return;
    sender->removeEventListener(EvtArenaReady, this);
    if (!getResulted()) result();
}
