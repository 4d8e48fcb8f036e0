// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/ConditionTables.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(UserCondition)
MORVIK_FIELD_RECORD_CONSTRUCTOR(UserValue)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DropValue)
