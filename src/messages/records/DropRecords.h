// The small pushed events that add or remove one thing: an item of the player
// disappears (ItemDrop); the items lying on the current location are listed,
// added or removed (AreaItems, AreaItemInfo, AreaItemDrop); a buff on the
// player or the player's dragon starts or ends (AddBuff, DropBuff,
// AddDragonBuff, DropDragonBuff); a gift shown on the player is added or
// removed (AddGift, DropGift). Keys stand at the top level of the event.
// Built by EventFactory and applied by the player state on the GL thread.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/MemberRecord.h"
#include "messages/PayloadEvent.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemRecords.h"
#include "amf/AmfMap.h"
#include "messages/BaseUser.h"

#include <string>

// Id: the text id of the item instance that disappears.
#define MORVIK_ITEM_DROP_PROPS(P) P(std::string, Id, "id")

class ItemDrop : public BaseEvent {
public:
    static constexpr Type kType{57};

    ItemDrop() : BaseEvent(core::Amf(), kType) {}
    explicit ItemDrop(core::Amf const& message) : BaseEvent(message, kType) { readProps_(message); }

    MORVIK_PROPS(MORVIK_ITEM_DROP_PROPS)
};

class AreaItemDrop : public ItemDrop {
public:
    static constexpr Type kType{6};

    AreaItemDrop() { setType(kType); }
    explicit AreaItemDrop(core::Amf const& message) : ItemDrop(message) { setType(kType); }
};

class AreaItemInfo : public ItemInfo {
public:
    static constexpr Type kType{5};

    AreaItemInfo() { setType(kType); }
    explicit AreaItemInfo(core::Amf const& message) : ItemInfo(message) { setType(kType); }
};

// Items: one per entry of "items", under that entry's key.
#define MORVIK_AREA_ITEMS_PROPS(P) P(AmfMap<ItemData>, Items, "items")

class AreaItems : public BaseEvent {
public:
    static constexpr Type kType{4};

    AreaItems() : BaseEvent(core::Amf(), kType) {}
    explicit AreaItems(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_AREA_ITEMS_PROPS)
};

class AddBuff : public PayloadEvent<BuffData> {
public:
    static constexpr Type kType{14};

    AddBuff() : PayloadEvent(kType) {}
    explicit AddBuff(core::Amf const& message) : PayloadEvent(message, kType) {}
};

class AddDragonBuff : public PayloadEvent<BuffData> {
public:
    static constexpr Type kType{16};

    AddDragonBuff() : PayloadEvent(kType) {}
    explicit AddDragonBuff(core::Amf const& message) : PayloadEvent(message, kType) {}
};

// Id: the buff or gift record to remove.
#define MORVIK_DROP_BY_ID_PROPS(P) P(int, Id, "id")

class DropBuff : public BaseEvent {
public:
    static constexpr Type kType{15};

    explicit DropBuff(core::Amf const& message) : BaseEvent(message, kType) { readProps_(message); }

    MORVIK_PROPS(MORVIK_DROP_BY_ID_PROPS)
};

class DropDragonBuff : public BaseEvent {
public:
    static constexpr Type kType{17};

    explicit DropDragonBuff(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_DROP_BY_ID_PROPS)
};

// Gift: built from the whole event object.
#define MORVIK_ADD_GIFT_PROPS(P) P(BaseUserGift, Gift, nullptr)

class AddGift : public BaseEvent {
public:
    static constexpr Type kType{63};

    explicit AddGift(core::Amf const& message) : BaseEvent(message, kType) {
        Gift_ = BaseUserGift(message);
    }

    MORVIK_PROPS(MORVIK_ADD_GIFT_PROPS)
};

class DropGift : public BaseEvent {
public:
    static constexpr Type kType{64};

    explicit DropGift(core::Amf const& message) : BaseEvent(message, kType) { readProps_(message); }

    MORVIK_PROPS(MORVIK_DROP_BY_ID_PROPS)
};

#define MORVIK_DROP_EVENT_NAMES(N)                                                                 \
    N("itemDrop", ItemDrop)                                                                        \
    N("areaItemDrop", AreaItemDrop)                                                                \
    N("areaItemInfo", AreaItemInfo)                                                                \
    N("areaItems", AreaItems)                                                                      \
    N("addBuff", AddBuff)                                                                          \
    N("dropBuff", DropBuff)                                                                        \
    N("addDragonBuff", AddDragonBuff)                                                              \
    N("dropDragonBuff", DropDragonBuff)                                                            \
    N("addGift", AddGift)                                                                          \
    N("dropGift", DropGift)
