// GUIItemCells. GL thread only.
#include "gui/windows/inventory/GUIItemCells.h"

#include "gui/controls/GUISprite.h"
#include "gui/toolkit/ItemBattlePort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <tuple>

namespace {

// Grey tint that setItemAtIndex lays over cells showing the auction part of an item.
constexpr engine::Color3B kAuctionOverlay{166, 166, 166};

// Follows the template's kind to its subtype. Returns null when either record is unknown, so
// callers decide what an unclassified item means: refreshWithBagFilter drops it,
// refreshWithBagFilteres lets it through, and SortKey leaves it untyped.
ItemSubType const* subTypeOf(ItemTpl const& tpl) {
    World const& world = World::sharedInstance();
    ItemKind const* kind = world.getItemKindById(tpl.get<"kindId">());
    return kind ? world.getItemSubTypeById(kind->get<"subtypeId">()) : nullptr;
}

// What the bag's order compares, read once per item.
struct SortKey {
    // Stays false when the template, subtype or type lookup fails. The other fields then keep
    // their defaults and title stays null, so nothing may read title before checking this flag.
    bool typed = false;
    int order = 0;
    int trend = 0;
    int quality = 0;
    // Points at the title inside the template record instead of copying it. The key therefore must
    // not outlive the template, but it stays valid when the ItemData it was read from is moved.
    std::string const* title = nullptr;

    explicit SortKey(ItemData const& item) {
        ItemTpl const* tpl = item.getArticle();
        if (!tpl) return;
        ItemSubType const* sub = subTypeOf(*tpl);
        ItemType const* type =
            sub ? World::sharedInstance().getItemTypeById(sub->getTypeId()) : nullptr;
        if (!type) return;
        typed = true;
        order = type->getOrder();
        trend = tpl->get<"trend">();
        quality = tpl->get<"quality">();
        title = &tpl->get<"title">();
    }
    // A typed key sorts before an untyped one, and two untyped keys are never less than each
    // other, so the title pointers are dereferenced only when both are set. Quality is swapped
    // between the two ties to reverse its direction: with equal order and trend, quality 5 against
    // 3 compares 3 < 5, so the item of quality 5 comes first.
    bool operator<(SortKey const& other) const {
        if (typed != other.typed) return typed;
        if (!typed) return false;
        // Higher quality first; titles by their bytes.
        return std::tie(order, trend, other.quality) <
                   std::tie(other.order, other.trend, quality) ||
               (std::tie(order, trend, quality) ==
                    std::tie(other.order, other.trend, other.quality) &&
                *title < *other.title);
    }
};

bool isClanItem(ItemData const& item) {
    return item.getClanItem() != 0;
}

} // namespace

// Builds both keys on each call, with their record lookups. That is fine for a single comparison;
// sortAndCount_ caches the keys instead.
bool bagSortFunc(ItemData const& a, ItemData const& b) {
    return SortKey(a) < SortKey(b);
}

GUIItemCells::GUIItemCells(std::string cellBackground, int columns, int rows, std::string place)
    : place_(std::move(place)), cellBackground_(std::move(cellBackground)) {
    resizeCells(columns, rows);
}

GUIItemCells::~GUIItemCells() = default;

// Visits the children in widget order and skips those that are not item cells. The callback must
// not add or remove widgets, since the loop runs over the live widget list.
template <class F> void GUIItemCells::forEachCell_(F&& f) const {
    for (auto const& widget : getWidgets())
        if (auto* cell = dynamic_cast<GUIItemCell*>(widget.get())) f(*cell);
}

// ---- Shape ----

