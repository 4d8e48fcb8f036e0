// What the battle model asks of the figures on the arena: a fighter of its
// character (the stun, the mount's death), the model of the two duels on
// screen (their characters, their end). The arena's characters and pairs
// (fight/scene, above this area) implement them; the scene binds a character
// to its fighter (FightUserVO::setChar) and the pairs to the model
// (FightModel::setPairs). GL thread.
#pragma once

#include <functional>
#include <memory>

class ArenaChar {
public:
    virtual ~ArenaChar() = default;

    virtual void startStun() = 0;
    virtual void stopStun() = 0;
    // Plays the mount's death; `done` runs once it has played (at once when
    // the figure has nothing to play).
    virtual void mountDie(std::function<void()> done) = 0;
};

// One duel on the arena: the player's side on the left, the other side on
// the right (mirrored).
class ArenaPair {
public:
    virtual ~ArenaPair() = default;

    virtual std::shared_ptr<ArenaChar> getLeftArenaChar() const = 0;
    virtual std::shared_ptr<ArenaChar> getRightArenaChar() const = 0;
    // Unloads both characters and lets the fighters go.
    virtual void destroy() = 0;
};
