// Item grouping for the pack rows of the upgrade, level-up, reputation and
// profession item lists: item templates grouped by item group in the order
// of the groups' "order" value (the row of item cells a list shows per
// group is the inventory's). Groups with equal "order" are one key (their
// templates share one entry, keyed by the group met first); templates of
// group 0 or of a group without record form one last entry after every
// known group. The packer regroups a range of template ids by a key
// function and hands each group to a pack function in map order. Also
// whether the player can buy an item from an NPC now, and why not.
// GL thread (World's tables).
#pragma once

#include "amf/AmfLongMap.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ItemTpl;

namespace Gui::Item {

enum class BuyState { Buyable, Refused, NotSold };

// Whether the player can buy the template from an NPC now: a visible item
// by the global store's first offer (visible and buyable), any other by the
// first seller's offers up to the first whose buy condition fails (the
// global store's offer when that seller has none). NotSold when nothing
// is visible and no NPC sells it. `reason` gets the failed buy condition's
// text, empty when the offer is missing or its visible condition failed.
BuyState buyStateOf(int itemTplId, ItemTpl const& tpl, std::string& reason);

} // namespace Gui::Item

// Strict weak order on item group ids by their groups' "order"; group 0 and
// unknown groups are one key after all known ones.
bool ItemGroupIdLess(int a, int b);

struct ItemGroupIdLessOrder {
    bool operator()(int a, int b) const { return ItemGroupIdLess(a, b); }
};

using ItemGroupMap = std::map<int, std::vector<int>, ItemGroupIdLessOrder>;

// The templates of the keys of `items` (ascending), by their kind's group;
// templates or kinds that are missing are skipped.
ItemGroupMap groupItems(AmfLongMap<int> const& items);

namespace Gui::Item::Packing {

namespace Detail {
bool ItemGroupPtrLess(int a, int b);
struct ItemGroupPtrLessOrder {
    bool operator()(int a, int b) const { return ItemGroupPtrLess(a, b); }
};
// The "groupId" of the template's kind; 0 when the template or kind is missing.
int getItemGroupPtrByItemTplPtr(int itemTplId);
} // namespace Detail

template <class Map> class Packer {
public:
    using Key = typename Map::key_type;
    using KeyFunction = std::function<Key(int)>;
    using PackFunction = std::function<bool(Key const&, std::vector<int> const&)>;

    void setKeyFunction(KeyFunction function) { key_ = std::move(function); }
    void setPackFunction(PackFunction function) { pack_ = std::move(function); }
    Map const& getMap() const { return map_; }

    // Regroups the ids (each kept once in its group) and packs every group
    // in map order; true when any pack call was. An empty key or pack
    // function throws std::bad_function_call.
    template <class Range> bool operator()(Range const& ids) {
        map_.clear();
        for (int id : ids) {
            std::vector<int>& group = map_[key_(id)];
            if (std::find(group.begin(), group.end(), id) == group.end()) group.push_back(id);
        }
        bool any = false;
        for (auto const& [key, group] : map_) {
            std::vector<int> const copy = group;
            if (pack_(key, copy)) any = true;
        }
        return any;
    }

private:
    KeyFunction key_;
    PackFunction pack_;
    Map map_;
};

using ItemGroupPtrToItemTplPtrsPacker =
    Packer<std::map<int, std::vector<int>, Detail::ItemGroupPtrLessOrder>>;

} // namespace Gui::Item::Packing
