/*
 * Trades the purse's reals for game money and credits signed purchase receipts, one credit per
 * order id. The constructor reads the rate, the currency ids and the products, then draws the key
 * that receiptKey() hands out for signing and sign_ uses for checking. A paid purchase goes from
 * validate into the purse and raises due_; due() lowers the flag and returns the money event. The
 * state that changes, entered_, paid_ and due_, is guarded by mutex_, and exchange and validate
 * refuse until entered() has run.
 */
#include "tools/localworld/Bank.h"

#include "tools/localworld/Purse.h"
#include "tools/localworld/Records.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace localworld {

namespace {

// A missing field, a string or a fraction such as 2.5 reads as 0, so callers can test for 0
// instead of catching exceptions.
int whole(nlohmann::json const& record, char const* field) {
    auto const found = record.find(field);
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}

} // namespace

Bank::Bank(nlohmann::json offers, nlohmann::json const& bank, Purse& purse)
    : offers_(std::move(offers)), purse_(purse) {
    rate_ = whole(bank, "moneyPerReal");
    // Without a "moneyType" object the ids stay 1 and 2. An object lacking both fields sets both
    // to 0, which the equality test below rejects.
    if (auto const types = bank.find("moneyType"); types != bank.end() && types->is_object()) {
        gameType_ = whole(*types, "game");
        realType_ = whole(*types, "real");
    }
    if (auto const prices = bank.find("prices"); prices != bank.end() && prices->is_object())
        for (auto const& [id, price] : prices->items())
            if (price.is_object() && price.value("text", nlohmann::json()).is_string())
                products_.push_back(
                    {id, price["text"].get<std::string>(), price.value("price", 0.0f)});
    // With a rate of 0 an exchange would take reals and give nothing, and with equal ids validate
    // could not tell the two currencies apart.
    if (rate_ < 1 || products_.empty() || gameType_ == realType_)
        throw std::runtime_error("local world: the bank has no rate or no prices");
    unsigned char key[32];
    if (RAND_bytes(key, sizeof key) != 1) throw std::runtime_error("local world: no randomness");
    // The key is raw bytes that may include zeros, so its length is passed along. It is new for
    // each Bank, so a receipt signed under an earlier key no longer checks out.
    key_.assign(reinterpret_cast<char const*>(key), sizeof key);
}

// The orders in paid_ are kept, so entering again does not let an old order pay twice.
void Bank::entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    entered_ = true;
    due_ = false;
}

// No lock is needed, as products_ does not change after the constructor.
std::vector<Bank::Product> Bank::products() const {
    return products_;
}

std::string Bank::sign_(std::string const& receipt) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The HMAC covers the receipt's exact bytes: the same JSON with one more space has another
    // signature.
    HMAC(EVP_sha256(), key_.data(), int(key_.size()),
         reinterpret_cast<unsigned char const*>(receipt.data()), receipt.size(), digest, &size);
    return hex(digest, size);
}

Bank::Answer Bank::exchange(core::Amf const& command) {
    Answer answer;
    int const amount = wholeIn(command, "amount");
    std::lock_guard<std::mutex> lock(mutex_);
    // The amount is tested before pay is called, so a negative one cannot run the exchange
    // backwards. It is widened before multiplying: 3000000 reals at a rate of 1000 make
    // 3000000000, more than a 32-bit int holds.
    if (!entered_) {
        answer.error = "Not in the game";
    } else if (amount < 1) {
        answer.error = "Nothing to exchange";
    } else if (!purse_.pay({0, amount}, {static_cast<long long>(amount) * rate_, 0})) {
        answer.error = "Not enough reals";
    } else {
        answer.accepted = true;
        answer.events.push_back(purse_.moneyEvent());
        answer.log = "bank exchange of " + std::to_string(amount) + " reals for " +
                     std::to_string(static_cast<long long>(amount) * rate_) + ", " +
                     std::to_string(purse_.money().real) + " reals left";
        return answer;
    }
    answer.log = "bank exchange of " + std::to_string(amount) + " refused";
    return answer;
}

core::Amf Bank::validate(std::string const& receipt, std::string const& signature, bool inGame,
                         std::string& log) {
    // With exceptions off, a receipt that is not JSON gives a value that is no object, so order
    // stays empty and the purchase is refused below.
    nlohmann::json const data = nlohmann::json::parse(receipt, nullptr, false);
    std::string order, product;
    if (data.is_object()) {
        if (auto const found = data.find("orderId"); found != data.end() && found->is_string())
            order = found->get<std::string>();
        if (auto const found = data.find("productId"); found != data.end() && found->is_string())
            product = found->get<std::string>();
    }
    core::Amf reply(
        core::Amf::Map{{"status", core::Amf("invalid")}, {"transactionId", core::Amf(order)}});
    std::string const expected = sign_(receipt);
    // CRYPTO_memcmp takes one length for both buffers, so the sizes are compared first. Its
    // running time does not depend on where the bytes differ.
    bool const signedHere = signature.size() == expected.size() &&
                            CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
    nlohmann::json const* offer = nullptr;
    // The loop runs to the end, so of several matching offers the last one counts. The pointer
    // stays good because offers_ is not changed after construction.
    if (offers_.is_object())
        for (auto const& [name, record] : offers_.items())
            if (record.is_object() && record.value("bundleId", nlohmann::json()) == product &&
                whole(record, "moneyType") != 0 && whole(record, "npcAction") == 0)
                offer = &record;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!signedHere || order.empty() || offer == nullptr || !inGame || !entered_) {
        log = "bank purchase refused: " + std::string(!signedHere ? "the receipt is not the store's"
                                                      : order.empty()    ? "no order"
                                                      : offer == nullptr ? "no such offer"
                                                                         : "nobody in the game");
        return reply;
    }
    reply["status"] = core::Amf("ok");
    // An order is paid for once; asked again it is still good.
    if (!paid_.insert(order).second) {
        log = "bank purchase of " + product + " was paid for already";
        return reply;
    }
    // A missing or negative amount counts as 0, so a purchase cannot take money away. With the
    // default ids, 50 of type 2 becomes Money{0, 50}; a type other than realType_ is paid as game
    // money.
    int const amount = std::max(whole(*offer, "amount"), 0);
    bool const reals = whole(*offer, "moneyType") == realType_;
    if (!purse_.give(reals ? Purse::Money{0, amount} : Purse::Money{amount, 0})) {
        // The order stays unpaid: asked again once the purse has room, it pays.
        paid_.erase(order);
        reply["status"] = core::Amf("invalid");
        log = "bank purchase of " + product + " refused: the purse is full";
        return reply;
    }
    // This is a flag and not a count: two purchases before the next due() give one event, which
    // carries the money of both.
    due_ = true;
    log = "bank purchase of " + product + " paid: " + std::to_string(amount) + ", " +
          std::to_string(purse_.money().real) + " reals";
    return reply;
}

std::optional<core::Amf> Bank::due() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!due_) return std::nullopt;
    due_ = false;
    // The money as it is when the reply goes, after whatever was paid since.
    return purse_.moneyEvent();
}

} // namespace localworld
