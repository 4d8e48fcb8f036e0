/*
 * Plays one fighter's animations and turns their progress into events for the battle. load binds a
 * fighter id and starts its first label; attack and the reaction methods choose later labels from
 * spell templates and hit records. A reaction has two stages: currentReaction stores label,
 * attacker and delay, then danger or reaction plays it in time with the attacker's contact. The
 * model reports starts and ends through onEvent, which leads to sounds and to
 * modelAnimationComplete. Where nothing can be played, the code calls modelAnimationComplete
 * itself, so that those waiting for an end still get one. clientUpdate runs the timers.
 */
#include "fight/scene/Char.h"

#include "amf/Amf.h"
#include "animation/skeleton/BattleSprite.h"
#include "app/audio/MusicPlayer.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "fight/scene/FlightSymbols.h"
#include "fight/scene/ModelMc.h"
#include "gui/core/GUIWidget.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/BotTpl.h"
#include "templates/TemplateRecords.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <cmath>

namespace L = ModelLabels;

namespace {

constexpr double kSpell7Contact = 0.1;
constexpr double kFadeTime = 0.2;
constexpr float kSignBaseY = 200;
// Key-frame flags for getFramesToKey: danger lines this one up with the blow, and attack reports
// the distance to the next one.
constexpr int kDefenceFlag = 128;
constexpr int kContactFlag = 2;

bool contains(std::string const& text, char const* part) {
    return text.find(part) != std::string::npos;
}

std::string labelOf(EventData const& data, char const* key) {
    auto const it = data.find(key);
    if (it == data.end()) return {};
    // The pointer form of any_cast gives null on another type instead of throwing. A missing key
    // and a value that isn't a std::string both end as an empty label.
    auto const* text = boost::any_cast<std::string>(&it->second);
    return text ? *text : std::string();
}

} // namespace

std::shared_ptr<Char> Char::createChar(CharType type) {
    return std::make_shared<Char>(type);
}

Char::Char(CharType type) : model_(ModelMc::modelMc()), charType_(type) {
    model_->setAnchorPoint({0.5f, 0});
    model_->setPosition({0, 0});
    addChild(model_, 0);
    model_->addEventListener(EvtModelLabelEnded, this);
    model_->addEventListener(EvtModelAnimStart, this);
    bool const left = type == CharType::Left;
    setPosition({left ? -150.0f : 150.0f, 0});
    setScaleX(left ? 1.0f : -1.0f);
}

// getModel shares the model, so it can outlive this figure; the listeners registered with this
// have to be gone by then.
Char::~Char() {
    model_->removeEventListener(EvtModelLabelEnded, this);
    model_->removeEventListener(EvtModelAnimStart, this);
}

// Looked up by id on each call and not kept, so callers check for null each time.
std::shared_ptr<FightUserVO> Char::user() const {
    return FightModel::shared()->getUsers().getUser(fightUserId_);
}

void Char::dispatchEvent(Evt evt, EventData const& data) {
    EventData payload = data;
    // Added while the id is still set, which is why reset sends its events before it clears
    // fightUserId_.
    if (fightUserId_ != 0) payload["persId"] = fightUserId_;
    EventDispatcher::dispatchEvent(evt, payload);
}

int Char::entryFrames() const {
    auto const record = user();
    bool const watched = record && !record->fromNearPair() && record->isObserved() &&
                         !FightModel::shared()->getEnemyInfo();
    return watched ? 8 : 12;
}

