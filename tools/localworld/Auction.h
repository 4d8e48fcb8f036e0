// The local world's auction: the lots of the world's "auction" table put up
// by other players, a query listing them (all open lots, or those the player
// bid on), a bid that raises a lot's price and a buyout that takes the lot
// off. A bid holds the bid's money from the player's purse (a higher bid of
// his own on the lot gives the lower one back), a buyout pays the buyout
// price and puts the lot's item in his bag; a player short of the money is
// refused. Bids and buyouts last as long as the world runs; on entering, the
// money held starts over with the purse. Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace localworld {

class Purse;

class Auction {
public:
    struct Answer {
        bool accepted = false;
        std::string error;             // why a command was refused
        core::Amf fields;              // what goes into the reply beside its status
        std::vector<core::Amf> events; // the money and the bag as they changed
        std::string log;               // what the world's log tells, "" for nothing
    };

    // Throws std::runtime_error on a table without lots; `purse` outlives it.
    Auction(nlohmann::json const& table, Purse& purse);

    void entered();

    // Whether the command is one of the auction's ("auctionQuery"...).
    static bool handles(std::string const& name);
    Answer answer(std::string const& name, core::Amf const& command);

private:
    struct Lot {
        nlohmann::json record;
        bool myBid = false;
        bool sold = false;
        int held = 0; // the money the player's bid holds
    };
    Lot* open_(int id);
    core::Amf listed_(std::string const& mode) const;

    Purse& purse_;
    std::vector<Lot> lots_;
    int bidStep_ = 1;
    mutable std::mutex mutex_;
};

} // namespace localworld
