/*
 * Holds the player's state on the client and keeps it in step with the server. World resets,
 * server messages and store transactions arrive through the shared model's events; onMessage()
 * handles a message by type and then offers it to three further handlers. A full user info is
 * applied field by field, partly through the same setters other code can call, and many changes
 * are announced by scheduling numbered events. The data sits in impl_, which reset() returns to
 * its starting values in place. The flag reinitProcess marks that a whole new state is being
 * applied, so level and rank changes are not reported as rises.
 */
#include "user/UserVO.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "messages/BaseEvent.h"
#include "messages/RecordLookups.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "messages/records/SocialReplies.h"
#include "messages/records/UserInfoRecords.h"
#include "network/commands/GameCommands.h"
#include "network/store/MorvikStore.h"
#include "templates/House.h"
#include "templates/LoadedTemplates.h"
#include "templates/PaymentTemplates.h"
#include "user/Bag.h"
#include "user/EquipPorts.h"
#include "user/ExpirableItemsPort.h"
#include "user/ItemMessagePorts.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Evt kWorldReset = static_cast<Evt>(297);
constexpr Evt kServerEvent = static_cast<Evt>(18);

// The sink lives in a function static, so it is built on first use and can be set before a player
// exists. It is shared by all players and outlives each of them; an empty sink means income is not
// reported.
UserVO::MoneyIncomeSink& moneyIncomeSink() {
    static UserVO::MoneyIncomeSink sink;
    return sink;
}

// The player whose belt the bag asks: a new player is made before the old
// one is dropped, so the old one leaves the hook alone.
UserVO const* beltOwner = nullptr;

// Lets the code below name events by plain number; without a second argument the event carries an
// empty payload.
void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

} // namespace

UserVO::UserVO() : impl_(std::make_unique<Detail::UserVOImpl>()) {
    // "init" matches none of the reasons reset() tests for, so building a player fills the
    // starting values without scheduling 98 or 99.
    reset("init");
    auto const& model = Model::sharedInstance();
    model->addEventListener(EvtStoreTransaction, this);
    model->addEventListener(kWorldReset, this);
    model->addEventListener(kServerEvent, this);
    // The bag asks the player which belt is active.
    beltOwner = this;
    // The hook captures this player, so it must not outlive it; the destructor takes it back. It
    // reads currentBelt at each call, so a later change of belt needs no new hook.
    Bag::setCurrentBelt([this] { return impl_->currentBelt; });
    impl_->chat.setPlayer(this);
    // The level is passed as a function rather than a number because it is still 0 here and
    // changes with later messages.
    impl_->events.setLevelSource([this] { return impl_->level; });
    registerStateView_();
}

UserVO::~UserVO() {
    // This comes before the early return so that a player already replaced as belt owner is
    // unregistered too; the return skips just the belt hook.
    unregisterStateView_();
    if (beltOwner != this) return;
    beltOwner = nullptr;
    Bag::setCurrentBelt(nullptr);
}

void UserVO::setMoneyIncomeSink(MoneyIncomeSink sink) {
    moneyIncomeSink() = std::move(sink);
}

// Clears the state member by member instead of replacing impl_, so references handed out by the
// getters stay valid. The reason decides the side effects: "init" is silent, "userState" schedules
// 98 and 99, and "reset" schedules 98 and also drops the fight results. A new field that belongs
// to one session has to be added here by hand.
void UserVO::reset(std::string const& why) {
    Detail::UserVOImpl& s = *impl_;
    s.nick.clear();
    s.id = s.level = s.exp = s.gender = s.honor = s.honor2 = 0;
    s.isAdmin = false;
    s.activeFarmProf = s.profChangeCnt = 0;
    s.rank = s.rank2 = s.repRankId = s.areaId = 0;
    s.kind = s.trend = s.botTplId = s.fashionId = s.fashionBgId = 0;
    // Unknown until the server sends them.
    s.money = -1;
    // The negative value is more than a placeholder: setMoney() takes it to mean there is no
    // earlier balance to compare with, so the first balance is not reported as income. getReal()
    // and getMoney() show it as 0.
    s.real = -1;

    s.fashionIds.clear();
    s.fashionBgIds.clear();
    s.agilT0 = s.agilT1 = s.hpT0 = s.hpT1 = s.instAgilT0 = s.instAgilT1 = 0;
    s.invis = false;

    s.currentBelt = "belt";
    s.currentLinked = "linked";

    s.parts.clear();
    s.skills.clear();
    s.attrs.clear();
    s.queues.clear();
    s.npcItemGroups.clear();
    s.npcItemExpiration.clear();
    s.npcPurchases.clear();
    s.npcBeltPurchaseSeq = 0;
    s.targetEventAreaId = 0;

    s.bag.clear();
    s.areaLinks.clear();
    s.autoUseItems.clear();
    s.mounts.clear();
    s.instantKillTime = 0;
    s.freegoldStatus = false;
    s.looks.clear();
    s.cells.clear();
    s.storeFavorites.clear();
    s.ignoreList.clear();
    s.mapSettings.clear();
    s.bonusNetworks.clear();
    // The list holds addresses so that the loop changes the members themselves and not copies of
    // them.
    for (core::Amf* record :
         {&s.storeSettings, &s.bottomPanelSettings, &s.chatTabs, &s.slotsSeen, &s.fightListSettings,
          &s.playersTabsFilters, &s.tutorials, &s.eventTasks, &s.globalSettings})
        record->undef();
    // Negative infinity lies before every finite time, so it cannot be mistaken for a real end
    // time, as 0 might be.
    s.eventTasksFirstEnd = -std::numeric_limits<double>::infinity();
    s.fashionCmdImageId = s.fashionCmdBgId = s.fashionCmdSeq = 0;
    s.achievements.clear();
    s.loanPayOffSeq = 0;
    s.autoBuyCounts.clear();
    s.tasks.clear();
    s.currentNpc = NpcDialogData();
    s.questProcess = ProcessQuestData();
    s.clan = ClanVO();
    s.trading = false;
    s.userFarmPoints.clear();
    s.areaFarmPoints.clear();

    s.married.reset();
    s.gifts.clear();
    s.dailyBonus = Bonus();
    s.onlineBonus = OnlineBonus();
    s.houses.clear();
    s.myHouses.clear();
    s.spellIds.clear();
    s.followedQuests.clear();
    s.recipes.clear();
    s.buffs.clear();
    s.calendar.clear();
    s.userTrackings.clear();
    s.gag = GagSet();
    s.moneyBonus = UserMoneyBonus();
    s.isMentor = false;
    s.mode = Mode();
    s.chat.clear();
    s.dock = DockVO();
    s.party.clear();
    s.dragon.clear();
    s.friends.clear();
    s.raid.clear();
    s.punishments.clear();
    s.events.clear();
    // Fight results survive a "userState" reset, which can arrive while a battle is still on
    // screen.
    if (why == "reset") s.fightResults.clear();
    s.extUser = UserFullPubData();
    s.pubDataCompare = false;
    s.pubDataNick.clear();
    s.presets.clear();
    s.presetInProcess = Preset();
    s.presetCmdSeq = 0;

    // These come last so that the events are scheduled when the fields are already cleared. A
    // "userState" reset gives 98 and then 99.
    if (why == "userState" || why == "reset") schedule(98);
    if (why == "userState") schedule(99);
}

