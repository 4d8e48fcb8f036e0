/*
 * Applies to the client's fight state what the land battle's requests bring about. A cast already
 * acts when it is built, spending the turn or marking the pending cast; the other classes wait for
 * the reply or the refusal. The handlers read their arguments from the sent message and the
 * server's decisions from the reply. Apart from a refused target choice, each handler changes
 * state and raises its events before it calls the ServCmd version that ends the command.
 */
#include "battle/commands/FightRequests.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Utils.h"
#include "battle/BattleEvents.h"
#include "battle/BattleWorldPorts.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "battle/commands/ItemStatusDispatchCmd.h"
#include "messages/BaseEvent.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/LoadedTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

#include <cctype>

namespace {

FightModel& model() {
    return *FightModel::shared();
}

void notify(Evt evt, EventData data = {}) {
    model().dispatchEvent(evt, data);
}

// A reply's or a message's integer; 0 when absent, clamped when out of range.
int intIn(core::Amf const& record, char const* key) {
    core::Amf const* value = record.find(key);
    return value ? Utils::toIntClamped(static_cast<double>(*value)) : 0;
}

// Without an event the shared empty record stands in, so callers can look up keys without a null
// check and simply miss.
core::Amf const& replyOf(BaseCmd const& cmd) {
    static core::Amf const none;
    return cmd.getData() ? cmd.getData()->getAmf() : none;
}

// A numeric field becomes its integer text, so a "srcId" sent as 1234 and one sent as "1234" read
// the same; an absent one gives empty text.
std::string textIn(core::Amf const& record, char const* key) {
    core::Amf const* value = record.find(key);
    if (!value) return {};
    if (value->type() == core::Amf::TypeString) return static_cast<std::string>(*value);
    return std::to_string(static_cast<long long>(static_cast<double>(*value)));
}

// The leading digits of a source id as a number (0 when none), saturated.
int leadingNumber(std::string const& text) {
    long long number = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        number = number * 10 + (c - '0');
        // Checked after each digit, so the sum stops growing long before it could overflow. "12ab"
        // gives 12, "ab12" gives 0.
        if (number > 2147483647LL) return 2147483647;
    }
    return static_cast<int>(number);
}

bool isWholeInteger(std::string const& text) {
    // Ten characters at most keep stoll within its range. "3000000000" passes the digit test and
    // is then turned down by the range check at the end.
    if (text.empty() || text.size() > 10) return false;
    std::size_t first = text[0] == '-' ? 1 : 0;
    if (first == text.size()) return false;
    for (std::size_t i = first; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    long long const value = std::stoll(text);
    return value >= -2147483648LL && value <= 2147483647LL;
}

// Looks through the events bundled with the reply. Only the presence of "oppId" counts, not its
// value.
bool pairChangeWithOpponent(BaseCmd const& cmd) {
    auto const& reply = cmd.getData();
    auto const events = reply ? reply->getEventsSharedPtr() : nullptr;
    if (!events) return false;
    for (auto const& event : *events)
        if (event && event->getType() == BaseEvent::Type{30} && event->getAmf().find("oppId"))
            return true;
    return false;
}

} // namespace

