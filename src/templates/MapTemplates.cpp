// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/MapTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Map)
MORVIK_FIELD_RECORD_CONSTRUCTOR(CatacombMap)
MORVIK_FIELD_RECORD_CONSTRUCTOR(CatacombImage)
