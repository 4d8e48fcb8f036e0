// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/SeaportSettings.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(SeaportSettings)
