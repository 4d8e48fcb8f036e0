/*
 * Plays one cast from its event to the end of its animations. The constructor picks the queues and
 * prepares a mirrored cast for a reflected blow; start gathers the sub-events, sets the figures
 * moving and counts those to wait for; onEvent counts them off. Commands gathered in internal_ are
 * held back until the target's reaction event or the finish, so that damage appears with the blow.
 * The fighters are held weakly and locked again at each use, since they may go while the cast
 * runs. AddAnimCmd stands apart and just plays an effect on its target's figure.
 */
#include "fight/commands/CastCmd.h"

#include "app/bus/EventRead.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/ItemStatusDispatchCmd.h"
#include "fight/commands/DamageCmd.h"
#include "fight/commands/EventFields.h"
#include "fight/scene/Char.h"
#include "messages/EventFactory.h"
#include "messages/records/ItemTplRecords.h"
#include "world/World.h"

using Morvik::Fight::intIn;
using Morvik::Fight::payloadOf;

namespace {

constexpr float kCastSeconds = 6.5f;

// Null for a missing user as well as for one whose char is absent or no Char, so callers need only
// test the result.
Char* figureOf(FightUserVO const* user) {
    return user ? dynamic_cast<Char*>(user->getChar().get()) : nullptr;
}

core::Amf noFlags() {
    return core::Amf(core::Amf::Map{});
}

// Serves marks and gains that stand in the cast's own record rather than in a sub-event. The
// result can be null, so callers test it before storing it.
std::shared_ptr<BaseCmd> urgentDamage(core::Amf record) {
    record["evt"] = "damage";
    auto cmd =
        ServEvt::createEvent("damage", BaseEvent::construct(record, BaseEvent::Type{24}), nullptr);
    if (cmd) cmd->setUrgent(true);
    return cmd;
}

} // namespace

// Both sides must qualify, each as the player, the current enemy or a future opponent of the
// other. The player against the current enemy passes; one unrelated bystander makes it fail. The
// null test comes first because near dereferences both.
bool checkPair1(FightUserVO const* a, FightUserVO const* b) {
    auto const near = [](FightUserVO const* x, FightUserVO const* y) {
        return x->isMe() || x->isCurEnemy() || FightModel::oppInFuture(y, x);
    };
    return a && b && near(a, b) && near(b, a);
}

bool checkPair2(FightUserVO const* a, FightUserVO const* b) {
    auto const watched = [](FightUserVO const* x, FightUserVO const* y) {
        return x->isObserved() || x->isObsOpponent() || FightModel::oppInFuture(y, x);
    };
    return a && b && watched(a, b) && watched(b, a);
}

std::shared_ptr<CastCmd> CastCmd::create(std::string name, std::shared_ptr<BaseEvent> event) {
    return std::make_shared<CastCmd>(std::move(name), std::move(event));
}

