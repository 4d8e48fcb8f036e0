// These template records read from a value, compiled here once for every
// file that builds one.
#include "templates/TaskTemplates.h"

MORVIK_FIELD_RECORD_CONSTRUCTOR(Task)
MORVIK_FIELD_RECORD_CONSTRUCTOR(TaskGoal)
MORVIK_FIELD_RECORD_CONSTRUCTOR(Notification)
MORVIK_FIELD_RECORD_CONSTRUCTOR(DailyBonus)
