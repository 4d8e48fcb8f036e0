#include "fight/commands/EventCommands.h"

#include "app/bus/Model.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsQueue.h"
#include "fight/commands/EventFields.h"
#include "fight/scene/Char.h"

SeaFightEventCmd::SeaFightEventCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {
    setQueues(CommandsQueue::SEAFIGHT);
}

void SeaFightStateCmd::start() {
    Model::sharedInstance()->scheduleEvent(EvtSeaFightPrepareView, EventData{});
    result();
}

using Morvik::Fight::intIn;
using Morvik::Fight::payloadOf;

AddAnimCmd::AddAnimCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setQueues(FightModel::shared()->getQueuesByUserId(intIn(payloadOf(getData()), "targetId"),
                                                      CommandsQueue::FIGHT));
}

void AddAnimCmd::start() {
    auto const user =
        FightModel::shared()->getUsers().getUser(intIn(payloadOf(getData()), "targetId"));
    if (user)
        if (auto* figure = dynamic_cast<Char*>(user->getChar().get()))
            figure->playEffect(intIn(payloadOf(getData()), "itemTplId"));
    result();
}
