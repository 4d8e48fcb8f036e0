// MorvikStore: the game's side of the platform's in-app store. It learns the
// products this platform sells from the payments table, asks the platform for
// their prices, starts purchases, keeps every purchase the platform reports,
// has each successful one validated by the account service
// (ScriptClient::validatePurchase), confirms valid ones to the platform, and
// announces every change of a purchase as event 286 {"transactionId"}.
// Product information is announced as event 287 {"success"}.
//
// One per process (sharedInstance). Main (GL) thread only: the platform's
// callbacks are handed over to it by the billing bridge.
#pragma once

#include "amf/Amf.h"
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

private:
    MorvikStore() = default;

    std::map<std::string, ProductInfo> products_;
    std::map<std::string, PaymentTransaction> transactions_;
    StoreState available_ = StoreStateUnknown;
};
