// Whether the main menu's spell book button shows its upgrade badge: the
// player could learn a new spell line or raise a learnt spell to its next
// rank now. Reads the player and the spell tables; GL thread only.
#pragma once

namespace Modules::Events::Detail {

bool getIsSpellButtonUpgradable();

} // namespace Modules::Events::Detail
