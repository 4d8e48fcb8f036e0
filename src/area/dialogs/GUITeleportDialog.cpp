#include "area/dialogs/GUITeleportDialog.h"

#include "messages/records/ItemRecords.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

bool GUITeleportDialog::hasTeleportItem() {
    World& world = World::sharedInstance();
    int const tplId = world.getSettings().get<"teleportItemTplId">();
    ItemData const* item = world.user().getBag().getItemByArticleId(tplId, "");
    return item && item->getPlaceCount("bag") > 0;
}
