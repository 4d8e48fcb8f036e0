// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/QueueTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(QueueTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(InstanceTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(BgTpl)
MORVIK_FIELD_RECORD_CONSTRUCTOR(BgRole)
MORVIK_FIELD_RECORD_CONSTRUCTOR(BgPhase)
