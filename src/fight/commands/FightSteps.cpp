/*
 * Runs the timed and instant steps of a battle on the command queues. A step about a fighter
 * resolves its weak pointer again in `start` and results at once when the fighter is gone.
 * Escaping and loading wait for a figure: they listen to it, its event leads to `result`, and a
 * duration bounds the wait if no event comes. The loop and the hp/mp sync do their work and result
 * within `start`. In the two waiting steps `finish` takes the listeners off, so that a figure does
 * not keep calling a step that has ended.
 */
#include "fight/commands/FightSteps.h"

#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsQueue.h"
#include "fight/scene/Char.h"
#include "gui/main/MainGUI.h"
#include "gui/main/hud/GUIOppPanel.h"
#include "world/World.h"

std::shared_ptr<EscapeCmd> EscapeCmd::create(std::weak_ptr<FightUserVO> fighter) {
    return std::make_shared<EscapeCmd>(std::move(fighter));
}

EscapeCmd::EscapeCmd(std::weak_ptr<FightUserVO> fighter) : fighter_(std::move(fighter)) {
    if (!isActual()) return;
    setDuration(kDuration);
    if (auto const user = fighter_.lock()) setName(fighterName("escape", user));
}

// Looked up on each call, because the fighter may vanish or change its character between `start`
// and `finish`. Null also when the character is not a Char. The pointer is borrowed, so don't keep
// it.
Char* EscapeCmd::figure() const {
    auto const user = fighter_.lock();
    return user ? dynamic_cast<Char*>(user->getChar().get()) : nullptr;
}

void EscapeCmd::start() {
    auto const user = fighter_.lock();
    if (!user) {
        result();
        return;
    }
    // The opponent panel goes whatever the figure does.
    if (user->isCurEnemy())
        if (auto const gui = World::sharedInstance().gui())
            if (auto const panel = gui->getOppPanel()) panel->hidePanel();
    Char* const character = figure();
    if (!character || user->getBodyRest() || user->getDead() != 0) {
        result();
        return;
    }
    // Both listeners are on before the run begins, so an end reported inside escape() is heard
    // too. The unload counts as an end because an unloaded figure may not finish its animation.
    character->addEventListener(EvtCharAnimEnded, this);
    character->addEventListener(EvtCharUnloaded, this);
    character->escape();
}

void EscapeCmd::onEvent(Evt evt, EventDispatcher*, EventData const&) {
    if (evt != EvtCharAnimEnded && evt != EvtCharUnloaded) return;
    // Off before `result`, so that the other of the two events cannot result the step a second
    // time.
    stopListening();
    result();
}

void EscapeCmd::stopListening() {
    if (Char* const character = figure()) {
        character->removeEventListener(EvtCharAnimEnded, this);
        character->removeEventListener(EvtCharUnloaded, this);
    }
}

void EscapeCmd::finish() {
    auto const user = fighter_.lock();
    if (!user) return;
    // Set even when there is no character, or when `start` resulted at once for a resting or dead
    // fighter.
    user->setNeedEnter(true);
    if (Char* const character = figure()) {
        // Needed here too, since a step ended by its duration has not passed through onEvent. It
        // comes before the reset so that an unload raised by it finds no listener.
        stopListening();
        character->reset(false, false);
    }
}

std::shared_ptr<LoadCharacterCmd> LoadCharacterCmd::create(std::weak_ptr<FightUserVO> fighter,
                                                           std::shared_ptr<Char> figure) {
    return std::make_shared<LoadCharacterCmd>(std::move(fighter), std::move(figure));
}

LoadCharacterCmd::LoadCharacterCmd(std::weak_ptr<FightUserVO> fighter, std::shared_ptr<Char> figure)
    : fighter_(std::move(fighter)), figure_(std::move(figure)) {
    setDuration(kDuration);
    if (auto const user = fighter_.lock()) {
        setName(fighterName("loadChar", user));
        setQueues(FightModel::shared()->getQueuesByUserId(user->getId(), CommandsQueue::FIGHT));
    }
}

