// The event codes the dress room's pages talk over on Model. GL thread.
#pragma once

#include "app/bus/Evt.h"

inline constexpr Evt EvtLookPicked = Evt(250);      // {}: a look cell was pushed
inline constexpr Evt EvtLooksChanged = Evt(251);    // {}: the saved looks changed
inline constexpr Evt EvtLooksReset = Evt(252);      // {}: the temporary looks were reset
inline constexpr Evt EvtHairColorPicked = Evt(253); // {"color": int 0xRRGGBB}
inline constexpr Evt EvtSkinColorPicked = Evt(254); // {"color": int 0xRRGGBB}
inline constexpr Evt EvtFashionChosen = Evt(375);   // {"fashionId", "fashionBgId": int, 0 keeps}
