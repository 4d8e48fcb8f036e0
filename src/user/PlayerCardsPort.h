// The cards of the main screen's toast stack that the player model decides
// to show itself: a used-up item offered for buying again, a curse put on
// the character, and a quest notification. The shell installs the face that builds the cards and
// hands them to the main GUI; without one nothing is shown. Below it, what
// those decisions read of the world's tables (World answers them,
// world/PlayerCardPorts.cpp). GL thread only.
#pragma once

#include <memory>
#include <string>

class ItemData;
class Npc;

namespace Morvik::User {

class PlayerCards {
public:
    virtual ~PlayerCards() = default;
    // Removes the pending used-up item card of that template, if any.
    virtual void removeOutForItemCard(int itemTplId) = 0;
    // `beltItem`: the item goes on a belt; `inStorage`: one of the player's
    // rooms still stores it.
    virtual void addOutForItemCard(ItemData const& item, bool beltItem, bool inStorage) = 0;
    virtual void addCurseCard(int injuryId) = 0;
};

// Null uninstalls.
void setPlayerCards(std::shared_ptr<PlayerCards> cards);

// World::isItemAccessible: the global store offers the item.
bool isItemAccessible(int itemTplId);
// World::getNpcById: null when missing (the injuries are found through
// user/EquipPorts.h).
Npc const* findNpc(int npcId);

} // namespace Morvik::User
