// Reads of the player's state that the HUD panels share.
#pragma once

#include <memory>

class EventListener;
class FightUserVO;
class GUIFightEffects;

namespace Morvik::Hud {

// A panel follows one fighter at a time: its effect row and its listener
// move from the fighter it followed (by id) to `fighter`, or to nobody.
// Returns the id now followed (0 for none).
int followFighter(EventListener* panel, int followedId,
                  std::shared_ptr<GUIFightEffects> const& effects,
                  std::shared_ptr<FightUserVO> const& fighter);

} // namespace Morvik::Hud
