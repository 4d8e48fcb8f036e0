/*
 * Applies server events to the model's fighter collection and tells the screens through events on
 * the fight model. A constructor mainly picks the queues, usually from the fighter the payload
 * names, while `start` changes the model, dispatches and then results. Two commands also write
 * fighter records in their constructors, so those changes are visible before their turn in the
 * queue. Within `start` the model is changed before the event that reports it, because listeners
 * read the model.
 */
#include "fight/commands/FighterListCmds.h"

#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/StampedRecord.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/FightRequests.h"
#include "fight/commands/EventFields.h"

#include <charconv>
#include <string_view>

using Morvik::Fight::intIn;
using Morvik::Fight::payloadOf;

namespace {

FightModel& model() {
    return *FightModel::shared();
}

// A decimal number of outside text; 0 when it does not start with one.
int decimal(std::string_view text) {
    // Parsed in a wider type so that values just outside int can be clamped: "3000000000" gives
    // 2147483647. Text too long even for long long fails to parse and gives 0. from_chars takes no
    // plus sign, hence the skip, and it stops at the first other character, so "12ab" gives 12.
    long long value = 0;
    char const* first = text.data();
    char const* last = first + text.size();
    if (first != last && *first == '+') ++first;
    if (std::from_chars(first, last, value).ec != std::errc{}) return 0;
    if (value > 2147483647LL) return 2147483647;
    if (value < -2147483648LL) return -2147483647 - 1;
    return static_cast<int>(value);
}

CommandsQueue::Names queuesOf(std::shared_ptr<BaseEvent> const& event, char const* key,
                              CommandsQueue::Names const& defaults) {
    return model().getQueuesByUserId(intIn(payloadOf(event), key), defaults);
}

} // namespace

PackedRates unpackRates(int value) {
    // For example 6500 is 50 × 128 + 100, which gives hp 100 and mp 50. The masks keep each rate
    // within 0 to 127 and drop any higher bits.
    return {value & 0x7f, (value >> 7) & 0x7f};
}

PersListCmd::PersListCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    addQueues(CommandsQueue::FPAIRS);
}

void PersListCmd::start() {
    // Read before the collection is cleared: the list restates everyone
    // but the player's own fighter, who is put back after it.
    std::shared_ptr<FightUserVO> const self = model().getSelfInfoShared();
    core::Amf const& record = payloadOf(getData());
    if (self) self->setFightGraphPointId(intIn(record, "fightGraphPointId"));
    core::Amf const* list = record.find("persList");
    // Without a list an empty map is passed on, and the collection is still cleared and the
    // player's fighter put back.
    core::Amf stamped = getData() && list ? Morvik::Battle::withStamp(*list, *getData())
                                          : core::Amf(core::Amf::Map{});
    model().getUsers().clear();
    model().setPersList(stamped);
    if (self) model().getUsers().addUser(self);
    // Both events go out only now, when the player's fighter is back in the collection.
    model().dispatchEvent(EvtFightPersListLoaded, EventData{});
    model().dispatchEvent(EvtFightPersList, EventData{});
    result();
}

void PersListChangeCmd::start() {
    auto const& event = getData();
    // The player's own fighter is not updated from this event.
    if (!event || model().isMyId(intIn(event->getAmf(), "id"))) {
        result();
        return;
    }
    if (auto const user = model().getUsers().setUser(event)) {
        // Both battle flags are only ever switched on here, so the event belonging to each goes
        // out once, at the first fighter that fits. A bot changes neither; a player who is no
        // friend makes the battle PvP, and a friend other than the owner makes it a team battle.
        if (!model().getPvp() && !user->isFriend() && user->getBot() == 0) {
            model().setPvp(true);
            model().dispatchEvent(EvtFightStats, EventData{});
        }
        if (!model().getTeamBattle() && user->getBot() == 0 && !user->isOwner() &&
            user->isFriend()) {
            model().setTeamBattle(true);
            model().dispatchEvent(EvtFightTeamBattle, EventData{});
        }
        auto const& self = model().getSelfInfoShared();
        if (self && user->getTeam() == self->getTeam() && user->isMyClan())
            FightModel::queueItemStatus();
    }
    result();
}

void PersListStateCmd::start() {
    core::Amf const& record = payloadOf(getData());
    auto const& self = model().getSelfInfoShared();
    bool refresh = false;
    // The keyed part walks in the order of its keys as text.
    for (auto const& [key, value] : record) {
        if (key == "evt") continue;
        // Apart from "evt", a key is a fighter's id and its value the packed rates. An id that is
        // not in the collection is passed over.
        auto const user = model().getUsers().getUser(decimal(key));
        if (!user) continue;
        if (user->persWithRealHp()) {
            refresh = true;
        } else {
            // Read before the new rate is set, because only a crossing of zero changes the dead
            // flag. With an old rate of 30, the value 6400 unpacks to hp 0 and mp 50 and marks the
            // fighter dead; a step from 0 to 0 leaves the flag alone.
            int const old = user->getHpRate();
            PackedRates const rates = unpackRates(decimal(static_cast<std::string>(value)));
            user->setHpRate(rates.hp);
            user->setMpRate(rates.mp);
            if (old >= 1 && rates.hp == 0)
                user->setDead(1);
            else if (old == 0 && rates.hp >= 1)
                user->setDead(0);
            user->dispatchChange(EventData{});
        }
        if (self && user->getTeam() == self->getTeam() && user->isMyClan()) refresh = true;
    }
    // Asked for once after the loop, however many fighters called for it.
    if (refresh) FightModel::queueItemStatus();
    result();
}

