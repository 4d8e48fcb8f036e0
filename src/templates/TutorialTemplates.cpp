// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/TutorialTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(TutorialTip)
MORVIK_FIELD_RECORD_CONSTRUCTOR(LabeledStep)
MORVIK_FIELD_RECORD_CONSTRUCTOR(HelpPart)
MORVIK_FIELD_RECORD_CONSTRUCTOR(HelpChapter)
MORVIK_FIELD_RECORD_CONSTRUCTOR(MiniGame)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DiceTpl)
