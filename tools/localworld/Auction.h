// The local world's auction: the lots of the world's "auction" table put up
// by other players, a query listing them (all open lots, or those the player
// bid on), a bid that raises a lot's price and a buyout that takes the lot
// off. Bids and buyouts last as long as the world runs. Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace localworld {

class Auction {
public:
    struct Answer {
        bool accepted = false;
        std::string error; // why a command was refused
        core::Amf fields;  // what goes into the reply beside its status
        std::string log;   // what the world's log tells, "" for nothing
    };

    // Throws std::runtime_error on a table without lots.
    explicit Auction(nlohmann::json const& table);

    // Whether the command is one of the auction's ("auctionQuery"...).
    static bool handles(std::string const& name);
    Answer answer(std::string const& name, core::Amf const& command);

private:
    struct Lot {
        nlohmann::json record;
        bool myBid = false;
        bool sold = false;
    };
    Lot* open_(int id);
    core::Amf listed_(std::string const& mode) const;

    std::vector<Lot> lots_;
    int bidStep_ = 1;
    mutable std::mutex mutex_;
};

} // namespace localworld