bool Char::load(int fightUserId) {
    // Silent, so replacing a fighter sends EvtCharResetting but no EvtCharUnloaded. released_ is
    // cleared only afterwards, which arms the next reset.
    reset(true, false);
    fightUserId_ = fightUserId;
    released_ = false;
    setIsVisible(true);
    auto const record = user();
    if (!record) return false;
    // For the player's own fighter readiness decides whether the entrance is over; for others it
    // is whether they still need to enter.
    entered_ = record->isMe() ? record->getReady() : !record->getNeedEnter();
    bool const shown = model_->loadModelForUser(fightUserId);
    float scale = 1;
    if (BotTpl const* bot = record->getBotArticle())
        if (bot->get<"fightSwfScale">() > 0.01)
            scale = static_cast<float>(bot->get<"fightSwfScale">());
    model_->setScale(scale);

    std::string label, loop;
    if (record->getDead() != 0) {
        label = loop = L::BODY_REST;
        // Marks the death as already played, so that a later death sign doesn't start "die" again.
        record->setBodyRest(true);
    } else {
        loop = record->getStun() != 0 ? L::STUN_LOOP : L::IDLE;
        label = entered_ ? L::IDLE : L::ENTER;
        if (!entered_) model_->setFirstFrame(entryFrames());
    }
    model_->gotoLabel(label, 0, loop);
    // A fighter still walking in sends this later, when "enter" completes.
    if (entered_) dispatchEvent(EvtCharEntered, {});
    dispatchEvent(EvtCharLoading, {});
    return shown;
}

void Char::reset(bool silent, bool fullClear) {
    // released_ starts true, so the reset inside the first load does nothing, and a second reset
    // in a row sends no second set of events.
    if (released_) return;
    released_ = true;
    sounds_.resetSounds();
    dispatchEvent(EvtCharResetting, {});
    keyFrameTimeOut_ = contactTimeOut_ = 0;
    model_->setScale(1);
    model_->setIsVisible(true);
    entered_ = escaped_ = false;
    model_->clear(fullClear);
    hideTimeOut_ = reactionDelay_ = 0;
    reactionLabel_.clear();
    reactionUserId_ = 0;
    spellTpl_ = nullptr;
    for (auto const& sign : flightSymbols_) removeChild(sign, true);
    flightSymbols_.clear();
    if (!silent) dispatchEvent(EvtCharUnloaded, {});
    // Needs the id, so it comes before the id is cleared.
    if (auto const record = user()) record->setChar(nullptr);
    fightUserId_ = 0;
    // Runs a callback still waiting for the mount's death, since its animation will no longer end.
    mountDieDone();
}

bool Char::checkOpp(int a, int b) {
    auto const fighter = FightModel::shared()->getUsers().getUser(a);
    if (!fighter) return false;
    auto const& opp = fighter->getOppUser();
    // A fighter without an opponent counts as not facing b; one that can't be found gives false.
    return !opp || opp->getId() != b;
}

bool Char::checkEnemySpellAnim(int actorId, int targetId, ItemTpl const* tpl) {
    FightUsers const& users = FightModel::shared()->getUsers();
    if (!users.getUser(actorId) || !users.getUser(targetId) || !tpl) return true;
    if (tpl->get<"oppSpellAnim">().empty()) return true;
    // Facing each other, the pair plays the opponents' animation instead.
    return checkOpp(actorId, targetId) && checkOpp(targetId, actorId);
}

void Char::attack(ItemTpl const* tpl, int targetId) {
    if (!tpl) return;
    spellTpl_ = tpl;
    std::string label, view;
    if (checkEnemySpellAnim(fightUserId_, targetId, tpl)) {
        label = tpl->getActorSpellLabel();
        view = tpl->getActorSpellView();
    } else {
        std::string const& anim = tpl->get<"oppSpellAnim">();
        // The text is a label with an optional view after the slash: "attack_2/spellView1" plays
        // attack_2 with the view named in spellView1Desktop. A view other than the three listed is
        // used as written, and without a slash there is none.
        std::size_t const slash = anim.find('/');
        label = anim.substr(0, slash);
        if (slash != std::string::npos) {
            view = anim.substr(slash + 1);
            if (view == "spellView1")
                view = tpl->get<"spellView1Desktop">();
            else if (view == "spellView2")
                view = tpl->get<"spellView2Desktop">();
            else if (view == "spellView3")
                view = tpl->get<"spellView3Desktop">();
        }
    }
    if (!view.empty()) setModelEffect(view);
    if (label == "charge") {
        if (auto const record = user())
            model_->playCharge(record->aliveMount() || record->getDragon() != 0 ||
                               record->inDragonForm());
    }
    bool contactNow = false;
    if (!model_->getFrameLabelByName(label)) {
        // A missing "spell_4" becomes attack_1, while a missing "charge" has no blow to fall back
        // on and makes contact at once.
        if (contains(label, "attack") || contains(label, "spell"))
            label = L::ATTACK_1;
        else
            contactNow = true;
    }
    // A figure without even the plain blow (its pack still loading, or
    // lacking it) would never report the blow's end: it strikes at once.
    if (!contactNow && !model_->getFrameLabelByName(label)) contactNow = true;
    if (!contactNow) model_->gotoLabel(label, 0, "");
    // Sent before any immediate contact, so listeners know of the action before its blow lands.
    dispatchEvent(EvtCharAction, {{"currentAction", label},
                                  {"framesToContact", model_->getFramesToKey(kContactFlag, label)},
                                  {"actorInTarget", targetId != 0 && targetId == fightUserId_}});
    if (contactNow) {
        model_->dispatchContact();
        modelAnimationComplete("");
    }
    // Tests the label after the fallback. A figure lacking spell_7 now has attack_1 here, so this
    // timer and the immediate contact above can't both run for one attack.
    if (label == "spell_7") contactTimeOut_ = kSpell7Contact;
}

