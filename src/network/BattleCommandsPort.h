// What the game session asks of the battle command manager above it: drop
// every queued command and awaited reply when the session is reset, so no
// request of the old session waits for a reply that cannot come. Declared
// here so the network layer needs no include of the higher areas; the
// manager defines it (battle/commands/CommandsManager.cpp). Main thread.
#pragma once

namespace Morvik::Network::Detail {

void clearBattleCommands();
// Empties the sea battle's model (battle/sea/SeaFightModel.cpp).
void clearSeaFight();

} // namespace Morvik::Network::Detail
