// The events the battle model raises: on a fighter (39, 33, 66 on an effect)
// and on the fight model, where the battle screens listen. Payload keys in
// the comments.
#pragma once

#include "app/bus/Evt.h"

// On a fighter: it changed ({} or {"fullChange": true}).
inline constexpr Evt EvtFighterChanged = static_cast<Evt>(39);
// On a fighter: its death state changed ({"persId"}).
inline constexpr Evt EvtFighterDeathChanged = static_cast<Evt>(33);
// On an effect: a later "effAdd" updated it ({}).
inline constexpr Evt EvtEffectUpdated = static_cast<Evt>(66);

// On the fight model.
inline constexpr Evt EvtFightTeamBattle = static_cast<Evt>(34);      // {}
inline constexpr Evt EvtFightNearPairMode = static_cast<Evt>(36);    // {}
inline constexpr Evt EvtFightDistantPairMode = static_cast<Evt>(37); // {}
inline constexpr Evt EvtFightStats = static_cast<Evt>(38);           // {}
inline constexpr Evt EvtFightActiveBelt = static_cast<Evt>(40);      // {"activeBeltSrcType"}
inline constexpr Evt EvtFightTargetLeft = static_cast<Evt>(41);      // {"persId"}
inline constexpr Evt EvtFightItemsStatus = static_cast<Evt>(51);     // {}
inline constexpr Evt EvtFightUserRemoved = static_cast<Evt>(57);     // {"persId"}
inline constexpr Evt EvtFightDeadCounts = static_cast<Evt>(58);      // {}
inline constexpr Evt EvtFightOwnStun = static_cast<Evt>(61);         // {}
inline constexpr Evt EvtFightUserAdded = static_cast<Evt>(63);       // {"persId"}
inline constexpr Evt EvtFightTargetApplied = static_cast<Evt>(86);   // {"amf"}
inline constexpr Evt EvtFightOpponentApplied = static_cast<Evt>(88); // {"amf"}
