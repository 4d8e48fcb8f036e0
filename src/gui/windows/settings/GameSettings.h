// Modules::GameSettings: moving the downloaded resources between the
// device's own storage and the memory card. Low free space on the chosen
// storage warns first (the player may go on); then a confirmation, whose
// "Применить" stores the choice, marks the resource cache for clearing at the
// next login and returns the game to the login menu. Either "Отменить"
// changes nothing. Keeps no state. GL thread.
#pragma once

#include <cstdint>

namespace Modules::GameSettings {

// Below this many free bytes (800 MiB) the move warns; 0 counts as unknown.
inline constexpr std::uint64_t kMinFreeBytes = 838860800;

// true asks for the memory card, false for the device's own storage.
void setIsExternalPath(bool external);

} // namespace Modules::GameSettings
