// Look and LookGroup: a wearable look (a hair style, a skin part, ...), one
// row of the data table "looks", and the group it belongs to, one row of
// "lookGroups" (a player wears at most one look per group; groups set the
// drawing layer). Built on the loader's worker thread, then owned by World
// and read on the GL thread by the look sets, the dress room and the avatars.
// Pure records, kept with the messages: a player's look set (UserLooks)
// holds them by value.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

// "skin": part of the body, drawn first and tinted.
#define MORVIK_LOOK_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "picture", std::string)                                                                   \
    F(3, "swfMobile", std::string)                                                                 \
    F(4, "lookGroupId", int)                                                                       \
    F(5, "gender", int)                                                                            \
    F(6, "cost", int)                                                                              \
    F(7, "moneyType", int)                                                                         \
    F(8, "skin", bool)                                                                             \
    F(9, "order", int)                                                                             \
    F(10, "rebornRingIndex", int)

MORVIK_FIELD_RECORD(Look, MORVIK_LOOK_FIELDS)

#define MORVIK_LOOK_GROUP_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "pictureMobile", std::string)                                                             \
    F(3, "order", int)                                                                             \
    F(4, "layer", int)                                                                             \
    F(5, "painted", bool)                                                                          \
    F(6, "tinted", bool)

MORVIK_FIELD_RECORD(LookGroup, MORVIK_LOOK_GROUP_FIELDS)
