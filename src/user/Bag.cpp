/*
 * Keeps items by id and applies the server's updates to them, first lowering the reported counts
 * by what a running battle has already used. An update passes through onItemInfo, which asks the
 * installed battles and belt hook, corrects the event's place record, and only then creates or
 * updates the stored item. The lookups, weights and collection check read that same item map and
 * resolve templates through each item. Both hooks are shared by all bags, while the items and
 * tutorial tips belong to one bag.
 */
#include "user/Bag.h"

#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// A function-local static is built at the first call, so a hook can be installed at any point of
// start-up without depending on the initialisation order of other files.
std::shared_ptr<Bag::Battles const>& installedBattles() {
    static std::shared_ptr<Bag::Battles const> battles;
    return battles;
}

std::function<std::string()>& installedBelt() {
    static std::function<std::string()> belt;
    return belt;
}

// The hook is called anew each time, so a changed belt takes effect with the next item update.
std::string currentBelt() {
    auto const& belt = installedBelt();
    return belt ? belt() : std::string("belt");
}

// Counts come from the server: sums and products stay within an int.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Lowers the entry of a stockable place by `used`; false when there is none.
bool subtractUsed(ItemPlaceType& place, std::string const& name, int used) {
    if (!place.isStockable()) return false;
    auto it = place.find(name);
    if (it == place.end()) return false;
    // The subtraction runs in 64 bits before the clamp. The result may drop below zero: a count of
    // 2 with 5 used is stored as -3.
    it->second = clampToInt(std::int64_t(it->second) - used);
    return true;
}

// Template tables are filed by their records' ids, so only an item filed
// under that key is looked up.
bool hasTemplate(ItemData const& item, int tplId) {
    if (!item.hasArticleKey(tplId)) return false;
    ItemTpl const* article = item.getArticle();
    return article != nullptr && article->get<"id">() == tplId;
}

} // namespace

// ---- CpyItemsCL ----

void CpyItemsCL::clear() {
    items_.clear();
}

void CpyItemsCL::setItems(AmfMap<ItemData> const& items) {
    items_ = items;
}

AmfMap<ItemData>& CpyItemsCL::getItems() {
    return items_;
}

void CpyItemsCL::addNewItem(ItemData const& item) {
    items_.insert_or_assign(item.getId(), item);
}

void CpyItemsCL::changeItem(ItemData const& item) {
    items_.insert_or_assign(item.getId(), item);
}

void CpyItemsCL::removeItem(std::string const& id) {
    items_.erase(id);
}

