/*
 * Works out what a player can do with one collection and carries out the exchange or the purchase.
 * update() counts the held parts in one walk of the bag, then updateItems and updateActivators
 * turn them into per-part counts and needs, which the group limit, the pricing and the buying read
 * afterwards. The results are a snapshot: after the bag or the store changes they stay as they
 * were until update() runs again. Each limit on the reachable sets passes through lowerMaximum, so
 * the tightest one wins.
 */
#include "gui/windows/minigames/collections/CollectionBuyController.h"

#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/timer/ServerTime.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AchievementTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <charconv>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace Modules::Collections {

namespace {

// An item with 2 in "bag" and 5 in "collections" counts as 2, not 7. Null counts as 0, which lets
// heldCountsOf pass on a template it found no item for.
int heldCountOfItem(ItemData const* item) {
    if (!item) return 0;
    if (int const inBag = item->getPlaceCount("bag"); inBag > 0) return inBag;
    if (int const kept = item->getPlaceCount("collections"); kept > 0) return kept;
    return 0;
}

} // namespace

int heldCountOf(Bag const& bag, int itemTplId) {
    return heldCountOfItem(bag.getItemByArticleId(itemTplId, ""));
}

// The bonus check comes before canCompile, so the player gets the alert even without a full set. A
// bonus that expires exactly now no longer blocks the exchange.
void exchangeCollection(int collectionId, bool canCompile) {
    World& world = World::sharedInstance();
    UserMoneyBonus const* bonus = world.user().getMoneyBonus();
    if (collectionId == world.getPaymentSettings().get<"discountCollection">() && bonus &&
        bonus->getExpireTime() > Morvik::ServerTime::now()) {
        if (auto screen = ScreenPort::current())
            screen->showAlert(Morvik::translate("Коллекция"),
                              Morvik::translate("Невозможно собрать коллекцию, время действия "
                                                "текущего бонуса не истекло"),
                              {}, false, true, nullptr);
        return;
    }
    if (!canCompile) return;
    // -1 means the request was not sent; returning here keeps the event from announcing an
    // exchange that never left.
    if (Morvik::Network::Default::Request::exchangeCollection(collectionId) == -1) return;
    Model::sharedInstance()->scheduleEvent(kEvtCollectionExchanged,
                                           {{"collectionId", collectionId}});
}

} // namespace Modules::Collections

