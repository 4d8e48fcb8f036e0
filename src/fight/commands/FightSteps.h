// The client's own animation steps of a battle: not requests and not built
// straight from a server event, but queued by the event commands and the
// fight screen. Each holds its fighter weakly and does nothing with one that
// is gone. GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "battle/commands/FightCmd.h"

#include <memory>
#include <string>

class Char;
class FightUserVO;

// Raised on the fight model: the current enemy's character is loaded ({}).
inline constexpr Evt EvtFightEnemyLoaded = static_cast<Evt>(54);

// A fighter leaving its duel runs off the arena: its character plays
// "escape" and is reset; it will need its entrance again. A fighter at rest,
// dead or without a character only ends; cut after 5 s.
class EscapeCmd : public FightCmd, public EventListener {
public:
    static constexpr float kDuration = 5.0f;

    static std::shared_ptr<EscapeCmd> create(std::weak_ptr<FightUserVO> fighter);
    explicit EscapeCmd(std::weak_ptr<FightUserVO> fighter);
    void start() override;
    void finish() override;
    void onEvent(Evt evt, EventDispatcher* from, EventData const& data) override;

private:
    Char* figure() const;
    void stopListening();

    std::weak_ptr<FightUserVO> fighter_;
};

// Loads a fighter into a character of the arena and binds the two once the
// character has entered; a character reset meanwhile ends the step unbound.
// Cut after 7 s.
class LoadCharacterCmd : public FightCmd, public EventListener {
public:
    static constexpr float kDuration = 7.0f;

    static std::shared_ptr<LoadCharacterCmd> create(std::weak_ptr<FightUserVO> fighter,
                                                    std::shared_ptr<Char> figure);
    LoadCharacterCmd(std::weak_ptr<FightUserVO> fighter, std::shared_ptr<Char> figure);
    void start() override;
    void finish() override;
    void onEvent(Evt evt, EventDispatcher* from, EventData const& data) override;

private:
    std::weak_ptr<FightUserVO> fighter_;
    std::shared_ptr<Char> figure_;
};

// Puts the fighter's character in a looping animation ("reserve", "idle");
// a stunned fighter loops its stun instead, a dead one plays no rest loop.
class GotoLoopAnimCmd : public FightCmd {
public:
    static std::shared_ptr<GotoLoopAnimCmd> create(std::weak_ptr<FightUserVO> fighter,
                                                   std::string const& label);
    GotoLoopAnimCmd(std::weak_ptr<FightUserVO> fighter, std::string const& label);
    std::string const& getLabel() const { return label_; }
    void start() override;

private:
    std::weak_ptr<FightUserVO> fighter_;
    std::string label_;
};

// Takes the player's own hp and mp over from an "attackWait"/"attackNow",
// in the order the duel plays (queue "fpair1").
class PersDataSyncCmd : public FightCmd {
public:
    static std::shared_ptr<PersDataSyncCmd> create(std::shared_ptr<BaseEvent> event);
    explicit PersDataSyncCmd(std::shared_ptr<BaseEvent> event);
    void start() override;
};
