// A trade between two players, as the server reports it: the whole state of
// the trade (the player's own money, note and confirmations, and the other
// side, the opponent), and what the opponent just did: put an item in or
// changed one (the event object is the item itself), took one back, changed
// the money or the note, confirmed or cancelled; and the close of the trade.
// The trade window reads them. Built by EventFactory on the GL thread.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/FieldEvent.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/PlayerRecords.h"

#include <string>

#define MORVIK_TRADE_OPP_FIELDS(F)                                                                 \
    F(0, "user", User)                                                                             \
    F(1, "money", int)                                                                             \
    F(2, "note", std::string)                                                                      \
    F(3, "confirm", bool)

// The player's own side in fields 0 to 3.
#define MORVIK_TRADE_INFO_EVENT_FIELDS(F)                                                          \
    F(0, "money", int)                                                                             \
    F(1, "note", std::string)                                                                      \
    F(2, "ready", bool)                                                                            \
    F(3, "confirm", bool)                                                                          \
    F(4, "opp", TradeInfoEvent::Opp)

class TradeInfoEvent : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{166};

    // The other side of the trade: the partner, the partner's money and note,
    // and whether the partner confirmed.
    MORVIK_FIELD_RECORD_DECL(Opp, MORVIK_TRADE_OPP_FIELDS)

    explicit TradeInfoEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_TRADE_INFO_EVENT_FIELDS)
};

// The item the opponent put in or changed; only the keys an item has are
// read from the event.
class TradeOppItemInfoEvent : public BaseEvent {
public:
    static constexpr Type kType{167};

    explicit TradeOppItemInfoEvent(core::Amf const& message) : BaseEvent(message, kType) {
        setItem(ItemData(message));
    }

    virtual ItemData const& getItem() const { return item_; }
    // Copies the whole item.
    virtual void setItem(ItemData const& item) { item_ = item; }

private:
    ItemData item_;
};

// "id" is the item the opponent took back.
#define MORVIK_TRADE_OPP_ITEM_DROP_FIELDS(F) F(0, "id", std::string)
MORVIK_FIELD_EVENT_DECL(TradeOppItemDropEvent, 168, MORVIK_TRADE_OPP_ITEM_DROP_FIELDS)

#define MORVIK_TRADE_OPP_MONEY_FIELDS(F) F(0, "amount", int)
MORVIK_FIELD_EVENT_DECL(TradeOppMoneyEvent, 169, MORVIK_TRADE_OPP_MONEY_FIELDS)

#define MORVIK_TRADE_OPP_NOTE_FIELDS(F) F(0, "text", std::string)
MORVIK_FIELD_EVENT_DECL(TradeOppNoteEvent, 170, MORVIK_TRADE_OPP_NOTE_FIELDS)

#define MORVIK_TRADE_DUMMY_FIELDS(F) F(0, "dummy", int)
MORVIK_FIELD_EVENT_DECL(TradeOppConfirmEvent, 171, MORVIK_TRADE_DUMMY_FIELDS)
MORVIK_FIELD_EVENT_DECL(TradeOppCancelEvent, 172, MORVIK_TRADE_DUMMY_FIELDS)
MORVIK_FIELD_EVENT_DECL(TradeCloseEvent, 173, MORVIK_TRADE_DUMMY_FIELDS)

#define MORVIK_TRADE_EVENT_NAMES(N)                                                                \
    N("tradeInfo", TradeInfoEvent)                                                                 \
    N("tradeOppItemInfo", TradeOppItemInfoEvent)                                                   \
    N("tradeOppItemDrop", TradeOppItemDropEvent)                                                   \
    N("tradeOppMoney", TradeOppMoneyEvent)                                                         \
    N("tradeOppNote", TradeOppNoteEvent)                                                           \
    N("tradeOppConfirm", TradeOppConfirmEvent)                                                     \
    N("tradeOppCancel", TradeOppCancelEvent)                                                       \
    N("tradeClose", TradeCloseEvent)
