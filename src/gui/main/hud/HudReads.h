// Reads of the player's state that the HUD panels share.
#pragma once

class UserVO;

namespace Morvik::Hud {

// The mount the player rides: walking the buffs in id order, the "mountId"
// of the first buff whose item template has one; 0 when none.
int mountTplIdOf(UserVO const& user);

} // namespace Morvik::Hud
