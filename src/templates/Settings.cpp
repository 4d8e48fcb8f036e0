// The game settings read from their table, compiled here once for every file
// that builds them.
#include "templates/Settings.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Settings)