void UserVO::onEvent(Evt evt, EventDispatcher* /*from*/, EventData const& data) {
    // The switch works on plain integers because two of the codes are numbers cast to Evt, while
    // the third is a named value.
    switch (static_cast<int>(evt)) {
    case kWorldReset:
        reset("reset");
        break;
    case kServerEvent:
        // An event without the "evt" entry yields a null pointer here and is dropped.
        if (auto event = getEventData<std::shared_ptr<BaseEvent>>(data, "evt", nullptr))
            onMessage(event);
        break;
    case EvtStoreTransaction: {
        // Raised inside the frame's drain: a malformed payload is ignored
        // rather than thrown out of it.
        std::string const* transactionId = findEventData<std::string>(data, "transactionId");
        if (transactionId == nullptr) break;
        MorvikStore const& store = MorvikStore::sharedInstance();
        // The id is recorded only after the transaction is complete and its payment is found. An
        // event that comes too early therefore leaves no trace, and a later one for the same
        // transaction can still be credited.
        if (!store.isTransactionComplete(*transactionId)) break;
        Payment const* payment =
            Morvik::Templates::findLoadedPayment(store.getProductIdByTransactionId(*transactionId));
        if (payment == nullptr) break;
        // insert() reports false for an id already in the set, so a transaction announced twice
        // gives one income report. reset() does not clear this set, so the rule also holds across
        // a world reset.
        if (!impl_->creditedTransactions.insert(*transactionId).second) break;
        // Real money arrives with the next setMoney, which shows its own card.
        if (payment->get<"moneyType">() == Morvik::Templates::getLoadedEnum("moneyType", "game"))
            onMoneyIncome(payment->get<"amount">(), false);
        break;
    }
    default:
        break;
    }
}

