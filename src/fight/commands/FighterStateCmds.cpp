/*
 * Carries server changes to a fighter's state into the fight model, and for spell counts into the
 * bag as well. Commands about a named target look it up through the shared base class, both to
 * choose queues and again in `start`, since the fighter may have left in between. The others work
 * on the player's own fighter and do nothing to it when there is none. Where hp or mp is set from
 * an event, its time and id go along, so the fighter can tell newer data from older.
 */
#include "fight/commands/FighterStateCmds.h"

#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsQueue.h"
#include "fight/commands/EventFields.h"
#include "gui/main/MainGUI.h"
#include "messages/PlainEvents.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

using Morvik::Fight::intIn;
using Morvik::Fight::payloadOf;

namespace {

FightModel& model() {
    return *FightModel::shared();
}

} // namespace

TargetEventCmd::TargetEventCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {}

int TargetEventCmd::targetId() const {
    return intIn(payloadOf(getData()), "targetId");
}

std::shared_ptr<FightUserVO> TargetEventCmd::target() const {
    // Null without an event as well as for an unknown fighter, so a caller that got a target may
    // use getData() unchecked.
    return getData() ? model().getUsers().getUser(targetId()) : nullptr;
}

void TargetEventCmd::chooseTargetQueues() {
    setQueues(model().getQueuesByUserId(targetId(), CommandsQueue::FIGHT));
}

EffAddCmd::EffAddCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : TargetEventCmd(std::move(name), std::move(event)) {
    if (getData()) chooseTargetQueues();
}

void EffAddCmd::start() {
    if (auto const user = target()) user->addEffect(getData());
    FightModel::queueItemStatus();
    result();
}

EffDropCmd::EffDropCmd(std::string name, std::shared_ptr<BaseEvent> event,
                       BaseEvent::EventsPtr const& package)
    : TargetEventCmd(std::move(name), std::move(event)) {
    auto const& own = getData();
    // A drop marked as skipped was already taken over by an earlier command. This one then stays
    // empty and `start` only results.
    if (!isActual() || !own || own->getSkip()) return;
    // Taken from the command's own event alone; the flag of a merged drop is not looked at.
    mountDeath_ = static_cast<bool>(payloadOf(own)["mountDeath"]);
    drops_.push_back(own);
    if (package) {
        int const target = targetId();
        int merged = 0;
        // With drops A, B and C for one target, the command for A collects all three and marks B
        // and C as skipped. This relies on A's command being built before theirs, or each would
        // apply its own drop again.
        for (auto const& other : *package) {
            if (!other || other == own || other->getSkip() || other->getType() != EffDrop::kType ||
                intIn(other->getAmf(), "targetId") != target)
                continue;
            // The merged drops count 1, 3, 5 ... after the own one, all at
            // its time, so the fighter applies them as one newer change.
            other->setEvtId(merged + static_cast<int>(drops_.size()));
            other->setEvtTime(own->getEvtTime());
            drops_.push_back(other);
            other->setSkip(true);
            ++merged;
        }
    }
    chooseTargetQueues();
}

void EffDropCmd::start() {
    auto const& own = getData();
    if (own && !own->getSkip()) {
        if (auto const user = target()) user->dropEffects(drops_, mountDeath_);
        // The drops are let go once applied, so getDrops() is empty after the start.
        drops_.clear();
        FightModel::queueItemStatus();
    }
    result();
}

ManaCmd::ManaCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : TargetEventCmd(std::move(name), std::move(event)) {
    if (isActual() && getData()) chooseTargetQueues();
}

void ManaCmd::start() {
    auto const user = target();
    // An event without "mp" leaves the fighter untouched instead of counting as a change of 0.
    if (user && payloadOf(getData()).find("mp")) {
        auto const& event = *getData();
        // The event carries a change, not a total: 40 mana and an "mp" of -15 hand 25 to setMp.
        int const mp = Utils::addClamped(user->getMp(), intIn(event.getAmf(), "mp"));
        user->setMp(mp, event.getEvtTime(), event.getEvtId(), false);
        user->calcHpMpRate();
        if (user->isMe()) FightModel::queueItemStatus();
    }
    result();
}

ResurrectCmd::ResurrectCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : TargetEventCmd(std::move(name), std::move(event)) {
    setSynchro(false);
    if (getData()) chooseTargetQueues();
}

int ResurrectCmd::hpRate(int hp, int maxHp) {
    // A maximum of 0 would make the rate infinite: such a fighter shows 0.
    if (maxHp == 0) return 0;
    // Rounding up keeps a living fighter from showing 0: 1 hp of 300 is 0.33 and becomes 1.
    // Multiplying as float also avoids overflowing int for large hp.
    float const rate = std::ceil(static_cast<float>(hp) * 100.0f / static_cast<float>(maxHp));
    return Utils::toIntClamped(rate);
}

