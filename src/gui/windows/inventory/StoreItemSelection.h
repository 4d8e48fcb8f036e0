// Which of an NPC's goods the store shows and in which order: the goods
// grouped by item sub-type (dropping those hidden, used up, invisible in the
// global store, without a template or kind, or outside a kind or slot),
// sorted within a group, and narrowed by the store's search text, class,
// level range, quality and availability. The global store's goods are
// tested with their own conditions ("condVisible", "condBuy"); another NPC's
// come from the server, which marks a good the player may not buy with a
// "restricted" text. The store window, its cells and the auction's search
// use these. GL thread only; nothing is kept between calls.
#pragma once

#include "amf/AmfLongMap.h"
#include "messages/records/NpcStoreRecords.h"

#include <list>
#include <map>
#include <string>
#include <vector>

class ItemTpl;

using NpcItemsByType = std::map<int, std::list<NpcItem>>;

// True when `a` goes first: quality ↓, level ↓, trend ↓, "real" money
// first, price ↓, title bytes ↑. Both templates must exist.
bool sortItemsFunction(NpcItem const& a, NpcItem const& b);

// `itemsByType` emptied, then every good that passes, by its kind's
// "subtypeId", each group sorted. kindId and slotId of 0 restrict nothing.
void fillNpcItemsByType(AmfLongMap<NpcItem> const& items, int kindId, int slotId,
                        NpcItemsByType& itemsByType);

// `filteredByType` emptied, then the goods of `itemsByType` that pass, in
// their order; a group only when some good passes. maxLevel below 0 is the
// player's level, 0 no cap; an empty list (or a 0 in the classes) admits all.
void applyNpcItemsFilter(std::string const& searchText, NpcItemsByType const& itemsByType,
                         std::vector<int> const& trendFilter, int minLevel, int maxLevel,
                         std::vector<int> const& qualityFilter, bool showUnavailable,
                         NpcItemsByType& filteredByType);

namespace Gui::Store {
// Whether the store shows the global store's good as buyable: not hidden
// (unless includeHidden), asked for the global store, visible, its template
// passing the class, level (maxLevel below 0: the player's level, 0: no cap)
// and quality lists (empty, or a 0 class, admits all), its kind and sub-type
// known (and subTypeId's, when not 0), its limit not used up; then true when
// ignoreBuyCondition, else its own buy marks. The store's cells, the item
// information, the auction's search and other windows ask it.
bool isItemAvailable(NpcItem const& item, int npcId, int subTypeId,
                     std::vector<int> const& trendFilter, int minLevel, int maxLevel,
                     std::vector<int> const& qualityFilter, bool ignoreBuyCondition,
                     bool includeHidden);
} // namespace Gui::Store

namespace Gui::Store::Detail {
// The tests filtering and the single-good check share.
int levelCap(int maxLevel);
bool passesClass(ItemTpl const& tpl, std::vector<int> const& trendFilter);
bool passesLevel(ItemTpl const& tpl, int minLevel, int cap);
bool passesQuality(ItemTpl const& tpl, std::vector<int> const& qualityFilter);
// Whether the player may buy the good now by its own marks: "condBuy" at
// the global store, an empty "restricted" text elsewhere.
bool canBuy(NpcItem const& item);
} // namespace Gui::Store::Detail