void UserVO::onMessage(std::shared_ptr<BaseEvent> const& event) {
    if (!event) return;
    // UserSlots::update() fills existing slots only, so they have to be there before a user info
    // is handled. Later messages find the map filled and skip this.
    if (impl_->userSlots.isEmpty()) impl_->userSlots.createUserSlots();
    switch (static_cast<int>(event->getType())) {
    case SetFashionReply::kType:
        // The number was stored by setFashionCmd(). A reply to an earlier command does not match
        // and leaves the pending one untouched; after a reset the stored number is 0, so a late
        // reply with another number is ignored as well.
        if (event->getSeq() != impl_->fashionCmdSeq) break;
        if (event->getStatus()) {
            Detail::UserVOImpl& s = *impl_;
            s.fashionId = s.fashionCmdImageId;
            s.fashionBgId = s.fashionCmdBgId;
            // Keeps the owned lists free of duplicates: with 3 and 5 in the list, adding 5 changes
            // nothing and adding 7 gives 3, 5, 7.
            auto addOnce = [](std::vector<int>& ids, int id) {
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
            };
            addOnce(s.fashionIds, s.fashionId);
            addOnce(s.fashionBgIds, s.fashionBgId);
            schedule(102);
        }
        // The pending command is cleared after a refusal too; in that case the worn fashion stays
        // as it was.
        impl_->fashionCmdImageId = impl_->fashionCmdBgId = impl_->fashionCmdSeq = 0;
        break;
    case ChatUsers::kType:
        if (auto users = std::dynamic_pointer_cast<ChatUsers>(event)) {
            impl_->chat.setUsers(users->getUsers());
            schedule(216, {{"users", users->getUsers()}});
        }
        break;
    case ChatUsersDiff::kType:
        if (auto diff = std::dynamic_pointer_cast<ChatUsersDiff>(event)) {
            // The chat is changed before the event is scheduled, and the event carries the same
            // two lists, so a listener can apply the difference without comparing whole user
            // lists.
            impl_->chat.modifyUsers(diff->getUsersIn(), diff->getUsersOut());
            schedule(217, {{"usersIn", diff->getUsersIn()}, {"usersOut", diff->getUsersOut()}});
        }
        break;
    // The dock and ship events.
    case 205:
    case 206:
    case 207:
    case 208:
    case 209:
    case 210:
    case 211:
    case 212:
    case 213:
    case 214:
    case 215:
    case 216:
    case 217:
    case 218:
        impl_->dock.deserialize(event);
        break;
    // The profile window's answer: 215 is raised before the record is
    // replaced, with the nick and compare flag of the request.
    case UserFullPubDataReply::kType:
        if (auto reply = std::dynamic_pointer_cast<UserFullPubDataReply>(event)) {
            schedule(215, {{"seq", reply->getSeq()},
                           {"status", reply->getStatus()},
                           {"compare", impl_->pubDataCompare},
                           {"nick", impl_->pubDataNick}});
            impl_->extUser = reply->getUser();
        }
        break;
    case EnterReply::kType:
        onServerMessageEventEnterReply(std::dynamic_pointer_cast<EnterReply>(event));
        break;
    case ProcessStoreReply::kType:
        if (auto reply = std::dynamic_pointer_cast<ProcessStoreReply>(event)) {
            onNpcItemResult(reply->getSeq(), reply->getStatus(), reply->getNpcItems());
            // An empty group list means no news and keeps the old counts. A filled one replaces
            // them all, so a group it does not name is dropped.
            if (!reply->getNpcItemGroups().empty()) {
                impl_->npcItemGroups.clear();
                for (auto const& [group, count] : reply->getNpcItemGroups())
                    impl_->npcItemGroups[group] = count;
            }
        }
        break;
    // The dragon raises its own events (125, 126).
    case DragonInfo::kType:
        if (auto info = std::dynamic_pointer_cast<DragonInfo>(event))
            impl_->dragon.updateInfo(info->getData(), true);
        break;
    case AddDragonBuff::kType:
        if (auto buff = std::dynamic_pointer_cast<AddDragonBuff>(event))
            impl_->dragon.addBuff(buff->getData());
        break;
    default:
        forwardReply(event);
        break;
    }
    // All three handlers get every message, including those the switch has dealt with, and their
    // results are not used here. A type handled in two places is therefore processed twice.
    onMessageInternal1(event);
    onMessageInternal2(event);
    onMessageInternal3(event);
}

// The social and notification messages, the full user information among them.
bool UserVO::onMessageInternal1(std::shared_ptr<BaseEvent> const& event) {
    switch (static_cast<int>(event->getType())) {
    case UserInfo::kType:
        if (auto info = std::dynamic_pointer_cast<UserInfo>(event)) {
            onServerMessageEventUserInfo(info);
            return true;
        }
        return false;
    default:
        // The handlers are tried in order, and the first that returns true ends the search, so a
        // message type should be claimed by one of them.
        return onGroupMessage(event) || onNoticeMessage(event) || onPresetReply(event);
    }
}

namespace {

// Replaces the target entry by entry, which also works when the source is another map type with
// convertible keys and values. Entries absent from the source are gone afterwards.
template <class K, class V, class From> void copyInto(std::map<K, V>& to, From const& from) {
    to.clear();
    for (auto const& [key, value] : from) to[key] = value;
}

} // namespace

namespace {

// The rented houses whose rent end the chest panel watches: neither always
// available nor a clan's, not bought, and more than a day of rent left.
void watchRentedHouses(Detail::UserVOImpl& s, double now) {
    s.myHouses.clear();
    for (auto const& [id, house] : s.houses) {
        // A house without a loaded template is skipped, since its kind cannot be checked.
        House const* tpl = Morvik::Templates::findLoadedHouse(id);
        if (!tpl || tpl->get<"availableAlways">() || tpl->get<"clan">()) continue;
        double const rent = house.get<"rent">();
        // The rent value is an end time in seconds. With now at 100000, an end of 200000 leaves
        // 100000 seconds and the house is watched; an end of 186400 leaves exactly 86400 and it is
        // not.
        if (house.get<"bought">() > 0 || rent == 0 || rent - now <= 86400) continue;
        s.myHouses.insert(id);
    }
}

} // namespace

