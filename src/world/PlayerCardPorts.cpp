// World's answers to the player model's card decisions
// (user/PlayerCardsPort.h): the global store's offers and the NPCs.
#include "user/PlayerCardsPort.h"

#include "templates/Npc.h"
#include "world/World.h"

namespace Morvik::User {

bool isItemAccessible(int itemTplId) {
    return World::sharedInstance().isItemAccessible(itemTplId);
}
Npc const* findNpc(int npcId) {
    return World::sharedInstance().getNpcById(npcId);
}

} // namespace Morvik::User
