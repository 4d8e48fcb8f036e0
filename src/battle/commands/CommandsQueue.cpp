/*
 * Runs commands one after another through a waiting deque and a single current slot. Adding a
 * command, the finish event and a removal that moves on all lead to executeCommand, whose loop
 * takes from the front until an async command stays in the slot or nothing waits. members_ mirrors
 * waiting_ by raw pointer, so both must change together.
 */
#include "battle/commands/CommandsQueue.h"

#include <algorithm>

CommandsQueue::Names const CommandsQueue::MAIN{"main"};
CommandsQueue::Names const CommandsQueue::FIGHT{"fight"};
CommandsQueue::Names const CommandsQueue::SEAFIGHT{"seafight"};
CommandsQueue::Names const CommandsQueue::FPAIR1{"fpair1"};
CommandsQueue::Names const CommandsQueue::FPAIR2{"fpair2"};
CommandsQueue::Names const CommandsQueue::SERVICE{"service"};
CommandsQueue::Names const CommandsQueue::FOREMOST{"foremost"};
CommandsQueue::Names const CommandsQueue::FPAIRS{"fpair1", "fpair2"};
CommandsQueue::Names const CommandsQueue::MAINSTREAM{"main", "fight"};
CommandsQueue::Names const CommandsQueue::PRIMARY{"main", "fight", "seafight"};
CommandsQueue::Names const CommandsQueue::TRUNK_WITHOT_SEAFIGHT{"main", "fight", "fpair1",
                                                                "fpair2"};
CommandsQueue::Names const CommandsQueue::TRUNK{"main", "fight", "seafight", "fpair1", "fpair2"};

CommandsQueue::~CommandsQueue() = default;

void CommandsQueue::addCommand(std::shared_ptr<BaseCmd> const& cmd) {
    if (!cmd) return;
    // The set covers waiting commands only, so the one now running can be added again and gets a
    // second turn.
    if (members_.insert(cmd.get()).second) {
        if (cmd->getForemost()) {
            // Foremost commands keep their order of arrival: with F1, A waiting, a new F2 gives
            // F1, F2, A.
            auto const at = std::find_if(waiting_.begin(), waiting_.end(), [](auto const& waiting) {
                return !waiting->getForemost();
            });
            waiting_.insert(at, cmd);
        } else {
            waiting_.push_back(cmd);
        }
    }
    executeCommand();
}

void CommandsQueue::executeCommand() {
    if (handingOver_) return;
    // The queue stays alive through its commands' code, which may clear the
    // manager that owns it.
    auto const keep = weak_from_this().lock();
    handingOver_ = true;
    while (!current_ && !waiting_.empty()) {
        // Held for the whole step: the command's own code may take it out of
        // every queue and the live list.
        std::shared_ptr<BaseCmd> const cmd = waiting_.front();
        waiting_.pop_front();
        members_.erase(cmd.get());
        current_ = cmd;
        if (!cmd->isActual()) {
            // Skipped: resulted without start, finish or events.
            cmd->setResulted(true);
            current_.reset();
            continue;
        }
        if (cmd->getSynchro()) {
            cmd->execute();
            // A removal from inside execute may have emptied the slot already.
            if (current_ == cmd) current_.reset();
            continue;
        }
        // Listening starts before execute, so an end raised inside it still reaches onEvent and
        // frees the slot; the nested nextCommand then returns at handingOver_ and this loop goes
        // on.
        cmd->addEventListener(EvtCmdFinished, this);
        cmd->execute();
        // Still held: the queue waits for its Evt 56. Ended already: go on.
    }
    handingOver_ = false;
}

void CommandsQueue::release_() {
    if (!current_) return;
    auto const cmd = std::move(current_);
    current_.reset();
    cmd->removeEventListener(EvtCmdFinished, this);
}

void CommandsQueue::nextCommand() {
    release_();
    executeCommand();
}

void CommandsQueue::removeCommand(std::shared_ptr<BaseCmd> const& cmd, bool moveOn) {
    // A hit in the set means the find succeeds; erasing end() would be undefined.
    if (members_.erase(cmd.get()) != 0)
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), cmd));
    if (cmd && cmd == current_) {
        release_();
        if (moveOn) nextCommand();
    }
}

void CommandsQueue::onEvent(Evt evt, EventDispatcher* sender, EventData const&) {
    // A late finish from a command that is no longer current must not release its successor.
    if (evt != EvtCmdFinished || !current_ || sender != current_.get()) return;
    nextCommand();
}
