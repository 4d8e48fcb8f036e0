#include "messages/records/ShipDiceEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(ShipDice, MORVIK_SHIP_DICE_EVENT_NAMES, MORVIK_NO_NAMES);
