// The spell, buff and injury records of the game data, plain field maps:
// Spell, one rank of a spell ("spells"; the ranks of a spell chain through
// "firstSpellId" and "nextSpellId"); DmgType, a school of magic ("dmgTypes",
// keyed by the school's code); FightStand, a combat stance ("stands");
// PersonalSpell and SpellGroup ("personalSpells", "spellGroups"); SpellRank, a
// rank of mastery in a school ("spellRanks", keyed by the rank); BuffItem and
// VipBuffGroup, the effects of the quick-buy window and their categories;
// Template::InjuryTpl, an injury or curse sitting on a character
// ("injuries"); HealRank, a healer's rank ("healRanks"); Curse, a curse item
// ("curses"). Built on the loader's worker thread, then owned by World and
// read on the GL thread by the spell book, the battle screens, the quick-buy
// window, the healer and curse dialogs and the notifications.
//
// A reader that walks a "nextSpellId" chain keeps the ids it has seen: the
// data may close the chain on itself.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

// "upgradeCost" maps item template ids to counts.
#define MORVIK_SPELL_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "dmgType", int)                                                                           \
    F(3, "firstSpellId", int)                                                                      \
    F(4, "itemTplId", int)                                                                         \
    F(5, "nextSpellId", int)                                                                       \
    F(6, "order", int)                                                                             \
    F(7, "rank", int)                                                                              \
    F(8, "upgradeCost", AmfLongMap<int>)                                                           \
    F(9, "dragonFormSpell", bool)

MORVIK_FIELD_RECORD_DECL(Spell, MORVIK_SPELL_FIELDS)

// "color" is an HTML colour text, read through HtmlColor where it is drawn.
#define MORVIK_DMG_TYPE_FIELDS(F)                                                                  \
    F(0, "code", int)                                                                              \
    F(1, "title", std::string)                                                                     \
    F(2, "trends", int)                                                                            \
    F(3, "attr", std::string)                                                                      \
    F(4, "color", std::string)                                                                     \
    F(5, "bgColor", std::string)                                                                   \
    F(6, "substanceItemTplId", int)                                                                \
    F(7, "bigIcon", std::string)                                                                   \
    F(8, "growUpItem", int)                                                                        \
    F(9, "upItemCapacity", int)                                                                    \
    F(10, "hiddenInSpellBook", bool)                                                               \
    F(11, "classIcon", std::string)                                                                \
    F(12, "classTitle", std::string)

MORVIK_FIELD_RECORD_DECL(DmgType, MORVIK_DMG_TYPE_FIELDS)

#define MORVIK_FIGHT_STAND_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "bonus", std::string)                                                                     \
    F(2, "description", std::string)                                                               \
    F(3, "title", std::string)                                                                     \
    F(4, "type", int)

MORVIK_FIELD_RECORD_DECL(FightStand, MORVIK_FIGHT_STAND_FIELDS)

#define MORVIK_PERSONAL_SPELL_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "code", int)                                                                              \
    F(3, "itemTplId", int)

MORVIK_FIELD_RECORD_DECL(PersonalSpell, MORVIK_PERSONAL_SPELL_FIELDS)

#define MORVIK_SPELL_GROUP_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)

MORVIK_FIELD_RECORD_DECL(SpellGroup, MORVIK_SPELL_GROUP_FIELDS)

#define MORVIK_SPELL_RANK_FIELDS(F)                                                                \
    F(0, "rank", int)                                                                              \
    F(1, "attr", int)                                                                              \
    F(2, "level", int)

MORVIK_FIELD_RECORD_DECL(SpellRank, MORVIK_SPELL_RANK_FIELDS)

#define MORVIK_BUFF_ITEM_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "condVisible", ExpressionTree)                                                            \
    F(4, "articleId", int)                                                                         \
    F(5, "buffId", int)                                                                            \
    F(6, "vipBuffGroupsId", int)

MORVIK_FIELD_RECORD_DECL(BuffItem, MORVIK_BUFF_ITEM_FIELDS)

#define MORVIK_VIP_BUFF_GROUP_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "condVisible", ExpressionTree)                                                            \
    F(4, "iconMobile", std::string)

MORVIK_FIELD_RECORD_DECL(VipBuffGroup, MORVIK_VIP_BUFF_GROUP_FIELDS)

#define MORVIK_INJURY_TPL_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "assaultId", int)                                                                         \
    F(3, "slot", int)                                                                              \
    F(4, "itemTplId", int)                                                                         \
    F(5, "minTime", double)                                                                        \
    F(6, "maxTime", double)                                                                        \
    F(7, "injuryHealK", double)

namespace Template {
MORVIK_FIELD_RECORD_DECL(InjuryTpl, MORVIK_INJURY_TPL_FIELDS)
} // namespace Template

#define MORVIK_HEAL_RANK_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "quality", int)                                                                           \
    F(2, "itemTplId", int)

MORVIK_FIELD_RECORD_DECL(HealRank, MORVIK_HEAL_RANK_FIELDS)

#define MORVIK_CURSE_FIELDS(F)                                                                     \
    F(0, "id", int)                                                                                \
    F(1, "itemTplId", int)                                                                         \
    F(2, "order", double)

MORVIK_FIELD_RECORD_DECL(Curse, MORVIK_CURSE_FIELDS)
