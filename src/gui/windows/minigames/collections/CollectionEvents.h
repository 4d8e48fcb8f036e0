// The player-state events the collections windows follow, and the one they
// raise. GL thread only.
#pragma once

#include "app/bus/Evt.h"

namespace Modules::Collections {

inline constexpr Evt kEvtLevelChanged = static_cast<Evt>(106);
inline constexpr Evt kEvtCustomDataLoaded = static_cast<Evt>(115);
inline constexpr Evt kEvtItemChanged = static_cast<Evt>(144); // {"itemId"}
inline constexpr Evt kEvtItemRemoved = static_cast<Evt>(145); // {"itemTplId"}
inline constexpr Evt kEvtBagReplaced = static_cast<Evt>(148);
inline constexpr Evt kEvtAttrsChanged = static_cast<Evt>(157);
inline constexpr Evt kEvtCollectionExchanged = static_cast<Evt>(168); // {"collectionId"}
inline constexpr Evt kEvtWorldEvents = static_cast<Evt>(220);
inline constexpr Evt kEvtMoneyBonus = static_cast<Evt>(227);

} // namespace Modules::Collections