void GUIItemCells::resizeCells(int columns, int rows) {
    // The old cells are destroyed here, so pointers obtained from getItemByIndex or the other
    // lookups are dead after a resize. The new cells are empty until setPage or a setItem call
    // fills them.
    removeAllWidgets();
    removeSelections();
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    auto const tile = GUISprite::spriteWithName(cellBackground_);
    cellWidth_ = int(tile->getWidth());
    cellHeight_ = int(tile->getHeight());
    // The frame is sized before the cells are placed, because their vertical position is computed
    // down from getHeight().
    setWidthAndHeight(getClientLeft() + columns_ * cellWidth_ + getClientRight(),
                      getClientTop() + rows_ * cellHeight_ + getClientBottom());
    // A tile without a picture would stack every cell on one spot.
    if (cellWidth_ <= 0 || cellHeight_ <= 0) {
        columns_ = rows_ = 0;
        return;
    }
    // Cells are added row by row, so a cell's index is row times columns plus column: with 4
    // columns, index 6 is row 1, column 2. The lookups by index and the filling order of setPage
    // depend on this.
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < columns_; ++j) {
            auto cell = GUIItemCell::itemCell(cellBackground_, place_,
                                              GUICell::defaultOverlayImageFileName());
            // Row 0 sits directly under the top margin and each further row is one cell height
            // lower, since the vertical coordinate decreases downwards.
            cell->setPosition(getClientLeft() + j * cellWidth_,
                              getHeight() - getClientTop() - i * cellHeight_,
                              AnchorLeft | AnchorTop);
            cell->setIsHideEmpty(isHideEmptyCells_);
            addWidget(cell, 0);
        }
    }
}

// The flag is kept as well as applied, so cells made by a later resizeCells get it too.
void GUIItemCells::setIsHideEmptyCells(bool hide) {
    isHideEmptyCells_ = hide;
    forEachCell_([hide](GUIItemCell& cell) { cell.setIsHideEmpty(hide); });
}

// Reaches only the cells that exist now and is not remembered: after resizeCells the new cells
// need this call again. Each cell keeps its own event tag.
void GUIItemCells::setCellsDelegate(GUIWidget* delegate) {
    forEachCell_([delegate](GUIItemCell& cell) { cell.setDelegate(delegate, cell.getEvent()); });
}

void GUIItemCells::setPlace(std::string const& place) {
    place_ = place;
    // refreshWithBagFilter takes the kinds by reference and assigns them to kindIds_. The copy
    // keeps its argument from being the very member it overwrites.
    AmfLongMap<int> const kinds = kindIds_;
    refreshWithBagFilter(kindFilter_, filterFlags_, kinds);
}

// ---- Filling ----

void GUIItemCells::takeItem_(ItemData& item, bool withAuction, int& total) {
    int const count = item.getPlaceCount(place_);
    if (count != 0) ++total;
    int auction = 0;
    if (place_ == "bag") {
        if (withAuction) {
            auction = item.getPlaceCount("auction");
            if (auction > 0) ++total;
        } else {
            // setPage decides on the grey cell from the auction count in the stored record, so
            // zeroing it in this copy is what suppresses that cell. The bag's own record is
            // untouched.
            item.setPlaceCount("auction", 0);
        }
    }
    // The item is moved from, so the caller must not use its copy after this call.
    if (count != 0 || auction != 0) items_.push_back(std::move(item));
}

// Sorts a list of indices by the cached keys and then moves the items into that order. The keys
// and items_ must keep matching positions until the sort is done. The sort is stable, so items
// with equal keys keep the order in which the filter added them.
void GUIItemCells::sortAndCount_(int total) {
    // The keys are read once per item, not once per comparison.
    std::vector<SortKey> keys;
    keys.reserve(items_.size());
    for (auto const& item : items_) keys.emplace_back(item);
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<ItemData> sorted;
    sorted.reserve(items_.size());
    for (std::size_t i : order) sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
    int const perPage = columns_ * rows_;
    // Rounds up: 9 entries on a grid of 8 cells give (9 + 7) / 8 = 2 pages. A grid without cells
    // has 0 pages, which also avoids a division by zero.
    pageCount_ = perPage > 0 ? (total + perPage - 1) / perPage : 0;
}

// Only the values of the map are compared; its keys play no part.
bool GUIItemCells::findKindFilter(int kindId, AmfLongMap<int> const& kindIds) {
    if (kindIds.empty()) return true;
    for (auto const& [key, kind] : kindIds)
        if (kind == kindId) return true;
    return false;
}

