// Reads of the player's state that the HUD panels share.
#pragma once

#include <memory>

class EventListener;
class FightUserVO;
class GUIFightEffects;
class UserVO;

namespace Morvik::Hud {

// The mount the player rides: walking the buffs in id order, the "mountId"
// of the first buff whose item template has one; 0 when none.
int mountTplIdOf(UserVO const& user);

// A panel follows one fighter at a time: its effect row and its listener
// move from the fighter it followed (by id) to `fighter`, or to nobody.
// Returns the id now followed (0 for none).
int followFighter(EventListener* panel, int followedId,
                  std::shared_ptr<GUIFightEffects> const& effects,
                  std::shared_ptr<FightUserVO> const& fighter);

} // namespace Morvik::Hud