namespace {

NpcItem const* offerOf(int itemTplId) {
    return World::sharedInstance().getCheckedNpcItem(itemTplId, true);
}

// Without an offer the part cannot be bought at all. A false result makes the units already held a
// hard limit on the number of sets.
bool isBuyable(int itemTplId) {
    NpcItem const* offer = offerOf(itemTplId);
    return offer && Gui::Store::isItemAvailable(*offer, offer->get<"npcId">(), 0, {}, 0, -1, {},
                                                false, true);
}

// The whole key has to be a number that fits an int: "12" gives 12, while "12a" gives nothing
// because parsing stops before the end.
std::optional<int> decimalKey(std::string const& key) {
    int value = 0;
    auto const [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

// heldCountOf for each of the templates, in one walk of the bag rather than
// one a template: the first item in id order whose article is that template
// (filed under its id) gives the count.
std::map<int, int> heldCountsOf(Bag const& bag, std::set<int> const& tplIds) {
    std::vector<int> const ids(tplIds.begin(), tplIds.end());
    std::vector<ItemData const*> first(ids.size(), nullptr);
    std::size_t found = 0;
    for (auto const& [id, item] : bag.getItems()) {
        // Ends the walk once each template has its item; with no templates it ends at once.
        if (found == ids.size()) break;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (first[i] || !item.hasArticleKey(ids[i])) continue;
            ItemTpl const* article = item.getArticle();
            if (article && article->get<"id">() == ids[i]) {
                first[i] = &item;
                ++found;
            }
        }
    }
    // The ids come sorted out of a set, so the hint at the end fits each insertion. A template
    // without an item still gets an entry of 0, and the at() lookups in updateItems and
    // updateActivators rely on that.
    std::map<int, int> held;
    for (std::size_t i = 0; i < ids.size(); ++i)
        held.emplace_hint(held.end(), ids[i], Modules::Collections::heldCountOfItem(first[i]));
    return held;
}

} // namespace

CollectionBuyController::CollectionBuyController(Template::Collection const* collection) {
    if (collection) collectionId_ = collection->get<"id">();
    update();
}

Template::Collection const* CollectionBuyController::collection() const {
    return collectionId_ ? World::sharedInstance().getCollectionById(*collectionId_) : nullptr;
}

// An unset maximum means no limit so far, so the first call sets it and later ones can only lower
// it: 5, then 3, then 4 leaves 3.
void CollectionBuyController::lowerMaximum(unsigned sets) {
    if (!maxPotentialCollectionCount_ || sets < *maxPotentialCollectionCount_)
        maxPotentialCollectionCount_ = sets;
}

void CollectionBuyController::update() {
    setWithoutActivatorsCount_ = 0;
    canCompileOneCollection_ = true;
    maxPotentialCollectionCount_.reset();
    partCounts_.clear();
    partNeeds_.clear();
    Template::Collection const* const current = collection();
    if (!current) return;

    UserVO& user = World::sharedInstance().user();
    std::set<int> parts;
    for (auto const& [key, tplId] : current->get<"items">()) parts.insert(tplId);
    // This filter must match the one in updateActivators: a part accepted there but not collected
    // here would make heldCounts.at() throw.
    for (auto const& [key, need] : current->get<"activators">())
        if (auto const tplId = decimalKey(key); tplId && need >= 1) parts.insert(*tplId);
    std::map<int, int> const held = heldCountsOf(user.getBag(), parts);
    updateItems(*current, held);
    updateActivators(*current, held);

    // The group pass needs partNeeds_ and partCounts_ filled, so it comes last. The set makes
    // several parts of one group count against its allowance together, in a single call.
    std::set<int> groups;
    for (auto const& [tplId, need] : partNeeds_)
        if (NpcItem const* offer = offerOf(tplId); offer && offer->get<"npcItemGroupId">() != 0)
            groups.insert(offer->get<"npcItemGroupId">());
    for (int const group : groups) {
        int const allowance = user.getNpcGroupMaxCount(group);
        // A negative allowance sets no limit on the group.
        if (allowance < 0) continue;
        lowerMaximum(static_cast<unsigned>(getMaxPotentialForGroup(group, allowance)));
    }
}

// An item needs one unit a set, so the scarcest item decides the sets without activators: 3, 1 and
// 2 held give 1, and a collection without items gives 0.
void CollectionBuyController::updateItems(Template::Collection const& collection,
                                          std::map<int, int> const& heldCounts) {
    std::optional<int> fewest;
    for (auto const& [key, tplId] : collection.get<"items">()) {
        int const held = heldCounts.at(tplId);
        if (held == 0) canCompileOneCollection_ = false;
        if (!fewest || held < *fewest) fewest = held;
        if (!isBuyable(tplId)) lowerMaximum(static_cast<unsigned>(held));
        partCounts_.try_emplace(tplId, held);
        partNeeds_.try_emplace(tplId, 1);
    }
    setWithoutActivatorsCount_ = static_cast<unsigned>(fewest.value_or(0));
}

// Activators need several units a set, so the held count is divided and rounded down: 7 held at a
// need of 3 make 2 sets. Skipping needs below 1 also keeps the divisions here and in the later
// methods from dividing by zero.
void CollectionBuyController::updateActivators(Template::Collection const& collection,
                                               std::map<int, int> const& heldCounts) {
    for (auto const& [key, need] : collection.get<"activators">()) {
        auto const tplId = decimalKey(key);
        if (!tplId || need < 1) continue;
        int const held = heldCounts.at(*tplId);
        if (held < need) canCompileOneCollection_ = false;
        if (!isBuyable(*tplId)) lowerMaximum(static_cast<unsigned>(held / need));
        // try_emplace keeps an existing entry, so a template that is also an item stays with the
        // need of 1 from updateItems, which runs first.
        partCounts_.try_emplace(*tplId, held);
        partNeeds_.try_emplace(*tplId, need);
    }
}

// Spends the allowance on whichever part is furthest behind. Take part 1 with need 1 and none
// held, part 2 with need 3 and 2 held, and an allowance of 4: the units go 1 to part 1, 1 to part
// 2, 1 to part 1 and the last to part 2. They end at 2 and 4 units, and the result is 1 set.
int CollectionBuyController::getMaxPotentialForGroup(int groupId, int allowance) const {
    std::map<int, int> counts;
    for (auto const& [tplId, count] : partCounts_)
        if (NpcItem const* offer = offerOf(tplId);
            offer && offer->get<"npcItemGroupId">() == groupId)
            counts[tplId] = count;
    if (counts.empty()) return 0;
    auto const needOf = [this](int tplId) { return partNeeds_.at(tplId); };
    while (allowance > 0) {
        // The part with the fewest sets; the map's order lets the lower id win a tie.
        auto fewest = counts.begin();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->second / needOf(it->first) < fewest->second / needOf(fewest->first))
                fewest = it;
        int const need = needOf(fewest->first);
        // A step completes the part's next set: what is missing of it, a whole need when none is.
        int const remainder = fewest->second % need;
        // The step is at least 1, as the remainder is below the need and the allowance is above 0,
        // so the loop ends.
        int const step = std::min(need - remainder, allowance);
        fewest->second += step;
        allowance -= step;
    }
    int sets = counts.begin()->second / needOf(counts.begin()->first);
    for (auto const& [tplId, count] : counts) sets = std::min(sets, count / needOf(tplId));
    return sets;
}

