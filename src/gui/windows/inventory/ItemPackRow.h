// The pack row of the item lists that show templates by item group (the
// upgrade and level-up windows): the group's title over a block of the
// bag's item cells, so a push or a hold on one opens the item window as
// every item cell does. The grouping itself is the toolkit's
// (gui/toolkit/ItemPacking.h). GL thread (World's tables).
#pragma once

#include <string>
#include <vector>

class GUIListPanel;

namespace Modules::Item::Packing {

// Appends to the list one framed row: the title over a block of item cells,
// one per template that exists, each marked red when the player cannot buy
// it from an NPC now. False, adding nothing, for no list or no ids.
bool createItemPackUI(GUIListPanel* list, std::vector<int> const& ids, std::string const& title);

} // namespace Modules::Item::Packing