// Later checks override earlier ones: wound, crit, the spell's own target label, defence, then
// death. A crit that also has "death" therefore ends as "die", and a crit with "dodge" as "dodge".
void Char::currentReaction(core::Amf const& hit, ItemTpl const* tpl, int attackerId) {
    auto const attacker = FightModel::shared()->getUsers().getUser(attackerId);
    if (!tpl || !attacker) return;
    bool const real = model_->isRealShown();
    std::string label;
    if (hit.isset("wound")) label = L::WOUND_1;
    if (hit.isset("crit")) label = real ? L::WOUND_2 : L::WOUND_1;
    if (checkEnemySpellAnim(attackerId, fightUserId_, tpl)) {
        if (!tpl->getTargetSpellLabel().empty()) label = tpl->getTargetSpellLabel();
        setModelEffect(tpl->getTargetSpellView());
        reactionDelay_ = tpl->getTargetSpellLabelDelay();
    }
    if (hit.isset("block") || hit.isset("dodge") || hit.isset("reflect")) {
        // While the real model isn't shown, a block, a dodge and a reflect all use "dodge".
        if (!real) {
            label = L::DODGE;
        } else if (hit.isset("magicShield")) {
            // The shield and the reflection are effects without a pose, so no label is chosen for
            // them.
            label.clear();
            setModelEffect("magicShield");
        } else if (hit.isset("reflect")) {
            label.clear();
            setModelEffect("reflect");
        } else {
            label = hit.isset("block") ? L::BLOCK : L::DODGE;
        }
    }
    if (hit.isset("death")) {
        label = L::DIE;
        // Without a "die" animation no end of it would be reported, so the hiding starts here.
        if (!model_->getFrameLabelByName(L::DIE)) hideDeadOpponent();
    }
    if (!label.empty()) reactionLabel_ = model_->getFrameLabelByName(label) ? label : L::WOUND_1;
    reactionUserId_ = attackerId;
    spellTpl_ = tpl;
    // With the attacker's figure present, a pose waits for its contact, which calls reaction. A
    // hit with "reflectResult", one without a pose or one whose attacker has no figure is played
    // right away.
    if (attacker->getChar() && !reactionLabel_.empty() && !hit.isset("reflectResult")) return;
    // For spell_7 even these wait, because its contact comes from the attacker's timer.
    if (tpl->getActorSpellLabel() != "spell_7") reaction(attackerId);
}

void Char::reaction(int attackerId) {
    // Only the attacker the reaction was prepared for can set it off; another fighter's contact is
    // ignored.
    if (fightUserId_ == 0 || attackerId != reactionUserId_) return;
    if (reactionLabel_.empty()) {
        model_->playEffect();
        modelAnimationComplete("");
        return;
    }
    // A reaction the figure cannot play lands and ends at once: nothing
    // would report its end.
    if (!model_->getFrameLabelByName(reactionLabel_)) {
        reactionLabel_.clear();
        reactionUserId_ = 0;
        reactionDelay_ = 0;
        model_->playEffect();
        dispatchEvent(EvtCharReaction, {});
        modelAnimationComplete("");
        return;
    }
    // danger starts blocks and dodges ahead of the contact, so here they are only cleared and not
    // played again.
    if (reactionLabel_ != L::BLOCK && reactionLabel_ != L::DODGE) {
        // With a delay the effect starts now and the pose follows it.
        if (reactionDelay_ > 0) model_->playEffect();
        auto const delayFrames =
            static_cast<int>(reactionDelay_ / static_cast<double>(BattleSprite::FIGHT_FRAME_TIME));
        model_->gotoLabel(reactionLabel_, delayFrames, "");
        dispatchEvent(EvtCharReaction, {});
    }
    reactionLabel_.clear();
    reactionUserId_ = 0;
    reactionDelay_ = 0;
}

