// UserVO's purchases from NPC stores: the group limits, the restriction
// texts, the money and badge currencies, the confirmation, the
// "processStore" command with its pending lines by sequence number, and the
// server's reply (from onMessage, type 146). Refusals are alerts through the
// screen port. The limits and money checks only shape the screens: the
// server enforces them. GL thread.
#include "user/UserVO.h"

#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/LoadedTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/SaturatingMath.h"
#include "user/UserNpcStore.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

// The title is translated here, but the text is shown as given, so callers must translate and
// format it first. Without a screen the alert is lost and the caller goes on.
void alert(std::string const& title, std::string const& text,
           std::list<GUIAlertButtonWithTag> const& buttons = {}) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate(title), text, buttons, false, true, nullptr);
}

// With no battles installed the player counts as not fighting.
bool inFight() {
    Bag::Battles const* battles = Bag::getBattles();
    return battles != nullptr && battles->inFight();
}

// Sends the purchase and keeps its lines under the command's sequence
// number; a command that was not sent keeps nothing.
bool sendPurchase(UserVO& user, std::list<ProcessStoreItem> const& lines,
                  std::vector<NpcItemResult> const& results, std::string const& beltPlace) {
    // The list is empty when each entry passed to buyNpcItems was null; front() below needs at
    // least one.
    if (results.empty()) return false;
    Detail::UserVOImpl& s = user.getImpl();
    // Read before the request goes out, as this is the number under which onNpcItemResult will
    // look for the lines.
    int const seq = Morvik::Network::Default::getSeq();
    // During a fight the belt place is dropped, and with it the belt cell and the later check for
    // room.
    std::string const place = inFight() ? std::string() : beltPlace;
    // The first line speaks for the whole purchase: its NPC receives the command and its template
    // decides the belt cell. A list should therefore hold the goods of a single NPC.
    NpcItem const& first = results.front().getItem();
    // A pack goes to the belt cell of the item it holds, when the belt has
    // one; else the bought template is the cell.
    int beltItemTplId = 0;
    if (!place.empty()) {
        int cell = 0;
        // The cell comes back through the second argument and 0 means none was found. If template
        // 500 has the cell 320, 320 is sent; with 0, 500 itself is sent.
        user.inWhichBelt(first.get<"itemTplId">(), cell);
        beltItemTplId = cell != 0 ? cell : first.get<"itemTplId">();
    }
    if (Morvik::Network::Default::Request::processStore(first.get<"npcId">(), place, beltItemTplId,
                                                        lines) == -1)
        return false;
    // Only the latest belt purchase is remembered, so sending another one before the reply moves
    // the check for room to the newer purchase.
    if (!place.empty()) s.npcBeltPurchaseSeq = seq;
    s.npcPurchases[seq] = results;
    return true;
}

} // namespace

// Counts belong to a group, so all items of one group use up the same limit. A group without a
// record counts as 0.
int UserVO::getNpcItemGroupsCount(NpcItem const& item) const {
    auto const it = impl_->npcItemGroups.find(item.get<"npcItemGroupId">());
    return it == impl_->npcItemGroups.end() ? 0 : it->second;
}

// Sets the count outright; the adding after a purchase is done in onNpcItemResult.
void UserVO::setNpcItemGroupsCount(NpcItem const& item, int count) {
    impl_->npcItemGroups[item.get<"npcItemGroupId">()] = count;
}

// The time is kept per group as well, and 0 stands for no known expiry.
double UserVO::getNpcItemExpiration(NpcItem const& item) const {
    auto const it = impl_->npcItemExpiration.find(item.get<"npcItemGroupId">());
    return it == impl_->npcItemExpiration.end() ? 0 : it->second;
}

// Returns what is left of the group's limit. A limit of 5 with 3 bought gives 2, and with 7 bought
// it gives -2. An unknown group gives -1, so a negative answer does not by itself mean that the
// limit is used up.
int UserVO::getNpcGroupMaxCount(int groupId) const {
    NpcItemGroup const* group = Morvik::User::findNpcItemGroup(groupId);
    if (group == nullptr) return -1;
    auto const it = impl_->npcItemGroups.find(groupId);
    int const bought = it == impl_->npcItemGroups.end() ? 0 : it->second;
    return static_cast<int>(static_cast<std::int64_t>(group->getMaxCnt()) - bought);
}

int UserVO::getNpcItemMaxCount(NpcItem const& item) const {
    return getNpcGroupMaxCount(item.get<"npcItemGroupId">());
}

