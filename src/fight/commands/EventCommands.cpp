#include "fight/commands/EventCommands.h"

#include "app/bus/Model.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsQueue.h"
#include "fight/scene/Char.h"

SeaFightEventCmd::SeaFightEventCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {
    setQueues(CommandsQueue::SEAFIGHT);
}

void SeaFightStateCmd::start() {
    Model::sharedInstance()->scheduleEvent(EvtSeaFightPrepareView, EventData{});
    result();
}

namespace {

int intIn(std::shared_ptr<BaseEvent> const& record, char const* key) {
    if (!record) return 0;
    core::Amf const* value = record->getAmf().find(key);
    return value ? static_cast<int>(*value) : 0;
}

} // namespace

AddAnimCmd::AddAnimCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setQueues(FightModel::shared()->getQueuesByUserId(intIn(getData(), "targetId"),
                                                      CommandsQueue::FIGHT));
}

void AddAnimCmd::start() {
    auto const user = FightModel::shared()->getUsers().getUser(intIn(getData(), "targetId"));
    if (user)
        if (auto* figure = dynamic_cast<Char*>(user->getChar().get()))
            figure->playEffect(intIn(getData(), "itemTplId"));
    result();
}

void PersListCmd::start() {
    auto const& model = FightModel::shared();
    model->getUsers().clear();
    if (auto const& event = getData()) {
        core::Amf const* list = event->getAmf().find("persList");
        model->setPersList(list ? *list : core::Amf());
    }
    result();
}
