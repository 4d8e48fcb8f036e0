// Npc: a non-player character, one row of the data table "npcs": its name and
// pictures, its greeting and its shop (description, shop areas by kind, the
// attribute that closes the shop). NpcAction: a timed offer an NPC presents
// in a window of its own, one row of "npcActions"; it runs while the player
// attribute named by "attrActionFinish" holds a time in the future. Built on
// the loader's worker thread, then owned by World and read on the GL thread
// by the dialogs, the quest windows, the action window and the lists of NPCs
// that sell an item.
#pragma once

#include "amf/AmfLongMap.h"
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

MORVIK_FIELD_RECORD_DECL(Npc, MORVIK_NPC_FIELDS)

// The keys of "items" are the item template ids shown.
#define MORVIK_NPC_ACTION_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "npc", int)                                                                               \
    F(2, "actionText", std::string)                                                                \
    F(3, "buyItem", int)                                                                           \
    F(4, "items", AmfLongMap<int>)                                                                 \
    F(5, "minLevel", int)                                                                          \
    F(6, "maxLevel", int)                                                                          \
    F(7, "attrActionFinish", std::string)

MORVIK_FIELD_RECORD_DECL(NpcAction, MORVIK_NPC_ACTION_FIELDS)
