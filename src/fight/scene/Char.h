// Char: one fighter's figure on the arena: its animated model (ModelMc),
// the signs rising over it (FlightSymbols) and its fight sounds. The battle
// commands load a fighter into it, start its attacks, prepare and play its
// reaction to a blow on the attacker's contact, stun it, let it escape or
// die and show spell effects; it reports on its own dispatcher, every
// payload with "persId": 23 {"animation"} or {"anim": "die"}, 24 entered,
// 25 loading began, 26 reset begins, 27 the reaction started, 28 escaped,
// 30 {"currentAction", "framesToContact", "actorInTarget"}, 31 unloaded.
// Two make a CharPair; the fighter record holds its own (setChar). GL
// thread.
#pragma once

#include "app/audio/AudioEffectsPlayer.h"
#include "app/bus/EventDispatcher.h"
#include "battle/ArenaPort.h"
#include "platform/engine/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace core {
class Amf;
}
class FlightSymbols;
class FightUserVO;
class ItemTpl;
class ModelMc;

// The side of a fighter in its pair; the right one is mirrored.
enum class CharType { Left = 1, Right = 2 };

// The animation labels of fighter models.
namespace ModelLabels {
inline constexpr char IDLE[] = "idle";
inline constexpr char STUN[] = "stun";
inline constexpr char STUN_LOOP[] = "stun_loop";
inline constexpr char BODY_REST[] = "body_rest";
inline constexpr char ENTER[] = "enter";
inline constexpr char ESCAPE[] = "escape";
inline constexpr char ATTACK[] = "attack";
inline constexpr char ATTACK_1[] = "attack_1";
inline constexpr char ATTACK_2[] = "attack_2";
inline constexpr char ATTACK_3[] = "attack_3";
inline constexpr char CONTACT[] = "contact";
inline constexpr char APOGEE[] = "apogee";
inline constexpr char EFFECT[] = "'effect";
inline constexpr char WOUND[] = "wound";
inline constexpr char WOUND_1[] = "wound_1";
inline constexpr char WOUND_2[] = "wound_2";
inline constexpr char SPELL[] = "spell";
inline constexpr char BLOCK[] = "block";
inline constexpr char DODGE[] = "dodge";
inline constexpr char DRINK[] = "drink";
inline constexpr char USERINFO[] = "userinfo";
inline constexpr char RESERVE[] = "reserve";
inline constexpr char RESERVE_LOOP[] = "reserve_loop";
inline constexpr char DIE[] = "die";
inline constexpr char MOUNT_DIE[] = "mount_die";
} // namespace ModelLabels

inline constexpr Evt EvtCharAnimEnded = static_cast<Evt>(23);  // {"animation"} | {"anim": "die"}
inline constexpr Evt EvtCharEntered = static_cast<Evt>(24);    // {}
inline constexpr Evt EvtCharLoading = static_cast<Evt>(25);    // {}
inline constexpr Evt EvtCharResetting = static_cast<Evt>(26);  // {}
inline constexpr Evt EvtCharReaction = static_cast<Evt>(27);   // {}
inline constexpr Evt EvtCharEscaped = static_cast<Evt>(28);    // {}
inline constexpr Evt EvtCharAction = static_cast<Evt>(30);     // see above
inline constexpr Evt EvtCharUnloaded = static_cast<Evt>(31);   // {}

class Char : public engine::Node, public EventDispatcher, public ArenaChar {
public:
    static std::shared_ptr<Char> createChar(CharType type);
    explicit Char(CharType type);
    ~Char() override;

    // True when the model (or its placeholder) shows at once.
    bool load(int fightUserId);
    void reset(bool silent, bool fullClear);
    void unload() { reset(false, true); }

    void attack(ItemTpl const* tpl, int targetId);
    // Prepares the reaction to a hit record of the attacker's blow.
    void currentReaction(core::Amf const& hit, ItemTpl const* tpl, int attackerId);
    // Plays the prepared reaction on that attacker's contact.
    void reaction(int attackerId);
    // Starts a prepared block or dodge so that it meets the contact.
    void danger(int framesToContact);
    void showFlightSymbols(core::Amf const& data);

    void startStun() override;
    void stopStun() override;
    void mountDie(std::function<void()> done) override;
    void escape();
    void playEffect(int itemTplId);
    void gotoLoopAnim(std::string const& label);
    void setModelEffect(std::string const& effect);

    void modelAnimationComplete(std::string const& label);
    void hideDeadOpponent();
    void setKeyFrameTimeOut(double seconds);
    void setContactTimeOut(double seconds);
    void clearKeyFrameTimeOut() { keyFrameTimeOut_ = 0; }
    void clearContactTimeOut() { contactTimeOut_ = 0; }
    void modelPlaySound(EventData const& payload);

    // Whether the actor's own spell animation plays (the two do not face
    // each other), and whether a's opponent is someone other than b.
    static bool checkEnemySpellAnim(int actorId, int targetId, ItemTpl const* tpl);
    static bool checkOpp(int a, int b);

    int getFightUserId() const { return fightUserId_; }
    std::shared_ptr<ModelMc> const& getModel() const { return model_; }
    std::string const& getReactionLabel() const { return reactionLabel_; }
    std::vector<std::shared_ptr<FlightSymbols>> const& getFlightSymbols() const {
        return flightSymbols_;
    }
    bool isEntered() const { return entered_; }
    bool isEscaped() const { return escaped_; }

    void dispatchEvent(Evt evt, EventData const& data) override;
    void onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    std::shared_ptr<FightUserVO> user() const;
    // The first frame of "enter" and the frames cut from "escape".
    int entryFrames() const;
    void mountDieDone();

    std::shared_ptr<ModelMc> model_;
    int fightUserId_ = 0;
    int reactionUserId_ = 0;
    CharType charType_;
    bool entered_ = false;
    bool escaped_ = false;
    bool released_ = true;
    ItemTpl const* spellTpl_ = nullptr;
    std::string reactionLabel_;
    double reactionDelay_ = 0;
    double keyFrameTimeOut_ = 0;
    double contactTimeOut_ = 0;
    double hideTimeOut_ = 0;
    std::vector<std::shared_ptr<FlightSymbols>> flightSymbols_;
    AudioEffectsPlayer sounds_;
    std::function<void()> mountDieDone_;
};
