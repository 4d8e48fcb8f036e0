// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/DragonTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(DragonAttack)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DragonRank)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DragonTalentGroup)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DragonTalent)
