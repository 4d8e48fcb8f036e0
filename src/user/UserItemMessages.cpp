// The farm, NPC, quest, recipe, dice, achievement, buff, item, statue, gift
// and queue messages: the last part of the player's message door
// (onMessageInternal3). Each case writes the news into the player model and
// schedules on Model the event the windows wait for. Every message the switch
// does not handle ends with the closing step: the reply to a pending loan
// pay-off settles it (102), any other message raises 17 {"seq", "status"} for
// the windows that wait on a command without a reply event of its own. Also
// the loan pay-off command and the ports of the screens and the battle.
// GL thread only.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "expressions/ExpressionTree.h"
#include "messages/BaseEvent.h"
#include "messages/records/ClanEventRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcDialogRecords.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/ShipDiceEvents.h"
#include "messages/records/SocialReplies.h"
#include "messages/records/StatueRecords.h"
#include "messages/records/TrackingEvents.h"
#include "network/commands/GameCommands.h"
#include "templates/AchievementTemplates.h"
#include "templates/LoadedTemplates.h"
#include "templates/Npc.h"
#include "templates/ProfessionTemplates.h"
#include "user/ItemMessagePorts.h"
#include "user/SaturatingMath.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The holder is a function-local static, so it is built on first use and can be called before any
// other static of the program is ready. It starts out null, which stands for no screens installed.
std::shared_ptr<Morvik::User::ItemMessageScreens>& installedScreens() {
    static std::shared_ptr<Morvik::User::ItemMessageScreens> screens;
    return screens;
}

std::shared_ptr<Morvik::User::ItemMessageBattle>& installedBattle() {
    static std::shared_ptr<Morvik::User::ItemMessageBattle> battle;
    return battle;
}

// Borrowed pointer: the installed shared_ptr keeps the object alive, so don't hold the result
// across a call that may install another port. Callers test it for null before use.
Morvik::User::ItemMessageScreens* screens() {
    return installedScreens().get();
}

Morvik::User::ItemMessageBattle* battle() {
    return installedBattle().get();
}

// Without installed screens there is no fight mode, so applyItemInfo then reads no used counts and
// takes its restocking branch.
bool isFightMode() {
    return screens() != nullptr && screens()->isFightMode();
}

void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// The event as the class its type number names; null when it is another.
template <class T> std::shared_ptr<T> as(std::shared_ptr<BaseEvent> const& event) {
    // A null event gives null too. The message cases test the result because a matching type
    // number alone doesn't prove the class.
    return std::dynamic_pointer_cast<T>(event);
}

// Attribute points never wrap: a gain past the int range stops at its edge.
int addSaturated(int value, int gain) {
    // The sum is made in 64 bits, where two ints can't overflow, and a double holds it exactly:
    // 2147483647 + 1 becomes 2147483648 and is then brought back to 2147483647.
    return Morvik::User::saturateToInt(
        static_cast<double>(static_cast<std::int64_t>(value) + gain));
}

// The belt a template's items go to: the moroks' own belt, else the active one.
std::string beltOf(ItemTpl const& tpl, std::string const& currentBelt) {
    return tpl.get<"morok">() ? std::string("moroksBelt") : currentBelt;
}

// The id of the last rank in id order of that reputation that `points` reach;
// 0 when none.
int rankReachedById(std::vector<ReputationRank> const& ranks, std::int64_t points) {
    // The ranks must come sorted by id. The loop runs through to the end, so the last match wins:
    // with rank 1 at 100 points and rank 2 at 500, 300 points give 1 and 500 give 2.
    int reached = 0;
    for (ReputationRank const& rank : ranks)
        if (points >= rank.get<"attrValue">()) reached = rank.get<"id">();
    return reached;
}

// Field 1 takes the process time and field 2 the cooldown, each only when the message carries it;
// a missing value leaves the stored one as it was.
template <class Recipe> void storeRecipeTimes(UserInfoRecipe& recipe, Recipe const& event) {
    if (auto const& process = event.template get<"process">()) recipe.set<1>(*process);
    if (auto const& cooldown = event.template get<"cooldown">()) recipe.set<2>(*cooldown);
}

} // namespace

