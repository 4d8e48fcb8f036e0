// The records of an NPC store purchase: ProcessStoreItem, one line of the
// "processStore" command (offer id, count, the offer's key), and
// NpcItemResult, a copy of the offer with the count bought, kept under the
// command's sequence number until the server's reply. The lookups of the
// world's tables a purchase needs (World answers them,
// world/NpcStorePorts.cpp). Built and read by UserVO's store code
// (UserNpcStore.cpp). GL thread.
#pragma once

#include "messages/records/NpcStoreRecords.h"

#include <string>
#include <utility>

class Badge;

// Made only from its three values, one per purchase line.
class ProcessStoreItem final {
public:
    ProcessStoreItem(int npcItemId, int count, std::string const& key)
        : npcItemId_(npcItemId), count_(count), key_(key) {}

    virtual int getNpcItemId() const { return npcItemId_; }
    virtual void setNpcItemId(int id) { npcItemId_ = id; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int count) { count_ = count; }
    virtual std::string const& getKey() const { return key_; }
    virtual void setKey(std::string const& key) { key_ = key; }

private:
    int npcItemId_ = 0;
    int count_ = 0;
    std::string key_;
};

class NpcItemResult final {
public:
    NpcItemResult() = default;
    NpcItemResult(NpcItem item, int count) : item_(std::move(item)), count_(count) {}

    virtual NpcItem const& getItem() const { return item_; }
    virtual void setItem(NpcItem const& item) { item_ = item; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int count) { count_ = count; }

private:
    NpcItem item_;
    int count_ = 0;
};

namespace Morvik::User {

// World::getNpcItemGroupById, World::getBadgeById: null when missing.
NpcItemGroup const* findNpcItemGroup(int id);
Badge const* findBadge(int id);
// World::getNpcItemPtrByNpcIdAndItemTplId.
NpcItem const* findStoreOffer(int npcId, int itemTplId);

} // namespace Morvik::User
