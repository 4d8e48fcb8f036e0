// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/ProgressionTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Level)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Rank)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Rank2)
MORVIK_FIELD_RECORD_CONSTRUCTOR(LevelInfo)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Trend)
namespace Template {

MORVIK_FIELD_RECORD_CONSTRUCTOR(Kind)

} // namespace Template

MORVIK_FIELD_RECORD_CONSTRUCTOR(Attr)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Badge)
