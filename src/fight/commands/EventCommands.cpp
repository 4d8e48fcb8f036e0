#include "fight/commands/EventCommands.h"

#include "app/bus/Model.h"
#include "battle/commands/CommandsQueue.h"

SeaFightEventCmd::SeaFightEventCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {
    setQueues(CommandsQueue::SEAFIGHT);
}

void SeaFightStateCmd::start() {
    Model::sharedInstance()->scheduleEvent(EvtSeaFightPrepareView, EventData{});
    result();
}
