// ExpirableItemsManager: the watcher of the player's items that expire at a
// server time. When a watched item comes within the warning time of its end
// it asks the main GUI for an expiring-item card; it also shows the cards of
// the items that expired while the player was offline, and withdraws a card
// when its item leaves the bag. The main GUI owns it among its widgets only
// for the per-frame hook (it draws nothing); the player model feeds it
// through the port the main GUI installs (user/ExpirableItemsPort.h). The
// announcements wait for the first 10 frames after it is built, and at most
// one watched item comes due per frame. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <map>
#include <memory>
#include <string>

template <class T> class AmfLongMap;
class ExpiredOfflineItem;
class ItemData;

class ExpirableItemsManager : public GUIFrame {
public:
    // The frames a new manager holds its announcements back.
    static constexpr int kHoldFrames = 10;
    // The shortest warning time, in seconds.
    static constexpr double kMinWarningTime = 10;

    // A new manager, not yet added to a frame; it has no children, so no
    // construction hook runs. The warning time is read from the settings now.
    static std::shared_ptr<ExpirableItemsManager> createExpirableItemsManager();
    ExpirableItemsManager();
    ~ExpirableItemsManager() override;

    // A card with 0 s left for each entry's template, in key order.
    void setItemsExpiredWhileOffline(AmfLongMap<ExpiredOfflineItem> const& items);
    // Queues the card of a known template (World::getItemTplById) with the
    // seconds left; a later call for the same template replaces the time.
    // An unknown template is ignored.
    void showExpiredNotify(int itemTplId, double secondsLeft);
    // Forgets what was pending and watched, then watches the player's bag
    // afresh, in the bag's order.
    void onItemsInfo();
    // An item with an expiry time added (or rescanned) is watched when at
    // least the warning time is left; one with less is neither watched nor
    // announced. A removed one is forgotten and its card withdrawn. Null or
    // no expiry time changes nothing.
    void expirableItemChange(ItemData const* item, bool added);

    // Counts the hold down, shows the pending cards once it is over, then
    // counts the watched items down and announces the first (in item id
    // order) that came within the warning time and is still in the bag.
    void clientUpdate(float seconds) override;

    double getWarningTime() const { return warningTime_; }
    int getHoldFrames() const { return holdFrames_; }
    bool getHasPending() const { return hasPending_; }
    std::map<int, double> const& getPending() const { return pending_; }
    std::map<std::string, double> const& getWatched() const { return watched_; }

private:
    double warningTime_;
    bool hasPending_ = false;
    // Template id to the seconds left the card shows.
    std::map<int, double> pending_;
    // Item id to the seconds left until the item's end.
    std::map<std::string, double> watched_;
    int holdFrames_ = kHoldFrames;
};
