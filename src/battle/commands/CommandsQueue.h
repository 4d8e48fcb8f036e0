// CommandsQueue: one named queue of battle commands. It hands its commands
// over one at a time, in order: a synchro command is executed and the queue
// goes on at once; an async one is executed and held until its Evt 56. A
// command in several queues starts when the last of them reaches it. The
// manager (CommandsManager) owns the queues by name. GL thread.
#pragma once

#include "battle/commands/BaseCmd.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CommandsQueue : public EventListener, public std::enable_shared_from_this<CommandsQueue> {
public:
    using Names = BaseCmd::Queues;

    // The queue names, and the lists of them that callers pass.
    static Names const MAIN;
    static Names const FIGHT;
    static Names const SEAFIGHT;
    static Names const FPAIR1;
    static Names const FPAIR2;
    static Names const SERVICE;
    static Names const FOREMOST;
    static Names const FPAIRS;
    static Names const MAINSTREAM;
    static Names const PRIMARY;
    static Names const TRUNK_WITHOT_SEAFIGHT;
    static Names const TRUNK;

    CommandsQueue() = default;
    ~CommandsQueue() override;
    CommandsQueue(CommandsQueue const&) = delete;
    CommandsQueue& operator=(CommandsQueue const&) = delete;

    // Appends a command (a foremost one goes before the first waiting
    // command that is not), once per object, and runs the queue.
    void addCommand(std::shared_ptr<BaseCmd> const& cmd);
    void executeCommand();
    // Lets go of the current command and hands over the next.
    void nextCommand();
    // Takes a command out; when it was the current one, moveOn goes on.
    void removeCommand(std::shared_ptr<BaseCmd> const& cmd, bool moveOn);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    int getSize() const { return static_cast<int>(waiting_.size()); }
    std::shared_ptr<BaseCmd> const& getCurrent() const { return current_; }

private:
    void release_();

    std::deque<std::shared_ptr<BaseCmd>> waiting_;
    // The waiting commands, for the once-per-object check.
    std::unordered_set<BaseCmd const*> members_;
    std::shared_ptr<BaseCmd> current_;
    // Set while executeCommand hands over: a command that ends inside its own
    // execute lets this loop go on, so a run of them is not a recursion.
    bool handingOver_ = false;
};