ItemData* CpyItemsCL::getItem(std::string const& id) {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

ItemData const* CpyItemsCL::getItem(std::string const& id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

ItemData* CpyItemsCL::getItemByArticleId(int tplId, std::string const& place) {
    // Reuses the const search. Casting the const away is valid because this overload runs on a
    // non-const collection.
    return const_cast<ItemData*>(std::as_const(*this).getItemByArticleId(tplId, place));
}

ItemData const* CpyItemsCL::getItemByArticleId(int tplId, std::string const& place) const {
    for (auto const& [id, item] : items_)
        if (hasTemplate(item, tplId) && (place.empty() || item.getPlaceCount(place) != 0))
            return &item;
    return nullptr;
}

int CpyItemsCL::getItemsCountByArticleId(int tplId, std::string const& place) const {
    // Adding in 64 bits and clamping once at the end keeps intermediate sums exact.
    std::int64_t count = 0;
    for (auto const& [id, item] : items_)
        if (hasTemplate(item, tplId)) count += item.getPlaceCount(place);
    return clampToInt(count);
}

AmfMap<ItemData> CpyItemsCL::getItemsByPlace(std::string const& place) const {
    AmfMap<ItemData> found;
    // The items are visited in id order, so each copy belongs at the end of the result, and the
    // hint spares a search.
    for (auto const& [id, item] : items_)
        if (item.getPlaceCount(place) > 0) found.emplace_hint(found.end(), id, item);
    return found;
}

// ---- Bag ----

void Bag::setBattles(std::shared_ptr<Battles const> battles) {
    installedBattles() = std::move(battles);
}

Bag::Battles const* Bag::getBattles() {
    return installedBattles().get();
}

void Bag::setCurrentBelt(std::function<std::string()> currentBelt) {
    installedBelt() = std::move(currentBelt);
}

void Bag::clear() {
    CpyItemsCL::clear();
    tutorialTips_.clear();
}

void Bag::setItemCount(std::string const& id, std::string const& place, int count) {
    if (ItemData* item = getItem(id)) item->setPlaceCount(place, count);
}

void Bag::changeItemCount(std::string const& id, std::string const& place, int delta) {
    if (delta == 0) return;
    if (ItemData* item = getItem(id)) item->changePlaceCount(place, delta);
}

ItemData const* Bag::getToolItem() const {
    int const tool = Morvik::Templates::getLoadedEnum("slotMask", "tool");
    for (auto const& [id, item] : items_) {
        // The item's slot value is resolved to a slot record first and the record's mask compared;
        // a value with no loaded slot is passed over.
        Slot const* slot = Morvik::Templates::findLoadedSlotByMask(item.getSlot());
        if (slot != nullptr && slot->getMask() == tool) return &item;
    }
    return nullptr;
}

// Works in three steps whose order matters: the land battle's correction, the sea battle's
// correction, then the change to the stored item. Both corrections are written into the info, so
// the item is built or updated from the lowered counts. A null info leaves the payload untouched.
void Bag::onItemInfo(std::shared_ptr<ItemInfo> const& info, EventData& payload) {
    if (!info) return;
    std::string const id = info->get<"id">();
    int const tplId = info->get<"itemTplId">();
    ItemData* existing = getItem(id);
    bool corrected = false;

    Battles const* battles = installedBattles().get();
    if (battles != nullptr && battles->inFight() && !battles->getPrepareFinish() &&
        info->getOwnerPackage() != "useItem") {
        // Edits a copy, which reaches the event only through the set call at the end of this
        // block.
        ItemPlaceType place = info->get<"place">();
        // With 10 reported in the bag and 3 used in the fight, 7 remain. The correction counts as
        // made whenever the entry exists, even if nothing was used.
        if (subtractUsed(place, "bag", battles->itemUsedCountByTplId(tplId))) corrected = true;
        // An update of an unknown template takes no belt.
        ItemTpl const* article = existing != nullptr ? existing->getArticle()
                                                     : Morvik::Templates::findLoadedItemTpl(tplId);
        if (article != nullptr) {
            // A template flagged "morok" is counted against its own belt, whatever the current one
            // is; other items use the player's current belt.
            std::string const belt = article->get<"morok">() ? "moroksBelt" : currentBelt();
            if (subtractUsed(place, belt, battles->itemUsedCountByTplId(tplId))) corrected = true;
        }
        // Whoever reads the event later sees the corrected counts.
        info->set<3>(std::move(place));
    }

    if (battles != nullptr && battles->getTrueAmmo()) {
        // Reads the place again, so a land battle correction made above is kept and lowered
        // further: 10 less 3, then less 2, gives 5. This step does not touch the corrected flag.
        ItemPlaceType place = info->get<"place">();
        if (subtractUsed(place, "bag", battles->getAmmoItemUsedCnt(tplId)))
            info->set<3>(std::move(place));
    }

    bool hint = false;
    if (existing == nullptr) {
        ItemData item(info);
        item.setSkipSpellCountChange(corrected);
        items_.insert_or_assign(item.getId(), std::move(item));
    } else {
        // The old counts must be taken before updateWithItemInfo changes the item. They are held
        // in 64 bits so that adding two large counts below cannot overflow.
        std::int64_t const bagBefore = existing->getPlaceCount("bag");
        std::int64_t const auctionBefore = existing->getPlaceCount("auction");
        existing->updateWithItemInfo(info);
        existing->setSkipSpellCountChange(corrected);
        std::int64_t const bagAfter = existing->getPlaceCount("bag");
        std::int64_t const auctionAfter = existing->getPlaceCount("auction");
        // Going from bag 3, auction 2 to bag 5, auction 0 keeps the sum at 5 and gives true. Going
        // from bag 5, auction 0 to bag 4, auction 1 keeps the sum too, but the auction count
        // rises, so it gives false. Unchanged counts also give true.
        hint =
            bagBefore + auctionBefore == bagAfter + auctionAfter && auctionAfter <= auctionBefore;
    }
    payload["isRemovedFromAuctionHint"] = hint;
}

int Bag::getTotalCellWeight(std::string const& place) const {
    std::string const partner = place == "bag" ? "auction" : place == "auction" ? "bag" : "";
    // Counts stacks, not units: 2 in the bag and 3 in the auction take one cell. Places other than
    // these two have no partner and are judged on their own count.
    int cells = 0;
    for (auto const& [id, item] : items_) {
        ItemTpl const* article = item.getArticle();
        if (article == nullptr || article->get<"noWeight">()) continue;
        if (item.getPlaceCount(place) > 0 || (!partner.empty() && item.getPlaceCount(partner) >= 1))
            ++cells;
    }
    return cells;
}

int Bag::getBeltWeight(std::string const& place) const {
    std::int64_t weight = 0;
    for (auto const& [id, item] : items_) {
        int const count = item.getPlaceCount(place);
        ItemTpl const* article = item.getArticle();
        if (count <= 0 || article == nullptr) continue;
        weight += std::int64_t(count) * article->get<"weight">();
        // Clamping after every item keeps the running total within an int, so the next product is
        // added to a bounded value.
        weight = std::clamp<std::int64_t>(weight, INT_MIN, INT_MAX);
    }
    return clampToInt(weight);
}

float Bag::getItemTax(std::int64_t price) {
    // The power of a negative base is no number: nothing to tax.
    if (price <= 0) return 0.0f;
    float const p = static_cast<float>(price);
    // The exponent halves the rate for each hundredfold price. At 10000 the power is 1, so the
    // rate is 0.04 and the tax 400; at 1000000 it is about 0.5, so 0.02 and 20000. At 100 it is
    // about 2, and the resulting 0.08 is capped at 0.06, a tax of 6.
    float const x = powf(p / 10000.0f, -0.15051499f);
    float const rate = std::min(0.04f * x, 0.06f);
    return rate * p;
}

float Bag::getItemDropPrice(std::int64_t price, bool broken) {
    Settings const& settings = Morvik::Templates::getLoadedSettings();
    float value = static_cast<float>(settings.get<"refundRate">() * double(price));
    // The multiplier is applied to the value already rounded to a float. A multiplier of 0.5, for
    // example, would leave a sixteenth of the refund.
    if (broken)
        value = static_cast<float>(double(value) * std::pow(settings.get<"brokenItemMult">(), 4));
    return value;
}

void Bag::registerTutorialTip(int tplId, std::string const& tip) {
    tutorialTips_[tplId] = tip;
}

std::string Bag::getTutorialTip(int tplId) const {
    auto it = tutorialTips_.find(tplId);
    return it == tutorialTips_.end() ? std::string() : it->second;
}

int Bag::getItemTplIdForTutorialTip(std::string const& tip) const {
    for (auto const& [tplId, registered] : tutorialTips_)
        if (registered == tip) return tplId;
    return 0;
}

// Stops at the first template the bag lacks. Quantities are not compared, so a template listed
// twice is met by a single item.
bool isCollectionFull(Bag const& bag, Template::Collection const& collection) {
    for (auto const& [key, tplId] : collection.get<"items">())
        if (bag.getItemByArticleId(tplId, "") == nullptr) return false;
    return true;
}
