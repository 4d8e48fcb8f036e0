/*
 * Keeps the entered player's balance and the next free item id. The constructor works out the
 * starting values from his record, and entered() puts them back. Balance changes go through pay(),
 * which give() calls too, so one set of limits covers both directions.
 */
#include "tools/localworld/Purse.h"

#include "tools/localworld/Records.h"

#include <algorithm>
#include <string>

namespace localworld {

Purse::Purse(nlohmann::json const& userInfo) {
    // The money record keys the game coins "1" and the real ones "2".
    if (userInfo.contains("money") && userInfo["money"].is_object()) {
        nlohmann::json const& money = userInfo["money"];
        start_ = {wholeOf(money.value("1", nlohmann::json(0))),
                  wholeOf(money.value("2", nlohmann::json(0)))};
    }
    // New items are numbered after the bag's own.
    int highest = 0;
    // The next id must clear both the bag's keys and the "id" fields: an item under key "7" with
    // id 12 makes the first new id 13. A key that is not a plain number counts as 0.
    if (userInfo.contains("items") && userInfo["items"].is_object())
        for (auto const& [key, item] : userInfo["items"].items())
            highest = std::max({highest, wholeOf(nlohmann::json(key)),
                                wholeOf(item.value("id", nlohmann::json(0)))});
    firstItemId_ = highest + 1;
    money_ = start_;
    nextItemId_ = firstItemId_;
}

void Purse::entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    money_ = start_;
    nextItemId_ = firstItemId_;
}

Purse::Money Purse::money() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return money_;
}

namespace {

// What a balance may reach: a client keeps its money in 32-bit numbers.
constexpr long long kMostMoney = 2000000000;

} // namespace

bool Purse::pay(Money price, Money returned) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Negative amounts are refused, since a negative price would add money.
    if (price.game < 0 || price.real < 0 || returned.game < 0 || returned.real < 0 ||
        price.game > kMostMoney || price.real > kMostMoney || returned.game > kMostMoney ||
        returned.real > kMostMoney)
        return false;
    // The return counts before the price: 100 coins, 30 returned and a price of 120 leave 10. Both
    // balances are checked before either is written.
    Money const after{money_.game + returned.game - price.game,
                      money_.real + returned.real - price.real};
    if (after.game < 0 || after.real < 0 || after.game > kMostMoney || after.real > kMostMoney)
        return false;
    money_ = after;
    return true;
}

core::Amf Purse::moneyEvent() const {
    Money const now = money();
    // AMF integers hold 29 bits; a larger sum goes as a double.
    auto const amount = [](long long value) {
        // The 29 bits include the sign, so 268435455 is the largest sum sent as an integer.
        return value < (1 << 28) ? core::Amf(int(value)) : core::Amf(double(value));
    };
    core::Amf money(core::Amf::Map{{"1", amount(now.game)}, {"2", amount(now.real)}});
    return core::Amf(core::Amf::Map{{"evt", core::Amf("userInfo")}, {"money", money}});
}

core::Amf Purse::addToBag(nlohmann::json item, int count) {
    std::string id;
    {
        // Only the id needs the lock; the item is this call's own copy.
        std::lock_guard<std::mutex> lock(mutex_);
        id = std::to_string(nextItemId_++);
    }
    if (!item.is_object()) item = nlohmann::json::object();
    item["id"] = id;
    item["place"] = {{"bag", std::max(1, count)}};
    core::Amf event = toAmf(item);
    event["evt"] = core::Amf("itemInfo");
    return event;
}

} // namespace localworld
