/*
 * Carries a battle step through its life: a countdown of queue arrivals leads to its start, then a
 * timer, a scheduled result or the step's own code ends it. The started and resulted flags guard
 * both ends against running twice, and update acts only between them. The timed subclass adds
 * function objects and an early end outside the battle.
 */
#include "battle/commands/BaseCmd.h"

#include "app/screen/ScreenPort.h"
#include "messages/BaseEvent.h"
#include "network/commands/GameCommands.h"

BaseCmd::BaseCmd() : createTime_(Morvik::Network::Default::getTime()) {}

BaseCmd::BaseCmd(std::string name) : BaseCmd() {
    name_ = std::move(name);
}

BaseCmd::BaseCmd(std::string name, std::shared_ptr<BaseEvent> event) : BaseCmd(std::move(name)) {
    setData(std::move(event));
}

BaseCmd::~BaseCmd() = default;

void BaseCmd::setQueues(Queues queues) {
    queues_ = std::move(queues);
    // Restarts the countdown, so the list must be settled before the first queue calls execute.
    pending_ = static_cast<int>(queues_.size());
}

void BaseCmd::addQueues(Queues const& queues) {
    queues_.insert(queues_.end(), queues.begin(), queues.end());
    pending_ = static_cast<int>(queues_.size());
}

void BaseCmd::execute() {
    // A started command never starts again: a request would go out twice.
    if (started_) return;
    // Two queues count 2, 1, 0 and the second call starts the command; without queues the first
    // call does.
    int const old = pending_;
    if (old > 0) {
        pending_ = old - 1;
        if (old != 1) return;
    }
    realStart();
}

void BaseCmd::realStart() {
    // Set ahead of start, which may call result at once.
    started_ = true;
    start();
}

void BaseCmd::result() {
    if (resulted_) return;
    resulted_ = true;
    // Listeners may drop the last other owner of the command.
    auto const keep = weak_from_this().lock();
    // Runs before the events, so complete data set here still reaches the listeners; a nested
    // result call returns early.
    finish();
    dispatchEvent(EvtCmdResulted, completeData_);
    dispatchEvent(EvtCmdFinished, EventData{});
}

void BaseCmd::update(float dt) {
    if (!started_ || resulted_) return;
    if (scheduledResult_) {
        result();
        return;
    }
    if (duration_ > 0.0f) {
        // Time counts from the start, not from queueing: 0.5 with steps of 0.2 ends on the third.
        elapsed_ += dt;
        if (elapsed_ >= duration_) result();
    }
}

std::string BaseCmd::getLoggName() const {
    std::string out = name_ + " -";
    out += urgent_ ? "urgent" : synchro_ ? "sync" : "async";
    if (!queues_.empty()) {
        out += "#[";
        for (std::size_t i = 0; i < queues_.size(); ++i) {
            if (i) out += ',';
            out += queues_[i];
        }
        out += ']';
    }
    return out;
}

std::shared_ptr<TimeIntervalFuncCmd> TimeIntervalFuncCmd::create(std::string name, float duration,
                                                                 bool fightScreenOnly) {
    return std::make_shared<TimeIntervalFuncCmd>(std::move(name), duration, fightScreenOnly);
}

TimeIntervalFuncCmd::TimeIntervalFuncCmd(std::string name, float duration, bool fightScreenOnly)
    : BaseCmd(std::move(name)), fightScreenOnly_(fightScreenOnly) {
    setDuration(duration);
}

void TimeIntervalFuncCmd::start() {
    if (startFunc_) startFunc_();
}

void TimeIntervalFuncCmd::finish() {
    if (finishFunc_) finishFunc_();
}

void TimeIntervalFuncCmd::update(float dt) {
    BaseCmd::update(dt);
    // The base step may just have ended the command. A missing screen counts as having left the
    // battle, and the finish function still runs.
    if (!fightScreenOnly_ || !getStarted() || getResulted()) return;
    auto const screen = ScreenPort::current();
    if (!screen || !screen->isFightMode()) result();
}

void GameCmd::execute() {
    // The trace line (">> GAME: " and the trace name) has no output here.
    BaseCmd::execute();
}
