// The battle's lifecycle from the server: its whole state, its header, whose
// turn it is, a new round, its end and its result.
#include "fight/commands/FightLifecycleCmds.h"

#include "app/bus/Model.h"
#include "battle/FightModel.h"
#include "battle/StampedRecord.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "fight/commands/EventFields.h"
#include "fight/commands/FightSteps.h"
#include "fight/scene/Char.h"
#include "messages/PlainEvents.h"
#include "messages/records/FightRecords.h"
#include "user/FightResultsCL.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <atomic>
#include <ctime>

using Morvik::Fight::intIn;
using Morvik::Fight::payloadOf;

namespace {

// Never null, since setClock() swaps a null for the default; that is why the command calls it
// without a check. One clock serves all mode commands.
std::atomic<FightModeCmd::Clock> modeClock{&FightModeCmd::processorMicros};

} // namespace

FightStateCmd::FightStateCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setQueues(CommandsQueue::TRUNK);
    setSynchro(false);
}

// The loading notice goes out before the model is cleared, so its listeners can still reach the
// old battle. Without an event there is no state to set, and the battle is only marked as started.
void FightStateCmd::start() {
    auto const& model = FightModel::shared();
    model->dispatchEvent(EvtFightStateLoading, EventData{});
    // Every state load starts from a cleared model; loading one is what
    // makes the battle run.
    model->clear();
    // The state's parts keep the stamp of the message they came in.
    if (auto const& event = getData())
        model->setState(Morvik::Battle::withStamp(event->getAmf(), *event));
    else
        model->setStarted(true);
    // Comes after setState(), so listeners find the new battle in the model.
    model->dispatchEvent(EvtFightStateLoaded, EventData{});
    result();
}

FightInfoCmd::FightInfoCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    // Adds the pair queues to those the base class set, so a header change also waits its turn in
    // the duels.
    addQueues(CommandsQueue::FPAIRS);
    setSynchro(false);
}

// The notice is raised even without an event, when the model has not changed.
void FightInfoCmd::start() {
    if (auto const& event = getData()) FightModel::shared()->deserialize(event->getAmf());
    FightModel::shared()->dispatchEvent(EvtFightInfoChanged, EventData{});
    result();
}

void FightModeCmd::setClock(Clock clock) {
    modeClock = clock ? clock : &FightModeCmd::processorMicros;
}

long long FightModeCmd::processorMicros() {
    // std::clock() counts ticks of processor time, CLOCKS_PER_SEC to the second: at 1000 a second,
    // 2500 ticks give 2,500,000 microseconds. Multiplying as a double keeps the product from
    // overflowing clock_t.
    return static_cast<long long>(static_cast<double>(std::clock()) * 1e6 / CLOCKS_PER_SEC);
}

FightModeCmd::FightModeCmd(std::string name, std::shared_ptr<BaseEvent> event,
                           BaseEvent::EventsPtr package)
    : ServEvt(std::move(name), std::move(event)), package_(std::move(package)) {
    createdClock_ = modeClock.load()();
    // Another fighter's event leaves here: it keeps the base class's queues, its package goes
    // unread and no data sync is sent. Past this line the event cannot be null, because
    // isTrashEvent() is true without one.
    if (!isActual() || isTrashEvent()) return;
    createdClock_ = modeClock.load()();
    auto const& own = getData();
    bool const attackNow = own->getType() == AttackNow::kType;
    if (package_ && attackNow) {
        // Only a pair change after this event in its message counts.
        bool passed = false;
        // The event is found by pointer, so the package must hold the very same object. With
        // pairChange, attackNow in that order the flag stays false; with attackNow, pairChange it
        // becomes true if the latter has "oppId".
        for (auto const& other : *package_) {
            if (other == own) {
                passed = true;
                continue;
            }
            if (passed && other && other->getType() == PairChange::kType &&
                other->getAmf().find("oppId")) {
                oppWaitFollows_ = true;
                break;
            }
        }
    }
    isAttackNow_ = attackNow;
    if (own->getType() == AttackWait::kType)
        setUrgent(true);
    else
        setQueues(CommandsQueue::FPAIR1);
    // Handed over while this command is still being built, so the sync enters the queues ahead of
    // it. It carries the same event id and time.
    auto sync = PersDataSyncCmd::create(own);
    sync->setEvtId(getEvtId());
    sync->setEvtTime(getEvtTime());
    CommandsManager::shared()->addSyncCmd(sync, core::Amf(core::Amf::Map{}), {});
}