CastSpellCmd::CastSpellCmd(std::string name, core::Amf const& data)
    : FightServCmd(std::move(name), data) {
    // Outside a started fight the template stays 0 and no turn is spent.
    if (!isActual()) return;
    core::Amf const& sent = getSentData();
    std::string const srcIdText = textIn(sent, "srcId");
    auto const& self = model().getSelfInfoShared();
    // The source is resolved in a fixed order: the fighter's dragon form, its personal spells, a
    // number that is itself the template id, then an item in the player's bag.
    int const srcNumber = leadingNumber(srcIdText);
    if (srcNumber != 0) {
        if (!self) return;
        if (self->checkDFSrcId(srcNumber)) {
            itemTplId_ = self->getDragonformItemTplId();
            setUserActiveIfFinishTurn(false, true);
            return;
        }
    }
    int const srcType = intIn(sent, "srcType");
    // A personal spell that is not found leaves the template at 0; the later branches are not
    // tried for it.
    if (self && srcType == Morvik::Battle::getFightConstValue("spellSrcType", "personal")) {
        auto const& spells = self->getSpells();
        if (auto byType = spells.find(srcType); byType != spells.end())
            if (auto spell = byType->second.find(srcIdText); spell != byType->second.end())
                itemTplId_ = spell->second.getItemTplId();
    } else if (isWholeInteger(srcIdText)) {
        // isWholeInteger has already bounded the value, so stoi does not throw here.
        itemTplId_ = std::stoi(srcIdText);
    } else if (UserVO* player = Morvik::User::findPlayer()) {
        if (ItemData const* item = player->getBag().getItem(srcIdText))
            if (ItemTpl const* tpl = item->getArticle()) itemTplId_ = tpl->get<"id">();
    }
    setUserActiveIfFinishTurn(false, true);
}

// Called with active false when the cast is built and true when it is refused, so the second call
// undoes the first. Without a loaded template it does nothing.
void CastSpellCmd::setUserActiveIfFinishTurn(bool active, bool notifyItems) {
    ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(itemTplId_);
    if (!tpl) return;
    if (tpl->get<"spellFinishTurn">()) {
        if (auto const& self = model().getSelfInfoShared()) self->setActive(active ? 1 : 0);
        if (notifyItems) notify(EvtFightItemsStatus);
        return;
    }
    auto const target = model().getUsers().getUser(intIn(getSentData(), "targetId"));
    // A refusal clears the pending cast with 0, and so does a cast on oneself; only a cast at
    // another fighter leaves its template marked.
    if (target) model().setCastTpl(active || target->isMe() ? 0 : itemTplId_);
}

void CastSpellCmd::result() {
    core::Amf const& sent = getSentData();
    core::Amf const& reply = replyOf(*this);
    auto const& self = model().getSelfInfoShared();
    int const srcType = intIn(sent, "srcType");
    UserVO* player = Morvik::User::findPlayer();
    // The belt becomes the active one only if the cast came from the belt the player has now.
    if (self && player &&
        srcType == Morvik::Battle::getFightConstValue("spellSrcType", player->getCurrentBelt()))
        self->setActiveBeltSrcType(srcType);
    if (auto const& owner = model().getOwnerInfo()) owner->incItemsUsedCountByTplId(itemTplId_);
    // Taken over before the locks below, which count from this round.
    if (self && reply.find("round")) self->setRound(intIn(reply, "round"));
    if (ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(itemTplId_)) {
        int const round = self ? self->getRound() : 0;
        // Each group is locked up to a round number, not for a duration: 3 rounds cast in round 5
        // store 8.
        for (auto const& [group, rounds] : tpl->get<"spellGroup">()) {
            // Saturating: a server's huge lock must not wrap into the past.
            long long const until = static_cast<long long>(rounds) + round;
            model().setSpellGroupRound(static_cast<int>(group),
                                       until > 2147483647LL ? 2147483647 : static_cast<int>(until));
        }
    }
    // An absent or zero "cnt" leaves the bag alone. The bag takes the source type by name, so the
    // number is turned back into its key.
    if (int const count = intIn(reply, "cnt"); count != 0 && player) {
        player->getBag().changeItemCount(textIn(sent, "srcId"),
                                         Morvik::Battle::getFightConstKey("spellSrcType", srcType),
                                         count);
        if (auto screen = ScreenPort::current()) screen->refreshPersSelfSpells();
    }
    ServCmd::result();
}

void CastSpellCmd::fault() {
    // The turn is given back before the events go out. The item event is raised below in any case,
    // hence the false.
    setUserActiveIfFinishTurn(true, false);
    notify(EvtFightNearPairMode);
    notify(EvtFightItemsStatus);
    ServCmd::fault();
}

