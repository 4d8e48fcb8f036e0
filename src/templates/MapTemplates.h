// The world map tables of the game data, plain field maps: Map, one world
// map with its pictures and the rules for which tabs a player sees
// ("maps"); CatacombMap, the cell grid of an event's catacomb
// ("catacombMaps": "mapStamp" is one character per cell, "0" a wall, read
// after its "\r\n" pairs are removed); CatacombImage, a picture of the
// catacomb view ("catacombImages", found by its table key, not by "code").
// Built on the loader's worker thread, then owned by World and read on the
// GL thread by the world map window and its catacomb view.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_MAP_FIELDS(F)                                                                       \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "width", int)                                                                             \
    F(3, "height", int)                                                                            \
    F(4, "mapBg", std::string)                                                                     \
    F(5, "mapFg", std::string)                                                                     \
    F(6, "tabIcon", std::string)                                                                   \
    F(7, "publicMap", bool)                                                                        \
    F(8, "singleMap", bool)                                                                        \
    F(9, "order", int)                                                                             \
    F(10, "seaRoutesJson", std::string)                                                            \
    F(11, "isCatacomb", bool)

MORVIK_FIELD_RECORD_DECL(Map, MORVIK_MAP_FIELDS)

#define MORVIK_CATACOMB_MAP_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "mapAttribute", int)                                                                      \
    F(2, "width", int)                                                                             \
    F(3, "height", int)                                                                            \
    F(4, "mapStamp", std::string)                                                                  \
    F(5, "eventId", int)

MORVIK_FIELD_RECORD_DECL(CatacombMap, MORVIK_CATACOMB_MAP_FIELDS)

#define MORVIK_CATACOMB_IMAGE_FIELDS(F)                                                            \
    F(0, "code", std::string)                                                                      \
    F(1, "picture", std::string)

MORVIK_FIELD_RECORD_DECL(CatacombImage, MORVIK_CATACOMB_IMAGE_FIELDS)
