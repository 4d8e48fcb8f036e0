// World's answers to the player model's card decisions
// (user/PlayerCardsPort.h): the global store's offers, the NPCs and the
// injury templates.
#include "user/PlayerCardsPort.h"

#include "templates/Npc.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

namespace Morvik::User {

bool isItemAccessible(int itemTplId) {
    return World::sharedInstance().isItemAccessible(itemTplId);
}
Npc const* findNpc(int npcId) {
    return World::sharedInstance().getNpcById(npcId);
}
Template::InjuryTpl const* findInjuryTpl(int injuryId) {
    return World::sharedInstance().getInjuryTplById(injuryId);
}

} // namespace Morvik::User