// Nearly every field is optional: an absent one keeps the stored value, while a present 0 or empty
// value is applied. The same method thus serves both a whole new state and a small update. The
// order matters in places, because later steps read fields stored by earlier ones.
void UserVO::onServerMessageEventUserInfo(std::shared_ptr<UserInfo> const& info) {
    Detail::UserVOImpl& s = *impl_;
    UserInfo const& u = *info;
    if (u.get<"userState">()) {
        // The reset has to run before any field is read, or it would wipe what was just applied.
        // The flag is raised before the setters below, since setLevel() and the rank setters look
        // at it.
        reset("userState");
        s.reinitProcess = true;
        // A state reset during a battle: its screen leaves once it finishes.
        auto* screens = Morvik::User::getItemMessageScreens();
        auto* battle = Morvik::User::getItemMessageBattle();
        if (screens != nullptr && battle != nullptr && screens->isFightMode())
            battle->setAutoExitAfterFinish(true);
    } else {
        s.reinitProcess = false;
    }
    if (auto const& v = u.get<"id">()) s.id = *v;
    if (auto const& v = u.get<"access">()) s.access = *v;

    // These go through the setters because each has its own event and its own rule for when to
    // raise it; a direct assignment would leave listeners unaware.
    if (auto const& v = u.get<"level">()) setLevel(*v);
    if (auto const& v = u.get<"exp">()) setExp(*v);
    if (auto const& v = u.get<"rank">()) setRank(*v);
    if (auto const& v = u.get<"honor">()) setHonor(*v);
    if (auto const& v = u.get<"rank2">()) setRank2(*v);
    if (auto const& v = u.get<"honor2">()) setHonor2(*v);

    if (auto const& v = u.get<"gender">()) s.gender = *v;
    if (auto const& v = u.get<"kind">()) setKind(*v);
    if (auto const& v = u.get<"nick">()) s.nick = *v;
    if (auto const& v = u.get<"areaId">()) setArea(*v);
    if (auto const& v = u.get<"skills">()) s.skills = *v;
    if (auto const& v = u.get<"money">()) setMoney(*v);
    if (auto const& v = u.get<"invis">()) s.invis = *v;
    if (auto const& v = u.get<"itemPresets">()) setPresets(*v);

    if (auto const& v = u.get<"fashionId">()) s.fashionId = *v;
    if (auto const& v = u.get<"fashionBgId">()) s.fashionBgId = *v;
    if (auto const& v = u.get<"fashionIds">()) setFashionIds(*v);
    if (auto const& v = u.get<"fashionBgIds">()) setFashionBgIds(*v);
    if (auto const& v = u.get<"achievements">()) setAchievements(*v);

    // A bot's looks win over the outward data.
    bool looksChanged = false;
    if (auto const& v = u.get<"outward">()) {
        s.looks.deserialize(*v);
        looksChanged = true;
    }
    if (auto const& v = u.get<"botTplId">()) {
        s.botTplId = *v;
        core::Amf outward;
        // The lookup depends on the gender as well as the bot, so gender must have been applied
        // above. When no looks are found, those from the outward data stay.
        if (Morvik::Messages::Detail::findBotLooks(s.botTplId, s.gender, outward)) {
            s.looks.deserialize(outward);
            looksChanged = true;
        }
    }
    // One event covers both sources, so a message with outward data and a bot id does not announce
    // the looks twice.
    if (looksChanged) schedule(251);

    if (auto const& v = u.get<"availableSmiles">()) s.availableSmiles = *v;
    if (auto const& v = u.get<"availableGifts">()) {
        s.availableGifts.clear();
        // Only the gift ids matter here; the keys are dropped, and the set folds repeated ids into
        // one.
        for (auto const& [key, giftId] : *v) s.availableGifts.insert(giftId);
    }
    if (auto const& v = u.get<"married">()) s.married = *v;
    if (auto const& v = u.get<"gifts">()) {
        // Gifts are merged under their own id, not under the key of the message. Earlier gifts
        // stay, and one with a known id is overwritten.
        for (auto const& [key, gift] : *v) s.gifts[gift.get<"id">()] = gift;
        schedule(225);
    }

    if (auto const& v = u.get<"admin">()) s.isAdmin = *v;
    if (auto const& v = u.get<"trend">()) setTrend(*v);

    double const now = Morvik::Network::Default::getTime();
    bool dailyBonusDue = false;
    if (auto const& v = u.get<"dailyBonus">()) {
        s.dailyBonus = *v;
        // The bonus is due once its time lies in the past: with a time of 1000 it is due at 1001
        // but not at 1000. The result is kept for the money bonus event further down.
        dailyBonusDue = s.dailyBonus.get<"time">() < now;
        if (dailyBonusDue) schedule(163);
    }
    if (auto const& v = u.get<"onlineBonus">()) {
        s.onlineBonus = *v;
        schedule(164);
    }

    if (auto const& v = u.get<"activeFarmProf">()) {
        s.activeFarmProf = *v;
        schedule(139, {{"farmProf", *v}});
    }
    if (auto const& v = u.get<"profChangeCnt">()) s.profChangeCnt = *v;
    if (auto const& v = u.get<"freegoldStatus">()) s.freegoldStatus = *v;

    if (auto const& v = u.get<"agilT0">()) s.agilT0 = *v;
    if (auto const& v = u.get<"agilT1">()) s.agilT1 = *v;
    if (auto const& v = u.get<"hpT0">()) s.hpT0 = *v;
    if (auto const& v = u.get<"hpT1">()) s.hpT1 = *v;
    if (auto const& v = u.get<"instAgilT0">()) s.instAgilT0 = *v;
    if (auto const& v = u.get<"instAgilT1">()) s.instAgilT1 = *v;

    if (auto const& v = u.get<"parts">()) copyInto(s.parts, *v);
    if (auto const& v = u.get<"houses">()) {
        schedule(247);
        copyInto(s.houses, *v);
        // Reads the houses just copied, so it must follow the copy.
        watchRentedHouses(s, now);
    }

    s.userSlots.update(s.bag);
    if (auto const& v = u.get<"items">()) s.bag.setItems(*v);

    if (auto const& v = u.get<"npcItemGroups">()) copyInto(s.npcItemGroups, *v);
    if (auto const& v = u.get<"npcItemGroupsExpiration">()) copyInto(s.npcItemExpiration, *v);

    if (auto const& v = u.get<"attrs">()) {
        // Attributes are merged by name, so those the message does not mention keep their values.
        // The event then carries just the attributes that were sent.
        for (auto const& [name, value] : *v) setAttribute(name, value);
        schedule(157, {{"attrs", *v}});
    }
    if (auto const& v = u.get<"book">()) {
        s.spellIds.clear();
        for (auto const& [key, spellId] : *v) s.spellIds.push_back(spellId);
        schedule(165);
    }
    if (auto const& v = u.get<"recipes">()) {
        // Recipes are added to those already known, under the key the server uses, whereas the
        // spell list above is rebuilt from scratch.
        for (auto const& [key, recipe] : *v) s.recipes[key] = recipe;
        schedule(151);
    }
    if (auto const& v = u.get<"buffs">()) {
        // Buffs are a full list each time, so the old ones are cleared first; without that an
        // ended buff would stay. They are stored again under their own id.
        s.buffs.clear();
        for (auto const& [key, buff] : *v) s.buffs[buff.get<"id">()] = buff;
        schedule(153);
    }

    if (auto const& v = u.get<"tasks">()) {
        applyUserInfoTasks(v->get<"active">(), v->get<"finished">());
        schedule(120);
    }

    if (auto const& v = u.get<"areaLinks">()) {
        copyInto(s.areaLinks, *v);
        schedule(103, {{"areaLinks", *v}});
    }
    if (auto const& v = u.get<"calendar">()) {
        copyInto(s.calendar, *v);
        schedule(167);
    }
    if (auto const& v = u.get<"userTracking">())
        for (auto const& [key, tracking] : *v) s.userTrackings.push_back(tracking);
    if (auto const& v = u.get<"gag">()) s.gag = *v;

    if (auto const& v = u.get<"farmPoints">()) {
        s.userFarmPoints.clear();
        // Each point gets a new object, so a pointer someone kept from an earlier message still
        // works but shows the old data.
        for (auto const& [id, record] : *v)
            s.userFarmPoints[id] = std::make_shared<UserFarmPointVO>(record, id);
        schedule(140);
    }

    if (auto const& v = u.get<"queueList">()) {
        for (auto const& [key, entry] : *v) {
            // Entries in this list are marked as the player's own. Each one gets its own event,
            // scheduled after the entry is stored.
            updateQueueInfo(entry, true);
            schedule(198, {{"queueId", entry.get<"id">()}});
        }
    }

    if (auto const& v = u.get<"followedQuests">()) copyInto(s.followedQuests, *v);
    if (auto const& v = u.get<"mounts">()) copyInto(s.mounts, *v);
    if (auto const& v = u.get<"autoUseItemTpls">()) {
        copyInto(s.autoUseItems, *v);
        schedule(159);
    }

    // The items were stored further up, but their event is scheduled only now, when attributes,
    // tasks, mounts and auto-use items from the same message are in place too.
    if (u.get<"items">()) schedule(148);
    if (u.get<"items">())
        if (auto expirable = ExpirableItemsPort::current()) expirable->onItemsInfo();

    if (auto const& v = u.get<"instantKillTime">()) s.instantKillTime = *v;

    if (auto const& v = u.get<"moneyBonus">()) {
        s.moneyBonus.setBonus(v->get<"bonus">());
        s.moneyBonus.setExpireTime(v->get<"expireTime">());
        // A limit of 0 is a bonus without a cap, as the bank shows it.
        if (auto const& limit = v->get<"limit">()) s.moneyBonus.setLimit(*limit);
        // The delay flag is true when this same message also made the daily bonus due, so a
        // listener can tell that both arrive together.
        schedule(227, {{"moneyBonus", *v}, {"delay", dailyBonusDue}});
    }
    // The mere presence of the field marks the player as a mentor; its contents are applied later
    // by setMentors().
    if (u.get<"mentors">()) s.isMentor = true;
    if (auto const& v = u.get<"maxLoan">()) s.maxLoan = *v;
    if (auto const& v = u.get<"loan">()) s.loan = *v;

    if (auto const& v = u.get<"customData">()) {
        for (auto const& [key, text] : *v) loadCustomData(key, text);
        // Without a stored record the settings window's state fills one.
        if (v->find("globalSettings") == v->end()) Morvik::User::setGlobalSettings(false);
        // Skipped for a whole new state ("userState") that brings its custom data.
        if (!u.get<"userState">() || v->empty()) checkVeryFirstLogin(*v);
    }

    if (auto const& v = u.get<"party">()) setParty(*v);
    if (auto const& v = u.get<"mentors">()) setMentors(v->get<"members">());
    if (auto const& v = u.get<"clan">()) applyUserInfoClan_(*v);
    if (auto const& v = u.get<"mode">()) {
        s.mode = *v;
        // The event carries the veryFirstLogin flag as it stands after the custom data step, so
        // this block must stay below it.
        schedule(166, {{"mode", s.mode}, {"veryFirstLogin", s.veryFirstLogin}});
    }
    if (auto const& v = u.get<"raid">()) setRaid(*v);

    if (auto const& v = u.get<"expiredOfflineItems">())
        if (auto expirable = ExpirableItemsPort::current())
            expirable->setItemsExpiredWhileOffline(*v);

    // Scheduled for every user info, whichever fields it held. The flag is lowered at the very
    // end, so the next level or rank change counts as a real one again.
    schedule(102);
    s.reinitProcess = false;
}