void GUIItemCells::refreshWithBagFilter(int kindFilter, int filterFlags,
                                        AmfLongMap<int> const& kindIds) {
    // The arguments are remembered so that setPlace can run the same filter again for another
    // place.
    kindFilter_ = kindFilter;
    filterFlags_ = filterFlags;
    kindIds_ = kindIds;
    items_.clear();
    int total = 0;
    World const& world = World::sharedInstance();
    UserVO& user = World::sharedInstance().user();
    int const myClan = user.getClan().getId();
    std::set<int> allowedKinds;
    // Collected into a set once, so each bag item costs a lookup instead of a walk through the
    // map. An empty set lets every kind pass.
    for (auto const& [key, kind] : kindIds_) allowedKinds.insert(kind);

    // The enchant mode's target.
    ItemTpl const* target = nullptr;
    EnchantSlotGroup const* targetGroup = nullptr;
    // In this mode filterFlags_ carries the template id of the item to enchant, not bit flags. The
    // target and its slot group are looked up once before the loop; if either is unknown, no item
    // passes and the list is empty.
    if (kindFilter_ == -3) {
        target = world.getItemTplById(filterFlags_);
        if (target)
            targetGroup = world.getEnchantSlotGroupById(target->get<"enchantSlotGroupId">());
    }

    for (auto const& [id, stored] : user.getBag().getItems()) {
        ItemTpl const* tpl = stored.getArticle();
        if (!tpl) continue;
        if (!allowedKinds.empty() && !allowedKinds.count(tpl->get<"kindId">())) continue;
        ItemSubType const* sub = subTypeOf(*tpl);
        if (!sub) continue;

        if (kindFilter_ == -3) {
            std::string const& slot = tpl->get<"enchantSlot">();
            // The enchantment may not be of a higher level than its target: a level 6 enchantment
            // is left out for a level 5 item, while one of level 5 stays.
            if (!target || slot.empty() || target->get<"level">() < tpl->get<"level">()) continue;
            int const trend = target->get<"trend">();
            // The target's trend is tested as bits against the mask: trend 2 with mask 5 shares no
            // bit and is rejected, with mask 6 it passes. A target of trend 0 accepts any mask.
            if (trend != 0 && (trend & tpl->get<"enchantTrendMask">()) == 0) continue;
            if (!targetGroup || !targetGroup->checkSlot(slot)) continue;
        } else if (kindFilter_ == -2) {
            int const maxDurability = stored.getArticleMaxDurability();
            // A maximum of 0 means the item has no durability to lose, so it is not listed as
            // damaged.
            if (maxDurability == 0 || stored.getDurability() >= maxDurability) continue;
        } else {
            if (kindFilter_ != -1 && sub->getTypeId() != kindFilter_) continue;
            // The flags are independent bits and combine: 5 leaves out both weightless items and
            // clan items.
            if ((filterFlags_ & 1) && tpl->get<"noWeight">()) continue;
            if ((filterFlags_ & 2) && !stored.getTradable()) continue;
            if ((filterFlags_ & 4) && isClanItem(stored)) continue;
        }
        if (kindFilter_ != -3 && kindFilter_ != -2 && isClanItem(stored)) {
            // With a trading clan set, a clan item passes only when the player belongs to that
            // clan and the item does too. With 7 set, a member of clan 7 sees the items of clan 7
            // and no other clan items. At the initial 0 neither test applies and clan items are
            // listed normally.
            if (clanIdForTrading_ >= 1 && !(myClan != 0 && myClan == clanIdForTrading_ &&
                                            stored.getClanItem() == clanIdForTrading_))
                continue;
            if (clanIdForTrading_ == -1) continue;
        }
        // Auction parts appear only in an ordinary list without flags. Any flag, or the enchant or
        // repair mode, makes takeItem_ drop them.
        bool const withAuction = kindFilter_ != -3 && kindFilter_ != -2 && filterFlags_ == 0;
        ItemData copy = stored;
        takeItem_(copy, withAuction, total);
    }
    sortAndCount_(total);
}

