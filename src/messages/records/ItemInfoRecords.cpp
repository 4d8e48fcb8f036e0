#include "messages/records/ItemInfoRecords.h"

#include "messages/EventFactory.h"

ItemPlaceType::ItemPlaceType(core::Amf const& value) {
    for (auto const& [place, count] : value) emplace_hint(end(), place, static_cast<int>(count));
    stockable_ = !empty();
    if (!stockable_) emplace(static_cast<std::string>(value), 1);
}

MORVIK_REGISTER_EVENTS(ItemInfo, MORVIK_ITEM_INFO_EVENT_NAMES, MORVIK_NO_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(EnchantsInfo)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ItemTarget)