namespace Morvik::User {

// Replaces the installed port and drops this file's share of the old one; null uninstalls it. The
// battle port below works the same way.
void setItemMessageScreens(std::shared_ptr<ItemMessageScreens> screens) {
    installedScreens() = std::move(screens);
}

void setItemMessageBattle(std::shared_ptr<ItemMessageBattle> battle) {
    installedBattle() = std::move(battle);
}

// Gives the caller a borrowed pointer, null while nothing is installed; ownership stays with the
// holder above.
ItemMessageScreens* getItemMessageScreens() {
    return screens();
}

ItemMessageBattle* getItemMessageBattle() {
    return battle();
}

} // namespace Morvik::User

// True means only that the command went out. The loan stays in the model until the closing step of
// onMessageInternal3 sees a reply with the number kept here. With 500 in the balance and a loan of
// 300 the command is sent; with 200 it is not.
bool UserVO::payOffLoan() {
    // The stored balance, not getReal's: an unknown (negative) one pays nothing.
    if (impl_->real < impl_->loan.get<"amount">()) return false;
    int const seq = Morvik::Network::Default::Request::cmdPayOffLoan();
    // -1 means there is no command to wait for, so the pending number is left untouched.
    if (seq == -1) return false;
    impl_->loanPayOffSeq = seq;
    return true;
}

// 0 means that no pay-off is pending; the closing step puts it back to 0 on acceptance and refusal
// alike.
int UserVO::getLoanPayOffSeq() const {
    return impl_->loanPayOffSeq;
}

// Looks the belt up with find, so asking about an unknown belt adds no entry. The shared empty map
// lets the method return a reference in that case as well. Keys are item template ids, values the
// counts still to restock.
std::map<int, int> const& UserVO::getAutoBuyCounts(std::string const& belt) const {
    static std::map<int, int> const none;
    auto found = impl_->autoBuyCounts.find(belt);
    return found == impl_->autoBuyCounts.end() ? none : found->second;
}

// Copies of the items that left the bag while the battle port reported a fight, in order of
// arrival; the ItemDrop case adds them before the bag forgets the item.
std::vector<ItemData> const& UserVO::getDropItemsData() const {
    return impl_->dropItemsData;
}

