// The crafting and reputation tables of the game data besides the
// professions (messages/records/FarmRecords.h) and the reputation ranks
// (messages/records/ReputationRecords.h), plain field maps: Recipe, a
// crafting recipe ("learnDescription" is optional: a recipe without it
// hides that text once learned, one with "" shows the empty text);
// RecipeGroup, a heading of the crafting list under its parent group (0 at
// the top; parents come from outside data and may loop, so a reader that
// climbs them keeps the ids it has visited); RecipeIngredient; Reputation.
// Built on the loader's worker thread, then owned by World and read on the
// GL thread by the professions and reputations windows.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <boost/optional.hpp>
#include <string>

#define MORVIK_RECIPE_FIELDS(F)                                                                    \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "itemTplId", int)                                                                         \
    F(4, "itemCnt", int)                                                                           \
    F(5, "recipeGroupId", int)                                                                     \
    F(6, "profId", int)                                                                            \
    F(7, "level", int)                                                                             \
    F(8, "mastery", int)                                                                           \
    F(9, "price", int)                                                                             \
    F(10, "moneyType", int)                                                                        \
    F(11, "process", double)                                                                       \
    F(12, "cooldown", double)                                                                      \
    F(13, "description", std::string)                                                              \
    F(14, "learnDescription", boost::optional<std::string>)                                        \
    F(15, "activatorTplId", int)                                                                   \
    F(16, "hideMissing", bool)                                                                     \
    F(17, "admin", bool)

MORVIK_FIELD_RECORD_DECL(Recipe, MORVIK_RECIPE_FIELDS)

#define MORVIK_RECIPE_GROUP_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", double)                                                                          \
    F(3, "parentGroupId", int)

MORVIK_FIELD_RECORD_DECL(RecipeGroup, MORVIK_RECIPE_GROUP_FIELDS)

#define MORVIK_RECIPE_INGREDIENT_FIELDS(F)                                                         \
    F(0, "id", int)                                                                                \
    F(1, "recipeId", int)                                                                          \
    F(2, "order", int)                                                                             \
    F(3, "itemTplId", int)                                                                         \
    F(4, "amount", int)

MORVIK_FIELD_RECORD_DECL(RecipeIngredient, MORVIK_RECIPE_INGREDIENT_FIELDS)

#define MORVIK_REPUTATION_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "attr", std::string)                                                                      \
    F(3, "description", std::string)                                                               \
    F(4, "icon", std::string)                                                                      \
    F(5, "infoPicture", std::string)                                                               \
    F(6, "infoUrl", std::string)                                                                   \
    F(7, "order", int)                                                                             \
    F(8, "notRep", bool)                                                                           \
    F(9, "isClanReputation", bool)

MORVIK_FIELD_RECORD_DECL(Reputation, MORVIK_REPUTATION_FIELDS)
