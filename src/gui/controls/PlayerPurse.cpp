// The installed purse. GL thread only.
#include "gui/controls/PlayerPurse.h"

namespace {
// Holds one purse for the process by weak reference: its owner must keep it alive, or current()
// returns null.
std::weak_ptr<PlayerPurse>& installed() {
    static std::weak_ptr<PlayerPurse> purse;
    return purse;
}
} // namespace

std::shared_ptr<PlayerPurse> PlayerPurse::current() {
    return installed().lock();
}

void PlayerPurse::install(std::weak_ptr<PlayerPurse> purse) {
    installed() = std::move(purse);
}
