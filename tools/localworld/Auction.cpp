/*
 * Keeps a table of auction lots in memory and answers the query, bid and buyout commands on it.
 * answer() holds the mutex for its whole run, and the private helpers it calls rely on that
 * instead of locking themselves. A bid or buyout changes its lot only after the purse has accepted
 * the payment, so a refused command leaves the lot as it was.
 */
#include "tools/localworld/Auction.h"

#include "tools/localworld/Purse.h"
#include "tools/localworld/Records.h"

#include <algorithm>
#include <stdexcept>

namespace localworld {

namespace {

// What the client shows when it finds the player short itself.
constexpr char kBidShort[] =
    "Недостаточно денег для повышения ставки. Воспользуйтесь банком для пополнения своего счета.";
constexpr char kBuyoutShort[] =
    "Недостаточно денег для выкупа. Воспользуйтесь банком для пополнения своего счета.";

} // namespace

// The purse is kept by reference and must outlive the auction. contains() has to come first,
// because indexing a const JSON object with an absent key is undefined.
Auction::Auction(nlohmann::json const& table, Purse& purse) : purse_(purse) {
    if (!table.contains("lots") || !table["lots"].is_array() || table["lots"].empty())
        throw std::runtime_error("local world: the auction table has no lots");
    for (auto const& lot : table["lots"]) lots_.push_back({lot});
    // A step of at least 1 makes the least price rise with each accepted bid.
    bidStep_ = std::max(1, table.value("bidStep", 1));
}

// Only the held amounts are dropped; sold marks, the player's bid marks and raised prices stay.
void Auction::entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Lot& lot : lots_) lot.held = 0;
}

// Ask this before answer(), which treats any name other than query and bid as a buyout.
bool Auction::handles(std::string const& name) {
    return name == "auctionQuery" || name == "auctionBid" || name == "auctionBuyout";
}

// Sold lots are skipped, so a later command on one gets "No such lot". With duplicate ids the
// first unsold lot wins.
Auction::Lot* Auction::open_(int id) {
    for (Lot& lot : lots_)
        if (!lot.sold && lot.record.value("id", 0) == id) return &lot;
    return nullptr;
}

core::Amf Auction::listed_(std::string const& mode) const {
    core::Amf lots(core::Amf::TypeArray);
    for (Lot const& lot : lots_) {
        // No mode lists every unsold lot, "myBids" those the player has bid on, and any other mode
        // gives an empty list.
        bool const listed = mode.empty() ? !lot.sold : mode == "myBids" && lot.myBid && !lot.sold;
        if (!listed) continue;
        core::Amf row = toAmf(lot.record);
        row["bid"] = core::Amf(lot.myBid);
        row["myBid"] = core::Amf(lot.myBid);
        lots.add(row);
    }
    return lots;
}

Auction::Answer Auction::answer(std::string const& name, core::Amf const& command) {
    std::lock_guard<std::mutex> lock(mutex_);
    Answer out;
    if (name == "auctionQuery") {
        core::Amf const* mode = command.find("mode");
        out.accepted = true;
        out.fields["lots"] = listed_(mode ? static_cast<std::string>(*mode) : std::string());
        out.fields["overflow"] = core::Amf(false);
        return out;
    }
    int const id = wholeIn(command, "lotId");
    Lot* const lot = open_(id);
    if (lot == nullptr) {
        out.error = "No such lot";
        return out;
    }
    std::string const number = std::to_string(id);
    if (name == "auctionBid") {
        int const price = wholeIn(command, "price");
        int const least = lot->record.value("minPrice", 0);
        if (price < least) {
            out.error = "The bid is below the lot's least price";
            return out;
        }
        // The amount held by the player's earlier bid on this lot goes along with the new price;
        // it is 0 on a first bid.
        if (!purse_.pay({price, 0}, {lot->held, 0})) {
            out.error = kBidShort;
            out.log = "bid of " + std::to_string(price) + " on lot " + number +
                      " refused: not enough money";
            return out;
        }
        lot->record["price"] = price;
        // With a step of 5, a bid of 120 sets the least price to 125, so 124 is then refused.
        lot->record["minPrice"] = price + bidStep_;
        lot->myBid = true;
        lot->held = price;
        out.accepted = true;
        out.events.push_back(purse_.moneyEvent());
        out.log = "bid of " + std::to_string(price) + " on lot " + number;
        return out;
    }
    int const buyout = std::max(0, lot->record.value("buyout", 0));
    if (!purse_.pay({buyout, 0}, {lot->held, 0})) {
        out.error = kBuyoutShort;
        out.log = "buyout of lot " + number + " for " + std::to_string(buyout) +
                  " refused: not enough money";
        return out;
    }
    lot->sold = true;
    lot->held = 0;
    out.accepted = true;
    out.events.push_back(purse_.moneyEvent());
    // The count must be read before the item is moved into the bag; without a "place" object it
    // stays 1.
    nlohmann::json item = lot->record.value("item", nlohmann::json::object());
    int count = 1;
    if (item.is_object() && item.contains("place") && item["place"].is_object())
        count = wholeOf(item["place"].value("auction", nlohmann::json(1)));
    out.events.push_back(purse_.addToBag(std::move(item), count));
    out.log = "buyout of lot " + number + " for " + std::to_string(buyout);
    return out;
}

} // namespace localworld