void Char::danger(int framesToContact) {
    if (reactionLabel_.empty()) {
        dispatchEvent(EvtCharReaction, {});
        return;
    }
    // Other reactions begin on the contact itself, in reaction, and send EvtCharReaction from
    // there.
    if (reactionLabel_ != L::BLOCK && reactionLabel_ != L::DODGE) return;
    int const keyFrames = model_->getFramesToKey(kDefenceFlag, reactionLabel_);
    // Delays the start so that the defence frame meets the blow. With 20 frames to contact and the
    // defence frame 8 in, it waits 12; with only 5 left it starts at once. The label stays stored
    // until reaction clears it.
    int const start = std::max(0, framesToContact - keyFrames);
    setKeyFrameTimeOut(model_->gotoLabel(reactionLabel_, start, ""));
}

void Char::setKeyFrameTimeOut(double seconds) {
    keyFrameTimeOut_ = seconds;
    // clientUpdate counts only values above 0, so a zero wait has to report here or it never
    // would.
    if (seconds == 0) dispatchEvent(EvtCharReaction, {});
}

void Char::setContactTimeOut(double seconds) {
    contactTimeOut_ = seconds;
    // As with the key frame, zero is handled here because clientUpdate would skip it.
    if (seconds == 0) {
        model_->dispatchContact();
        modelAnimationComplete("");
    }
}

void Char::showFlightSymbols(core::Amf const& data) {
    // Cancels a pending key-frame report, so the timer sends no EvtCharReaction after the sign
    // appears.
    keyFrameTimeOut_ = 0;
    // The figure's mirroring is read from the sign of its scale: the right one has a negative x
    // scale.
    int const side = getScaleX() < 0 ? -1 : 1;
    auto const sign = FlightSymbols::flightSymbols(data, side, kSignBaseY);
    sign->setPosition(0, 0, AnchorCenterX | AnchorBottom);
    addChild(sign, 0);
    flightSymbols_.push_back(sign);
    if (data.isset("death")) {
        auto const record = user();
        // Skipped when the body already lies at rest, so a death is not played twice.
        if (record && !record->getBodyRest()) {
            reactionLabel_ = L::DIE;
            // Passes the stored attacker id so that reaction's own check lets it through.
            reaction(reactionUserId_);
        }
    }
}

void Char::startStun() {
    model_->gotoLabel(L::STUN, 0, L::STUN_LOOP);
    core::Amf stun{core::Amf::Map{}};
    stun["stun"] = true;
    showFlightSymbols(stun);
}

void Char::stopStun() {
    auto const record = user();
    if (!record) return;
    bool const dead = record->getDead() != 0;
    // A fighter that died while stunned goes to "die" and then rests, instead of standing up into
    // idle.
    model_->gotoLabel(dead ? L::DIE : L::IDLE, 0, dead ? L::BODY_REST : L::IDLE);
}

void Char::escape() {
    auto const record = user();
    if (record && model_->getFrameLabelByName(L::ESCAPE)) {
        model_->setSkipFramesCnt(entryFrames());
        model_->gotoLabel(L::ESCAPE, 0, "");
        return;
    }
    // Nothing to play: the figure vanishes and reports an end with an empty label.
    setIsVisible(false);
    modelAnimationComplete("");
}

void Char::mountDie(std::function<void()> done) {
    // Completes an earlier mount death first, so replacing the callback doesn't lose it.
    mountDieDone();
    mountDieDone_ = std::move(done);
    reactionLabel_ = L::MOUNT_DIE;
    reaction(reactionUserId_);
    // Nothing to play: the mount's death is over at once.
    if (fightUserId_ == 0 || !model_->getFrameLabelByName(L::MOUNT_DIE)) mountDieDone();
}

