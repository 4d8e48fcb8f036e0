// Item events and the small records every item carries: ItemInfo, the pushed
// event "itemInfo" (one item of the player added or changed, with all its
// data), which is also the base of the area, clan and ship item events;
// EnchantsInfo (an item's enchantments) and ItemTarget (the player an item is
// bound to), shared with ItemData; ItemPlaceType, the storage places of an
// item with their counts. The bag and clan value objects read ItemInfo's
// fields by number. Built by EventFactory on the GL thread.
#pragma once

#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"

#include <string>

// Counts by storage place. A stackable item arrives as an object of counts;
// a single item as the bare place name, kept with count 1.
class ItemPlaceType : public AmfMap<int> {
public:
    ItemPlaceType() = default;
    explicit ItemPlaceType(core::Amf const& value);

    bool isStockable() const { return stockable_; }

private:
    bool stockable_ = false;
};

#define MORVIK_ENCHANTS_INFO_FIELDS(F)                                                             \
    F(0, "enchants", AmfMap<int>)                                                                  \
    F(1, "enchants2", AmfMap<int>)                                                                 \
    F(2, "quality", int)

MORVIK_FIELD_RECORD_DECL(EnchantsInfo, MORVIK_ENCHANTS_INFO_FIELDS)

#define MORVIK_ITEM_TARGET_FIELDS(F)                                                               \
    F(0, "nick", std::string)                                                                      \
    F(1, "level", int)                                                                             \
    F(2, "kind", int)

MORVIK_FIELD_RECORD_DECL(ItemTarget, MORVIK_ITEM_TARGET_FIELDS)

#define MORVIK_ITEM_INFO_FIELDS(F)                                                                 \
    F(0, "id", std::string)                                                                        \
    F(1, "itemTplId", int)                                                                         \
    F(2, "slot", int)                                                                              \
    F(3, "place", ItemPlaceType)                                                                   \
    F(4, "createTime", double)                                                                     \
    F(5, "expireTime", double)                                                                     \
    F(6, "durability", int)                                                                        \
    F(7, "broken", bool)                                                                           \
    F(8, "bindOnEquip", bool)                                                                      \
    F(9, "trade", int)                                                                             \
    F(10, "clanItem", int)                                                                         \
    F(11, "enchantsInfo", EnchantsInfo)                                                            \
    F(12, "charge", int)                                                                           \
    F(13, "target", boost::optional<ItemTarget>)                                                   \
    F(14, "tradable", boost::optional<bool>)

// The fields stand at the top level of the event, beside "evt".
class ItemInfo : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{52};

    ItemInfo() : BaseEvent(core::Amf(), kType) {}
    explicit ItemInfo(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_ITEM_INFO_FIELDS)
};

#define MORVIK_ITEM_INFO_EVENT_NAMES(N) N("itemInfo", ItemInfo)
