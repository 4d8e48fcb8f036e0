#include "messages/records/FightRecords.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Fight, MORVIK_FIGHT_EVENT_NAMES, MORVIK_NO_NAMES);
