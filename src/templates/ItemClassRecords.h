// The item classification records of the game data that are plain field maps:
// ItemKind, one row of "itemKinds" (an item template names its kind, the kind
// its subtype, category and group); BeltPlace, one row of "beltPlaces";
// ItemGroup, one row of "itemGroups" (the packs of the upgrade and level-up
// lists); MoneyType, one row of "moneyTypes" ("code" 1 is game money, 2 real
// money). Built on the loader's worker thread, then owned by World and read
// on the GL thread by the bag, the stores, the filters and the item windows.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_ITEM_KIND_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "subtypeId", int)                                                                         \
    F(3, "categoryId", int)                                                                        \
    F(4, "groupId", int)

MORVIK_FIELD_RECORD_DECL(ItemKind, MORVIK_ITEM_KIND_FIELDS)

// "code" comes before "id", as the data has it.
#define MORVIK_BELT_PLACE_FIELDS(F)                                                                \
    F(0, "code", int)                                                                              \
    F(1, "id", int)                                                                                \
    F(2, "srcType", int)                                                                           \
    F(3, "place", std::string)

MORVIK_FIELD_RECORD_DECL(BeltPlace, MORVIK_BELT_PLACE_FIELDS)

#define MORVIK_ITEM_GROUP_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)

MORVIK_FIELD_RECORD_DECL(ItemGroup, MORVIK_ITEM_GROUP_FIELDS)

#define MORVIK_MONEY_TYPE_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "code", int)

MORVIK_FIELD_RECORD_DECL(MoneyType, MORVIK_MONEY_TYPE_FIELDS)