// Merges one queue record into the list and returns whether the queue was known before. Fields
// absent from the record keep their old values, with the start time as the exception. The work is
// done on a copy that is written back at the end.
bool UserVO::updateQueueInfo(QueueData const& data, bool mine) {
    int const id = data.get<"id">();
    auto found = impl_->queues.find(id);
    bool const known = found != impl_->queues.end();
    UserQueue entry;
    if (known) {
        entry = found->second;
    } else {
        entry.set<0>(id);
        // A queue seen for the first time starts as not the player's own, until a caller passes
        // mine as true.
        entry.set<1>(false);
    }
    if (auto const& v = data.get<"bid">()) entry.set<8>(*v);
    if (auto const& v = data.get<"minBid">()) entry.set<9>(*v);
    if (auto const& v = data.get<"totalBid">()) entry.set<11>(*v);
    if (auto const& v = data.getInfoOptional()) entry.setInfo(*v);
    if (auto const& v = data.getStringInfoOptional()) entry.setStringInfo(*v);
    if (auto const& v = data.get<"kindInfo">()) entry.set<13>(*v);
    if (auto const& v = data.get<"startPriority">()) entry.set<5>(*v);
    if (auto const& v = data.get<"minLevel">()) entry.set<6>(*v);
    if (auto const& v = data.get<"queueTplId">()) entry.set<4>(*v);
    if (auto const& v = data.get<"stableBid">()) entry.set<10>(*v);
    // Unlike the other fields, an absent start time is stored as 0: a queue with a start of 500
    // that is updated without one no longer has a start time.
    entry.set<3>(data.get<"startTime">().value_or(0.0));
    if (auto const& v = data.get<"teamId">()) entry.set<2>(*v);
    if (auto const& v = data.get<"teamInfo">()) entry.set<12>(*v);
    if (auto const& v = data.get<"place">()) entry.set<7>(*v);
    // The mark is set here but not taken away, so a later update with mine false leaves the
    // player's own queue marked.
    if (mine) entry.set<1>(true);
    impl_->queues[id] = std::move(entry);
    return known;
}

