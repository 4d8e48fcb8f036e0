// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/ItemClassRecords.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(ItemKind)
MORVIK_FIELD_RECORD_CONSTRUCTOR(BeltPlace)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ItemGroup)
MORVIK_FIELD_RECORD_CONSTRUCTOR(MoneyType)
