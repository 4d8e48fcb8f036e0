// CommandsManager: the process-wide owner of the battle's command queues. It
// turns the server's pushed fight events (Evt 18 on Model) into commands
// (ServEvt::createEvent), sends the fight requests and ends each on the reply
// that carries its "seq", and steps every live command once per frame
// (World::debugInfoUpdate). World makes it at start-up and clears it on reset;
// the server session clears it on its own reset. GL thread.
#pragma once

#include "amf/Amf.h"
#include "battle/commands/CommandsQueue.h"
#include "messages/BaseEvent.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ServCmd;

class CommandsManager : public EventListener {
public:
    // Made on first use; listens on Model for Evt 18 from then on.
    static std::shared_ptr<CommandsManager> const& shared();

    CommandsManager();
    ~CommandsManager() override;
    CommandsManager(CommandsManager const&) = delete;
    CommandsManager& operator=(CommandsManager const&) = delete;

    // flags: "urgent" and "foremost" (bools), "async" (any value). An empty
    // queue list keeps the command's own list, or "main" when it has none.
    void addSyncCmd(std::shared_ptr<BaseCmd> const& cmd, core::Amf const& flags,
                    CommandsQueue::Names const& queues);
    void addAsyncCmd(std::shared_ptr<BaseCmd> const& cmd, CommandsQueue::Names const& queues);
    void processCommand(std::shared_ptr<BaseCmd> const& cmd, CommandsQueue::Names const& queues);
    void addCommand(std::shared_ptr<BaseCmd> const& cmd, std::string const& queueName);
    // On the live list only: stepped every frame, dropped once resulted.
    void addToGarbage(std::shared_ptr<BaseCmd> const& cmd);
    void removeFromQueues(std::shared_ptr<BaseCmd> const& cmd, bool moveOn);

    // Sends a request and keeps it under its sequence number until its
    // reply; a request the session refuses (-1) is faulted at once.
    void sendCommand(std::shared_ptr<ServCmd> const& cmd);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    // A reply goes to the request awaiting its "seq" (an unknown one is left
    // to the other listeners); a pushed event becomes its command.
    void onEventReceived(std::shared_ptr<BaseEvent> const& event,
                         BaseEvent::EventsPtr const& package);

    void update(float dt);
    // Drops every queue, live command and awaited reply, resulting none.
    void clear();

    // The queue of that name, or null while none has been made.
    std::shared_ptr<CommandsQueue> getQueue(std::string const& name) const;
    std::size_t liveCount() const { return live_.size(); }
    std::size_t awaitingCount() const { return awaitingReply_.size(); }

private:
    std::map<std::string, std::shared_ptr<CommandsQueue>> queues_;
    std::vector<std::shared_ptr<BaseCmd>> live_;
    std::map<int, std::shared_ptr<ServCmd>> awaitingReply_;
};