// An event that is absent or not actual leaves the cast with its duration but no fighters, so
// start must cope with empty caster_ and target_.
CastCmd::CastCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : ServEvt(std::move(name), std::move(event)) {
    setDuration(kCastSeconds);
    auto const& data = getData();
    if (!isActual() || !data) return;
    core::Amf const& record = data->getAmf();
    auto& model = *FightModel::shared();
    int const casterId = intIn(record, "persId");
    int const targetId = intIn(record, "targetId");
    auto const caster = model.getUsers().getUser(casterId);
    auto const target = model.getUsers().getUser(targetId);
    caster_ = caster;
    target_ = target;
    // With synchro off, start listens to the figures and waits for them; with it on, start results
    // without waiting.
    if (caster && (model.fromNearPairId(casterId) || model.fromDistantPairId(casterId)))
        setSynchro(false);
    // The order decides: a fight of the player's own that is also observed goes to FPAIR1, not
    // FPAIR2.
    if (caster && target) {
        if (checkPair1(caster.get(), target.get()) || checkPair1(target.get(), caster.get()))
            setQueues(CommandsQueue::FPAIR1);
        else if (checkPair2(caster.get(), target.get()) || checkPair2(target.get(), caster.get()))
            setQueues(CommandsQueue::FPAIR2);
        else
            addQueues(CommandsQueue::FPAIRS);
    }
    if (record.find("reflect")) {
        // The blow comes back: the same cast with the two sides swapped.
        core::Amf back(core::Amf::Map{});
        back["evt"] = data->getEvtName();
        back["persId"] = targetId;
        back["targetId"] = casterId;
        // Damage, mastery and mp are not copied, so those totals stay with this cast and are not
        // applied twice.
        for (char const* key : {"itemTplId", "evtTime", "evtId"})
            if (core::Amf const* value = record.find(key)) back[key] = *value;
        // The new record has no "reflect", so building the second cast does not mirror it again.
        back["reflectResult"] = true;
        auto reflectedEvent = BaseEvent::construct(back, BaseEvent::Type{23});
        reflectedEvent->setEvtName(data->getEvtName());
        reflectedEvent->setEvtTime(data->getEvtTime());
        reflectedEvent->setEvtId(data->getEvtId());
        // The sub-events go to the mirrored cast; reflected_ makes start skip them here, or they
        // would play twice.
        reflectedEvent->setSubEventsSharedPtr(data->getSubEventsSharedPtr());
        internal_.push_back(CastCmd::create(getName(), reflectedEvent));
        reflected_ = true;
    }
}

void CastCmd::listen(FightUserVO const& user, std::initializer_list<Evt> codes) {
    if (Char* figure = figureOf(&user))
        for (Evt code : codes) figure->addEventListener(code, this);
}

// Accepts null, because finish passes the figure of a user who may have none.
void CastCmd::stopListening(EventDispatcher* from, std::initializer_list<Evt> codes) {
    if (from)
        for (Evt code : codes) from->removeEventListener(code, this);
}

