#include "messages/records/ShipRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Ship, MORVIK_SHIP_EVENT_NAMES, MORVIK_NO_NAMES);