namespace {

// The attribute gains (46): the points, the reputation ranks newly reached
// and the running NPC action; 158, 157, 150, 149 in that order.
void applyAddAttr(Detail::UserVOImpl& s, AddAttr const& event) {
    // Works in two stages: the loop stores every new total and notes what to announce, and the
    // events go out only after it. A listener therefore finds all attributes of the message in
    // place, not just the first ones. An empty message raises nothing, not even 157.
    AmfMap<int> const& gains = event.getAddAttrs();
    if (gains.empty()) return;
    // 0 stands for nothing to announce in these three. Each holds a single id, so when several
    // gains qualify the later one in map order replaces the earlier, and at most one event of each
    // kind is raised.
    int repRankReached = 0;
    int notRepRankReached = 0;
    int npcActionId = 0;
    double const now = Morvik::Network::Default::getTime();
    ReputationRanks const& allRanks = Morvik::Templates::getLoadedReputationRanks();
    for (auto const& [name, gain] : gains) {
        auto found = s.attrs.find(name);
        // An attribute the player doesn't have yet counts from 0.
        int const current = found == s.attrs.end() ? 0 : found->second;
        int const total = addSaturated(current, gain);
        for (auto const& [key, reputation] : Morvik::Templates::getLoadedReputations()) {
            if (reputation.get<"attr">() != name) continue;
            std::list<ReputationRank> const byValue =
                allRanks.getRanksByRepId(reputation.get<"id">());
            // std::stable_sort needs random access iterators, which a std::list lacks, hence the
            // vector. The order by id is what rankReachedById relies on.
            std::vector<ReputationRank> ranks(byValue.begin(), byValue.end());
            std::stable_sort(ranks.begin(), ranks.end(), [](auto const& a, auto const& b) {
                return a.template get<"id">() < b.template get<"id">();
            });
            // Compares the rank before and after the gain. With rank 4 at 1000 points and rank 5
            // at 3000, a gain of 200 on 2900 gives before 4 and after 5, so 5 is announced; on
            // 2000 both are 4 and nothing is.
            int const before = rankReachedById(ranks, current);
            int const after = rankReachedById(ranks, total);
            if (after == 0 || after == before || reputation.get<"isClanReputation">()) continue;
            (reputation.get<"notRep">() ? notRepRankReached : repRankReached) = after;
        }
        // Stored for every gain, whether or not a reputation or an NPC action uses the attribute.
        s.attrs[name] = total;
        for (auto const& [key, action] : Morvik::Templates::getLoadedNpcActions()) {
            if (action.get<"attrActionFinish">() != name) continue;
            // The attribute holds the action's finish time on the same clock as getTime, so the
            // action is running while the total lies ahead of now. The break ends only the search
            // for this attribute; a later gain can still name another action.
            if (total - now > 0) {
                npcActionId = action.get<"id">();
                break;
            }
        }
    }
    if (npcActionId != 0) schedule(158, {{"npcActionId", npcActionId}});
    // 157 carries the gains as received, not the new totals; those are read from the model.
    schedule(157, {{"attrs", gains}});
    if (notRepRankReached != 0) schedule(150, {{"repRankId", notRepRankReached}});
    if (repRankReached != 0) {
        // Only a rank of the ordinary kind becomes the player's current one; a notRep rank is
        // announced by 150 without touching repRankId. The field is set before 149 so that its
        // listeners read the new rank.
        s.repRankId = repRankReached;
        schedule(149, {{"repRankId", repRankReached}});
    }
}

// A farm point's news into the map that holds its kind.
void storeFarmPoint(UserVO::FarmPointMap& points, FarmPointEventBase const& event) {
    int const id = event.getId();
    auto stored = points.find(id);
    // A known point is refreshed inside its existing object, so whoever shares the pointer sees
    // the news. A key with a null pointer is treated like a missing one and gets a new object.
    if (stored != points.end() && stored->second)
        stored->second->refreshFarmPoint(event.getFarmPoint());
    else
        points[id] = std::make_shared<UserFarmPointVO>(event.getFarmPoint(), id);
}

// The bag item news (52): the bag takes the update, 144 tells the windows,
// and the belts' restock counts follow what the player used in a fight.
void applyItemInfo(UserVO& user, Detail::UserVOImpl& s, std::shared_ptr<ItemInfo> const& info) {
    // Everything read from here down to the durability check is the state before the update. It
    // must be taken before bag.onItemInfo, since the later steps compare old and new counts.
    std::string const id = info->get<"id">();
    Bag& bag = s.bag;
    ItemData const* item = bag.getItem(id);
    int const countInBag = item ? item->getPlaceCount("bag") : 0;
    // Both stay 0 unless the item was already in the bag, has a template and the battle has the
    // player's own fighter; the used count also needs fight mode.
    int usedInFight = 0;
    int beltCountBefore = 0;
    if (item != nullptr && battle() != nullptr && battle()->hasOwnFighter()) {
        if (ItemTpl const* tpl = item->getArticle()) {
            beltCountBefore = item->getPlaceCount(beltOf(*tpl, user.getCurrentBelt()));
            if (isFightMode()) usedInFight = battle()->itemUsedCountByTplId(tpl->get<"id">());
        }
    }
    bool const hadDurability = item != nullptr && item->getDurability() > 0;

    EventData payload;
    bag.onItemInfo(info, payload);
    // Looked up again because the update may have created, replaced or removed the entry, so the
    // earlier pointer must not be used. An item that is gone ends the handling here, without 144.
    item = bag.getItem(id);
    if (item == nullptr) return;
    ItemTpl const* tpl = item->getArticle();
    // Reports the moment of breaking, not the broken state: durability going from 1 to 0 with a
    // maximum of 40 sets it, while a further message at 0 doesn't. Items new to the bag, without a
    // slot or with a maximum below 2 never set it.
    bool const showBroken = hadDurability && item->getDurability() == 0 &&
                            item->getArticleMaxDurability() >= 2 && tpl != nullptr &&
                            tpl->get<"slotId">() != 0;
    int const tplId = tpl ? tpl->get<"id">() : 0;
    // These keys are written after the bag has had the payload, so they win over entries of the
    // same name.
    payload["itemId"] = id;
    payload["oldCountInBag"] = countInBag;
    payload["showBrokenNotification"] = showBroken;
    payload["itemTplId"] = tplId;
    schedule(144, payload);

    if (item->getExpireTime() > 0 && screens()) screens()->expirableItemChange(*item, true);

    // beltItem implies a template, which is why beltOf may dereference tpl below.
    bool const beltItem = tpl != nullptr && (tpl->get<"toBelt">() || tpl->get<"morok">());
    // The last piece was used up in the fight: the port counts at least one use and the bag place
    // is empty after the update.
    bool const outOfItem = usedInFight >= 1 && item->getPlaceCount("bag") == 0;
    std::string const belt = beltItem ? beltOf(*tpl, user.getCurrentBelt()) : std::string();
    if (outOfItem) {
        // Assigned, not added, so a repeated message in the same fight doesn't count the same uses
        // twice.
        if (beltItem) s.autoBuyCounts[belt][tplId] = usedInFight;
        user.checkForOutOfItemNotification(item);
    } else if (beltItem && !isFightMode()) {
        auto counts = s.autoBuyCounts.find(belt);
        if (counts == s.autoBuyCounts.end()) return;
        auto count = counts->second.find(tplId);
        if (count == counts->second.end()) return;
        // What was put back on the belt is taken off the count: 3 to restock, 2 on the belt before
        // and 4 now leave 3 + 2 - 4 = 1. With 5 now the result is 0 and the entry goes.
        std::int64_t const left =
            static_cast<std::int64_t>(count->second) + beltCountBefore - item->getPlaceCount(belt);
        if (left <= 0)
            counts->second.erase(count);
        else
            count->second = Morvik::User::saturateToInt(static_cast<double>(left));
    }
}

} // namespace

