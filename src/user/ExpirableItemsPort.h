// ExpirableItemsPort: what the player model tells the watcher of items with
// an expiry time, which lives with the main GUI above it: after a full user
// info, the items that expired while the player was offline and a rescan of
// the bag; on an item added to or removed from the bag, the change. The main
// GUI installs a port that forwards to its manager; until one is installed
// the reports go nowhere. GL thread.
#pragma once

#include <memory>

template <class T> class AmfLongMap;
class ExpiredOfflineItem;
class ItemData;

class ExpirableItemsPort {
public:
    virtual ~ExpirableItemsPort() = default;

    // The installed port, or null.
    static std::shared_ptr<ExpirableItemsPort> current();
    // Null uninstalls.
    static void install(std::shared_ptr<ExpirableItemsPort> port);

    // The bag was replaced by a full user info: watch its items afresh.
    virtual void onItemsInfo() = 0;
    virtual void setItemsExpiredWhileOffline(AmfLongMap<ExpiredOfflineItem> const& items) = 0;
    // `added` is true for an item added to the bag, false for one removed;
    // a null item changes nothing.
    virtual void expirableItemChange(ItemData const* item, bool added) = 0;
};
