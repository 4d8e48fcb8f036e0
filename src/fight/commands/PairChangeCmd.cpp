/*
 * Turns one pairing record into two rounds of commands and keeps count of them. The constructor
 * reads the ids and picks the queues to hold; start opens the escape round, where addStep gathers
 * commands and runSteps hands them to CommandsManager. Each EvtCmdResulted lowers pendingSteps_,
 * and at zero checkCompletion uses the two started flags to choose between opening the enter round
 * and ending. finish then settles whether the player fights or waits.
 */
#include "fight/commands/PairChangeCmd.h"

#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/FightRequests.h"
#include "fight/commands/EventFields.h"
#include "fight/commands/FightSteps.h"
#include "fight/commands/FighterListCmds.h"
#include "fight/scene/Char.h"
#include "messages/PlainEvents.h"

using Morvik::Fight::intIn;

namespace {

// Dereferenced unchecked: the fight model must exist whenever this command runs.
FightModel& model() {
    return *FightModel::shared();
}

core::Amf urgent() {
    core::Amf flags{core::Amf::Map{}};
    flags["urgent"] = true;
    return flags;
}

// The animation is a command of its own, not registered through addStep, so the phases do not wait
// for it.
void loopAnim(std::shared_ptr<FightUserVO> const& user, char const* label) {
    CommandsManager::shared()->addSyncCmd(GotoLoopAnimCmd::create(user, label), urgent(), {});
}

// Gives null for a null figure and for one that is not a Char.
std::shared_ptr<Char> asChar(std::shared_ptr<ArenaChar> const& figure) {
    return std::dynamic_pointer_cast<Char>(figure);
}

} // namespace

PairChangeCmd::PairChangeCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    // Dropped or empty events keep both ids at 0 and choose no queues here.
    if (!isActual() || !getData()) return;
    setDuration(kDuration);
    setSynchro(false);
    core::Amf const& record = getData()->getAmf();
    oppId_ = intIn(record, "oppId");
    obsOppId_ = intIn(record, "obsOppId");
    FightModel const& fight = model();
    // An id of 0 means no opponent, which is a change only if there is one now; any other id is a
    // change only if it differs from the current opponent. With enemy 5, oppId 7 or 0 changes the
    // near pair and oppId 5 does not.
    bool const nearChanges =
        oppId_ != 0 ? !fight.isCurEnemyId(oppId_) : fight.getEnemyInfo() != nullptr;
    bool const distantChanges =
        obsOppId_ != 0 ? !fight.isObsOppId(obsOppId_) : fight.getObsOppInfo() != nullptr;
    // One changing duel holds only its own queue, so the other can play on. When both change, or
    // neither does, all three queues are taken.
    if (nearChanges && !distantChanges)
        setQueues(CommandsQueue::FPAIR1);
    else if (distantChanges && !nearChanges)
        setQueues(CommandsQueue::FPAIR2);
    else
        setQueues({"fight", "fpair1", "fpair2"});
}

void PairChangeCmd::start() {
    // An opponent for the observed fighter while nobody is observed.
    if (obsOppId_ != 0 && !model().getObsInfo()) {
        result();
        return;
    }
    escapePhase();
}

void PairChangeCmd::addStep(std::shared_ptr<BaseCmd> const& step, EventData completeData) {
    // Counted while gathering, before any step is started, so a step that ends at once cannot
    // bring the count to zero while others are still to be started.
    ++pendingSteps_;
    step->setCompleteData(std::move(completeData));
    step->addEventListener(EvtCmdResulted, this);
    steps_.push_back(step);
}

void PairChangeCmd::runSteps() {
    // Out of the member first: the steps may end inside and start the next
    // phase, which fills the member again.
    Steps steps = std::move(steps_);
    steps_.clear();
    addCommands(std::move(steps));
}

void PairChangeCmd::escapePhase() {
    // The flag lets the phase run once, however often it is called.
    if (!isActual() || escapeStarted_) return;
    escapeStarted_ = true;
    FightModel& fight = model();
    auto const self = fight.getSelfInfoShared();
    auto const enemy = fight.getEnemyInfo();
    if (enemy && self && (oppId_ == 0 || !fight.isCurEnemyId(oppId_))) {
        // Read before the enemy is detached below; the enter phase uses it to load the observed
        // fighter into the distant place.
        enemyWasObserved_ = enemy->isObserved();
        fight.setNearPairChangeInProgress(fight.getNearPairChangeInProgress() + 1);
        // The step takes its fighter from getOppUser, so it is made before destroyOpponent.
        addStep(EscapeCmd::create(self->getOppUser()),
                EventData{{"nearPairChangeInProgress", true}, {"escape_1", true}});
        self->destroyOpponent();
        if (oppId_ == 0) nearPairOppWait();
    }
    auto const obs = fight.getObsInfo();
    if (auto const obsOpp = fight.getObsOppInfo();
        obsOpp && (obsOppId_ == 0 || !fight.isObsOppId(obsOppId_))) {
        addStep(EscapeCmd::create(obsOpp), EventData{{"escape_2", true}});
        if (obs) obs->destroyOpponent();
        if (obsOppId_ == 0 && obs) loopAnim(obs, ModelLabels::RESERVE);
    }
    // The observed fighter's new opponent is the player himself, so the observed one leaves the
    // distant place too; the enter phase skips enter_3 for the same reason.
    if (obsOppId_ != 0 && fight.isMyId(obsOppId_) && obs)
        addStep(EscapeCmd::create(obs), EventData{{"escape_3", true}});
    // With nobody to run off there will be no step event to wait for, so the enter phase is opened
    // directly.
    if (pendingSteps_ == 0)
        checkCompletion();
    else
        runSteps();
}