// The pointer goes straight into the map. It stays valid while other queues are added and shows
// later updates of its own queue, but a reset empties the map and ends it, so it should not be
// kept.
UserQueue const* UserVO::getQueueById(int queueId) const {
    auto it = impl_->queues.find(queueId);
    return it == impl_->queues.end() ? nullptr : &it->second;
}

std::map<int, UserQueue> const& UserVO::getQueueList() const {
    return impl_->queues;
}
double UserVO::getAgilT0() const {
    return impl_->agilT0;
}
double UserVO::getAgilT1() const {
    return impl_->agilT1;
}
double UserVO::getHpT0() const {
    return impl_->hpT0;
}
double UserVO::getHpT1() const {
    return impl_->hpT1;
}
double UserVO::getInstAgilT0() const {
    return impl_->instAgilT0;
}
double UserVO::getInstAgilT1() const {
    return impl_->instAgilT1;
}
double UserVO::getInstantKillTime() const {
    return impl_->instantKillTime;
}
// Stores the time without an event; a screen that shows it has to read it again.
void UserVO::setInstantKillTime(double time) {
    impl_->instantKillTime = time;
}
bool UserVO::getFreegoldStatus() const {
    return impl_->freegoldStatus;
}
std::map<int, int> const& UserVO::getAreaLinks() const {
    return impl_->areaLinks;
}
std::map<int, int> const& UserVO::getMounts() const {
    return impl_->mounts;
}
std::map<int, int> const& UserVO::getAutoUseItems() const {
    return impl_->autoUseItems;
}
std::map<int, int> const& UserVO::getNpcItemGroupsCount() const {
    return impl_->npcItemGroups;
}
std::map<int, double> const& UserVO::getNpcItemExpiration() const {
    return impl_->npcItemExpiration;
}