void Char::mountDieDone() {
    // Taken out and cleared before the call: the callback can't run twice, and one that it sets
    // through mountDie isn't wiped. The explicit null is needed because a moved-from std::function
    // has an unspecified state.
    if (auto done = std::move(mountDieDone_)) {
        mountDieDone_ = nullptr;
        done();
    }
}

void Char::playEffect(int itemTplId) {
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(itemTplId);
    if (!tpl) return;
    if (!tpl->getActorSpellLabel().empty()) model_->gotoLabel(tpl->getActorSpellLabel(), 0, "");
    setModelEffect(tpl->getActorSpellView());
    model_->playEffect();
}

void Char::setModelEffect(std::string const& effect) {
    // An empty name leaves the model's effect as it is, and an unloaded figure ignores the call.
    if (!effect.empty() && fightUserId_ != 0) model_->setEffect(effect);
}

void Char::gotoLoopAnim(std::string const& label) {
    // Asking for the loop already running must not restart it. "reserve" plays once and goes on as
    // "reserve_loop", so that name is checked too.
    if (label == model_->getLoopLabel()) return;
    std::string loop = label;
    if (label == L::RESERVE) {
        if (model_->getLoopLabel() == L::RESERVE_LOOP) return;
        loop = L::RESERVE_LOOP;
    }
    if (model_->getFrameLabelByName(label)) model_->gotoLabel(label, 0, loop);
}

// Reached from the model's end event and, with an empty label, from places where nothing was
// played. An empty label matches no branch and only sends EvtCharAnimEnded.
void Char::modelAnimationComplete(std::string const& label) {
    if (label == L::ENTER) {
        entered_ = true;
        dispatchEvent(EvtCharEntered, {});
    } else if (label == L::DIE) {
        model_->stopAnim(L::BODY_REST);
        if (auto const record = user()) {
            record->setBodyRest(true);
            hideDeadOpponent();
        }
    } else if (label == L::MOUNT_DIE) {
        model_->setIsVisible(false);
    } else if (label == L::BODY_REST) {
        if (model_->isRealShown()) model_->stopAnim(L::BODY_REST);
    } else if (label == L::RESERVE) {
        model_->gotoLabel(L::RESERVE_LOOP, 0, L::RESERVE_LOOP);
    } else if (label == L::ESCAPE) {
        setIsVisible(false);
        escaped_ = true;
        dispatchEvent(EvtCharEscaped, {});
    }
    // "idle" ends without a report. The end of "die" is reported by hideDeadOpponent under "anim",
    // at once or after the fade.
    if (label != L::IDLE && label != L::DIE)
        dispatchEvent(EvtCharAnimEnded, {{"animation", label}});
    // Comes after EvtCharAnimEnded, so listeners hear of the end before the callback runs.
    if (label == L::MOUNT_DIE) mountDieDone();
}

void Char::hideDeadOpponent() {
    auto const record = user();
    // An enemy or an observed opponent fades out before its death is reported; another fighter's
    // body stays visible and reports now.
    if (record && (record->isCurEnemy() || record->isObsOpponent())) {
        hideTimeOut_ = kFadeTime;
        return;
    }
    dispatchEvent(EvtCharAnimEnded, {{"anim", std::string(L::DIE)}});
}

void Char::clientUpdate(float dt) {
    if (hideTimeOut_ > 0) {
        // Uses the time elapsed before this frame's dt is taken off, so the last step sets the
        // opacity to 0 explicitly.
        model_->setOpacity(static_cast<int>(
            255 * Utils::interpolate(1, 0, static_cast<float>(kFadeTime - hideTimeOut_),
                                     static_cast<float>(kFadeTime))));
        hideTimeOut_ -= dt;
        if (hideTimeOut_ <= 0) {
            hideTimeOut_ = 0;
            model_->setOpacity(0);
            dispatchEvent(EvtCharAnimEnded, {{"anim", std::string(L::DIE)}});
        }
    }
    for (auto it = flightSymbols_.begin(); it != flightSymbols_.end();) {
        if ((*it)->isDone()) {
            removeChild(*it, true);
            // erase returns the next sign, so the loop steps forward only when nothing was
            // removed.
            it = flightSymbols_.erase(it);
        } else {
            ++it;
        }
    }
    if (keyFrameTimeOut_ > 0) {
        keyFrameTimeOut_ -= dt;
        if (keyFrameTimeOut_ <= 0) {
            // Zeroed before the event, so a listener that sets a new timeout in response keeps it;
            // the contact timer below does the same.
            keyFrameTimeOut_ = 0;
            dispatchEvent(EvtCharReaction, {});
        }
    }
    if (contactTimeOut_ > 0) {
        contactTimeOut_ -= dt;
        if (contactTimeOut_ <= 0) {
            contactTimeOut_ = 0;
            model_->dispatchContact();
            modelAnimationComplete("");
        }
    }
    engine::Node::clientUpdate(dt);
}