// Parts that already cover the sets are skipped, so visit gets only amounts above 0. With a need
// of 3, 7 held and 4 sets wanted, 5 units are missing. The product is widened before multiplying
// so that it cannot overflow an int.
template <typename Visit>
void CollectionBuyController::forEachMissing(int sets, Visit&& visit) const {
    for (auto const& [tplId, count] : partCounts_) {
        int const need = partNeeds_.at(tplId);
        if (count / need >= sets) continue;
        std::int64_t const missing = static_cast<std::int64_t>(need) * sets - count;
        visit(tplId, missing);
    }
}

// Both totals are reset first, so the caller's old values do not matter. A part without an offer,
// or priced in another kind of money, adds nothing.
void CollectionBuyController::getMoneyForObtainCollections(int sets, std::int64_t& realMoney,
                                                           std::int64_t& gameMoney) const {
    realMoney = 0;
    gameMoney = 0;
    World const& world = World::sharedInstance();
    int const real = world.getEnum("moneyType", "real");
    int const game = world.getEnum("moneyType", "game");
    forEachMissing(sets, [&](int tplId, std::int64_t missing) {
        NpcItem const* offer = offerOf(tplId);
        if (!offer) return;
        std::int64_t const price = static_cast<std::int64_t>(offer->get<"price">()) * missing;
        if (offer->get<"moneyType">() == real)
            realMoney += price;
        else if (offer->get<"moneyType">() == game)
            gameMoney += price;
    });
}

// Uses the same walk as the pricing and skips parts without an offer just as it does, so cost and
// purchase rest on the same amounts. The list holds int counts, hence the cap on the 64-bit
// amount.
void CollectionBuyController::buyPartsForObtainCollections(int sets) const {
    std::list<std::pair<NpcItem const*, int>> purchase;
    forEachMissing(sets, [&](int tplId, std::int64_t missing) {
        if (NpcItem const* offer = offerOf(tplId))
            purchase.emplace_back(offer,
                                  static_cast<int>(std::min<std::int64_t>(missing, INT32_MAX)));
    });
    World::sharedInstance().user().buyNpcItems(purchase, "", "");
}
