// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/FightPresentationTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(FightIcon)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FightGraph)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FightGraphPoint)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FightGraphLink)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FightSoundMobile)
MORVIK_FIELD_RECORD_CONSTRUCTOR(FightSoundPackMobile)
MORVIK_FIELD_RECORD_CONSTRUCTOR(BattleRatingAward)
