// House: a storage room with its chest, one row of the data table "houses":
// rented, bought out, always available or the clan's. Items stored in it carry
// the chest's place name. Built on the loader's worker thread, then owned by
// World and read on the GL thread by the storage windows, the world map and
// the items that look for the rooms holding them.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_HOUSE_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "rentPeriod", int)                                                                        \
    F(3, "rentPrice", int)                                                                         \
    F(4, "rentMoneyType", int)                                                                     \
    F(5, "buyPrice", int)                                                                          \
    F(6, "areaId", int)                                                                            \
    F(7, "chest", std::string)                                                                     \
    F(8, "chestSize", int)                                                                         \
    F(9, "clan", bool)                                                                             \
    F(10, "itemKinds", AmfLongMap<int>)                                                            \
    F(11, "chestDescription", std::string)                                                         \
    F(12, "availableAlways", bool)                                                                 \
    F(13, "linkShownInBoughtRoom", int)

MORVIK_FIELD_RECORD_DECL(House, MORVIK_HOUSE_FIELDS)