int UserVO::getLevel() const {
    return impl_->level;
}
int UserVO::getId() const {
    return impl_->id;
}
int UserVO::getBotTplId() const {
    return impl_->botTplId;
}
int UserVO::getKind() const {
    return impl_->kind;
}
int UserVO::getAreaId() const {
    return impl_->areaId;
}
int UserVO::getGender() const {
    return impl_->gender;
}
int UserVO::getTrend() const {
    return impl_->trend;
}
int UserVO::getRank() const {
    return impl_->rank;
}
int UserVO::getRank2() const {
    return impl_->rank2;
}
// Before the first balance arrives the stored value is -1, which callers see as 0. They cannot
// tell an unknown balance from an empty one.
int UserVO::getReal() const {
    return std::max(impl_->real, 0);
}
int UserVO::getMoney() const {
    return std::max(impl_->money, 0);
}
std::string const& UserVO::getNick() const {
    return impl_->nick;
}
bool UserVO::getIsAdmin() const {
    return impl_->isAdmin;
}
int UserVO::getActiveFarmProf() const {
    return impl_->activeFarmProf;
}
int UserVO::getExp() const {
    return impl_->exp;
}
int UserVO::getHonor() const {
    return impl_->honor;
}
int UserVO::getHonor2() const {
    return impl_->honor2;
}
int UserVO::getRepRankId() const {
    return impl_->repRankId;
}
int UserVO::getProfChangeCnt() const {
    return impl_->profChangeCnt;
}
int UserVO::getFashionId() const {
    return impl_->fashionId;
}
int UserVO::getFashionBgId() const {
    return impl_->fashionBgId;
}
bool UserVO::getInvis() const {
    return impl_->invis;
}

// An unknown attribute reads as 0, the same as one that is stored with the value 0.
double UserVO::getAttr(std::string const& name) const {
    auto it = impl_->attrs.find(name);
    return it == impl_->attrs.end() ? 0.0 : it->second;
}

bool UserVO::hasAchievement(int id) const {
    return impl_->achievements.count(id) > 0;
}

// The event is scheduled even when the value is the same as before; setLevel() below is stricter.
void UserVO::setExp(int exp) {
    impl_->exp = exp;
    schedule(104, {{"exp", exp}});
}

void UserVO::setKind(int kind) {
    impl_->kind = kind;
    schedule(105, {{"kind", kind}});
}

void UserVO::setLevel(int level) {
    int const stored = impl_->level;
    // Must be worked out before the new level is stored. From 5 to 6 is a rise; from 0 to 6 is the
    // first level and not a rise; from 6 to 5 still raises the event, with levelUp false. During a
    // state reset no change counts as a rise.
    bool const levelUp = stored > 0 && stored < level && !impl_->reinitProcess;
    // A level of 0 is ignored, so the stored level goes back to 0 through reset() alone.
    if (level == stored || level == 0) return;
    impl_->level = level;
    schedule(106, {{"level", level}, {"levelUp", levelUp}});
}

void UserVO::setHonor(int honor) {
    impl_->honor = honor;
    schedule(107, {{"honor", honor}});
}

void UserVO::setHonor2(int honor2) {
    impl_->honor2 = honor2;
    schedule(108, {{"honor2", honor2}});
}

namespace {

// A first rank, an unchanged one and 0 raise nothing; any other change
// reports "up" unless a whole new state is applied (a lower rank too).
void storeRank(int& stored, int rank, bool reinit, int code, char const* key, char const* upKey) {
    int const old = stored;
    // The rank is stored before the tests, so the silent cases change it too. If 0 arrives after
    // 3, the 0 is kept, and a following 4 then counts as a first rank and raises nothing.
    stored = rank;
    if (rank == 0 || old == 0 || old == rank) return;
    schedule(code, {{key, rank}, {upKey, !reinit}});
}

} // namespace

void UserVO::setRank(int rank) {
    storeRank(impl_->rank, rank, impl_->reinitProcess, 109, "rank", "rankUp");
}

void UserVO::setRank2(int rank2) {
    storeRank(impl_->rank2, rank2, impl_->reinitProcess, 110, "rank2", "rank2Up");
}

void UserVO::setTrend(int trend) {
    impl_->trend = trend;
    schedule(111, {{"trend", trend}});
}

void UserVO::setArea(int areaId) {
    impl_->areaId = areaId;
    // The items belong to the area, so they are dropped on every call, even when the id is the
    // same as before.
    impl_->areaItems.clear();
    schedule(169, {{"areaId", areaId}});
}

// This setter and the five after it store their value and raise no event, unlike setKind() or
// setTrend().
void UserVO::setGender(int gender) {
    impl_->gender = gender;
}
void UserVO::setNick(std::string const& nick) {
    impl_->nick = nick;
}
void UserVO::setBotTplId(int botTplId) {
    impl_->botTplId = botTplId;
}
void UserVO::setInvis(bool invis) {
    impl_->invis = invis;
}
void UserVO::setFashionId(int fashionId) {
    impl_->fashionId = fashionId;
}
void UserVO::setFashionBgId(int fashionBgId) {
    impl_->fashionBgId = fashionBgId;
}

void UserVO::setMoney(Money const& money) {
    impl_->money = money.getGameCoins();
    int const newReal = money.getRealCoins();
    // A negative amount of real coins is ignored and keeps the old balance; game coins are stored
    // without such a test.
    if (newReal >= 0 && newReal != impl_->real) {
        int const oldReal = impl_->real;
        impl_->real = newReal;
        // Income needs a known earlier balance. From -1 to 50 reports nothing, from 50 to 80
        // reports 30, and from 80 to 60 just stores 60. The new balance is stored first, so a sink
        // that asks the player for it gets the new value.
        if (oldReal >= 0 && newReal - oldReal >= 1) onMoneyIncome(newReal - oldReal, true);
    }
    schedule(112);
}

