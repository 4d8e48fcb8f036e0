// The local world's purse and bag of the player who entered: his game and
// real money, the one balance that the store's purchases, the auction's
// bids and buyouts, the bank's purchases and exchanges and the quests'
// awards take and give, and the items they put in his bag. Each
// change goes to the client as the event it applies: the money as a
// "userInfo" carrying "money", an item as an "itemInfo" in the bag. Both
// start over from the full information's "money" and "items" on every
// enter (and are those before any). Any thread.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace localworld {

class Purse {
public:
    struct Money {
        long long game = 0, real = 0;
    };

    // `userInfo` the full information's player record.
    explicit Purse(nlohmann::json const& userInfo);

    void entered();
    Money money() const;
    // Gives `returned` back and takes `price` when the player then has it
    // all; else changes nothing.
    bool pay(Money price, Money returned);
    // Gives the money (an award, a purchase of reals) when the sums stay
    // within what the client's numbers hold; else changes nothing.
    bool give(Money money) { return pay({}, money); }

    // The event that tells the client the money he has now.
    core::Amf moneyEvent() const;
    // A new item of the bag: `item`'s fields (template, durability...),
    // a fresh id and `count` of it in the bag; the event that adds it.
    core::Amf addToBag(nlohmann::json item, int count);

private:
    Money start_;
    int firstItemId_ = 1;
    mutable std::mutex mutex_;
    Money money_;
    int nextItemId_ = 1;
};

} // namespace localworld