void CastCmd::start() {
    auto const& event = getData();
    if (!event) return result();
    core::Amf const& record = event->getAmf();
    auto const caster = caster_.lock();
    auto const target = target_.lock();

    // These totals are only noted here; runInternalEvents applies them together with the blow.
    mp_ = intIn(record, "mp");
    if (caster && caster->isMe()) {
        dmg_ = intIn(record, "dmg");
        killed_ = intIn(record, "statKilledUsers");
    }
    if (caster && (caster->isMe() || caster->isObserved())) {
        // Mastery wins over dragonExp: with mastery 12 and dragonExp 30 the gain shown is 12,
        // though the dragonExp flag is still set below. The caster is the target of this record,
        // as the gain is the caster's.
        int const gain = record.find("mastery")     ? intIn(record, "mastery")
                         : record.find("dragonExp") ? intIn(record, "dragonExp")
                                                    : 0;
        if (gain != 0) {
            core::Amf shown = core::Amf(core::Amf::Map{});
            shown["mastery"] = gain;
            shown["targetId"] = caster->getId();
            if (record.find("dragonExp")) shown["dragonExp"] = true;
            if (core::Amf const* type = record.find("dmgType")) shown["dmgType"] = *type;
            if (auto cmd = urgentDamage(shown)) internal_.push_back(cmd);
        }
    }
    involvesPlayer_ = (caster && caster->isMe()) || (target && target->isMe());

    if (!reflected_)
        if (auto const subEvents = event->getSubEventsSharedPtr())
            for (auto const& sub : *subEvents) {
                if (!sub) continue;
                auto cmd = std::dynamic_pointer_cast<ServEvt>(
                    ServEvt::createEvent(sub->getEvtName(), sub, nullptr));
                if (!cmd) continue;
                cmd->setUrgent(true);
                cmd->setInCast(true);
                cmd->setSynchro(true);
                cmd->setEvtId(intIn(record, "evtId"));
                internal_.push_back(cmd);
                // A sub-event on another fighter is still played but does not shape the target's
                // reaction: with cast target 9, one aimed at 5 stops here.
                if (intIn(sub->getAmf(), "targetId") != intIn(record, "targetId")) continue;
                auto const damage = std::dynamic_pointer_cast<DamageCmd>(cmd);
                // Damage of type 24 supplies the reactions while reaction_ is empty. Once it is
                // filled, later sub-events reach the death test instead, so a death after the
                // first hit is still added.
                if (reaction_.empty() && damage && sub->getType() == BaseEvent::Type{24})
                    reaction_ = damage->getReactions();
                else if (sub->getAmf().find("death"))
                    reaction_["death"] = true;
            }

    ItemTpl const* tpl = World::sharedInstance().getItemTplById(intIn(record, "itemTplId"));
    // With no template or nobody to show the cast for, the use counts, death mark and animations
    // are skipped; the commands gathered so far stay in internal_ for finish.
    bool const shown =
        figureOf(caster.get()) || figureOf(target.get()) || (caster && caster->inTarget()) ||
        (target && (target->inTarget() || target->isMyDragon() || target->isOwner()));
    if (tpl && shown) {
        if (record.find("dodge")) {
            reaction_["dodge"] = true;
            if (auto cmd = urgentDamage(core::Amf(
                    core::Amf::Map{{"dodge", true}, {"targetId", intIn(record, "targetId")}})))
                internal_.push_back(cmd);
        }
        if (record.find("reflect")) {
            reaction_["reflect"] = true;
            if (auto cmd = urgentDamage(core::Amf(
                    core::Amf::Map{{"reflect", true}, {"targetId", intIn(record, "targetId")}})))
                internal_.push_back(cmd);
        }
        if (record.find("reflectResult")) reaction_["reflectResult"] = true;
        int const tplId = tpl->get<"id">();
        if (caster) {
            caster->incSpellUsedCountByTplId(tplId);
            // Brings the item count up to the spell count and never lowers it: spells going from 2
            // to 3 with items at 1 adds two.
            while (caster->itemUsedCountByTplId(tplId) < caster->spellUsedCountByTplId(tplId))
                caster->incItemsUsedCountByTplId(tplId);
        }
        // If either side is already dead nothing is animated, so awaited_ stays 0 and the cast
        // results at the end of start.
        if (caster && caster->getDead() == 0 && (!target || target->getDead() == 0)) {
            std::vector<std::function<void()>> steps;
            bool const async = !getSynchro();
            if (target && figureOf(target.get()) &&
                (!reaction_.empty() || !tpl->getTargetSpellAnim().empty())) {
                // In a self-cast one figure plays both parts and is counted by the attack below.
                // Its first end event removes the listener, so a count of 2 could not reach 0.
                if (caster != target) ++awaited_;
                if (async) listen(*target, {EvtCharAnimEnded, EvtCharReaction, EvtCharUnloaded});
                std::weak_ptr<FightUserVO> weak = target;
                core::Amf const reaction = reaction_;
                int const casterId = caster->getId();
                steps.push_back([weak, reaction, tpl, casterId] {
                    if (auto user = weak.lock()) {
                        user->setInReaction(true);
                        if (Char* figure = figureOf(user.get()))
                            figure->currentReaction(reaction, tpl, casterId);
                    }
                });
            }
            // Marked only after the dead test above, so the killing blow itself is still animated.
            if (target && !reaction_.empty() && reaction_.find("death")) target->setDead(1);
            // A mirrored cast shows only the reaction; its caster makes no attack of its own.
            if (figureOf(caster.get()) && !record.find("reflectResult")) {
                ++awaited_;
                caster->setCurStand(intIn(record, "stand"));
                if (async) listen(*caster, {EvtCharAnimEnded, EvtCharUnloaded});
                std::weak_ptr<FightUserVO> weakCaster = caster;
                std::weak_ptr<FightUserVO> weakTarget = target;
                steps.push_back([weakCaster, weakTarget, tpl] {
                    auto user = weakCaster.lock();
                    if (!user) return;
                    user->setInAttack(true);
                    auto other = weakTarget.lock();
                    if (Char* figure = figureOf(user.get()); figure && other)
                        figure->attack(tpl, other->getId());
                });
            }
            // Run last, when awaited_ and the listeners are complete. Were the reaction started
            // while the count was still 1, an immediate end event could finish the cast before the
            // attack was added.
            for (auto const& step : steps) step();
        }
    }
    // A step may already have ended the cast, hence the first test. An asynchronous cast with
    // awaited_ at 2 stays open until both figures report.
    if (!getResulted() && (awaited_ == 0 || getSynchro())) result();
}

