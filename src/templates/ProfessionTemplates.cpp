// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/ProfessionTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Recipe)
MORVIK_FIELD_RECORD_CONSTRUCTOR(RecipeGroup)
MORVIK_FIELD_RECORD_CONSTRUCTOR(RecipeIngredient)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Reputation)
