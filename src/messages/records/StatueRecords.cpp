#include "messages/records/StatueRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Statue, MORVIK_STATUE_EVENT_NAMES, MORVIK_NO_NAMES);

MORVIK_FIELD_RECORD_CONSTRUCTOR(StatueData)