void CompleteTurnCmd::fault() {
    notify(EvtFightNearPairMode);
    ServCmd::fault();
}

FightChangePointCmd::FightChangePointCmd(std::string name, core::Amf const& data)
    : FightServCmd(std::move(name), data) {
    // Being in all three queues, the move starts only when the last of them reaches it, after what
    // was waiting in each.
    if (isActual()) setQueues({"fight", "fpair1", "fpair2"});
}

void FightChangePointCmd::result() {
    // The new point comes from the link that was sent. An unknown link changes nothing, yet the
    // command still ends.
    if (auto const target =
            Morvik::Battle::findFightGraphLinkTarget(intIn(getSentData(), "fightGraphLinkId"))) {
        if (auto const& owner = model().getOwnerInfo()) owner->setFightGraphPointId(*target);
        model().setObsInfo(nullptr);
        model().setTrgAllyInfo(nullptr);
        model().setTrgEnemyInfo(nullptr);
    }
    ServCmd::result();
}

FightReadyCmd::FightReadyCmd(std::string name, core::Amf const& data)
    : FightServCmd(std::move(name), data) {
    // Set without the isActual test, since this request also counts before the fight has started.
    setQueues(CommandsQueue::FPAIR1);
}

void FightReadyCmd::result() {
    if (auto const& self = model().getSelfInfoShared()) self->setReady(true);
    // The ready flag is set either way; the event is held back when the same reply already brings
    // an opponent.
    if (!pairChangeWithOpponent(*this)) notify(EvtFightSelfReady);
    ServCmd::result();
}

FightSetObserveCmd::FightSetObserveCmd(std::string name, core::Amf const& data)
    : FightServCmd(std::move(name), data) {
    if (isActual()) setUrgent(true);
}

void FightSetObserveCmd::result() {
    // The reply decides here, and one without "persId" also reads as 0. The empty record clears
    // the observed fighter before the events tell the listeners.
    if (intIn(replyOf(*this), "persId") == 0) {
        model().obsInfoData(core::Amf(core::Amf::Map{}), false);
        notify(EvtFightObserveStopped);
        notify(EvtFightObsChanged);
    }
    ServCmd::result();
}

FightSetTargetCmd::FightSetTargetCmd(std::string name, core::Amf const& data)
    : FightServCmd(std::move(name), data) {
    if (isActual()) setUrgent(true);
}

void FightSetTargetCmd::result() {
    // Here the sent message decides: only giving up a target (0) before the preparation ends is
    // applied. Choosing a fighter changes nothing at this point.
    if (!model().getPrepareFinish() && intIn(getSentData(), "persId") == 0) {
        model().trgInfoData(getSentData(), false);
        CommandsManager::shared()->addSyncCmd(ItemStatusDispatchCmd::create(),
                                              core::Amf(core::Amf::Map{}), {});
    }
    ServCmd::result();
}

void FightSetTargetCmd::fault() {
    // The base call comes first here, so the command has ended by the time listeners hear of the
    // refusal.
    ServCmd::fault();
    notify(EvtFightTargetRefused, EventData{{"team", intIn(getSentData(), "team")}});
}

void SummonDragonCmd::result() {
    // Once the preparation is finished the reply's dragon is not taken over, but the event below
    // is still raised.
    if (!model().getPrepareFinish()) {
        core::Amf const& reply = replyOf(*this);
        if (auto const& self = model().getSelfInfoShared())
            self->setSummonedDragonId(intIn(reply, "dragonPersId"));
        if (core::Amf const* dragon = reply.find("dragon"))
            model().getUsers().setUser(BaseEvent::construct(*dragon, BaseEvent::Type{10}));
    }
    notify(EvtFightDragonSummoned);
    ServCmd::result();
}

void SummonDragonCmd::fault() {
    notify(EvtFightSummonRefused);
    ServCmd::fault();
}
