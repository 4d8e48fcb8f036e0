// The area and location records of the game data, plain field maps: Area, a
// location of the world ("areas": its pictures, music, map place, fight rules
// and group); AreaBot, a bot placed on a location ("areaBots"; World indexes
// the bot templates per area from it); AreaLinkConfirmation, the question
// asked before some links; AreaObject, the movie of a location's object;
// Statue and StatueView, a statue players build and the ways it looks;
// SubArea, a sub-location opened in a window over a location; AreaPreloader,
// the picture shown on arriving at a location; Chest, a chest (loaded and
// kept; nothing reads it). Built on the loader's worker thread, then owned by
// World and read on the GL thread by the location scene, the world map, the
// battle screens, the chat menus, the statue window and cond.inAreaGroup.
//
// Optional fields tell "not given" from 0 or "": an Area without "preloader"
// fetches no preloader, one with "preloader" 0 names preloader 0; an
// AreaObject with "swfMobile" "" uses the empty text, not "swf". Picture and
// movie names are resource names: they are used only through the resource
// manager, which keeps them inside its folders.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <boost/optional.hpp>

#include <string>

#define MORVIK_AREA_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "mapId", int)                                                                             \
    F(2, "parentId", int)                                                                          \
    F(3, "subAreaId", std::string)                                                                 \
    F(4, "arenaAndroid", boost::optional<std::string>)                                             \
    F(5, "swf", std::string)                                                                       \
    F(6, "pictureMapMobile", std::string)                                                          \
    F(7, "zones", std::string)                                                                     \
    F(8, "noAssaults", bool)                                                                       \
    F(9, "kind", int)                                                                              \
    F(10, "buffKind", int)                                                                         \
    F(11, "buffItemTplId", int)                                                                    \
    F(12, "morok", bool)                                                                           \
    F(13, "flashlight", bool)                                                                      \
    F(14, "instanceTplId", int)                                                                    \
    F(15, "mapTitle", std::string)                                                                 \
    F(16, "mapTitleOffsetY", double)                                                               \
    F(17, "mapPosX", double)                                                                       \
    F(18, "mapPosY", double)                                                                       \
    F(19, "soundIntro", std::string)                                                               \
    F(20, "soundAmbient", std::string)                                                             \
    F(21, "fightMusic", std::string)                                                               \
    F(22, "preloader", boost::optional<int>)                                                       \
    F(23, "areaBack", std::string)                                                                 \
    F(24, "areaFrontSwf", boost::optional<std::string>)                                            \
    F(25, "title", std::string)                                                                    \
    F(26, "deathmatch", bool)                                                                      \
    F(27, "kindDeathmatch", bool)                                                                  \
    F(28, "groupId", int)                                                                          \
    F(29, "clientData", std::string)                                                               \
    F(30, "hideFlag", bool)

MORVIK_FIELD_RECORD_DECL(Area, MORVIK_AREA_FIELDS)

#define MORVIK_AREA_BOT_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "areaId", int)                                                                            \
    F(2, "botTplId", int)                                                                          \
    F(3, "cloneCnt", int)                                                                          \
    F(4, "zone", std::string)                                                                      \
    F(5, "clientData", std::string)

MORVIK_FIELD_RECORD_DECL(AreaBot, MORVIK_AREA_BOT_FIELDS)

#define MORVIK_AREA_LINK_CONFIRMATION_FIELDS(F)                                                    \
    F(0, "npcId", int)                                                                             \
    F(1, "description", std::string)

MORVIK_FIELD_RECORD_DECL(AreaLinkConfirmation, MORVIK_AREA_LINK_CONFIRMATION_FIELDS)

#define MORVIK_AREA_OBJECT_FIELDS(F)                                                               \
    F(0, "swf", std::string)                                                                       \
    F(1, "title", std::string)                                                                     \
    F(2, "swfMobile", boost::optional<std::string>)

MORVIK_FIELD_RECORD_DECL(AreaObject, MORVIK_AREA_OBJECT_FIELDS)

// "underConstruction" is the building time in seconds here, a flag in
// StatueView: the data has them so.
#define MORVIK_STATUE_FIELDS(F)                                                                    \
    F(0, "id", int)                                                                                \
    F(1, "areaId", int)                                                                            \
    F(2, "description", std::string)                                                               \
    F(3, "picture", std::string)                                                                   \
    F(4, "underConstruction", double)                                                              \
    F(5, "historyDecr", std::string)

MORVIK_FIELD_RECORD_DECL(Statue, MORVIK_STATUE_FIELDS)

#define MORVIK_STATUE_VIEW_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "statueId", int)                                                                          \
    F(2, "clientData", std::string)                                                                \
    F(3, "underConstruction", bool)                                                                \
    F(4, "picture", std::string)

MORVIK_FIELD_RECORD_DECL(StatueView, MORVIK_STATUE_VIEW_FIELDS)

#define MORVIK_SUB_AREA_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "areaId", int)                                                                            \
    F(3, "swf", std::string)                                                                       \
    F(4, "zones", std::string)                                                                     \
    F(5, "morok", bool)                                                                            \
    F(6, "size", std::string)                                                                      \
    F(7, "flashlight", bool)                                                                       \
    F(8, "description", std::string)                                                               \
    F(9, "areaBack", std::string)                                                                  \
    F(10, "areaFrontSwf", std::string)

MORVIK_FIELD_RECORD_DECL(SubArea, MORVIK_SUB_AREA_FIELDS)

#define MORVIK_AREA_PRELOADER_FIELDS(F)                                                            \
    F(0, "swf", std::string)                                                                       \
    F(1, "captions", AmfLongMap<std::string>)                                                      \
    F(2, "posX", int)                                                                              \
    F(3, "posY", int)                                                                              \
    F(4, "textPosX", int)                                                                          \
    F(5, "textPosY", int)                                                                          \
    F(6, "buttonPosX", int)                                                                        \
    F(7, "buttonPosY", int)                                                                        \
    F(8, "duration", double)

MORVIK_FIELD_RECORD_DECL(AreaPreloader, MORVIK_AREA_PRELOADER_FIELDS)

#define MORVIK_CHEST_FIELDS(F)                                                                     \
    F(0, "title", std::string)                                                                     \
    F(1, "npcItemId", int)                                                                         \
    F(2, "backMobile", std::string)

MORVIK_FIELD_RECORD_DECL(Chest, MORVIK_CHEST_FIELDS)
