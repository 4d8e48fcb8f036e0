// World's answers to the player's store purchases (user/UserNpcStore.h): the
// offer groups, the badges and the offer a store shows.
#include "user/UserNpcStore.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace Morvik::User {

NpcItemGroup const* findNpcItemGroup(int id) {
    return World::sharedInstance().getNpcItemGroupById(id);
}
Badge const* findBadge(int id) {
    return World::sharedInstance().getBadgeById(id);
}
NpcItem const* findStoreOffer(int npcId, int itemTplId) {
    return World::sharedInstance().getNpcItemPtrByNpcIdAndItemTplId(npcId, itemTplId);
}

} // namespace Morvik::User
