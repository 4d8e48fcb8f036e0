// Item grouping by item group order. GL thread.
#include "gui/toolkit/ItemPacking.h"

#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/Npc.h"
#include "world/World.h"

#include <list>
#include <utility>

namespace {

// (0, order) for a known group, (1, 0) for group 0 or a group without
// record: one key after every known group.
std::pair<int, int> rank(int groupId) {
    // Pairs compare by their first part, so {0, 500} still sorts before {1, 0}: no order value can
    // push a known group behind the unknown ones.
    if (groupId == 0) return {1, 0};
    ItemGroup const* group = World::sharedInstance().getItemGroupById(groupId);
    if (!group) return {1, 0};
    return {0, group->get<"order">()};
}

} // namespace

namespace Gui::Item {

BuyState buyStateOf(int itemTplId, ItemTpl const& tpl, std::string& reason) {
    World const& world = World::sharedInstance();
    NpcItem const* preferred = world.getCheckedNpcItem(itemTplId, false);
    if (world.isItemVisible(itemTplId))
        return preferred && world.isAllowByRestrict(preferred, reason) ? BuyState::Buyable
                                                                       : BuyState::Refused;
    std::list<Npc const*> const sellers = tpl.getNpcsToBuyFrom(true, false);
    if (sellers.empty() || !sellers.front()) return BuyState::NotSold;
    NpcItem const* candidate = nullptr;
    // Stops on the first refused offer and keeps it as the candidate; if none is refused, the last
    // one stays. With offer A allowed and B refused, B is the candidate, and the check below fills
    // reason with its text.
    for (NpcItem const* offer :
         world.getItemsOfNpcByArticleId(itemTplId, sellers.front()->get<"id">(), false)) {
        candidate = offer;
        if (!world.checkBuyCondition(offer, reason)) break;
    }
    if (!candidate) candidate = preferred;
    return candidate && world.checkBuyCondition(candidate, reason) ? BuyState::Buyable
                                                                   : BuyState::Refused;
}

} // namespace Gui::Item

// Looks both groups up in World on each comparison, so a map ordered by it stays valid only while
// the groups' order values do not change.
bool ItemGroupIdLess(int a, int b) {
    return rank(a) < rank(b);
}

// Only the keys of the input count; the mapped values are ignored.
ItemGroupMap groupItems(AmfLongMap<int> const& items) {
    ItemGroupMap map;
    World const& world = World::sharedInstance();
    for (auto const& [tplId, unused] : items) {
        ItemTpl const* tpl = world.getItemTplById(tplId);
        if (!tpl) continue;
        ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
        if (!kind) continue;
        map[kind->get<"groupId">()].push_back(tplId);
    }
    return map;
}

namespace Gui::Item::Packing::Detail {

bool ItemGroupPtrLess(int a, int b) {
    return ItemGroupIdLess(a, b);
}

// Where groupItems skips a missing template or kind, this maps it to group 0, so the packer puts
// it in the last entry.
int getItemGroupPtrByItemTplPtr(int itemTplId) {
    World const& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(itemTplId);
    if (!tpl) return 0;
    ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
    return kind ? kind->get<"groupId">() : 0;
}

} // namespace Gui::Item::Packing::Detail
