// What the main GUI has selected, asked through the face it installed, and
// the player's port to it (user/ValueObjectPorts.h): the equipment lookups
// of the player read the selected ship and mount. GL thread only.
#include "user/ValueObjectPorts.h"
#include "world/World.h"
#include "world/WorldGui.h"
#include "world/WorldImpl.h"

std::string World::getSelectedShipId() const {
    return impl_->guiFace ? impl_->guiFace->getSelectedShipId() : std::string();
}

int World::getSelectedMountId() const {
    return impl_->guiFace ? impl_->guiFace->getSelectedMountId() : 0;
}

namespace Morvik::User {

std::string findSelectedShipId() {
    return World::sharedInstance().getSelectedShipId();
}

int findSelectedMountId() {
    return World::sharedInstance().getSelectedMountId();
}

} // namespace Morvik::User