// Returns true when the message ends here and false when it went through the closing step. The
// event must not be null. Except for the ship journal, a message whose class doesn't match its
// type number is dropped with true and raises nothing.
bool UserVO::onMessageInternal3(std::shared_ptr<BaseEvent> const& event) {
    Detail::UserVOImpl& s = *impl_;
    switch (static_cast<int>(event->getType())) {
    case AddBuff::kType: {
        auto add = as<AddBuff>(event);
        if (!add) return true;
        BuffData const& buff = add->getData();
        showCurseNotification(buff);
        // Keyed by id: a buff reported again replaces its entry. Dropping an unknown id below
        // changes nothing but still raises 153.
        s.buffs[buff.get<"id">()] = buff;
        schedule(153);
        return true;
    }
    case DropBuff::kType: {
        auto drop = as<DropBuff>(event);
        if (!drop) return true;
        s.buffs.erase(drop->getId());
        schedule(153);
        return true;
    }
    case AddAttr::kType: {
        auto add = as<AddAttr>(event);
        if (add) applyAddAttr(s, *add);
        return true;
    }
    case ItemInfo::kType: {
        auto info = as<ItemInfo>(event);
        if (info) applyItemInfo(*this, s, info);
        return true;
    }
    case ItemDrop::kType: {
        auto drop = as<ItemDrop>(event);
        if (!drop) return true;
        // Every read through the item pointer must come before removeItem, which takes the item
        // out of the bag. An item the bag doesn't know still raises 145, with itemTplId 0.
        std::string const id = drop->getId();
        int tplId = 0;
        if (ItemData const* item = s.bag.getItem(id)) {
            if (item->getExpireTime() > 0 && screens())
                screens()->expirableItemChange(*item, false);
            tplId = item->getItemTplId();
            if (battle() && battle()->inFight()) s.dropItemsData.push_back(*item);
            checkForOutOfItemNotification(item);
        }
        s.bag.removeItem(id);
        schedule(145, {{"itemId", id}, {"itemTplId", tplId}});
        return true;
    }
    case StatuesInfo::kType:
        if (auto info = as<StatuesInfo>(event))
            schedule(146, {{"statues", info->get<"statues">()}});
        return true;
    case StatueUpdated::kType:
        if (auto updated = as<StatueUpdated>(event))
            schedule(147, {{"data", updated->get<"data">()}});
        return true;
    case AddGift::kType: {
        auto add = as<AddGift>(event);
        if (!add) return true;
        int const giftId = add->getGift().get<"id">();
        s.gifts[giftId] = add->getGift();
        schedule(223, {{"giftId", giftId}});
        return true;
    }
    case DropGift::kType: {
        auto drop = as<DropGift>(event);
        if (!drop) return true;
        s.gifts.erase(drop->getId());
        schedule(224, {{"giftId", drop->getId()}});
        return true;
    }
    case QueuesInfo::kType: {
        auto info = as<QueuesInfo>(event);
        if (!info) return true;
        // The results are ignored because a single 201 for the whole list follows in either case.
        for (auto const& [key, data] : info->getQueueList()) updateQueueInfo(data, false);
        schedule(201, {{"seq", info->getSeq()}});
        return true;
    }
    case QueueInfo::kType: {
        auto info = as<QueueInfo>(event);
        if (!info) return true;
        int const queueId = info->getData().get<"id">();
        // Returns the time by value, so the result taken before the update can be compared with
        // the one after it. An unknown queue gives 0, so a new queue starting at 500 reports
        // startTimeChange as true.
        auto startOf = [&s](int id) {
            auto found = s.queues.find(id);
            return found == s.queues.end() ? 0.0 : found->second.get<"startTime">();
        };
        double const before = startOf(queueId);
        // When the update returns false, the windows get the general 201 instead of news about one
        // queue.
        if (!updateQueueInfo(info->getData(), false)) {
            schedule(201);
            return true;
        }
        schedule(200, {{"queueId", queueId}, {"startTimeChange", before != startOf(queueId)}});
        return true;
    }
    case QueueUpdated::kType: {
        auto updated = as<QueueUpdated>(event);
        if (!updated) return true;
        if (updateQueueInfo(updated->getData(), true))
            schedule(198, {{"queueId", updated->getData().get<"id">()}});
        else
            schedule(201);
        return true;
    }
    case QueueDeclined::kType: {
        auto declined = as<QueueDeclined>(event);
        if (!declined) return true;
        // A declined queue keeps its entry with field 1 off, whereas a hidden one is erased below.
        // 199 goes out even for an unknown id.
        auto found = s.queues.find(declined->getId());
        if (found != s.queues.end()) found->second.set<1>(false);
        schedule(199, {{"queueId", declined->getId()}});
        return true;
    }
    case QueueHidden::kType: {
        auto hidden = as<QueueHidden>(event);
        if (!hidden) return true;
        s.queues.erase(hidden->getId());
        schedule(201);
        return true;
    }
    case ClanWarHistoryReply::kType:
        if (auto reply = as<ClanWarHistoryReply>(event))
            schedule(194, {{"history", reply->get<"history">()}});
        return true;
    case NpcDialog::kType: {
        auto dialog = as<NpcDialog>(event);
        if (!dialog) return true;
        // Must come before 155, whose payload is read from the stored NPC and not from the
        // message.
        updateCurrentNpc(dialog);
        schedule(155,
                 {{"npcId", s.currentNpc.get<"npcId">()}, {"items", s.currentNpc.get<"items">()}});
        return true;
    }
    case TaskInfo::kType: {
        auto info = as<TaskInfo>(event);
        if (!info) return true;
        updateTask(info->getData());
        checkAutoFollow();
        schedule(118, {{"taskId", info->getData().get<"taskId">()}});
        return true;
    }
    case TaskGoalInfo::kType: {
        auto info = as<TaskGoalInfo>(event);
        if (!info) return true;
        GoalData const goal = info->getData();
        // The goal is stored before checkAutoFollow and 119, so both work on the new state. A
        // message without a reached value is announced as not reached.
        updateGoal(goal);
        checkAutoFollow();
        schedule(119, {{"goalId", goal.get<"taskGoalId">()},
                       {"reached", goal.get<"reached">().value_or(false)}});
        return true;
    }
    case ProcessQuestReply::kType: {
        auto reply = as<ProcessQuestReply>(event);
        if (!reply) return true;
        updateQuestProcess(reply);
        schedule(124);
        return true;
    }
    case RecipeUpdated::kType: {
        auto updated = as<RecipeUpdated>(event);
        if (!updated) return true;
        storeRecipeTimes(s.recipes[updated->get<"id">()], *updated);
        schedule(151);
        return true;
    }
    case UseRecipeReply::kType: {
        auto reply = as<UseRecipeReply>(event);
        // Id 0 names no recipe; leaving here keeps operator[] from creating an entry for it.
        if (!reply || reply->get<"id">() == 0) return true;
        storeRecipeTimes(s.recipes[reply->get<"id">()], *reply);
        schedule(151);
        return true;
    }
    case FinishRecipeReply::kType: {
        auto reply = as<FinishRecipeReply>(event);
        if (!reply || reply->get<"id">() == 0) return true;
        UserInfoRecipe& recipe = s.recipes[reply->get<"id">()];
        if (auto const& cooldown = reply->get<"cooldown">()) recipe.set<2>(*cooldown);
        // Finishing always clears the process time, while the cooldown changes only if the reply
        // brings one. 151 announces the recipes in general and 152 names the finished one.
        recipe.set<1>(0.0);
        schedule(151);
        schedule(152, {{"recipeId", reply->get<"id">()}});
        return true;
    }
    case FarmPointUpdatedEvent::kType:
    case AreaFarmPointUpdatedEvent::kType: {
        auto point = as<FarmPointEventBase>(event);
        if (!point) return true;
        bool const area = event->getType() == AreaFarmPointUpdatedEvent::kType;
        int const id = point->getId();
        // The id decides between the clan's maps and the player's, the event type between area
        // points and own points. An area event for a lighthouse point thus lands in the clan's
        // area map.
        bool const clanKind = isClanWarPoint(id) || isSidianPoint(id) || isLighthousePoint(id);
        FarmPointMap& points = clanKind
                                   ? (area ? s.clan.getAreaFarmPoints() : s.clan.getFarmPoints())
                                   : (area ? s.areaFarmPoints : s.userFarmPoints);
        storeFarmPoint(points, *point);
        if (area)
            schedule(142, {{"id", id}, {"farmPoint", point->getFarmPoint()}});
        else
            schedule(141, {{"id", id}});
        return true;
    }
    case FarmPointAttackedEvent::kType:
        if (auto attacked = as<FarmPointAttackedEvent>(event))
            schedule(143, {{"id", attacked->get<"id">()}, {"user", attacked->get<"pretender">()}});
        return true;
    case ShipJournalReply::kType:
        // The journal's window waits for 244, the command's sender for 17.
        if (auto reply = as<ShipJournalReply>(event))
            schedule(244,
                     {{"journal", reply->get<"journal">()}, {"actors", reply->get<"actors">()}});
        break;
    case DiceInfo::kType:
        // Goes straight to the screens and raises no Model event; with none installed the message
        // has no effect.
        if (auto info = as<DiceInfo>(event); info && screens()) screens()->updateDice(*info);
        return true;
    case DiceRollInfo::kType: {
        auto roll = as<DiceRollInfo>(event);
        if (!roll) return true;
        EventData payload{{"nick", roll->get<"nick">()},
                          {"score", roll->get<"score">()},
                          {"looser", roll->get<"looser">()}};
        // The key is present only when the message has dice, so listeners must check for it.
        if (auto const& dice = roll->get<"roll">()) payload["roll"] = *dice;
        schedule(390, payload);
        return true;
    }
    case AchievementInfo::kType: {
        auto info = as<AchievementInfo>(event);
        if (!info) return true;
        int const achievementId = info->get<"id">();
        // Stored and announced before the template is looked up, so an achievement without a
        // template still counts; only its display is skipped.
        s.achievements[achievementId] = info->get<"createTime">();
        schedule(248);
        Achievement const* tpl = Morvik::Templates::findLoadedAchievement(achievementId);
        if (tpl == nullptr || screens() == nullptr) return true;
        ExpressionTree const& available = tpl->get<"condAvailable">();
        // An achievement without a condition is shown at once; otherwise the condition is
        // evaluated for this player and any value but 0 shows it.
        bool shown = available.nodeType == ExpressionTree::None;
        if (!shown) {
            ExpressionContext context(this, this, nullptr);
            shown = available.apply(context) != 0.0;
        }
        if (shown) screens()->showAchievement(achievementId, tpl->get<"picture">());
        return true;
    }
    case AchievementDrop::kType:
        if (auto drop = as<AchievementDrop>(event)) {
            s.achievements.erase(drop->get<"id">());
            schedule(248);
        }
        return true;
    default:
        break;
    }

    // The closing step.
    int const seq = event->getSeq();
    // The test against 0 keeps a message numbered 0 from passing for the reply when nothing is
    // pending. With 57 pending, an accepted reply 57 raises 102 and no 17; a refused one raises 17
    // with seq 57 and a false status.
    if (s.loanPayOffSeq != 0 && seq == s.loanPayOffSeq) {
        s.loanPayOffSeq = 0;
        // A refused pay-off leaves the debt: the loan stays and the sender
        // hears the refusal.
        if (event->getStatus()) {
            s.loan = Loan();
            schedule(102);
            return false;
        }
    }
    schedule(17, {{"seq", seq}, {"status", event->getStatus()}});
    return false;
}
