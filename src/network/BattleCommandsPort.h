// What a reset of the game session asks of the managers above it: the battle
// command manager drops every queued command and awaited reply, so no request
// of the old session waits for a reply that cannot come; the battle model,
// the tutorial and the sea battle's model forget the old session. Declared
// here so the network layer needs no include of the higher areas; each
// manager defines its own. Main thread.
#pragma once

namespace Morvik::Network::Detail {

// battle/commands/CommandsManager.cpp.
void clearBattleCommands();
// Empties the battle model (battle/FightModel.cpp).
void clearFightModel();
// Stops the tutorial when one was made (gui/windows/quests/TutorialManager.cpp).
void clearTutorial();
// Empties the sea battle's model (battle/sea/SeaFightModel.cpp).
void clearSeaFight();

} // namespace Morvik::Network::Detail
