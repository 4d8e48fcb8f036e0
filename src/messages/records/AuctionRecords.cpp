#include "messages/records/AuctionRecords.h"

#include "messages/EventFactory.h"

void Lot::clear() {
    Id_ = 0;
    User_ = BaseUser();
    Item_ = ItemData();
    Price_ = 0;
    Buyout_ = 0;
    MinPrice_ = 0;
    Time_ = 0.0;
    Cancel_ = false;
    Bid_ = false;
    MyBid_ = false;
    HucksterItem_ = false;
    ShopItem_ = false;
    MoneyType_ = 0;
}

MORVIK_REGISTER_EVENTS(Auction, MORVIK_NO_NAMES, MORVIK_AUCTION_REPLY_NAMES);

Lot::Lot(core::Amf const& amf) {
    readProps_(amf);
}
