#include "messages/records/PlayerEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(PlayerEvents, MORVIK_PLAYER_EVENT_NAMES, MORVIK_NO_NAMES);
