// The local world's bank: "exchange" turns reals of the player's purse into
// game money at the table's rate; a purchase made in the test store is paid
// for once the store's receipt checks out: signed with the world's
// test-store key (HMAC-SHA256, made at start, never written out), a product
// of the offers table, an order not paid before. A purchase's reals go into
// the purse and out as a "userInfo" event with the money on the next reply.
// Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace localworld {

class Purse;

class Bank {
public:
    struct Answer {
        bool accepted = false;
        std::string error;
        std::vector<core::Amf> events;
        std::string log;
    };
    // A product as the test store sells it: its id, its price as the store
    // shows it and as a number.
    struct Product {
        std::string id, price;
        float value = 0;
    };

    // `offers` the "mobilePayments" table, `bank` data/bank.json; `purse`
    // the player's, which it pays into and exchanges from. Throws
    // std::runtime_error when the bank has no rate or no prices.
    Bank(nlohmann::json offers, nlohmann::json const& bank, Purse& purse);

    // A character entered: no purchase's money is due any more.
    void entered();

    std::vector<Product> products() const;
    // The key the test store signs its receipts with.
    std::string const& receiptKey() const { return key_; }

    static bool handles(std::string const& name) { return name == "exchange"; }
    Answer exchange(core::Amf const& command);
    // The account service's answer to a purchase to be paid for: "status"
    // "ok" or "invalid" and the order's "transactionId". `inGame` whether a
    // character is in the game to be paid.
    core::Amf validate(std::string const& receipt, std::string const& signature, bool inGame,
                       std::string& log);
    // The purse's money once after a purchase was paid for.
    std::optional<core::Amf> due();

private:
    // The signature the test store gives a receipt: the hex HMAC of its bytes.
    std::string sign_(std::string const& receipt) const;

    nlohmann::json offers_;
    std::vector<Product> products_;
    int rate_ = 0;
    int gameType_ = 1, realType_ = 2;
    std::string key_;
    mutable std::mutex mutex_;
    Purse& purse_;
    bool entered_ = false;
    std::set<std::string> paid_;
    bool due_ = false;
};

} // namespace localworld
