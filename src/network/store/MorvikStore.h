// MorvikStore: the game's side of the platform's in-app store. It learns the
// products this platform sells from the payments table, asks the platform for
// their prices, starts purchases, keeps every purchase the platform reports,
// has each successful one validated by the account service
// (ScriptClient::validatePurchase), confirms valid ones to the platform, and
// announces every change of a purchase as event 286 {"transactionId"}.
// Product information is announced as event 287 {"success"}. A validation
// whose answer could not be read ("NetworkFail") is sent again after a
// growing wait, 1 s doubling to 60 s, for as long as it takes: a server that
// answers garbage is not flooded with requests. The waits are checked at
// each frame's time tick against the store's clock.
//
// One per process (sharedInstance). Main (GL) thread only: the platform's
// callbacks are handed over to it by the billing bridge.
#pragma once

#include "amf/Amf.h"
#include "app/bus/EventDispatcher.h"
#include "network/store/PaymentTransaction.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ProductInfo {
    std::string productId;
    std::string localizedPrice;
    std::string extraText;
    float price = 0.0f;
};

enum StoreState : std::int32_t {
    StoreStateUnknown = 0,
    StoreStateAvailable = 1,
    StoreStateUnavailable = 2,
};

class MorvikStore {
public:
    // One row of the payments table as the store reads it.
    struct PaymentRecord {
        int platform = 0;
        int moneyType = 0;
        std::string bundleId;
    };
    // The payments table in its map order, and the code of this device's
    // platform in it; the world provides them once the table is loaded.
    using PaymentsSource = std::function<std::vector<PaymentRecord>()>;
    static void setPaymentsSource(PaymentsSource source, std::function<int()> platformCode);

    static MorvikStore& sharedInstance();
    // Destroys the store; the next sharedInstance makes an empty one.
    static void purgeInstance();

    // Seconds on the clock the validation retries wait on; tests drive one of
    // their own. An empty clock restores the steady clock.
    using Clock = std::function<double()>;
    static void setClock(Clock clock);
    static constexpr double kFirstRetryDelay = 1.0;
    static constexpr double kMaxRetryDelay = 60.0;

    // Empties the products and starts the platform store.
    void initStore();
    // The platform's answer: records it and, when available, requests the
    // products of this platform.
    void onInitComplete(std::int32_t state);
    void setProductInfo(std::string const& productId, std::string const& localizedPrice,
                        std::string const& extraText, float price);
    void onRequestProductFinish(bool success);

    StoreState getAvailable() const { return available_; }
    // "" for an unknown product.
    std::string getLocalizedPrice(std::string const& productId) const;
    ProductInfo const* getProductInfo(std::string const& productId) const;
    std::map<std::string, ProductInfo> const& getProducts() const { return products_; }

    // True when the platform started the purchase.
    bool purchaseProduct(std::string const& productId, int quantity);
    // Asks the platform to report earlier purchases again.
    void beginTransactions();

    // A purchase report of the platform.
    void addTransaction(PaymentTransaction const& transaction);
    void validateTransaction(PaymentTransaction const& transaction);
    // The account service's answer {"status", "transactionId"}.
    void onValidateResult(core::Amf const& reply);

    std::map<std::string, PaymentTransaction> const& getTransactions() const {
        return transactions_;
    }
    bool isTransactionComplete(std::string const& transactionId) const;
    std::string getProductIdByTransactionId(std::string const& transactionId) const;
    // The wait of the validation retry the transaction has pending, in
    // seconds; 0 when none waits.
    double getRetryDelay(std::string const& transactionId) const;

private:
    struct Retry {
        double delay = 0; // of the wait under way, or of the last one
        double due = 0;
        bool waiting = false;
    };
    // Hears the frames' time tick while a retry waits.
    class RetryTicker : public EventListener {
    public:
        explicit RetryTicker(MorvikStore& store) : store_(store) {}
        void onEvent(Evt, EventDispatcher*, EventData const&) override { store_.onTick_(); }

    private:
        MorvikStore& store_;
    };

    MorvikStore() = default;
    void scheduleRetry_(std::string const& transactionId);
    void onTick_();

    std::map<std::string, ProductInfo> products_;
    std::map<std::string, PaymentTransaction> transactions_;
    StoreState available_ = StoreStateUnknown;
    std::map<std::string, Retry> retries_;
    RetryTicker ticker_{*this};
};