void LoadCharacterCmd::start() {
    auto const user = fighter_.lock();
    if (!user || !figure_) {
        result();
        return;
    }
    // A figure shown at once reports its entrance inside load.
    figure_->addEventListener(EvtCharEntered, this);
    figure_->load(user->getId());
    // Added only after load, so an unload raised inside load does not end the step, and left out
    // when the entrance has already resulted it.
    if (!getResulted()) figure_->addEventListener(EvtCharUnloaded, this);
}

void LoadCharacterCmd::onEvent(Evt evt, EventDispatcher*, EventData const&) {
    auto const user = fighter_.lock();
    if (!user) return; // the duration ends the step
    if (evt == EvtCharEntered) {
        // Bound before the event goes out, so that a listener asking the enemy for its character
        // gets this one.
        user->setChar(figure_);
        if (user->isCurEnemy())
            FightModel::shared()->dispatchEvent(EvtFightEnemyLoaded, EventData{});
        result();
    } else if (evt == EvtCharUnloaded) {
        result();
    }
}

void LoadCharacterCmd::finish() {
    if (!figure_) return;
    figure_->removeEventListener(EvtCharEntered, this);
    figure_->removeEventListener(EvtCharUnloaded, this);
}

std::shared_ptr<GotoLoopAnimCmd> GotoLoopAnimCmd::create(std::weak_ptr<FightUserVO> fighter,
                                                         std::string const& label) {
    return std::make_shared<GotoLoopAnimCmd>(std::move(fighter), label);
}

GotoLoopAnimCmd::GotoLoopAnimCmd(std::weak_ptr<FightUserVO> fighter, std::string const& label)
    : fighter_(std::move(fighter)), label_(label) {
    auto const user = fighter_.lock();
    if (!user || !isActual()) return;
    setName(fighterName("gotoLoopAnim", user));
    // Decided when the step is built, not when it starts: "idle" with a stun of 1 becomes
    // STUN_LOOP and stays so even if the stun ends while the step waits.
    if (user->getStun() != 0) label_ = ModelLabels::STUN_LOOP;
    setQueues(FightModel::shared()->getQueuesByUserId(user->getId(), getQueues()));
}

void GotoLoopAnimCmd::start() {
    auto const user = fighter_.lock();
    auto* figure = user ? dynamic_cast<Char*>(user->getChar().get()) : nullptr;
    bool const restLoop = label_ == ModelLabels::IDLE || label_ == ModelLabels::RESERVE ||
                          label_ == ModelLabels::STUN_LOOP;
    // Death is read at the start instead, and holds back only the three rest loops; another label
    // still plays on a dead fighter.
    if (figure && !(user->getDead() != 0 && restLoop)) figure->gotoLoopAnim(label_);
    result();
}

std::shared_ptr<PersDataSyncCmd> PersDataSyncCmd::create(std::shared_ptr<BaseEvent> event) {
    return std::make_shared<PersDataSyncCmd>(std::move(event));
}

PersDataSyncCmd::PersDataSyncCmd(std::shared_ptr<BaseEvent> event)
    : FightCmd("PersDataSync", std::move(event)) {
    if (isActual()) setQueues(CommandsQueue::FPAIR1);
}

void PersDataSyncCmd::start() {
    auto const& self = FightModel::shared()->getSelfInfoShared();
    auto const& event = getData();
    // Without the player's own fighter there is nothing to take over.
    if (self && event) {
        core::Amf const& record = event->getAmf();
        // A key the record lacks counts as 0 and is passed on like a sent value.
        auto const number = [&](char const* key) {
            core::Amf const* value = record.find(key);
            return value ? Utils::toIntClamped(static_cast<double>(*value)) : 0;
        };
        // The event's own stamp: the fighter keeps data newer than it.
        self->setHp(number("hp"), event->getEvtTime(), event->getEvtId(), false);
        self->setMp(number("mp"), event->getEvtTime(), event->getEvtId(), false);
        // Comes after both setters, so the rates are worked out from the new pair of values.
        self->calcHpMpRate();
    }
    result();
}
