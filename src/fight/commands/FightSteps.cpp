#include "fight/commands/FightSteps.h"

#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsQueue.h"
#include "fight/scene/Char.h"

FightCmd::FightCmd() {
    addQueues(CommandsQueue::FIGHT);
}

FightCmd::FightCmd(std::string name) : BaseCmd(std::move(name)) {
    addQueues(CommandsQueue::FIGHT);
}

FightCmd::FightCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {
    addQueues(CommandsQueue::FIGHT);
}

bool FightCmd::isActual() {
    return FightModel::shared()->getStarted();
}

std::shared_ptr<GotoLoopAnimCmd> GotoLoopAnimCmd::create(std::weak_ptr<FightUserVO> fighter,
                                                         std::string const& label) {
    return std::make_shared<GotoLoopAnimCmd>(std::move(fighter), label);
}

GotoLoopAnimCmd::GotoLoopAnimCmd(std::weak_ptr<FightUserVO> fighter, std::string const& label)
    : FightCmd("gotoLoopAnim"), fighter_(std::move(fighter)), label_(label) {
    auto const user = fighter_.lock();
    if (!user || !isActual()) return;
    if (user->getStun() != 0) label_ = ModelLabels::STUN_LOOP;
    setQueues(FightModel::shared()->getQueuesByUserId(user->getId(), getQueues()));
}

void GotoLoopAnimCmd::start() {
    auto const user = fighter_.lock();
    auto* figure = user ? dynamic_cast<Char*>(user->getChar().get()) : nullptr;
    bool const restLoop = label_ == ModelLabels::IDLE || label_ == ModelLabels::RESERVE ||
                          label_ == ModelLabels::STUN_LOOP;
    if (figure && !(user->getDead() != 0 && restLoop)) figure->gotoLoopAnim(label_);
    result();
}

std::shared_ptr<PersDataSyncCmd> PersDataSyncCmd::create(std::shared_ptr<BaseEvent> event) {
    return std::make_shared<PersDataSyncCmd>(std::move(event));
}

PersDataSyncCmd::PersDataSyncCmd(std::shared_ptr<BaseEvent> event)
    : FightCmd("PersDataSync", std::move(event)) {
    if (isActual()) setQueues(CommandsQueue::FPAIR1);
}

void PersDataSyncCmd::start() {
    auto const& self = FightModel::shared()->getSelfInfoShared();
    auto const& event = getData();
    // Without the player's own fighter there is nothing to take over.
    if (self && event) {
        core::Amf const& record = event->getAmf();
        auto const number = [&](char const* key) {
            core::Amf const* value = record.find(key);
            return value ? Utils::toIntClamped(static_cast<double>(*value)) : 0;
        };
        // The event's own stamp: the fighter keeps data newer than it.
        self->setHp(number("hp"), event->getEvtTime(), event->getEvtId(), false);
        self->setMp(number("mp"), event->getEvtTime(), event->getEvtId(), false);
        self->calcHpMpRate();
    }
    result();
}
