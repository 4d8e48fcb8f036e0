/*
 * Chooses and orders the goods a store window lists. The work runs in two passes:
 * fillNpcItemsByType groups and sorts the goods, and applyNpcItemsFilter copies the matching ones
 * out of that result without sorting again, so a changed filter needs only the second pass.
 * isItemAvailable answers for a single good, using the same class, level and quality tests. The
 * player, settings and templates are read from World on each call, so a result reflects the moment
 * it was made.
 */
#include "gui/windows/inventory/StoreItemSelection.h"

#include "app/text/TextNeedle.h"
#include "app/text/Utils.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <tuple>

namespace {

// A tree of type None stands for no condition and holds without being evaluated; otherwise any
// result other than 0 counts as true.
bool selHolds(ExpressionTree const& condition, ExpressionContext& context) {
    return condition.nodeType == ExpressionTree::None || condition.apply(context) != 0.0;
}

bool selListed(std::vector<int> const& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

namespace Gui::Store::Detail {

// At player level 12, -1 becomes 12, while 0 stays 0 and is later read by passesLevel as no cap.
int levelCap(int maxLevel) {
    return maxLevel < 0 ? World::sharedInstance().user().getLevel() : maxLevel;
}

// One matching code is enough, against either the template's trend or its recommended one. A
// recomendedTrend of 0 is compared as -1, so it can match only a filter code of -1.
bool passesClass(ItemTpl const& tpl, std::vector<int> const& trendFilter) {
    if (trendFilter.empty()) return true;
    int const recommended = tpl.get<"recomendedTrend">() == 0 ? -1 : tpl.get<"recomendedTrend">();
    for (int code : trendFilter)
        if (code == 0 || code == tpl.get<"trend">() || code == recommended) return true;
    return false;
}

// Both ends are inclusive: with minLevel 5 and cap 10, levels 5 and 10 pass while 4 and 11 fail. A
// template of level 0 passes whatever the range.
bool passesLevel(ItemTpl const& tpl, int minLevel, int cap) {
    int const level = tpl.get<"level">();
    if (level == 0) return true;
    return !(level < minLevel || (cap > 0 && level > cap));
}

// Unlike in the class list, a 0 here is an ordinary value and does not admit everything.
bool passesQuality(ItemTpl const& tpl, std::vector<int> const& qualityFilter) {
    return qualityFilter.empty() || selListed(qualityFilter, tpl.get<"quality">());
}

// The good's own npcId decides which mark counts. The player's level is not compared here, though
// applyNpcItemsFilter does compare it.
bool canBuy(NpcItem const& item) {
    World& world = World::sharedInstance();
    if (item.get<"npcId">() == world.getSettings().get<"globalStoreNpc">()) {
        UserVO& user = world.user();
        ExpressionContext context(&user, &user, nullptr);
        return selHolds(item.get<"condBuy">(), context);
    }
    return item.get<"restricted">().empty();
}

} // namespace Gui::Store::Detail

bool Gui::Store::isItemAvailable(NpcItem const& item, int npcId, int subTypeId,
                                 std::vector<int> const& trendFilter, int minLevel, int maxLevel,
                                 std::vector<int> const& qualityFilter, bool ignoreBuyCondition,
                                 bool includeHidden) {
    using namespace Gui::Store::Detail;
    World& world = World::sharedInstance();
    int const cap = levelCap(maxLevel);
    if (item.get<"hidden">() && !includeHidden) return false;
    // This tests the store the caller asks about, not the npcId of the good itself, which is
    // looked at only in canBuy.
    if (npcId != world.getSettings().get<"globalStoreNpc">()) return false;
    if (!world.checkVisibleCondition(&item)) return false;
    ItemTpl const* tpl = world.getItemTplById(item.get<"itemTplId">());
    if (!tpl) return false;
    if (!passesClass(*tpl, trendFilter)) return false;
    if (!passesLevel(*tpl, minLevel, cap)) return false;
    if (!passesQuality(*tpl, qualityFilter)) return false;
    // The sub-type is reached step by step, from good to template to kind to sub-type, and a
    // missing link means not available. Each null check has to stay ahead of the next lookup.
    ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
    if (!kind) return false;
    ItemSubType const* subType = world.getItemSubTypeById(kind->get<"subtypeId">());
    if (!subType) return false;
    if (subTypeId != 0 && subTypeId != subType->getId()) return false;
    if (world.user().getNpcItemMaxCount(item) == 0) return false;
    // With ignoreBuyCondition set the buy marks are not evaluated at all, but every test above
    // still applies.
    return ignoreBuyCondition || canBuy(item);
}

bool sortItemsFunction(NpcItem const& a, NpcItem const& b) {
    World& world = World::sharedInstance();
    ItemTpl const* ta = world.getItemTplById(a.get<"itemTplId">());
    ItemTpl const* tb = world.getItemTplById(b.get<"itemTplId">());
    // A good without a template sorts after one that has it, and two without are equal, which
    // keeps the order consistent for the sort.
    if (!ta || !tb) return ta != nullptr && tb == nullptr;
    int const real = world.getEnum("moneyType", "real");
    auto key = [real](NpcItem const& item, ItemTpl const& tpl) {
        return std::make_tuple(tpl.get<"quality">(), tpl.get<"level">(), tpl.get<"trend">(),
                               item.get<"moneyType">() == real, item.get<"price">());
    };
    auto const ka = key(a, *ta), kb = key(b, *tb);
    // The tuple decides at its first difference, the greater going first: quality 3 at level 1
    // precedes quality 2 at level 50. True is greater than false, which puts "real" money ahead.
    // The title is compared only when all five parts are equal.
    if (ka != kb) return ka > kb;
    return ta->get<"title">() < tb->get<"title">();
}

void fillNpcItemsByType(AmfLongMap<NpcItem> const& items, int kindId, int slotId,
                        NpcItemsByType& itemsByType) {
    itemsByType.clear();
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    ExpressionContext context(&user, &user, nullptr);
    int const globalNpc = world.getSettings().get<"globalStoreNpc">();
    for (auto const& [id, item] : items) {
        if (item.get<"hidden">()) continue;
        if (user.getNpcItemMaxCount(item) == 0) continue;
        // The visibility condition is evaluated for the global store's goods alone.
        if (item.get<"npcId">() == globalNpc && !selHolds(item.get<"condVisible">(), context))
            continue;
        ItemTpl const* tpl = world.getItemTplById(item.get<"itemTplId">());
        if (!tpl) continue;
        if (kindId != 0 && kindId != tpl->get<"kindId">()) continue;
        if (slotId != 0 && slotId != tpl->get<"slotId">()) continue;
        ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
        if (!kind) continue;
        // The group is created here, after the last test, so no group is ever empty.
        itemsByType[kind->get<"subtypeId">()].push_back(item);
    }
    // The list sort is stable, so goods that compare equal keep the order in which they were met.
    for (auto& [subType, list] : itemsByType) list.sort(sortItemsFunction);
}

void applyNpcItemsFilter(std::string const& searchText, NpcItemsByType const& itemsByType,
                         std::vector<int> const& trendFilter, int minLevel, int maxLevel,
                         std::vector<int> const& qualityFilter, bool showUnavailable,
                         NpcItemsByType& filteredByType) {
    using namespace Gui::Store::Detail;
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    ExpressionContext context(&user, &user, nullptr);
    int const cap = levelCap(maxLevel);
    int const playerLevel = user.getLevel();
    int const globalNpc = world.getSettings().get<"globalStoreNpc">();
    // The search text and each title are both upper-cased, so letter case does not matter.
    Utils::TextNeedle const needle(searchText.empty() ? std::string()
                                                      : Utils::to_upper_copy(searchText));
    // The output must be a different map from itemsByType, since it is emptied before the source
    // is read.
    filteredByType.clear();
    for (auto const& [subType, list] : itemsByType)
        for (NpcItem const& item : list) {
            ItemTpl const* tpl = world.getItemTplById(item.get<"itemTplId">());
            if (!tpl) continue;
            if (!searchText.empty() && !needle.in(Utils::to_upper_copy(tpl->get<"title">())))
                continue;
            if (!passesClass(*tpl, trendFilter)) continue;
            if (!passesLevel(*tpl, minLevel, cap)) continue;
            if (!passesQuality(*tpl, qualityFilter)) continue;
            // Hiding unavailable goods adds the player's own level to the range test. With no cap
            // and a player of level 10, a good of level 12 appears only when showUnavailable is
            // set.
            if (!showUnavailable) {
                if (playerLevel < tpl->get<"level">()) continue;
                // The same rule as canBuy, written out so that one context serves the whole loop.
                bool const buyable = item.get<"npcId">() == globalNpc
                                         ? selHolds(item.get<"condBuy">(), context)
                                         : item.get<"restricted">().empty();
                if (!buyable) continue;
            }
            filteredByType[subType].push_back(item);
        }
}
