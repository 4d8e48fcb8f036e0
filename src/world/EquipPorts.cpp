// World's answers to the equipping and the player's checks
// (user/EquipPorts.h), and the main GUI's selections the world passes on.
#include "user/EquipPorts.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"
#include "world/WorldGui.h"
#include "world/WorldImpl.h"

// The selection lives in the GUI, not in World; with no GUI set, an empty string stands for no
// selection.
std::string World::getSelectedShipId() const {
    return impl_->guiFace ? impl_->guiFace->getSelectedShipId() : std::string();
}

// As for the ship, but 0 is the answer while there is no GUI.
int World::getSelectedMountId() const {
    return impl_->guiFace ? impl_->guiFace->getSelectedMountId() : 0;
}

// Without a GUI the call is dropped; nothing is remembered for one that is set later.
void World::setGlobalSettings(bool save) {
    if (impl_->guiFace) impl_->guiFace->setGlobalSettings(save);
}

namespace Morvik::User {

MountTpl const* findMountTpl(int id) {
    return World::sharedInstance().getMountTplById(id);
}

Template::InjuryTpl const* findInjuryTpl(int id) {
    return World::sharedInstance().getInjuryTplById(id);
}

// The item template is a field of the curse record and not used as the table's key, so the table
// is walked until the first match. The cost grows with the number of curses.
bool isCurseItemTpl(int itemTplId) {
    for (auto const& [id, curse] : World::sharedInstance().getCurses())
        if (curse.get<"itemTplId">() == itemTplId) return true;
    return false;
}

DragonformSettings const& getDragonformSettings() {
    return World::sharedInstance().getDragonformSettings();
}

// Goes through World's member above, so it can be called before the GUI exists.
std::string getSelectedShipId() {
    return World::sharedInstance().getSelectedShipId();
}

void setGlobalSettings(bool save) {
    World::sharedInstance().setGlobalSettings(save);
}

int getSelectedMountId() {
    return World::sharedInstance().getSelectedMountId();
}

} // namespace Morvik::User
