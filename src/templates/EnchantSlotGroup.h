// EnchantSlotGroup: the enchant slots of a kind of item, one row of the data
// table "enchantSlotGroups" (an item template names its group); "slots" holds
// the names of the group's slots. Built on the loader's worker thread, then
// owned by World and read on the GL thread by the enchanting pages and the
// item cells.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_ENCHANT_SLOT_GROUP_FIELDS(F)                                                        \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "slots", AmfLongMap<std::string>)

class EnchantSlotGroup : public Morvik::MakeAmf::Detail::FieldMap {
    MORVIK_FIELD_RECORD_MEMBERS_DECL(EnchantSlotGroup, MORVIK_ENCHANT_SLOT_GROUP_FIELDS)

    // True when one of the group's slot names equals the name byte for byte.
    bool checkSlot(std::string const& slot) const {
        for (auto const& [key, name] : get<2>())
            if (name == slot) return true;
        return false;
    }
};
