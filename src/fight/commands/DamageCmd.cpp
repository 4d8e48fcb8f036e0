/*
 * Turns one damage or heal record into floating symbols, new hit points, death flags and nested
 * commands. The constructor only sorts the hit into reactions and picks the queues, so both can be
 * read before the hit plays. start() then works in a fixed order: symbols, model, nested events,
 * change notice. Every way out of start() and onEvent()'s handling of an ended death meet in
 * checkComplete(), which lets the command end only while the count of pending deaths is 0.
 */
#include "fight/commands/DamageCmd.h"

#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "battle/FightMountVO.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/ItemStatusDispatchCmd.h"
#include "battle/commands/MountDieCmd.h"
#include "fight/commands/EventFields.h"
#include "fight/scene/Char.h"

#include <algorithm>

using Morvik::Fight::intIn;

namespace {

// How long a death is awaited at most: a character that plays no "die"
// (resting, or reset) must not hold its duel for the rest of the battle.
constexpr float kDeathWaitSeconds = 5.0f;

// hp + delta, saturated, never below 0.
int addedHp(int hp, int delta) {
    // With 30 hp, a delta of -50 gives 0, not -20.
    return std::max(0, Utils::addClamped(hp, delta));
}

} // namespace

DamageCmd::DamageCmd(std::string name, std::shared_ptr<BaseEvent> event, bool async)
    : ServEvt(std::move(name), std::move(event)) {
    // A command that is not actual keeps empty reactions and the queues the base class gave it.
    if (!isActual()) return;
    if (async) setSynchro(false);
    auto const& data = getData();
    if (!data) return;
    core::Amf const& record = data->getAmf();
    // The sign of "hp" tells a hit from a heal: -40 is a wound, 40 sets nothing.
    if (core::Amf const* hp = record.find("hp"); hp && static_cast<double>(*hp) < 0)
        reactions_["wound"] = true;
    // The presence of the key is enough: a record with "crit" sent as 0 still sets the reaction.
    for (char const* key : {"crit", "death", "block"})
        if (record.find(key)) reactions_[key] = true;
    // A block with dmgType 1 stays a plain "block"; with dmgType 2 or more "magicShield" is set
    // beside it.
    if (record.find("block") && record.find("dmgType") && intIn(record, "dmgType") >= 2)
        reactions_["magicShield"] = true;
    if (core::Amf const* armor = record.find("armor")) {
        // Only a true flag or a whole number says something about the armour.
        if (armor->type() == core::Amf::TypeTrue)
            reactions_["armor"] = true;
        else if (armor->type() == core::Amf::TypeInteger)
            reactions_["armor"] = static_cast<int>(*armor);
    }
    if (record.find("resist")) reactions_["resist"] = intIn(record, "resist");
    setQueues(FightModel::shared()->getQueuesByUserId(intIn(record, "targetId"), getQueues()));
    setDuration(kDeathWaitSeconds);
}

void DamageCmd::start() {
    auto const& event = getData();
    auto const& model = FightModel::shared();
    auto const user =
        event ? model->getUsers().getUser(intIn(event->getAmf(), "targetId")) : nullptr;
    // Nothing has been counted yet, so checkComplete() ends the command at once.
    if (!user) return checkComplete();
    core::Amf const& record = event->getAmf();
    double const time = event->getEvtTime();
    int const id = event->getEvtId();
    // A record that actualData() turns down for its time and id is dropped whole, nested events
    // included, unless it carries "dodge".
    if (!user->actualData(time, id) && !record.find("dodge")) return checkComplete();

    auto* figure = dynamic_cast<Char*>(user->getChar().get());
    // Takes the record by value, so the flags land on the copy for the figure and not in the
    // event.
    auto const marked = [&](core::Amf shown) {
        if (getInCast()) shown["inCast"] = true;
        if (getInDmg()) shown["inDmg"] = true;
        return shown;
    };
    if (figure) {
        core::Amf shown = record;
        // The mount's share is taken out here because it gets symbols of its own further down.
        shown.unset("mountHp");
        shown.unset("mountDeath");
        shown = marked(shown);
        // Only an asynchronous command waits for the death. It counts and listens before
        // showFlightSymbols(), so an end raised during that call is not missed.
        if (!getSynchro() && shown.find("death")) {
            ++pendingDeaths_;
            figure->addEventListener(EvtCharAnimEnded, this);
            figure->addEventListener(EvtCharUnloaded, this);
        }
        figure->showFlightSymbols(shown);
    }

    // Decides whether the hit points change at all. getInvis() rules out a fighter in a pair or in
    // target, but not the player or his dragon.
    bool const applied = ((user->fromNearPair() || user->fromDistantPair() || user->inTarget()) &&
                          !user->getInvis()) ||
                         user->isMe() || user->isMyDragon();
    if (record.find("hp") && applied) {
        // Read from reactions_ and not from the record, so a "death" entry put there through
        // setReaction() counts too.
        if (reactions_.find("death")) user->setDead(1);
        user->setHp(addedHp(user->getHp(), intIn(record, "hp")), time, id, false);
        user->calcHpMpRate();
        auto const& mount = user->getMountVO();
        // "mountDeath" is looked at only inside this branch: without "mountHp", or when
        // aliveMount() is false, no MountDieCmd starts.
        if (record.find("mountHp") && mount && user->aliveMount()) {
            mount->setHp(addedHp(mount->getHp(), intIn(record, "mountHp")), time, id, false);
            if (figure) {
                core::Amf shown = record;
                // The figure floats whatever stands under "hp", so the mount's loss is put there
                // in a fresh copy of the record.
                shown["hp"] = *record.find("mountHp");
                figure->showFlightSymbols(marked(shown));
            }
            if (record.find("mountDeath")) {
                mount->setDead(1);
                CommandsManager::shared()->addAsyncCmd(MountDieCmd::create(user), {});
            }
        }
    }

    if (auto const subEvents = event->getSubEventsSharedPtr()) {
        // A copy: a nested command may change what the event holds.
        auto const nested = *subEvents;
        for (auto const& sub : nested) {
            if (!sub) continue;
            auto cmd = std::dynamic_pointer_cast<ServEvt>(
                ServEvt::createEvent(sub->getEvtName(), sub, nullptr));
            // An event that yields no command, or one that is not a ServEvt, is skipped and the
            // rest still run.
            if (!cmd) continue;
            cmd->setUrgent(true);
            // The flags must be set before the command is handed over: a nested DamageCmd passes
            // them to the figure through marked().
            cmd->setInDmg(true);
            cmd->setInCast(getInCast());
            CommandsManager::shared()->addSyncCmd(cmd, core::Amf(core::Amf::Map{}), {});
        }
    }

    if (user->persWithRealHp()) user->dispatchChange(EventData{});
    if (user->isMe() && model->getCastTpl() == 0)
        CommandsManager::shared()->addSyncCmd(ItemStatusDispatchCmd::create(),
                                              core::Amf(core::Amf::Map{}), {});
    checkComplete();
}

void DamageCmd::onEvent(Evt evt, EventDispatcher* from, EventData const&) {
    if (evt != EvtCharAnimEnded && evt != EvtCharUnloaded) return;
    // One death listens for two events. Dropping both listeners on the first to arrive keeps the
    // count from going down twice.
    if (from) {
        from->removeEventListener(EvtCharAnimEnded, this);
        from->removeEventListener(EvtCharUnloaded, this);
    }
    if (pendingDeaths_ > 0) --pendingDeaths_;
    checkComplete();
}

void DamageCmd::checkComplete() {
    if (pendingDeaths_ == 0) result();
}