void ResurrectCmd::start() {
    auto const& event = getData();
    if (!event) {
        result();
        return;
    }
    if (auto const user = target()) {
        user->setHp(intIn(event->getAmf(), "hp"), event->getEvtTime(), event->getEvtId(), true);
        user->setMp(0);
        // Uses the hp the fighter holds after setHp, not the number in the event, so rate and hp
        // agree even if the fighter did not take the value over.
        user->setHpRate(hpRate(user->getHp(), user->getMaxHp()));
        user->setDead(0);
        user->setReady(true);
        // The own character is restored before the refresh is queued, so the battle items are
        // judged against the right fighter.
        if (user->isOwner()) {
            model().revertSelfInfo();
            FightModel::queueItemStatus();
        }
    }
    // Goes out even when the target is not in the collection; listeners get the raw record.
    model().dispatchEvent(EvtFightResurrected, EventData{{"amf", event->getAmf()}});
    result();
}

DragonformChangeCmd::DragonformChangeCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : TargetEventCmd(std::move(name), std::move(event)) {
    addQueues(CommandsQueue::FPAIR1);
}

void DragonformChangeCmd::start() {
    if (auto const user = target()) {
        // A fighter without a form record yet gets one: the change is kept.
        if (!user->getDragonformVO()) user->setDragonformVO(std::make_shared<DragonformVO>());
        user->getDragonformVO()->deserialize(getData()->getAmf());
        core::Amf params{core::Amf::Map{}};
        params["targetId"] = user->getId();
        params["urgent"] = true;
        model().dispatchEvent(EvtFightDragonformChanged, EventData{{"params", params}});
        FightModel::queueItemStatus();
    }
    result();
}

RageCmd::RageCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    if (isActual()) addQueues(CommandsQueue::FPAIR1);
}

void RageCmd::start() {
    // Rage only comes in a battle the player fights; without his fighter
    // there is no one to give it to.
    if (auto const& self = model().getSelfInfoShared())
        self->addRage(intIn(payloadOf(getData()), "rage"));
    result();
}

SpellCostCmd::SpellCostCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    addQueues(CommandsQueue::FPAIR1);
}

void SpellCostCmd::start() {
    auto const& self = model().getSelfInfoShared();
    if (self && getData()) {
        core::Amf const& record = getData()->getAmf();
        // The factor "k" is read as a double, so a fraction is not lost.
        self->changeSpellCost(intIn(record, "groupId"), Morvik::Fight::doubleIn(record, "k"));
    }
    result();
}

SpellCountChangeCmd::SpellCountChangeCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    addQueues(CommandsQueue::FPAIR1);
}

void SpellCountChangeCmd::start() {
    auto const& event = getData();
    if (!event) {
        result();
        return;
    }
    core::Amf const& record = event->getAmf();
    int const itemTplId = intIn(record, "itemTplId");
    int const count = intIn(record, "cnt");
    core::Amf const* placeValue = record.find("place");
    // A missing place becomes an empty string, and that same string is used for each lookup and
    // count below.
    std::string const place = placeValue ? static_cast<std::string>(*placeValue) : std::string();
    World& world = World::sharedInstance();
    Bag& bag = world.user().getBag();
    ItemData* item = bag.getItemByArticleId(itemTplId, place);
    if (!item) {
        // With no item there is no item id to remove by, so the template id identifies the spell
        // instead.
        model().removeSpellFromMap(std::string(), itemTplId);
        result();
        return;
    }
    // A count the client changed itself already (its own cast) comes back
    // on its own once more: only the one inside a server message counts.
    bool const changed = !item->getSkipSpellCountChange() || !event->getOwnerPackage().empty();
    // Copied before the count changes, because the item may leave the bag then. For the same
    // reason the item is looked up again instead of using the old pointer.
    std::string const itemId = item->getId();
    if (changed) bag.changeItemCount(itemId, place, count);
    if ((item = bag.getItemByArticleId(itemTplId, place))) item->setSkipSpellCountChange(false);
    // A count of 0 at this place takes the spell out of the map even if the item itself is still
    // in the bag.
    if (!item || item->getPlaceCount(place) < 1)
        model().removeSpellFromMap(itemId, 0);
    else
        model().addSpellToMap(itemId);
    // The spells bar is rebuilt only for a count applied here, and only if the GUI exists.
    if (changed)
        if (auto const gui = world.gui()) gui->refreshPersSelfSpells();
    result();
}

void DragonformActionPointsCmd::start() {
    // Without the player's own fighter the points are dropped, and the command still results so
    // that its queue can go on.
    if (auto const& self = model().getSelfInfoShared())
        self->addActionPoints(intIn(payloadOf(getData()), "actionPoints"));
    result();
}
