#include "messages/records/DropRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Drop, MORVIK_DROP_EVENT_NAMES, MORVIK_NO_NAMES);