void PairChangeCmd::enterPhase() {
    if (!isActual() || enterStarted_) return;
    enterStarted_ = true;
    FightModel& fight = model();
    auto const self = fight.getSelfInfoShared();
    // The near place is filled only when free: an enemy who stayed is still getOppUser and is not
    // loaded again.
    if (oppId_ != 0 && self && !self->getOppUser()) {
        self->applyOppDataById(oppId_);
        auto const nearPair = fight.getNearPair();
        // Without a near pair or a Char on its right side there is no load step, yet the item
        // status and idle animation still follow.
        if (auto node = nearPair ? asChar(nearPair->getRightArenaChar()) : nullptr) {
            addStep(LoadCharacterCmd::create(self->getOppUser(), std::move(node)),
                    EventData{{"nearPairChangeInProgress", true}, {"enter_1", true}});
            fight.dispatchEvent(EvtFightNearPairLook, EventData{});
        }
        FightModel::queueItemStatus();
        loopAnim(self, ModelLabels::IDLE);
    }
    auto const obs = fight.getObsInfo();
    if (enemyWasObserved_ && obs)
        addStep(LoadCharacterCmd::create(obs, asChar(fight.getDistantChar(*obs))),
                EventData{{"enter_2", true}});
    // Needs the observed fighter to hold data on the new opponent; otherwise the distant place is
    // not filled here.
    if (obsOppId_ != 0 && obs && obs->getOppDataById(obsOppId_) && !fight.isMyId(obsOppId_)) {
        obs->applyOppDataById(obsOppId_);
        auto const obsOpp = fight.getObsOppInfo();
        addStep(LoadCharacterCmd::create(obsOpp,
                                         obsOpp ? asChar(fight.getDistantChar(*obsOpp)) : nullptr),
                EventData{{"enter_3", true}});
        loopAnim(obs, ModelLabels::IDLE);
    }
    fight.dispatchEvent(EvtFightObsChanged, EventData{});
    if (pendingSteps_ == 0)
        result();
    else
        runSteps();
}

void PairChangeCmd::addCommands(Steps steps) {
    for (auto const& step : steps) CommandsManager::shared()->addSyncCmd(step, urgent(), {});
}

void PairChangeCmd::onEvent(Evt evt, EventDispatcher* from, EventData const&) {
    if (evt != EvtCmdResulted) return;
    // Unsubscribing makes each step count down once. Two escape steps take the count 2, 1, 0, and
    // only the last opens the enter phase.
    if (from) from->removeEventListener(EvtCmdResulted, this);
    // A change already ended (by its time limit) starts no further phase.
    if (!isActual() || getResulted()) return;
    --pendingSteps_;
    checkCompletion();
}

void PairChangeCmd::checkCompletion() {
    if (!isActual() || pendingSteps_ != 0) return;
    // enterStarted_ is tested first because escapeStarted_ stays true through both phases.
    if (enterStarted_)
        result();
    else if (escapeStarted_)
        enterPhase();
}

void PairChangeCmd::finish() {
    auto const self = model().getSelfInfoShared();
    if (!self) return;
    // An inactive player who has an enemy gets neither the event nor the waiting state.
    if (self->getActive() != 0)
        model().dispatchEvent(EvtFightPairChangedActive, EventData{});
    else if (!model().getEnemyInfo())
        nearPairOppWait();
}

void PairChangeCmd::nearPairOppWait() {
    auto const self = model().getSelfInfoShared();
    if (!isActual() || !self) return;
    // The model is changed before the event goes out, so listeners already read the waiting mode.
    self->setActive(0);
    model().setNearPairMode(OppWait::kType);
    model().dispatchEvent(EvtFightOppWait, EventData{});
    FightModel::queueItemStatus();
    loopAnim(self, ModelLabels::RESERVE);
}

void PairChangeCmd::changePairChangeProcessCnt(int n) {
    model().setPairChangeProcessCnt(model().getPairChangeProcessCnt() + n);
}

void PairChangeCmd::addNearPairChangeProcessCnt(int n) {
    model().setNearPairChangeInProgress(model().getNearPairChangeInProgress() + n);
}
