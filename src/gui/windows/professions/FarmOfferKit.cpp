/*
 * Gathers the lookups and small widgets that offer cells have in common. The functions are free
 * and keep no state: they read the shared World or the current GUI root at each call, so an answer
 * holds only for the settings, area and followed goal of that moment. openItemInfo builds on
 * globalStoreOffer, while the two widget helpers work on the host they are given.
 */
#include "gui/windows/professions/FarmOfferKit.h"

#include "app/platform/XY.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/FarmRecords.h"
#include "templates/Settings.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Gui::Professions::Offers {

NpcItem const* globalStoreOffer(int itemTplId) {
    World const& world = World::sharedInstance();
    return world.getNpcItemPtrByNpcIdAndItemTplId(world.getSettings().get<"globalStoreNpc">(),
                                                  itemTplId);
}

void openItemInfo(std::string const& place, int itemTplId, ItemData const* item) {
    auto const root = GUIRoot::current();
    if (!root) return;
    EventData payload{{"place", place}, {"itemTplId", itemTplId}};
    // An absent item or offer leaves its key out instead of storing a null, so a reader of the
    // payload has to test for the key.
    if (item) payload["itemData"] = *item;
    if (NpcItem const* offer = globalStoreOffer(itemTplId)) payload["npcItem"] = *offer;
    root->openItemInfo(payload);
}

void addLockPicture(GUIFrame& cell) {
    auto lock = GUISprite::spriteWithName("static/data/gui/icons/bigLock.png");
    lock->setPosition(cell.getWidth() / 2, cell.getHeight() / 2, AnchorCenterX | AnchorCenterY);
    cell.addWidget(lock, 10);
}

std::shared_ptr<ActionPointer> placeGoalMarker(GUIFrame& host, GUIWidget* delegate) {
    auto marker = ActionPointer::actionPointer(2, XY(2));
    marker->setIsPined(true);
    marker->setDelegate(delegate, 0);
    marker->setIcon("static/data/gui/follow/useActionIcon.png");
    marker->playAnim();
    marker->setIsVisible(true);
    host.addWidget(marker);
    // Taken once from the host's size, which must therefore be set before the call.
    marker->setPosition(host.getWidth() / 2, host.getHeight(), AnchorCenterX | AnchorBottom);
    return marker;
}

GoalVO const* goalWorkingFarmOf(FarmPoint const& point) {
    UserVO& user = World::sharedInstance().user();
    GoalVO const* goal = user.getGoalVOById(user.getFollowGoal());
    FarmPoint const* nearest = goal ? goal->getNearestFarmPointVO(user.getAreaId()) : nullptr;
    // Matching goes by farm and not by point id. A nearest point of farm 7 in area 3 does not
    // count while the player is in area 4.
    bool const works = nearest && nearest->get<"farmId">() == point.get<"farmId">() &&
                       nearest->get<"areaId">() == user.getAreaId();
    return works ? goal : nullptr;
}

} // namespace Gui::Professions::Offers
