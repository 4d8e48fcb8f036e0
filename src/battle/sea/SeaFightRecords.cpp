// The sea battle's records read from a value, compiled here once.
#include "battle/sea/SeaFightRecords.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Recommendation)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Teammate)
MORVIK_FIELD_RECORD_CONSTRUCTOR(SeaFightShip)
