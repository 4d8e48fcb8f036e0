// "cast": a fighter's spell, blow or item on another. It plays the caster's
// attack and the target's reaction and, the moment the blow lands (the
// target's reaction starts), hands over the steps the cast caused (its
// nested events, the dodge and reflection, the mastery gain, a reflected
// cast) and applies mana and the player's statistics. Async while a duel on
// screen plays it; cut after 6.5 s. Beside it "addAnim", a template's effect
// played on one fighter. GL thread.
#pragma once

#include "amf/Amf.h"
#include "battle/commands/ServEvt.h"

#include <functional>
#include <memory>
#include <vector>

class FightUserVO;

// Whether a and b fight in the player's own duel (checkPair1) or in the
// observed duel (checkPair2), now or about to.
bool checkPair1(FightUserVO const* a, FightUserVO const* b);
bool checkPair2(FightUserVO const* a, FightUserVO const* b);

class CastCmd : public ServEvt, public EventListener {
public:
    static std::shared_ptr<CastCmd> create(std::string name, std::shared_ptr<BaseEvent> event);
    CastCmd(std::string name, std::shared_ptr<BaseEvent> event);

    core::Amf const& getReaction() const { return reaction_; }
    bool getReflected() const { return reflected_; }

    void start() override;
    void finish() override;
    void onEvent(Evt evt, EventDispatcher* from, EventData const& data) override;

private:
    void runInternalEvents();
    void listen(FightUserVO const& user, std::initializer_list<Evt> codes);
    void stopListening(EventDispatcher* from, std::initializer_list<Evt> codes);

    std::weak_ptr<FightUserVO> caster_;
    std::weak_ptr<FightUserVO> target_;
    std::vector<std::shared_ptr<BaseCmd>> internal_;
    core::Amf reaction_{core::Amf::Map{}};
    bool reflected_ = false;
    int awaited_ = 0;
    int dmg_ = 0;
    int killed_ = 0;
    int mp_ = 0;
    bool involvesPlayer_ = false;
};

// "addAnim": a template's effect on one fighter, played in the queue of the
// fighter's duel.
class AddAnimCmd : public ServEvt {
public:
    AddAnimCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() override;
};
