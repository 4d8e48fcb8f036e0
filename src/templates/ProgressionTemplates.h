// The character progression records of the game data, plain field maps:
// Level, an experience level ("levels", keyed by the level number, which
// "level" repeats); Rank and Rank2, the ladders of valor and heroism
// ("ranks", "ranks2", keyed by the rank number); LevelInfo, a note of the
// level-up window ("levelsInfo"); Trend, a character class ("trends", keyed
// by the class code); Template::Kind, a faction ("kinds"); Attr, an
// attribute of the dictionary ("attrs", keyed by its name); Badge, a currency
// that exists as an item ("badges"). Built on the loader's worker thread,
// then owned by World and read on the GL thread by the top panel, the
// level-up and rank-up windows, the bot panel, the class selection, the spell
// book, the battle screens and the shops.
//
// The addresses "link" of Level and LevelInfo and "infoUrl" of Rank come from
// data: a reader opens one only when it is https on a game host.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

// The values of "items" are item template ids.
#define MORVIK_LEVEL_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "level", int)                                                                             \
    F(3, "exp", int)                                                                               \
    F(4, "rankCap", int)                                                                           \
    F(5, "money", int)                                                                             \
    F(6, "link", std::string)                                                                      \
    F(7, "sharePicture", std::string)                                                              \
    F(8, "items", AmfLongMap<int>)                                                                 \
    F(9, "expNorm", double)                                                                        \
    F(10, "honorNorm", double)                                                                     \
    F(11, "honor2Norm", double)                                                                    \
    F(12, "instantKillPrice", int)                                                                 \
    F(13, "rank2Cap", int)                                                                         \
    F(14, "tutorialUp", int)                                                                       \
    F(15, "jsEventCall", bool)                                                                     \
    F(16, "sadarNpc", int)                                                                         \
    F(17, "valorNpc", int)                                                                         \
    F(18, "gcAchievement", std::string)                                                            \
    F(19, "achievementId", int)                                                                    \
    F(20, "dragonformPrice", int)                                                                  \
    F(21, "dragonformActionPoints", int)

MORVIK_FIELD_RECORD_DECL(Level, MORVIK_LEVEL_FIELDS)

#define MORVIK_RANK_FIELDS(F)                                                                      \
    F(0, "id", int)                                                                                \
    F(1, "rank", int)                                                                              \
    F(2, "honor", int)                                                                             \
    F(3, "title", std::string)                                                                     \
    F(4, "bigIcon", std::string)                                                                   \
    F(5, "items", AmfLongMap<int>)                                                                 \
    F(6, "infoUrl", std::string)                                                                   \
    F(7, "achievementId", int)                                                                     \
    F(8, "gcAchievement", std::string)

MORVIK_FIELD_RECORD_DECL(Rank, MORVIK_RANK_FIELDS)

// As Rank without "infoUrl": the title-up window takes its link from "urls".
#define MORVIK_RANK2_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "rank", int)                                                                              \
    F(2, "honor", int)                                                                             \
    F(3, "title", std::string)                                                                     \
    F(4, "bigIcon", std::string)                                                                   \
    F(5, "items", AmfLongMap<int>)                                                                 \
    F(6, "achievementId", int)                                                                     \
    F(7, "gcAchievement", std::string)

MORVIK_FIELD_RECORD_DECL(Rank2, MORVIK_RANK2_FIELDS)

#define MORVIK_LEVEL_INFO_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "level", int)                                                                             \
    F(2, "icon", std::string)                                                                      \
    F(3, "text", std::string)                                                                      \
    F(4, "link", std::string)                                                                      \
    F(5, "order", int)

MORVIK_FIELD_RECORD_DECL(LevelInfo, MORVIK_LEVEL_INFO_FIELDS)

// The values of the three maps are ids (damage types, item templates).
#define MORVIK_TREND_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "code", int)                                                                              \
    F(3, "antiCode", int)                                                                          \
    F(4, "primaSkill", std::string)                                                                \
    F(5, "spellDmgType", int)                                                                      \
    F(6, "secondarySpellDmgTypes", AmfLongMap<int>)                                                \
    F(7, "spellItemTpls", AmfLongMap<int>)                                                         \
    F(8, "dragonformBotTplId", int)                                                                \
    F(9, "dragonformWeaponBotTplId", int)                                                          \
    F(10, "shortClassDescription", std::string)                                                    \
    F(11, "classDescription", std::string)                                                         \
    F(12, "classLogo", std::string)                                                                \
    F(13, "order", int)                                                                            \
    F(14, "itemId", int)                                                                           \
    F(15, "equipment", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(Trend, MORVIK_TREND_FIELDS)

// No "id": the table key is the kind number.
#define MORVIK_KIND_FIELDS(F)                                                                      \
    F(0, "title", std::string)                                                                     \
    F(1, "code", std::string)                                                                      \
    F(2, "empireTitle", std::string)                                                               \
    F(3, "startArea", int)                                                                         \
    F(4, "npcId", int)

namespace Template {
MORVIK_FIELD_RECORD_DECL(Kind, MORVIK_KIND_FIELDS)
} // namespace Template

#define MORVIK_ATTR_FIELDS(F)                                                                      \
    F(0, "title", std::string)                                                                     \
    F(1, "icon", std::string)                                                                      \
    F(2, "code", std::string)                                                                      \
    F(3, "groupId", int)                                                                           \
    F(4, "visibility", bool)                                                                       \
    F(5, "visibilityExt", bool)                                                                    \
    F(6, "reputation", bool)

MORVIK_FIELD_RECORD_DECL(Attr, MORVIK_ATTR_FIELDS)

#define MORVIK_BADGE_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "itemTplId", int)                                                                         \
    F(3, "pictureMobile", std::string)                                                             \
    F(4, "pictureBigMobile", std::string)

MORVIK_FIELD_RECORD_DECL(Badge, MORVIK_BADGE_FIELDS)
