// The step that loads the arena's graphics for the fight: a step of the
// running fight (queues "fight" and "fpair1"; made or reached outside one it
// is dropped unstarted), it asks the arena to load (reload when the fight's
// location differs from the arena's) and ends when the arena is ready
// (Evt 44). The battle screen queues it. GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "battle/commands/FightCmd.h"

#include <memory>

class Arena;

class LoadArenaCmd : public FightCmd, public EventListener {
public:
    static std::shared_ptr<LoadArenaCmd> create(std::shared_ptr<Arena> arena, bool reload);
    LoadArenaCmd(std::shared_ptr<Arena> arena, bool reload);
    ~LoadArenaCmd() override;

    void start() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::weak_ptr<Arena> arena_;
    bool reload_;
};
