#include "network/store/PaymentTransaction.h"

#include "app/text/Utils.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

PaymentTransactionBase::PaymentTransactionBase(PaymentState state, std::string transactionId,
                                               std::string data)
    : state_(state), transactionId_(std::move(transactionId)), data_(std::move(data)) {}

std::string PaymentTransactionBase::getStringStatus() const {
    switch (state_) {
    case PaymentStateUnknown:
        return "Unknow";
    case PaymentStateProcessing:
        return "AppStore: processing...";
    case PaymentStateFailed:
        return "AppStore: failed";
    case PaymentStateCanceled:
        return "AppStore: canceled";
    case PaymentStatePurchased:
        return "AppStore: purchased";
    case PaymentStateValidating:
        return "Validating...";
    case PaymentStateCompleted:
        return "Comleted";
    case PaymentStateNotValid:
        return "Not valid";
    }
    return "";
}

void PaymentTransactionBase::swap(PaymentTransactionBase& other) noexcept {
    using std::swap;
    swap(state_, other.state_);
    swap(transactionId_, other.transactionId_);
    swap(productId_, other.productId_);
    swap(quantity_, other.quantity_);
    swap(dateTime_, other.dateTime_);
    swap(data_, other.data_);
    swap(errorCode_, other.errorCode_);
    swap(errorDescription_, other.errorDescription_);
    swap(originalTransaction_, other.originalTransaction_);
    swap(platformTransaction_, other.platformTransaction_);
    swap(signature_, other.signature_);
}

PaymentTransaction::PaymentTransaction(PaymentState state, std::string const& data,
                                       std::string const& signature) {
    state_ = state;
    data_ = data;
    signature_ = signature;
    // The data comes from outside the process: parse without exceptions and
    // take only values of the expected kinds.
    nlohmann::json const parsed = nlohmann::json::parse(data, nullptr, false);
    bool valid = false;
    if (parsed.is_object()) {
        auto product = parsed.find("productId");
        if (product != parsed.end() && product->is_string())
            productId_ = product->get<std::string>();
        auto order = parsed.find("orderId");
        auto time = parsed.find("purchaseTime");
        if (order != parsed.end()) {
            if (order->is_string()) transactionId_ = order->get<std::string>();
        } else if (time != parsed.end() && time->is_number()) {
            double const value = time->get<double>();
            if (std::isfinite(value) && std::fabs(value) < 1e18)
                transactionId_ = productId_ + Utils::ftoa(std::round(value), 0);
        }
        valid = !productId_.empty() && !transactionId_.empty();
    }
    if (!valid && state_ == PaymentStatePurchased) state_ = PaymentStateFailed;
}
