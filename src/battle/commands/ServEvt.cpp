/*
 * Turns a server event into a battle command through a table of makers keyed by event type; the
 * resulting ServEvt commands go to the fight queue and count only while a battle is started.
 */
#include "battle/commands/ServEvt.h"

#include "battle/FightModel.h"
#include "battle/commands/CommandsQueue.h"

#include <unordered_map>

namespace {

// Built on first use, so makers can be registered during static initialization in whatever order
// the files run.
std::unordered_map<std::int32_t, ServEvt::Maker>& makers() {
    static std::unordered_map<std::int32_t, ServEvt::Maker> table;
    return table;
}

} // namespace

ServEvt::ServEvt(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {
    setQueues(CommandsQueue::FIGHT);
}

bool ServEvt::isActual() {
    return FightModel::shared()->getStarted();
}

std::shared_ptr<BaseCmd> ServEvt::createEvent(std::string const& name,
                                              std::shared_ptr<BaseEvent> const& event,
                                              BaseEvent::EventsPtr const& package) {
    if (!event) return nullptr;
    auto const it = makers().find(event->getType());
    // A type without a maker yields no command, and CommandsQueue::addCommand ignores a null one.
    if (it == makers().end()) return nullptr;
    return it->second(name, event, package);
}

void ServEvt::setMaker(BaseEvent::Type type, Maker maker) {
    // An empty maker unregisters the type.
    if (maker)
        makers()[type] = std::move(maker);
    else
        makers().erase(type);
}
