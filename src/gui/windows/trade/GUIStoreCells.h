// GUIStoreCells: the cells of an NPC store. Only the availability test of an
// offer is built; the item information uses it for its "buy here" button.
// GL thread.
#pragma once

#include <vector>

class NpcItem;

class GUIStoreCells {
public:
    // Whether the store shows the offer as buyable: not hidden (unless
    // acceptHidden), sold by the global store NPC, visible, its template
    // passing the filters (sub-type, trends, level range, where a negative
    // maximum is the player's level, qualities; an empty list or 0 filters
    // nothing), and not used up. skipBuyConditions then answers true; else
    // the global store's "condBuy" decides.
    static bool isItemAvailable(NpcItem const& offer, int npcId, int subTypeFilter,
                                std::vector<int> const& trends, int minLevel, int maxLevel,
                                std::vector<int> const& qualities, bool skipBuyConditions,
                                bool acceptHidden);
};
