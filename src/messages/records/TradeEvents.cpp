#include "messages/records/TradeEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Trade, MORVIK_TRADE_EVENT_NAMES, MORVIK_NO_NAMES);