// Buys a single item without a confirmation, so true means the command was sent. A limit of 5 with
// 5 bought gives 0 and ends in an alert; an unknown group gives -1 and goes on to the purchase.
bool UserVO::buyNpcItem(NpcItem const& item, int count, std::string const& beltPlace) {
    // Only a limit used up exactly refuses; the server has the last word.
    if (getNpcItemMaxCount(item) != 0) return buyNpcItems({{&item, count}}, "", beltPlace);
    double const until = getNpcItemExpiration(item);
    double const now = Morvik::Network::Default::getTime();
    // The expiry is a point in time, not a duration. With 1090 stored and the clock at 1000, the
    // alert counts down 90 seconds; a time already past, or none, gets the text without a
    // countdown.
    if (until > 0 && until > now)
        alert("Внимание",
              Morvik::format(
                  Morvik::translate(
                      "Предмет временно недоступен. Вы сможете приобрести его через %s"),
                  Utils::secondsToStr(Morvik::User::saturateToInt(until - now), false, 2)));
    else
        alert("Внимание",
              Morvik::translate("Предмет временно недоступен. Вы сможете приобрести его позже."));
    return false;
}

// Adds up the cost of the whole list by currency and then buys all or nothing. Without confirmText
// the result tells whether the command was sent; with it, true only means the question was put, as
// the sending waits for the button.
bool UserVO::buyNpcItems(std::list<std::pair<NpcItem const*, int>> const& items,
                         std::string const& confirmText, std::string const& beltPlace) {
    int const game = Morvik::Templates::getLoadedEnum("moneyType", "game");
    int const real = Morvik::Templates::getLoadedEnum("moneyType", "real");
    // The sums are kept in 64 bits: 50000 items at 50000 each come to 2500000000, which is more
    // than an int can hold.
    std::int64_t gameTotal = 0, realTotal = 0;
    std::map<int, std::int64_t> badgeTotals;
    std::list<ProcessStoreItem> lines;
    std::vector<NpcItemResult> results;
    for (auto const& [item, count] : items) {
        if (item == nullptr) continue;
        // One restricted item stops the whole list, including the items before it. Nothing has
        // been sent by then, so there is nothing to undo.
        if (!item->get<"restricted">().empty()) {
            alert("Покупка", item->get<"restricted">());
            return false;
        }
        // The count is widened before the multiplication; widening the finished product would be
        // too late to prevent an overflow.
        std::int64_t const cost = static_cast<std::int64_t>(count) * item->get<"price">();
        // The badge is looked at only when the money type is neither real nor game.
        int const moneyType = item->get<"moneyType">();
        if (moneyType == real)
            realTotal += cost;
        else if (moneyType == game)
            gameTotal += cost;
        else if (item->get<"badge">() != 0)
            badgeTotals[item->get<"badge">()] += cost;
        // The two lists grow together: lines is what the server receives, results is what stays
        // here until its reply.
        lines.emplace_back(item->get<"id">(), count, item->get<"key">());
        results.emplace_back(*item, count);
    }
    // 0 means no badge is short. The map runs in ascending badge id, so when several are short the
    // lowest id is the one named to the player.
    int missingBadge = 0;
    for (auto const& [badge, total] : badgeTotals)
        if (getBadges(badge) < total) {
            missingBadge = badge;
            break;
        }
    if (getMoney() >= gameTotal && getReal() >= realTotal && missingBadge == 0) {
        // Without a text there is no question to ask and the purchase goes out now.
        if (confirmText.empty()) return sendPurchase(*this, lines, results, beltPlace);
        // The player may be replaced before the button is pressed.
        std::weak_ptr<int> const alive = impl_->npcStoreLife;
        // The plain pointer may be used only after alive.lock() has succeeded, as it says nothing
        // about whether the player still exists.
        UserVO* const player = this;
        // The captures are copies because this function has long returned when the button is
        // pressed, and references to its locals would dangle.
        auto const buy = [alive, player, lines, results, beltPlace] {
            if (alive.lock()) sendPurchase(*player, lines, results, beltPlace);
        };
        alert("Внимание", confirmText,
              {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", 0, boost::none, buy),
               GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")});
        return true;
    }
    // A missing badge is reported ahead of missing money, so with both short the player sees only
    // the badge text.
    if (missingBadge != 0) {
        // The alert needs the badge's item for its text; an unknown badge gives no alert, but the
        // purchase is refused all the same.
        if (Badge const* badge = Morvik::User::findBadge(missingBadge))
            alert(
                "Сообщение",
                Morvik::format(Morvik::translate(
                                   "Требуемой валюты {item %i} не хватает для совершения покупки"),
                               badge->get<"itemTplId">()));
        return false;
    }
    alert("Сообщение",
          Morvik::translate("Недостаточно денег для покупки предмета. Воспользуйтесь банком для "
                            "пополнения своего счета."),
          {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)});
    return false;
}

// Settles the reply to a purchase sent by sendPurchase. A number with no pending lines belongs to
// some other store command, and its items are passed on as event 122.
void UserVO::onNpcItemResult(int seq, bool ok, AmfLongMap<NpcItem> const& items) {
    Detail::UserVOImpl& s = *impl_;
    auto const pending = s.npcPurchases.find(seq);
    if (pending == s.npcPurchases.end()) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(122),
                                               {{"seq", seq}, {"items", items}});
        return;
    }
    // The lines are taken out and their entry erased before anything else happens, whether the
    // reply is good or bad. A second reply with the same number would therefore go the way of an
    // unknown one.
    std::vector<NpcItemResult> const results = std::move(pending->second);
    s.npcPurchases.erase(pending);
    if (ok)
        for (NpcItemResult const& result : results) {
            // The count is raised here, so getNpcGroupMaxCount gives the smaller remainder
            // straight away. The sum is made in 64 bits and stops at the largest int instead of
            // wrapping round.
            int& bought = s.npcItemGroups[result.getItem().get<"npcItemGroupId">()];
            bought = static_cast<int>(
                std::min<std::int64_t>(static_cast<std::int64_t>(bought) + result.getCount(),
                                       std::numeric_limits<int>::max()));
            Model::sharedInstance()->scheduleEvent(static_cast<Evt>(121),
                                                   {{"npcItemId", result.getItem().get<"id">()},
                                                    {"count", result.getCount()},
                                                    {"result", true}});
        }
    // Only the reply to the remembered belt purchase goes on to the check for room; 0 means none
    // is awaited.
    if (s.npcBeltPurchaseSeq == 0 || s.npcBeltPurchaseSeq != seq) return;
    // Cleared before the early returns below, so a purchase is checked once at most.
    s.npcBeltPurchaseSeq = 0;
    if (results.empty()) return;
    ItemTpl const* tpl =
        Morvik::Templates::findLoadedItemTpl(results.front().getItem().get<"itemTplId">());
    if (tpl == nullptr) return;
    // Moroks have a belt of their own, so the size and the weight in use must both be chosen by
    // the same flag.
    bool const morok = tpl->get<"morok">();
    int const capacity = getSkill(morok ? "moroksBeltSize" : "beltSize");
    int const used = morok ? getMorokWeight() : getCurrentBeltWeight();
    // Room for one piece of the first item is enough to stay silent. With a capacity of 10 and 8
    // in use, a weight of 2 fits and a weight of 3 brings the alert.
    if (static_cast<std::int64_t>(capacity) - used >= tpl->get<"weight">()) return;
    alert("Внимание",
          Morvik::format(Morvik::translate("Недостаточно места %s"),
                         Morvik::translate(morok ? "в фиоларе" : "в поясе")) +
              ". " + Morvik::translate("Купленные предметы отправлены в рюкзак."),
          {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green")});
}

// Finds the pack that holds this item in the global store and returns it only if the player can
// pay for it now. Null covers the other cases alike: no template, no pack, no offer, too little
// money, or a price in another currency.
NpcItem const* UserVO::getPackNpcItemByItemTplId(int itemTplId) const {
    ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(itemTplId);
    if (tpl == nullptr) return nullptr;
    int const pack = tpl->get<"packItemTplId">();
    if (pack == 0) return nullptr;
    // The search is for the pack's template, not for the item asked about.
    NpcItem const* offer = Morvik::User::findStoreOffer(
        Morvik::Templates::getLoadedSettings().get<"globalStoreNpc">(), pack);
    if (offer == nullptr) return nullptr;
    int const moneyType = offer->get<"moneyType">();
    // The price is weighed against the one purse it is set in; game and real money do not make up
    // for each other.
    if (moneyType == Morvik::Templates::getLoadedEnum("moneyType", "game") &&
        getMoney() >= offer->get<"price">())
        return offer;
    if (moneyType == Morvik::Templates::getLoadedEnum("moneyType", "real") &&
        getReal() >= offer->get<"price">())
        return offer;
    return nullptr;
}
