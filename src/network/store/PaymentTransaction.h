// One purchase of the platform's in-app store as the store (MorvikStore)
// keeps it: its state, the platform's transaction and product ids, the
// purchase data as the platform sent it (sent for validation and back to the
// platform as the confirmation) and its signature. A platform report is built
// from its JSON purchase data. Plain values; main thread.
#pragma once

#include <cstdint>
#include <string>

enum PaymentState : std::int32_t {
    PaymentStateUnknown = 0,
    PaymentStateProcessing = 1,
    PaymentStateFailed = 2,
    PaymentStateCanceled = 3,
    PaymentStatePurchased = 4,
    PaymentStateValidating = 5,
    PaymentStateCompleted = 6,
    PaymentStateNotValid = 7,
};

class PaymentTransactionBase {
public:
    PaymentTransactionBase() = default;
    PaymentTransactionBase(PaymentState state, std::string transactionId, std::string data);
    virtual ~PaymentTransactionBase() = default;

    PaymentState getState() const { return state_; }
    void setState(PaymentState state) { state_ = state; }
    std::string const& getTransactionId() const { return transactionId_; }
    std::string const& getProductId() const { return productId_; }
    std::int32_t getQuantity() const { return quantity_; }
    double getDateTime() const { return dateTime_; }
    std::string const& getData() const { return data_; }
    std::int32_t getErrorCode() const { return errorCode_; }
    std::string const& getErrorDescription() const { return errorDescription_; }
    PaymentTransactionBase const* getOriginalTransaction() const { return originalTransaction_; }
    void* getPlatformTransaction() const { return platformTransaction_; }
    std::string const& getSignature() const { return signature_; }

    // The text shown in the list of transactions; "" for an unknown state.
    std::string getStringStatus() const;
    void swap(PaymentTransactionBase& other) noexcept;

protected:
    PaymentState state_ = PaymentStateUnknown;
    std::string transactionId_;
    std::string productId_;
    std::int32_t quantity_ = 0;
    double dateTime_ = 0.0;
    std::string data_;
    std::int32_t errorCode_ = 0;
    std::string errorDescription_;
    PaymentTransactionBase const* originalTransaction_ = nullptr;
    void* platformTransaction_ = nullptr;
    std::string signature_;
};

class PaymentTransaction : public PaymentTransactionBase {
public:
    PaymentTransaction() = default;
    // A platform report. The id is "orderId", else "productId" followed by
    // the rounded "purchaseTime". Data that is no JSON object with a text
    // "productId" and one of those ids is a failed purchase (state 2).
    PaymentTransaction(PaymentState state, std::string const& data, std::string const& signature);
};