void Char::onEvent(Evt evt, ::EventDispatcher* sender, EventData const& data) {
    if (evt == EvtModelAnimStart) modelPlaySound(data);
    if (evt == EvtModelLabelEnded) modelAnimationComplete(labelOf(data, "animation"));
    engine::Node::onEvent(evt, sender, data);
}

void Char::modelPlaySound(EventData const& payload) {
    if (!MusicPlayer::sharedInstance().isEffectsEnabled()) return;
    auto const record = user();
    if (!record || (!record->getHumanoid() && !record->getBotArticle())) return;
    World& world = World::sharedInstance();
    std::string const label = labelOf(payload, "animation");
    // The attacker of the stored reaction. Without one a block is silent and a wound has only its
    // voice.
    auto const opp = FightModel::shared()->getUsers().getUser(reactionUserId_);

    if (!record->getHumanoid() || record->inDragonForm()) {
        BotTpl const* bot = record->getBotArticle();
        // A dragon form replaces the fighter's own bot template, so even a humanoid sounds like
        // its form while in it.
        if (record->inDragonForm()) {
            auto const& form = record->getDragonformVO();
            bot = form ? world.getBotTplById(form->getBotTplId()) : nullptr;
        }
        FightSoundPackMobile const* pack =
            bot ? world.getFightSoundPackMobileById(bot->get<"fightSoundsPackMobile">()) : nullptr;
        if (!pack) return;
        // Plays each sound filed under this label, so one animation can start several.
        for (auto const& [key, soundId] : pack->get<"sounds">()) {
            FightSoundMobile const* sound = world.getFightSoundMobileById(soundId);
            if (sound && sound->get<"label">() == label) sounds_.playSound(sound->get<"file">());
        }
        return;
    }

    std::string const gender = world.getEnum("gender", record->getGender());
    // Draws anew on each call, for file titles such as "attack_voice_2_" followed by the gender.
    auto const n = [] { return std::to_string(Utils::getRandom(1, 3)); };
    if (label == L::ENTER || label == L::ESCAPE || label == L::DODGE) {
        sounds_.playSoundByTitle(label);
    } else if (label == L::ATTACK_1 || label == L::ATTACK_2 || label == L::ATTACK_3) {
        sounds_.playSoundByTitle("attack_voice_" + n() + "_" + gender);
        sounds_.playSoundByTitle("attack_swing_" + record->getRightHandSound());
    } else if (label == L::BLOCK) {
        if (opp)
            sounds_.playSoundByTitle("block_" + record->getLeftHandSound() + "_vs_" +
                                     opp->getRightHandSound());
    } else if (label == L::WOUND_1 || label == L::WOUND_2) {
        sounds_.playSoundByTitle("wound_" + n() + "_" + gender);
        if (opp)
            sounds_.playSoundByTitle("attack_contact_" + record->getBodySound() + "_vs_" +
                                     opp->getRightHandSound());
    } else if (label == L::DIE) {
        sounds_.playSoundByTitle(std::string("die_") + gender);
    } else if (spellTpl_) {
        std::string key = world.getFightConstKey("dmgType", spellTpl_->get<"spellDmgType">());
        // spell_7 distinguishes only "life"; any other damage key gives "spell_7_default".
        if (label == "spell_7" && key != "life") key = "default";
        sounds_.playSoundByTitle(label + "_" + key);
    }
}
