// What the seeding, nets and mining windows share: the global store's offer
// of an item template, the item information opened from one of their cells,
// the lock picture of an offer the player's rank does not reach yet, and the
// goal marker standing on an offer the followed quest goal asks for.
// GL thread only.
#pragma once

#include "app/bus/Evt.h"

#include <memory>
#include <string>

class ActionPointer;
class FarmPoint;
class GoalVO;
class GUIFrame;
class GUIWidget;
class ItemData;
class NpcItem;

namespace Gui::Professions::FarmEvents {

// The player state's events the farming windows follow.
constexpr Evt UserChanged = static_cast<Evt>(102);
constexpr Evt FarmPointChanged = static_cast<Evt>(141);
constexpr Evt FarmPointArrived = static_cast<Evt>(142);
constexpr Evt BagItemChanged = static_cast<Evt>(144);
constexpr Evt BagItemGone = static_cast<Evt>(145);
constexpr Evt AttrsChanged = static_cast<Evt>(157);
constexpr Evt ImproveReply = static_cast<Evt>(208);
constexpr Evt NetReply = static_cast<Evt>(209);
constexpr Evt CloseModule = static_cast<Evt>(317);

} // namespace Gui::Professions::FarmEvents

namespace Gui::Professions::Offers {

// The offer of the settings' "globalStoreNpc" for the template; null when
// that NPC does not sell it.
NpcItem const* globalStoreOffer(int itemTplId);
// The item information for the template in that place, with a copy of the
// item when given and the global store's offer when there is one.
void openItemInfo(std::string const& place, int itemTplId, ItemData const* item);
// "bigLock.png" centred on the cell, above its picture.
void addLockPicture(GUIFrame& cell);
// The bobbing goal marker standing on the middle of the host's top edge,
// reporting its taps to the delegate with tag 0.
std::shared_ptr<ActionPointer> placeGoalMarker(GUIFrame& host, GUIWidget* delegate);
// The followed goal when its nearest farm point is of the point's farm and
// in the player's area; null otherwise.
GoalVO const* goalWorkingFarmOf(FarmPoint const& point);

} // namespace Gui::Professions::Offers
