// The step that loads the arena's graphics for the fight: it runs in
// "fpair1", asks the arena to load (reload when the fight's location differs
// from the arena's) and ends when the arena is ready (Evt 44). The battle
// screen queues it. GL thread.
#pragma once

#include "battle/commands/BaseCmd.h"

#include <memory>

class Arena;

class LoadArenaCmd : public BaseCmd, public EventListener {
public:
    LoadArenaCmd(std::shared_ptr<Arena> arena, bool reload);
    ~LoadArenaCmd() override;

    void start() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::weak_ptr<Arena> arena_;
    bool reload_;
};