void GUIItemCells::refreshWithBagFilteres(std::vector<int> const& typeIds,
                                          std::vector<int> const& qualities, int minLevel,
                                          int maxLevel) {
    kindFilter_ = 0;
    filterFlags_ = 0;
    kindIds_.clear();
    items_.clear();
    int total = 0;
    std::set<int> const types(typeIds.begin(), typeIds.end());
    std::set<int> const wanted(qualities.begin(), qualities.end());
    for (auto const& [id, stored] : World::sharedInstance().user().getBag().getItems()) {
        ItemTpl const* tpl = stored.getArticle();
        if (!tpl) continue;
        int const level = tpl->get<"level">();
        // An item of level 0 or below is exempt from the upper bound but not from the lower one.
        // With a range of 0 to 10, level 12 is dropped and level 0 stays.
        if (level < minLevel || (maxLevel >= 1 && level >= 1 && level > maxLevel)) continue;
        bool typeMatched = false;
        if (ItemSubType const* sub = subTypeOf(*tpl)) {
            // Unlike an empty list of qualities, an empty list of types does not mean any: it
            // rejects every item whose subtype is known.
            if (!types.count(sub->getTypeId())) continue;
            typeMatched = true;
        }
        if (!wanted.empty() && !wanted.count(tpl->get<"quality">())) continue;
        ItemData copy = stored;
        // An item of unknown subtype is still listed, but without its auction part.
        takeItem_(copy, typeMatched, total);
    }
    sortAndCount_(total);
}

void GUIItemCells::refreshWithFilterByItemList(std::set<int> const& itemTplIds) {
    kindFilter_ = 0;
    filterFlags_ = 0;
    kindIds_.clear();
    items_.clear();
    int total = 0;
    for (auto const& [id, stored] : World::sharedInstance().user().getBag().getItems()) {
        // Templates are compared by id alone, and an item with nothing in the grid's place is
        // skipped even if its id is listed.
        if (!itemTplIds.count(stored.getItemTplId()) || stored.getPlaceCount(place_) == 0) continue;
        items_.push_back(stored);
        ++total;
    }
    sortAndCount_(total);
}

void GUIItemCells::refreshWithItems(AmfMap<ItemData> const& items) {
    kindFilter_ = 0;
    filterFlags_ = 0;
    kindIds_.clear();
    items_.clear();
    int total = 0;
    for (auto const& [id, item] : items) {
        // Everything later reads the template: an item without one is left out.
        if (!item.getArticle() || item.getPlaceCount(place_) == 0) continue;
        items_.push_back(item);
        ++total;
    }
    sortAndCount_(total);
}

// ---- Pages and cells ----

void GUIItemCells::setPage(int page) {
    // Negative pages become 0 and pages past the end become the last one. With no pages at all the
    // current page ends at −1, which skips the filling and leaves every cell cleared.
    currentPage_ = std::max(page, 0);
    if (currentPage_ >= pageCount_) currentPage_ = pageCount_ - 1;
    int const cells = columns_ * rows_;
    int i = 0;
    if (currentPage_ >= 0) {
        // Here k counts the entries met so far and i the cells filled. On page 1 of a 4-cell grid
        // skip is 4, so entries 0 to 3 are only counted and entry 4 goes into cell 0. The product
        // is taken in 64 bits so a large page number cannot overflow.
        long long const skip = static_cast<long long>(currentPage_) * cells;
        long long k = 0;
        for (auto const& item : items_) {
            if (i >= cells) break;
            int const count = item.getPlaceCount(place_);
            if (count > 0) {
                if (k >= skip) setItemAtIndex(i++, item, count, "", 0);
                ++k;
            }
            int const auction = item.getPlaceCount("auction");
            // The cell limit is checked again because the item's own part may just have taken the
            // last cell. Its auction part then falls to the next page, where the counting reaches
            // it.
            if (place_ == "bag" && i < cells && auction > 0) {
                if (k >= skip) setItemAtIndex(i++, item, auction, "auction", 0);
                ++k;
            }
        }
    }
    // Cells beyond the last entry are emptied, or they would keep showing items of the page
    // displayed before.
    for (; i < cells; ++i) {
        if (GUIItemCell* cell = getItemByIndex(i)) {
            cell->clearCell(place_);
            cell->hideOverlay();
        }
    }
    // Runs last because availability is judged from the quantities and items just put into the
    // cells.
    updateEnableState();
}

