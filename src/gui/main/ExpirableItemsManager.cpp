// The watcher of expiring items: the hold after creation, the pending cards
// and the count-down of the watched items. GL thread.
#include "gui/main/ExpirableItemsManager.h"

#include "amf/AmfLongMap.h"
#include "gui/main/MainGUI.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The template id a card of the item is kept under: its template's "id",
// else (a template missing from the table) the id the item names.
int cardTplId(ItemData const& item) {
    ItemTpl const* tpl = item.getArticle();
    return tpl ? tpl->get<"id">() : item.getItemTplId();
}

} // namespace

std::shared_ptr<ExpirableItemsManager> ExpirableItemsManager::createExpirableItemsManager() {
    return std::make_shared<ExpirableItemsManager>();
}

ExpirableItemsManager::ExpirableItemsManager()
    : warningTime_(
          std::max(World::sharedInstance().getSettings().get<"itemExpiredNotificationWarning">(),
                   kMinWarningTime)) {
    // A NaN from the settings would make every comparison false.
    if (std::isnan(warningTime_)) warningTime_ = kMinWarningTime;
}

ExpirableItemsManager::~ExpirableItemsManager() = default;

void ExpirableItemsManager::setItemsExpiredWhileOffline(
    AmfLongMap<ExpiredOfflineItem> const& items) {
    for (auto const& [key, item] : items) showExpiredNotify(item.get<"itemTplId">(), 0);
}

void ExpirableItemsManager::showExpiredNotify(int itemTplId, double secondsLeft) {
    if (!World::sharedInstance().getItemTplById(itemTplId)) return;
    pending_[itemTplId] = secondsLeft;
    hasPending_ = true;
}

void ExpirableItemsManager::onItemsInfo() {
    pending_.clear();
    watched_.clear();
    hasPending_ = false;
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems())
        expirableItemChange(&item, true);
}

void ExpirableItemsManager::expirableItemChange(ItemData const* item, bool added) {
    if (!item || !(item->getExpireTime() > 0)) return;
    if (added) {
        double const left = item->getExpireTime() - Morvik::Network::Default::getTime();
        // Already inside the warning window: neither watched nor announced.
        if (left >= warningTime_) watched_[item->getId()] = left;
        return;
    }
    int const tplId = cardTplId(*item);
    pending_.erase(tplId);
    watched_.erase(item->getId());
    if (auto gui = World::sharedInstance().gui()) gui->removeExpiringItemNotif(tplId);
}

void ExpirableItemsManager::clientUpdate(float seconds) {
    // Cut towards zero, kept inside the int range (a NaN frame time leaves
    // the hold as it is).
    double const held = double(holdFrames_) - double(seconds);
    if (!std::isnan(held))
        holdFrames_ = int(std::trunc(std::clamp(held, double(INT_MIN), double(INT_MAX))));

    if (holdFrames_ <= 0 && hasPending_) {
        // Moved out first: a card shown may report back here.
        std::map<int, double> const due = std::move(pending_);
        pending_.clear();
        hasPending_ = false;
        holdFrames_ = 0;
        if (auto gui = World::sharedInstance().gui())
            for (auto const& [tplId, left] : due) gui->addExpiringItemNotif(tplId, left);
    }

    for (auto it = watched_.begin(); it != watched_.end(); ++it) {
        it->second -= seconds;
        if (!(it->second < warningTime_)) continue;
        ItemData const* item = World::sharedInstance().user().getBag().getItem(it->first);
        // Gone from the bag without a removal report: kept, never announced.
        if (!item) continue;
        showExpiredNotify(cardTplId(*item), it->second);
        watched_.erase(it);
        break;
    }

    GUIFrame::clientUpdate(seconds);
}
