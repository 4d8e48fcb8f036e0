// CharPair: one duel on the arena, a left and a mirrored right fighter
// (Char), relaying the moments of a blow between them: when one announces
// its action the other prepares its defence in time; when the attacker's
// model reaches its contact frame the prepared reactions play. It keeps the
// centre points the models report, which the battle screen reads to slide
// the camera. Pairs owns the near pair (the player's duel) and the distant
// pair (the observed duel, at 70 %), relays contacts across them, tells the
// fight model when a near reaction starts (Evt 45) and keeps the observed
// fighters' pad informed. GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "battle/ArenaPort.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>

class Char;
class ObsAvatarsPort;

inline constexpr Evt EvtNearReactionStarted = static_cast<Evt>(45); // {} on the fight model

class CharPair : public engine::Node, public EventDispatcher, public ArenaPair {
public:
    static std::shared_ptr<CharPair> charPair();
    CharPair();
    ~CharPair() override;

    std::shared_ptr<Char> const& getLeftChar() const { return leftChar_; }
    std::shared_ptr<Char> const& getRightChar() const { return rightChar_; }
    std::shared_ptr<ArenaChar> getLeftArenaChar() const override;
    std::shared_ptr<ArenaChar> getRightArenaChar() const override;
    void destroy() override;

    engine::Point getLeftCenter() const { return leftCenter_; }
    engine::Point getRightCenter() const { return rightCenter_; }
    std::shared_ptr<Char> const& getActionChar() const { return actionChar_; }

    void onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) override;

private:
    void charActionHandler(::EventDispatcher* source, EventData const& data);
    void charContactHandler(::EventDispatcher* source);
    void centerMoveHandler(::EventDispatcher* source, EventData const& data);

    std::shared_ptr<Char> leftChar_;
    std::shared_ptr<Char> rightChar_;
    std::shared_ptr<Char> actionChar_;
    std::string currentAction_;
    bool actorInTarget_ = false;
    engine::Point leftCenter_;
    engine::Point rightCenter_;
};

class Pairs : public EventListener {
public:
    static std::shared_ptr<Pairs> pairs(std::shared_ptr<ObsAvatarsPort> obsAvatarsPad);
    explicit Pairs(std::shared_ptr<ObsAvatarsPort> obsAvatarsPad);
    ~Pairs() override;

    std::shared_ptr<CharPair> const& getNearPair() const { return nearPair_; }
    std::shared_ptr<CharPair> const& getDistantPair() const { return distantPair_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void charContactHandler(EventDispatcher* source);
    void charPadHandler(Evt evt, EventData const& data);

    std::shared_ptr<CharPair> nearPair_;
    std::shared_ptr<CharPair> distantPair_;
    std::shared_ptr<ObsAvatarsPort> obsAvatarsPad_;
};