void CastCmd::onEvent(Evt evt, EventDispatcher* from, EventData const& data) {
    // The reaction releases the held commands but does not lower awaited_; the same figure still
    // has to end its animation or unload.
    if (evt == EvtCharReaction) {
        stopListening(from, {EvtCharReaction});
        runInternalEvents();
        return;
    }
    if (evt != EvtCharAnimEnded && evt != EvtCharUnloaded) return;
    // The end of an entrance animation is not this cast's, so the listener stays and nothing is
    // counted.
    if (getEventData<std::string>(data, "animation", "") == ModelLabels::ENTER) return;
    stopListening(from, {EvtCharAnimEnded, EvtCharUnloaded});
    auto const caster = caster_.lock();
    auto const target = target_.lock();
    if (caster && from == figureOf(caster.get())) caster->setInAttack(false);
    if (target && from == figureOf(target.get())) target->setInReaction(false);
    if (awaited_ > 0 && --awaited_ == 0) result();
}

void CastCmd::finish() {
    // Covers a cast whose reaction event never came; if it did come, the lists and totals are
    // already empty.
    runInternalEvents();
    if (auto const caster = caster_.lock()) caster->setInAttack(false);
    if (auto const target = target_.lock()) target->setInReaction(false);
    // Whatever is still listened to must not call back into a finished cast.
    for (auto const& weak : {caster_, target_})
        if (auto const user = weak.lock())
            stopListening(figureOf(user.get()),
                          {EvtCharAnimEnded, EvtCharReaction, EvtCharUnloaded});
}

void CastCmd::runInternalEvents() {
    // Moved out first: a step handed over may end this cast, which runs
    // this again.
    auto pending = std::move(internal_);
    // A moved-from vector has unspecified contents, so it is cleared before a nested run can read
    // it.
    internal_.clear();
    auto& model = *FightModel::shared();
    for (auto const& cmd : pending) {
        cmd->setCreateTime(getCreateTime());
        CommandsManager::shared()->addSyncCmd(cmd, noFlags(), {});
    }
    if (dmg_ > 0) model.setFullDamage(dmg_);
    dmg_ = 0;
    if (killed_ > 0) model.setKilledUsers(killed_);
    killed_ = 0;
    if (mp_ != 0) {
        auto const caster = caster_.lock();
        auto const& event = getData();
        // An invisible caster's mp change is passed over unless it is the player or the player's
        // dragon. Otherwise mp 100 with a change of -30 becomes 70.
        if (caster && event && (!caster->getInvis() || caster->isMe() || caster->isMyDragon())) {
            int const mp = Utils::addClamped(caster->getMp(), mp_);
            caster->setMp(mp, event->getEvtTime(), event->getEvtId(), false);
            caster->calcHpMpRate();
        }
    }
    mp_ = 0;
    // The status dispatch follows the commands above, and clearing the flag keeps a second run
    // from sending it again.
    if (involvesPlayer_) {
        model.setCastTpl(0);
        CommandsManager::shared()->addSyncCmd(ItemStatusDispatchCmd::create(), noFlags(), {});
        involvesPlayer_ = false;
    }
}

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
    // Results at once, without waiting for the effect, and also when the target or its figure is
    // missing.
    result();
}
