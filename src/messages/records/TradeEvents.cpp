#include "messages/records/TradeEvents.h"

#include "messages/EventFactory.h"

MORVIK_REGISTER_EVENTS(Trade, MORVIK_TRADE_EVENT_NAMES, MORVIK_NO_NAMES);

TradeInfoEvent::Opp::Opp(core::Amf const& amf) {
    readFields_(amf);
}

MORVIK_FIELD_EVENT_CONSTRUCTOR(TradeOppItemDropEvent)
MORVIK_FIELD_EVENT_CONSTRUCTOR(TradeOppMoneyEvent)
MORVIK_FIELD_EVENT_CONSTRUCTOR(TradeOppNoteEvent)
MORVIK_FIELD_EVENT_CONSTRUCTOR(TradeOppConfirmEvent)
MORVIK_FIELD_EVENT_CONSTRUCTOR(TradeOppCancelEvent)
MORVIK_FIELD_EVENT_CONSTRUCTOR(TradeCloseEvent)