void GUIItemCells::clearCells() {
    removeSelections();
    forEachCell_([this](GUIItemCell& cell) {
        cell.clearCell(place_);
        cell.hideOverlay();
    });
}

// Clears the cell before filling it, so marks of the previous item do not carry over, and tells it
// which place it now stands for: overlayPlace when given, with the grey tint, else the grid's own
// place. Returns false for an index without a cell, otherwise what the cell's setItem reports.
bool GUIItemCells::setItemAtIndex(int index, ItemData const& item, int quantity,
                                  std::string const& overlayPlace, float delay) {
    GUIItemCell* cell = getItemByIndex(index);
    if (!cell) return false;
    if (!overlayPlace.empty()) {
        cell->clearCell(overlayPlace);
        cell->showOverlay(kAuctionOverlay);
    } else {
        cell->clearCell(place_);
        cell->hideOverlay();
    }
    return cell->setItem(item, quantity, delay);
}

bool GUIItemCells::setItem(ItemData const& item, int quantity, std::string const& overlayPlace,
                           float delay) {
    int const cells = columns_ * rows_;
    for (int i = 0; i < cells; ++i)
        if (GUIItemCell* cell = getItemByIndex(i); cell && cell->isEmptyCell())
            return setItemAtIndex(i, item, quantity, overlayPlace, delay);
    return false;
}

// Fills the first empty cell from a template id alone, without an item record. The result is that
// of setCell, so false can also mean that a cell was taken but its picture was not shown at once.
bool GUIItemCells::setItemWithTplId(int itemTplId, int quantity) {
    int const cells = columns_ * rows_;
    for (int i = 0; i < cells; ++i) {
        GUIItemCell* cell = getItemByIndex(i);
        if (!cell || !cell->isEmptyCell()) continue;
        bool const shown = cell->setCell(itemTplId, 0);
        cell->setQuantity(quantity);
        return shown;
    }
    return false;
}

void GUIItemCells::updateEnableState() {
    // Cells of this place keep whatever availability and cooldown they have.
    if (place_ == "slots") return;
    ItemBattlePort& battle = ItemBattlePort::current();
    if (!battle.inFight()) {
        forEachCell_([](GUIItemCell& cell) {
            cell.hideCooldown();
            cell.setIsAvailable(cell.getQuantity() > 0);
        });
        return;
    }
    // The linked belts hold shortcuts to bag items, so the battle is asked about the bag instead.
    std::string const usePlace = place_ == "linked" || place_ == "linked2" ? "bag" : place_;
    bool const isBagPlace = usePlace == "bag";
    int const round = battle.getOwnRound();
    int const castTpl = battle.getCastTpl();
    bool cooldownSeen = false;
    forEachCell_([&](GUIItemCell& cell) {
        ItemTpl const* tpl = cell.getArticle();
        if (!tpl) return;
        bool usable = false;
        // Bag items must also be marked as usable in a fight; for other places that mark is not
        // consulted. An empty stack is never usable.
        if ((!isBagPlace || tpl->get<"fightUsable">()) && cell.getQuantity() >= 1) {
            if (cell.checkIsCooldown(round))
                cooldownSeen = true;
            else if (tpl->get<"usable">())
                usable = true;
            else
                usable = battle.useItem(cell.getItemData().getId(), tpl, usePlace, true);
        }
        // The template being cast right now is blocked in every cell that shows it, whatever the
        // checks above found.
        if (castTpl == cell.getItemTplId()) usable = false;
        cell.setIsAvailable(usable);
        // Rounds still to wait: a cooldown up to round 7 seen in round 5 leaves 2. Zero or less
        // shows no counter.
        int const rest = cell.getCooldownRound() - round;
        if (!usable && cooldownSeen && rest > 0)
            cell.showCooldown(rest);
        else
            cell.hideCooldown();
    });
}

void GUIItemCells::refreshAutocharge() {
    UserVO const& user = World::sharedInstance().user();
    forEachCell_([&](GUIItemCell& cell) {
        // Empty cells are passed over, so their check marks are left as they were.
        if (!cell.isEmptyCell() && cell.getArticle())
            cell.setChecked(user.getIsAutocharge(cell.getItemTplId()));
    });
}

