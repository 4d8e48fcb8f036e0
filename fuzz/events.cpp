// The event factory on decoded values: the input decodes as one AMF3 message,
// which is then built as every event (its "evt" set to each registered name)
// and as the reply to every command, and as an "events" collection; every
// event built is read through the getters all events share, nested events
// included. Each pushed event also takes the battle's road: its command
// (ServEvt::createEvent) is played through the command manager during a
// battle the player fights in, and its message is read as a fighter's effect
// and effect list, whose stun count must stay the number of stuns held.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "amf/FieldRecord.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServEvt.h"
#include "battle/effects/FightEffects.h"
#include "fight/commands/FightCommands.h"
#include "messages/EventFactory.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

void read(std::shared_ptr<BaseEvent> const& event, int depth) {
    if (!event) return;
    MORVIK_FUZZ_CHECK(depth <= EventFactory::kMaxNesting + 1);
    static_cast<void>(event->getType());
    static_cast<void>(event->getEvtName().size());
    static_cast<void>(event->getSeq());
    static_cast<void>(event->getStatus());
    static_cast<void>(event->getSkip());
    static_cast<void>(event->getEvtTime());
    static_cast<void>(event->getEvtId());
    static_cast<void>(event->getAmf().type());
    if (auto const* fields = dynamic_cast<Morvik::MakeAmf::Detail::FieldMap const*>(event.get()))
        for (auto const& slot : *fields) static_cast<void>(slot.value.empty());
    for (auto const& events : {event->getSubEventsSharedPtr(), event->getEventsSharedPtr()})
        if (events)
            for (auto const& nested : *events) read(nested, depth + 1);
}

// What the stun count must be: the "stuns" effects held.
int heldStuns(FightEffects const& effects) {
    return static_cast<int>(
        std::count_if(effects.getEffects().begin(), effects.getEffects().end(),
                      [](auto const& held) { return held.second->getType() == "stuns"; }));
}

// The player's fighter (id 0, the id the seeds name) facing fighter 7, so
// that the commands about known fighters play their whole bodies; a maximum
// hp of 0 is the edge a rate must survive.
void seatFighters() {
    FightModel& model = *FightModel::shared();
    FightUsers& users = model.getUsers();
    auto self = users.getUser(0);
    if (!self) {
        core::Amf record(core::Amf::Map{});
        record["id"] = 0;
        record["team"] = 1;
        record["hp"] = 10;
        record["maxHp"] = 0;
        self = users.setUser(BaseEvent::construct(record, BaseEvent::Type{49}));
        record["id"] = 7;
        record["team"] = 2;
        record["maxHp"] = 40;
        self->setOppUser(users.setUser(BaseEvent::construct(record, BaseEvent::Type{49})));
    }
    model.setSelfUserId(0);
    model.setOwnerInfo(self);
    model.setSelfInfo(self);
}

void playInBattle(std::shared_ptr<BaseEvent> const& event, BaseEvent::EventsPtr const& pack) {
    if (!event) return;
    FightModel::shared()->setStarted(true);
    seatFighters();
    auto const& manager = CommandsManager::shared();
    manager->addSyncCmd(ServEvt::createEvent(event->getEvtName(), event, pack),
                        core::Amf(core::Amf::Map{}), {});
    manager->update(1.0f / 30);

    FightEffects effects;
    auto const added = effects.addEffect(event->getAmf());
    MORVIK_FUZZ_CHECK(added != nullptr && effects.getEffectById(added->getId()) == added);
    MORVIK_FUZZ_CHECK(effects.getStuns() == heldStuns(effects));
    effects.updateEffects(event->getFromAmf("effects"), added->getTargetId());
    MORVIK_FUZZ_CHECK(effects.getStuns() >= 0);
    MORVIK_FUZZ_CHECK(effects.getStuns() == heldStuns(effects));
    effects.dropEffect(*event);
    MORVIK_FUZZ_CHECK(effects.getStuns() == heldStuns(effects));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf decoded;
    if (decoded.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;

    static bool const installed = (Morvik::Fight::install(), true);
    static_cast<void>(installed);
    auto const pack = std::make_shared<BaseEvent::Events>();
    core::Amf message = decoded.isArray() ? decoded : core::Amf(core::Amf::Map{});
    for (std::string_view name : EventFactory::eventNames()) {
        message["evt"] = std::string(name);
        auto event = EventFactory::construct(message);
        MORVIK_FUZZ_CHECK(event != nullptr);
        read(event, 0);
        pack->assign({event});
        playInBattle(event, pack);
    }
    for (std::string_view name : EventFactory::replyNames()) {
        auto reply = EventFactory::constructReply(std::string(name), decoded);
        MORVIK_FUZZ_CHECK(reply != nullptr && reply->getEvtName() == name);
        read(reply, 0);
    }
    // As the pushed events of a message, with the names the input carries.
    auto events = EventFactory::constructArray(decoded, 1.0);
    MORVIK_FUZZ_CHECK(events != nullptr);
    for (auto const& event : *events) {
        read(event, 0);
        playInBattle(event, events);
    }
    read(EventFactory::construct(decoded), 0);
    CommandsManager::shared()->clear();
    FightModel::shared()->clear();
    return 0;
}