PersUnboundCmd::PersUnboundCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    // No default queue here: an empty set is handed over as the fallback, unlike the other
    // commands, which give FIGHT.
    setQueues(queuesOf(getData(), "id", {}));
}

void PersUnboundCmd::start() {
    core::Amf const& record = payloadOf(getData());
    int const id = intIn(record, "id");
    if (auto const user = model().getUsers().getUser(id)) {
        // Target and observation are released first, while the fighter is still in the collection.
        // Person id 0 stands for no target, and the team is kept from the fighter.
        if (user->inTarget()) {
            core::Amf clear{core::Amf::Map{}};
            clear["persId"] = 0;
            clear["team"] = user->getTeam();
            model().trgInfoData(clear, false);
        }
        if (user->isObserved()) {
            model().obsInfoData(core::Amf(core::Amf::Map{}), false);
            model().dispatchEvent(EvtFightObserveStopped, EventData{});
        }
        // Only the presence of the key counts, not its value. Without it the fighter stays in the
        // collection, updated and marked unbound.
        if (record.find("delete")) {
            model().getUsers().removeUser(id);
        } else {
            user->setUser(getData());
            user->setUnbound(1);
        }
    }
    // Sent even when the id was unknown and nothing changed.
    model().dispatchEvent(EvtFightUserUnbound, EventData{});
    result();
}

PersDragonInfoCmd::PersDragonInfoCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setUrgent(true);
}

void PersDragonInfoCmd::start() {
    if (getData()) {
        model().dragonInfoData(getData()->getAmf());
        // Looked up after dragonInfoData, so that the flags go to the fighter the model holds as
        // the player's own once the dragon's record is in.
        if (auto const& self = model().getSelfInfoShared()) {
            self->setSummonedDragonId(self->getId());
            self->setSwitchedToDragon(true);
        }
        model().checkPairState();
    }
    model().dispatchEvent(EvtFightSwitchedToDragon, EventData{});
    model().dispatchEvent(EvtFightObsChanged, EventData{});
    result();
}

ObsNewCmd::ObsNewCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    // A command that is not actual must leave the collection alone, so this check comes before
    // setUser.
    if (!isActual() || !getData()) return;
    setQueues(queuesOf(getData(), "id", CommandsQueue::FIGHT));
    // The record is there before the step runs: the screens may ask for it.
    model().getUsers().setUser(getData());
}

void ObsNewCmd::start() {
    core::Amf const& record = payloadOf(getData());
    model().obsInfoData(record, true);
    model().dispatchEvent(EvtFightObserved, EventData{{"amf", record}});
    model().dispatchEvent(EvtFightObsChanged, EventData{});
    result();
}

OppNewCmd::OppNewCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    auto const& own = getData();
    if (!own) return;
    core::Amf const& record = own->getAmf();
    setQueues(queuesOf(own, "persId", CommandsQueue::FIGHT));
    // Kept on arrival, whether or not the command plays: the pair change
    // that follows makes it the fighter's opponent.
    if (auto const user = model().getUsers().getUser(intIn(record, "persId"))) {
        // A separate event object is stored, so later changes to the flags or stamp of the
        // command's own event don't reach it. construct gets only the record and type, which is
        // why time and id are copied by hand.
        auto copy = BaseEvent::construct(record, own->getType());
        copy->setEvtTime(own->getEvtTime());
        copy->setEvtId(own->getEvtId());
        user->setOppDataById(intIn(record, "id"), copy);
    }
}

TrgNewCmd::TrgNewCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setUrgent(true);
}

void TrgNewCmd::start() {
    if (getData()) {
        model().trgInfoData(getData()->getAmf(), true);
        FightModel::queueItemStatus();
    }
    result();
}

ViewChangeCmd::ViewChangeCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setSynchro(false);
    if (getData()) setQueues(queuesOf(getData(), "id", CommandsQueue::FIGHT));
}

void ViewChangeCmd::start() {
    if (getData()) {
        // The collection is updated first, so a listener to the event finds the new view there.
        model().getUsers().setUser(getData());
        model().dispatchEvent(EvtFightViewChanged, EventData{{"amf", getData()->getAmf()}});
    }
    result();
}

ChangeStandCmd::ChangeStandCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    if (getData()) setQueues(queuesOf(getData(), "targetId", CommandsQueue::FIGHT));
}

void ChangeStandCmd::start() {
    core::Amf const& record = payloadOf(getData());
    if (auto const user = model().getUsers().getUser(intIn(record, "targetId"))) {
        user->setCurStand(intIn(record, "stand"));
        // The stand is stored for any known fighter, but the near pair is redrawn only if one of
        // its two changed.
        if (user->isMe() || user->isCurEnemy())
            model().dispatchEvent(EvtFightNearPairLook, EventData{});
    }
    result();
}
