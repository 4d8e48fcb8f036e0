/*
 * Applies the sea-battle events to SeaFightModel and then schedules a notice on Model, in that
 * order, so the model is already changed when the notice is scheduled. The constructors choose the
 * queues or the urgency, and start() does the rest in one go and calls result() itself. Only the
 * repair has a condition: it needs a prepared view.
 */
#include "fight/commands/EventCommands.h"

#include "app/bus/Model.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/sea/SeaFightModel.h"
#include "messages/BaseEvent.h"

namespace {

constexpr Evt kEvtHoleRepaired = static_cast<Evt>(91);
constexpr Evt kEvtRoundStarted = static_cast<Evt>(92);
constexpr Evt kEvtRecommendation = static_cast<Evt>(93);

void scheduleSeaEvent(Evt evt) {
    Model::sharedInstance()->scheduleEvent(evt, EventData{});
}

// A missing key reads as 0, the same as a key sent with 0.
int seaInt(core::Amf const& object, char const* key) {
    core::Amf const* value = object.find(key);
    return value ? int(*value) : 0;
}

} // namespace

SeaFightEventCmd::SeaFightEventCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {}

core::Amf SeaFightEventCmd::payload() const {
    auto const& event = getData();
    return event ? event->getAmf() : core::Amf(core::Amf::Map{});
}

SeaFightStateCmd::SeaFightStateCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : SeaFightEventCmd(std::move(name), std::move(event)) {
    setSynchro(false);
    setQueues(CommandsQueue::TRUNK);
}
SeaFightStateCmd::~SeaFightStateCmd() = default;

void SeaFightStateCmd::start() {
    auto const& model = SeaFightModel::shared();
    // Clearing comes first, so a second state event starts afresh instead of being laid over the
    // one before.
    model->clear();
    model->deserialize(payload());
    scheduleSeaEvent(EvtSeaFightPrepareView);
    result();
}

SeaFightNewRoundCmd::SeaFightNewRoundCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : SeaFightEventCmd(std::move(name), std::move(event)) {
    setSynchro(false);
    setQueues(CommandsQueue::SEAFIGHT);
    // The payload is read here and not in start(), because the queues have to be known before the
    // command waits in them. A last round waits for MAIN as well; with "lastRound" false or
    // missing it waits for SEAFIGHT alone.
    core::Amf const data = payload();
    if (core::Amf const* last = data.find("lastRound"); last && bool(*last))
        addQueues(CommandsQueue::MAIN);
}
SeaFightNewRoundCmd::~SeaFightNewRoundCmd() = default;

void SeaFightNewRoundCmd::start() {
    SeaFightModel::shared()->newRound(payload());
    scheduleSeaEvent(kEvtRoundStarted);
    result();
}

SeaFightRepairedCmd::SeaFightRepairedCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : SeaFightEventCmd(std::move(name), std::move(event)) {
    setUrgent(true);
}
SeaFightRepairedCmd::~SeaFightRepairedCmd() = default;

void SeaFightRepairedCmd::start() {
    auto const& model = SeaFightModel::shared();
    // A repair that arrives before the view is prepared is dropped: neither the model nor the
    // listeners hear of it, yet the command still ends through result().
    if (model->getViewPrepared()) {
        core::Amf const data = payload();
        model->repairHole(seaInt(data, "team"), seaInt(data, "hole"));
        scheduleSeaEvent(kEvtHoleRepaired);
    }
    result();
}

SeaFightRecommendationCmd::SeaFightRecommendationCmd(std::string name,
                                                     std::shared_ptr<BaseEvent> event)
    : SeaFightEventCmd(std::move(name), std::move(event)) {
    setSynchro(false);
    setQueues(CommandsQueue::SEAFIGHT);
}
SeaFightRecommendationCmd::~SeaFightRecommendationCmd() = default;

void SeaFightRecommendationCmd::start() {
    // The whole payload goes to the model; no key is picked out or checked here.
    SeaFightModel::shared()->setRecommedationTraget(payload());
    scheduleSeaEvent(kEvtRecommendation);
    result();
}
