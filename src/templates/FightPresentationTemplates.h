// What the client shows around battles, plain field maps: FightIcon, the
// picture of a location fight ("fightIcons": no id field, the table key is
// its identity); FightGraph, FightGraphPoint and FightGraphLink, the places
// of a battle that moves between places and the moves offered; the named
// battle and interface sounds (FightSoundMobile, found by "title": the first
// in id order whose title is equal) and the sound packs of bots
// (FightSoundPackMobile: "sounds" values are sound ids); BattleRatingAward,
// the awards of the battle rating tasks by player level. Built on the
// loader's worker thread, then owned by World and read on the GL thread by
// the location's fight list, the battle HUD, the battle sound players and
// the arena window.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_FIGHT_ICON_FIELDS(F) F(0, "urlMobile", std::string)

MORVIK_FIELD_RECORD_DECL(FightIcon, MORVIK_FIGHT_ICON_FIELDS)

#define MORVIK_FIGHT_GRAPH_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)

MORVIK_FIELD_RECORD_DECL(FightGraph, MORVIK_FIGHT_GRAPH_FIELDS)

#define MORVIK_FIGHT_GRAPH_POINT_FIELDS(F)                                                         \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)

MORVIK_FIELD_RECORD_DECL(FightGraphPoint, MORVIK_FIGHT_GRAPH_POINT_FIELDS)

#define MORVIK_FIGHT_GRAPH_LINK_FIELDS(F)                                                          \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "fromId", int)                                                                            \
    F(4, "toId", int)                                                                              \
    F(5, "icon", std::string)

MORVIK_FIELD_RECORD_DECL(FightGraphLink, MORVIK_FIGHT_GRAPH_LINK_FIELDS)

#define MORVIK_FIGHT_SOUND_MOBILE_FIELDS(F)                                                        \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "label", std::string)                                                                     \
    F(3, "file", std::string)

MORVIK_FIELD_RECORD_DECL(FightSoundMobile, MORVIK_FIGHT_SOUND_MOBILE_FIELDS)

#define MORVIK_FIGHT_SOUND_PACK_MOBILE_FIELDS(F)                                                   \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "sounds", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(FightSoundPackMobile, MORVIK_FIGHT_SOUND_PACK_MOBILE_FIELDS)

// "items": item template id to quantity; "reputations": reputation id to amount.
#define MORVIK_BATTLE_RATING_AWARD_FIELDS(F)                                                       \
    F(0, "id", int)                                                                                \
    F(1, "minLevel", int)                                                                          \
    F(2, "maxLevel", int)                                                                          \
    F(3, "items", AmfLongMap<int>)                                                                 \
    F(4, "exp", double)                                                                            \
    F(5, "honor", double)                                                                          \
    F(6, "honor2", double)                                                                         \
    F(7, "reputations", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(BattleRatingAward, MORVIK_BATTLE_RATING_AWARD_FIELDS)
