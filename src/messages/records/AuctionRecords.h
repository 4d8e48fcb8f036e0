// The auction's lots: Lot, an item a player put up for a starting and a
// buyout price, with its bids; AuctionQueryReply, the reply to "auctionQuery"
// with the lots of one query. The other auction commands are answered by the
// plain AuctionCmdReply. Replies are built by EventFactory and read by the
// auction window on the GL thread; windows that show other offers as lots
// build lots themselves and set the three client-only members.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/MemberRecord.h"
#include "messages/records/ItemRecords.h"
#include "amf/AmfLongMap.h"
#include "messages/BaseUser.h"

#include <string>

// The lot owns its user and item by value. HucksterItem, ShopItem and
// MoneyType never come from a message.
#define MORVIK_LOT_PROPS(P)                                                                        \
    P(int, Id, "id")                                                                               \
    P(BaseUser, User, "user")                                                                      \
    P(ItemData, Item, "item")                                                                      \
    P(int, Price, "price")                                                                         \
    P(int, Buyout, "buyout")                                                                       \
    P(int, MinPrice, "minPrice")                                                                   \
    P(double, Time, "time")                                                                        \
    P(bool, Cancel, "cancel")                                                                      \
    P(std::string, Status, "status")                                                               \
    P(bool, Bid, "bid")                                                                            \
    P(bool, MyBid, "myBid")                                                                        \
    P(bool, HucksterItem, nullptr)                                                                 \
    P(bool, ShopItem, nullptr)                                                                     \
    P(int, MoneyType, nullptr)

class Lot {
public:
    Lot() = default;
    explicit Lot(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_LOT_PROPS)

    // Empties every member but the status text.
    void clear();
};

// Lots: by the array index or the object key each lot stands under.
#define MORVIK_AUCTION_QUERY_REPLY_PROPS(P)                                                        \
    P(bool, Overflow, "overflow")                                                                  \
    P(AmfLongMap<Lot>, Lots, "lots")

class AuctionQueryReply : public BaseEvent {
public:
    static constexpr Type kType{159};

    AuctionQueryReply() : BaseEvent(core::Amf(), kType) {}
    explicit AuctionQueryReply(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_AUCTION_QUERY_REPLY_PROPS)
};

#define MORVIK_AUCTION_REPLY_NAMES(N) N("auctionQuery", AuctionQueryReply)
