// The dragon tables of the game data, plain field maps: DragonAttack, the
// record of a dragon or dragon-form attack button ("dragonAttacks", keyed by
// the attack's spell id: the lookup by code is the lookup by table key);
// DragonRank, a stage of the player's dragon; DragonTalentGroup and
// DragonTalent, the talent lines ("cond" absent never blocks learning;
// "cost" is item template id to count). Built on the loader's worker
// thread, then owned by World and read on the GL thread by the dragon pages
// and the battle's attack buttons.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

#define MORVIK_DRAGON_ATTACK_FIELDS(F)                                                             \
    F(0, "code", int)                                                                              \
    F(1, "id", int)                                                                                \
    F(2, "description", std::string)                                                               \
    F(3, "title", std::string)

MORVIK_FIELD_RECORD_DECL(DragonAttack, MORVIK_DRAGON_ATTACK_FIELDS)

#define MORVIK_DRAGON_RANK_FIELDS(F)                                                               \
    F(0, "essences", int)                                                                          \
    F(1, "id", int)                                                                                \
    F(2, "exp", int)                                                                               \
    F(3, "itemTplId", int)                                                                         \
    F(4, "level", int)                                                                             \
    F(5, "firstLevel", bool)

MORVIK_FIELD_RECORD_DECL(DragonRank, MORVIK_DRAGON_RANK_FIELDS)

#define MORVIK_DRAGON_TALENT_GROUP_FIELDS(F)                                                       \
    F(0, "title", std::string)                                                                     \
    F(1, "order", int)                                                                             \
    F(2, "dmgType", int)

MORVIK_FIELD_RECORD_DECL(DragonTalentGroup, MORVIK_DRAGON_TALENT_GROUP_FIELDS)

#define MORVIK_DRAGON_TALENT_FIELDS(F)                                                             \
    F(0, "groupId", int)                                                                           \
    F(1, "rank", int)                                                                              \
    F(2, "itemTplId", int)                                                                         \
    F(3, "cond", ExpressionTree)                                                                   \
    F(4, "cost", AmfLongMap<int>)

MORVIK_FIELD_RECORD_DECL(DragonTalent, MORVIK_DRAGON_TALENT_FIELDS)
