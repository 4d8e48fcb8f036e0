// The local world's bank: the player's two balances (game money and reals,
// in hundredths), started over from the full information on every enter;
// "exchange" turns reals into game money at the table's rate; a purchase
// made in the test store is paid for once the store's receipt checks out:
// signed with the world's test-store key (HMAC-SHA256, made at start, never
// written out), a product of the offers table, an order not paid before.
// Each change of the balances goes out as a "userInfo" event with the money
// on the next reply. Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace localworld {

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

    // `offers` the "mobilePayments" table, `bank` data/bank.json. Throws
    // std::runtime_error when the bank has no rate or no prices.
    Bank(nlohmann::json offers, nlohmann::json const& bank);

    // The balances of the character that entered, from the full
    // information's "money" (by money type).
    void entered(core::Amf const& money);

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
    // The money after a purchase was paid for, once.
    std::vector<core::Amf> due();

private:
    // The signature the test store gives a receipt: the hex HMAC of its bytes.
    std::string sign_(std::string const& receipt) const;
    core::Amf moneyEvent_() const;

    nlohmann::json offers_;
    std::vector<Product> products_;
    int rate_ = 0;
    int gameType_ = 1, realType_ = 2;
    std::string key_;
    mutable std::mutex mutex_;
    bool entered_ = false;
    long long game_ = 0, real_ = 0;
    std::set<std::string> paid_;
    std::vector<core::Amf> due_;
};

} // namespace localworld