bool FightModeCmd::isTrashEvent() const {
    auto const& event = getData();
    // A missing "persId" is looked up as 0.
    return !event || !FightModel::shared()->isMyId(intIn(event->getAmf(), "persId"));
}

void FightModeCmd::start() {
    if (!isTrashEvent()) {
        auto const& model = FightModel::shared();
        // Seconds between construction and start: 1,000,000 then 1,750,000 microseconds give 0.75.
        // Both readings must come from the same clock, so setClock() must not be called between
        // them.
        double const lag = static_cast<double>(modeClock.load()() - createdClock_) / 1e6;
        model->modeData(getData(), lag, oppWaitFollows_);
        if (auto const& self = model->getSelfInfoShared()) self->setActive(isAttackNow_ ? 1 : 0);
    }
    result();
}

NewRoundCmd::NewRoundCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setUrgent(true);
}

void NewRoundCmd::start() {
    if (auto const& event = getData()) FightModel::shared()->newRound(event->getAmf());
    result();
}

FightFinishCmd::FightFinishCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    // Made in a battle, it holds both duels and starts the finishing phase
    // at once, before the steps queued ahead of it have played.
    if (!isActual()) return;
    addQueues(CommandsQueue::FPAIRS);
    auto const& model = FightModel::shared();
    // Building the command is enough to raise this, even if it is never started. The notice goes
    // out before the flag is set.
    model->dispatchEvent(EvtFightFinishing, EventData{});
    model->setPrepareFinish(true);
}

void FightFinishCmd::start() {
    auto const& model = FightModel::shared();
    // Without an event the result is built from an empty record, and the winner below is read from
    // that.
    model->setFightFinishVO(FightFinishVO(payloadOf(getData())));
    int const winner = model->getFightFinishVO().getWinnerTeam();
    // Leaving automatically skips the poses, but the two notices at the end are raised either way.
    if (model->getAutoExitAfterFinish()) {
        Model::sharedInstance()->scheduleEvent(EvtFightAutoExit, EventData{});
    } else {
        // The living winners on screen strike their victory pose.
        for (auto const* fighter : {&model->getSelfInfoShared(), &model->getObsInfo()}) {
            auto const& user = *fighter;
            // Either fighter may be missing. If team 2 won, a fighter of team 1 or a dead one of
            // team 2 strikes no pose.
            if (!user || user->getDead() != 0 || user->getTeam() != winner) continue;
            CommandsManager::shared()->addSyncCmd(
                GotoLoopAnimCmd::create(user, ModelLabels::RESERVE), core::Amf(core::Amf::Map{}),
                CommandsQueue::TRUNK);
        }
    }
    model->dispatchEvent(EvtFightFinishedPose, EventData{});
    model->dispatchEvent(EvtFightFinishShown, EventData{});
    result();
}

FightResultsCmd::FightResultsCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setQueues(CommandsQueue::TRUNK);
}

void FightResultsCmd::start() {
    // An event of another class, or none, stores nothing; the notice and the reset of the lag
    // still follow.
    if (auto results = std::dynamic_pointer_cast<FightResults>(getData()))
        World::sharedInstance().user().getMutableFightResults().addResult(results->getData());
    FightModel::shared()->dispatchEvent(EvtFightResultsStored, EventData{});
    FightModel::shared()->setAnimLag(0);
    result();
}
