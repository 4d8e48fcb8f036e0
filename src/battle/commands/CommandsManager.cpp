#include "battle/commands/CommandsManager.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "battle/commands/ServCmd.h"
#include "battle/commands/ServEvt.h"
#include "network/BattleCommandsPort.h"
#include "network/commands/GameCommands.h"

#include <algorithm>

std::shared_ptr<CommandsManager> const& CommandsManager::shared() {
    static std::shared_ptr<CommandsManager> const instance = std::make_shared<CommandsManager>();
    return instance;
}

CommandsManager::CommandsManager() {
    Model::sharedInstance()->addEventListener(EvtServerEvent, this);
}

CommandsManager::~CommandsManager() = default;

void CommandsManager::addSyncCmd(std::shared_ptr<BaseCmd> const& cmd, core::Amf const& flags,
                                 CommandsQueue::Names const& queues) {
    if (!cmd) return;
    if (core::Amf const* urgent = flags.find("urgent")) cmd->setUrgent(static_cast<bool>(*urgent));
    if (core::Amf const* foremost = flags.find("foremost"))
        cmd->setForemost(static_cast<bool>(*foremost));
    if (flags.find("async")) cmd->setSynchro(false);
    processCommand(cmd, queues);
}

void CommandsManager::addAsyncCmd(std::shared_ptr<BaseCmd> const& cmd,
                                  CommandsQueue::Names const& queues) {
    if (!cmd) return;
    cmd->setSynchro(false);
    processCommand(cmd, queues);
}

void CommandsManager::processCommand(std::shared_ptr<BaseCmd> const& cmd,
                                     CommandsQueue::Names const& queues) {
    if (!cmd) return;
    live_.push_back(cmd);
    if (!queues.empty())
        cmd->setQueues(queues);
    else if (cmd->getQueues().empty())
        cmd->setQueues(CommandsQueue::MAIN);
    // A copy: a command's start may change its own list.
    CommandsQueue::Names const names = cmd->getQueues();
    for (auto const& name : names) addCommand(cmd, name);
}

void CommandsManager::addCommand(std::shared_ptr<BaseCmd> const& cmd,
                                 std::string const& queueName) {
    if (!cmd) return;
    if (!cmd->isActual()) {
        // Never queued, so never started: marked resulted, the next step
        // drops it from the live list instead of walking it every frame.
        cmd->setResulted(true);
        return;
    }
    if (cmd->getUrgent()) {
        cmd->execute();
        return;
    }
    auto& queue = queues_[queueName];
    if (!queue) queue = std::make_shared<CommandsQueue>();
    // Held: the queue's commands may clear the manager.
    auto const keep = queue;
    keep->addCommand(cmd);
}

void CommandsManager::addToGarbage(std::shared_ptr<BaseCmd> const& cmd) {
    if (cmd) live_.push_back(cmd);
}

void CommandsManager::removeFromQueues(std::shared_ptr<BaseCmd> const& cmd, bool moveOn) {
    // A copy of the queue list: moving a queue on may add queues.
    std::vector<std::shared_ptr<CommandsQueue>> queues;
    queues.reserve(queues_.size());
    for (auto const& [name, queue] : queues_) queues.push_back(queue);
    for (auto const& queue : queues) queue->removeCommand(cmd, moveOn);
}

void CommandsManager::sendCommand(std::shared_ptr<ServCmd> const& cmd) {
    if (!cmd) return;
    int const seq = cmd->getSeq();
    awaitingReply_[seq] = cmd;
    int const sent = Morvik::Network::Default::Request::Detail::sendAmf(cmd->getSentData(), false);
    if (sent == -1) {
        // Refused by the session: no reply will come, so the request must not
        // hold its queues (nor its number, which the next request takes).
        auto const it = awaitingReply_.find(seq);
        if (it != awaitingReply_.end() && it->second == cmd) awaitingReply_.erase(it);
        cmd->setSeq(0);
        cmd->fault();
        return;
    }
    if (sent != seq) {
        // The session numbers the request itself; its reply carries that number.
        auto const it = awaitingReply_.find(seq);
        if (it != awaitingReply_.end() && it->second == cmd) awaitingReply_.erase(it);
        cmd->setSeq(sent);
        awaitingReply_[sent] = cmd;
    }
}

void CommandsManager::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtServerEvent) return;
    auto const event = getEventData<std::shared_ptr<BaseEvent>>(data, "evt", nullptr);
    auto const package = getEventData<BaseEvent::EventsPtr>(data, "pack", nullptr);
    if (event && package) onEventReceived(event, package);
}

void CommandsManager::onEventReceived(std::shared_ptr<BaseEvent> const& event,
                                      BaseEvent::EventsPtr const& package) {
    if (!event) return;
    if (int const seq = event->getSeq(); seq != 0) {
        auto const it = awaitingReply_.find(seq);
        if (it == awaitingReply_.end()) return;
        auto const cmd = it->second;
        awaitingReply_.erase(it);
        cmd->setReply(event);
        return;
    }
    if (auto cmd = ServEvt::createEvent(event->getEvtName(), event, package))
        addSyncCmd(cmd, core::Amf(core::Amf::Map{}), {});
}

void CommandsManager::update(float dt) {
    // By index: commands added during the step are appended and visited in
    // this same pass.
    for (std::size_t i = 0; i < live_.size();) {
        std::shared_ptr<BaseCmd> const cmd = live_[i];
        cmd->update(dt);
        if (!cmd->getResulted()) {
            ++i;
            continue;
        }
        // Its own step may have moved it in the list (a clear empties it).
        if (i < live_.size() && live_[i] == cmd) {
            live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (auto it = std::find(live_.begin(), live_.end(), cmd); it != live_.end()) {
            if (it - live_.begin() < static_cast<std::ptrdiff_t>(i)) --i;
            live_.erase(it);
        }
        removeFromQueues(cmd, true);
    }
}

void CommandsManager::clear() {
    awaitingReply_.clear();
    auto const live = std::move(live_);
    live_.clear();
    for (auto const& cmd : live) removeFromQueues(cmd, false);
    queues_.clear();
}

std::shared_ptr<CommandsQueue> CommandsManager::getQueue(std::string const& name) const {
    auto const it = queues_.find(name);
    return it == queues_.end() ? nullptr : it->second;
}

namespace Morvik::Network::Detail {

void clearBattleCommands() {
    CommandsManager::shared()->clear();
}

} // namespace Morvik::Network::Detail
