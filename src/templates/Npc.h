// Npc: a non-player character, one row of the data table "npcs": its name and
// pictures, its greeting and its shop (description, shop areas by kind, the
// attribute that closes the shop). Built on the loader's worker thread, then
// owned by World and read on the GL thread by the dialogs, the quest windows
// and the lists of NPCs that sell an item.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_NPC_FIELDS(F)                                                                       \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "iconMobile", std::string)                                                                \
    F(3, "picture", std::string)                                                                   \
    F(4, "description", std::string)                                                               \
    F(5, "helloText", std::string)                                                                 \
    F(6, "eventId", int)                                                                           \
    F(7, "sharedPicture", std::string)                                                             \
    F(8, "showRing", bool)                                                                         \
    F(9, "shopDescr", std::string)                                                                 \
    F(10, "locShopSadar", int)                                                                     \
    F(11, "locShopValor", int)                                                                     \
    F(12, "isCropPicture", bool)                                                                   \
    F(13, "denyAttr", std::string)

MORVIK_FIELD_RECORD(Npc, MORVIK_NPC_FIELDS)
