// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/House.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(House)