void UserVO::onMoneyIncome(int amount, bool isReal) {
    if (moneyIncomeSink()) moneyIncomeSink()(amount, isReal);
}

int UserVO::getMoneyWithType(int moneyType) const {
    // Every type other than "real" is answered with the game coins, unknown types included.
    return moneyType == Morvik::Templates::getLoadedEnum("moneyType", "real") ? getReal()
                                                                              : getMoney();
}

void UserVO::setSkills(AmfMap<double> const& skills) {
    impl_->skills = skills;
}
AmfMap<double> const& UserVO::getSkills() const {
    return impl_->skills;
}

int UserVO::getSkill(std::string const& name) const {
    auto it = impl_->skills.find(name);
    // Skills are stored as doubles, so the value is brought into the range of int instead of being
    // cast directly. An unknown skill reads as 0.
    return it == impl_->skills.end() ? 0 : Utils::toIntClamped(it->second);
}

void UserVO::setAttribute(std::string const& name, int value) {
    impl_->attrs[name] = value;
}

// Adds to the stored attributes and overwrites equal names; it does not remove the others.
void UserVO::setAttrs(std::map<std::string, int> const& attrs) {
    for (auto const& [name, value] : attrs) setAttribute(name, value);
}

std::map<std::string, int> const& UserVO::getAttrs() const {
    return impl_->attrs;
}

void UserVO::setAchievements(AmfLongMap<double> const& achievements) {
    impl_->achievements = achievements;
    schedule(248);
}

namespace {

// Keeps the values in the order the source map gives them and drops its keys. Repeated values are
// kept.
void copyValues(std::vector<int>& to, AmfLongMap<int> const& from) {
    to.clear();
    for (auto const& [key, value] : from) to.push_back(value);
}

} // namespace

void UserVO::setFashionIds(AmfLongMap<int> const& ids) {
    copyValues(impl_->fashionIds, ids);
}
void UserVO::setFashionBgIds(AmfLongMap<int> const& ids) {
    copyValues(impl_->fashionBgIds, ids);
}
std::vector<int> const& UserVO::getFashionIds() const {
    return impl_->fashionIds;
}
std::vector<int> const& UserVO::getFashionBgIds() const {
    return impl_->fashionBgIds;
}

bool UserVO::isFashionAllreadyBought(int id) const {
    auto const& ids = impl_->fashionIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Pictures and backgrounds are separate lists, so the same number may be owned in one and not in
// the other.
bool UserVO::isFashionBgAllreadyBought(int id) const {
    auto const& ids = impl_->fashionBgIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void UserVO::setFashionCmd(int imageId, int backgroundId) {
    // The number is read before the request is sent, so that it is the one the reply is compared
    // with in onMessage().
    int const seq = Morvik::Network::Default::getSeq();
    // When sending fails nothing is stored, and an earlier command still waiting for its reply
    // stays pending. A command that is sent replaces the pending one, whose reply is then ignored.
    if (Morvik::Network::Default::Request::cmdSetFashion(imageId, backgroundId) == -1) return;
    impl_->fashionCmdImageId = imageId;
    impl_->fashionCmdBgId = backgroundId;
    impl_->fashionCmdSeq = seq;
}

int UserVO::getFashionCmdImageId() const {
    return impl_->fashionCmdImageId;
}
int UserVO::getFashionCmdBgId() const {
    return impl_->fashionCmdBgId;
}
// 0 when no command is pending, as after a matching reply or a reset.
int UserVO::getFashionCmdSeq() const {
    return impl_->fashionCmdSeq;
}

// The bag is handed out for changing, and changes made this way raise no event from the player.
Bag& UserVO::getBag() {
    return impl_->bag;
}
// setArea() empties this collection, so iterators or pointers into it must not be kept across an
// area change.
CpyItemsCL& UserVO::getAreaItems() {
    return impl_->areaItems;
}
std::map<int, int> const& UserVO::getParts() const {
    return impl_->parts;
}
std::string const& UserVO::getCurrentBelt() const {
    return impl_->currentBelt;
}
std::string const& UserVO::getCurrentLinked() const {
    return impl_->currentLinked;
}
bool UserVO::getReinitProcess() const {
    return impl_->reinitProcess;
}
// Whoever raises the flag must lower it again: while it is up, levels and ranks are stored but not
// reported as rises. The user info handler lowers it when it ends.
void UserVO::setReinitProcess(bool applying) {
    impl_->reinitProcess = applying;
}

UserSlots const& UserVO::getUserSlots() const {
    return impl_->userSlots;
}

UserLooks const& UserVO::getLooks() const {
    return impl_->looks;
}

// A second set of looks, apart from the one getLooks() returns. Changing it leaves the player's
// own looks alone and raises no event.
UserLooks& UserVO::getLooksTemp() {
    return impl_->looksTemp;
}

ChatVO const& UserVO::getChatVO() const {
    return impl_->chat;
}

// Gives write access to the same chat object that onMessage() updates from the server's user
// lists.
ChatVO& UserVO::getChatVO() {
    return impl_->chat;
}
