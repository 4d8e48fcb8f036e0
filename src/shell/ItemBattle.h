// Installs the land battle model as what the item cells, grids and the bag
// ask of a battle (ItemBattlePort), and forwards the model's item events
// (51, 73, 75) to the port's dispatcher. The shell calls it once at
// start-up. GL thread.
#pragma once

namespace Morvik::Shell {

void installItemBattle();

} // namespace Morvik::Shell