// ---- Queries ----

int GUIItemCells::getTotalWeight() const {
    long long sum = 0;
    forEachCell_([&](GUIItemCell& cell) {
        if (!cell.isEmptyCell()) sum += cell.getWeight();
    });
    // The sum is kept in 64 bits and limited to the int range at the end, so many heavy stacks
    // saturate instead of wrapping to a negative weight.
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int GUIItemCells::getTotalFillCells() const {
    int filled = 0;
    forEachCell_([&](GUIItemCell& cell) { filled += cell.isEmptyCell() ? 0 : 1; });
    return filled;
}

// Returns null for an index out of range and for a child that is not an item cell, so callers can
// pass unchecked indices. The grid keeps ownership of the cell.
GUIItemCell* GUIItemCells::getItemByIndex(int index) const {
    auto const& widgets = getWidgets();
    if (index < 0 || index >= static_cast<int>(widgets.size())) return nullptr;
    return dynamic_cast<GUIItemCell*>(widgets[static_cast<std::size_t>(index)].get());
}

// Searches only the cells on display, not the other pages in items_. The first match wins, which
// matters when an item also has an auction cell with the same id.
GUIItemCell* GUIItemCells::getItemById(std::string const& id) const {
    GUIItemCell* found = nullptr;
    forEachCell_([&](GUIItemCell& cell) {
        if (!found && cell.getItemData().getId() == id && !cell.getItemData().isEmpty())
            found = &cell;
    });
    return found;
}

GUIItemCell* GUIItemCells::getItemByTplId(int itemTplId) const {
    GUIItemCell* found = nullptr;
    forEachCell_([&](GUIItemCell& cell) {
        if (!found && !cell.isEmptyCell() && cell.getItemTplId() == itemTplId) found = &cell;
    });
    return found;
}

// Searches backwards from the end and stops before index itself, so −1 covers the whole grid.
GUIItemCell* GUIItemCells::getLastUsedCellAfter(int index) const {
    for (int i = static_cast<int>(getWidgets().size()) - 1; i > index; --i)
        if (GUIItemCell* cell = getItemByIndex(i); cell && !cell->isEmptyCell()) return cell;
    return nullptr;
}

int GUIItemCells::getGUIPosForCell(int itemTplId, engine::Point& out) const {
    int const count = static_cast<int>(getWidgets().size());
    for (int i = 0; i < count; ++i) {
        GUIItemCell* cell = getItemByIndex(i);
        if (!cell || cell->isEmptyCell() || cell->getItemTplId() != itemTplId) continue;
        // Half the grid's height, not the cell's, as the goal pointers expect.
        out = cell->convertToGUISpace({cell->getWidth() / 2.0f, getHeight() / 2.0f});
        return i;
    }
    // The output point is left untouched when nothing is found.
    return -1;
}

// ---- Selection and pointers ----

void GUIItemCells::removeSelections() {
    forEachCell_([](GUIItemCell& cell) { cell.hideSelection(); });
}

void GUIItemCells::selectCellByIndex(int index) {
    removeSelections();
    if (GUIItemCell* cell = getItemByIndex(index)) cell->showSelection();
}

void GUIItemCells::selectCellByTplId(int itemTplId) {
    removeSelections();
    // Id 0 just clears the selection.
    if (itemTplId == 0) return;
    if (GUIItemCell* cell = getItemByTplId(itemTplId)) cell->showSelection();
}

// Each id selects only the first cell showing it, so a second cell of the same template, such as
// its auction part, stays unselected.
void GUIItemCells::selectCellsByTplId(std::vector<int> const& itemTplIds) {
    removeSelections();
    for (int id : itemTplIds)
        if (GUIItemCell* cell = getItemByTplId(id)) cell->showSelection();
}

void GUIItemCells::showPointerForCell(int index, std::string const& text) {
    if (GUIItemCell* cell = getItemByIndex(index)) cell->showPointer(text);
}

void GUIItemCells::hidePointerForCell(int index) {
    if (GUIItemCell* cell = getItemByIndex(index)) cell->hidePointer();
}
