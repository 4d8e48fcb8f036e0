// What a fighter asks of its figure on the arena: the stun and the mount's
// death. The arena's character (fight/, above this area) implements it and
// the scene binds it to its fighter (FightUserVO::setChar). GL thread.
#pragma once

#include <functional>

class ArenaChar {
public:
    virtual ~ArenaChar() = default;

    virtual void startStun() = 0;
    virtual void stopStun() = 0;
    // Plays the mount's death; `done` runs once it has played (at once when
    // the figure has nothing to play).
    virtual void mountDie(std::function<void()> done) = 0;
};
