#include "network/store/MorvikStore.h"

#include "app/bus/Model.h"
#include "network/account/ScriptClient.h"
#include "network/store/MorvikStorePlatform.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <utility>

namespace {

std::unique_ptr<MorvikStore>& instance() {
    static std::unique_ptr<MorvikStore> store;
    return store;
}

MorvikStore::PaymentsSource& paymentsSource() {
    static MorvikStore::PaymentsSource source;
    return source;
}

std::function<int()>& platformCode() {
    static std::function<int()> code;
    return code;
}

MorvikStore::Clock& retryClock() {
    static MorvikStore::Clock source;
    return source;
}

double now() {
    if (retryClock()) return retryClock()();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void announce(std::string const& transactionId) {
    Model::sharedInstance()->scheduleEvent(EvtStoreTransaction,
                                           EventData{{"transactionId", transactionId}});
}

} // namespace

void MorvikStore::setPaymentsSource(PaymentsSource source, std::function<int()> code) {
    paymentsSource() = std::move(source);
    platformCode() = std::move(code);
}

MorvikStore& MorvikStore::sharedInstance() {
    auto& store = instance();
    if (!store) store.reset(new MorvikStore());
    return *store;
}

void MorvikStore::purgeInstance() {
    instance().reset();
}

void MorvikStore::setClock(Clock source) {
    retryClock() = std::move(source);
}

void MorvikStore::initStore() {
    products_.clear();
    MorvikStorePlatform::initStart();
}

void MorvikStore::onInitComplete(std::int32_t state) {
    available_ = static_cast<StoreState>(state);
    if (state != StoreStateAvailable) return;
    std::vector<std::string> ids;
    if (paymentsSource()) {
        int const platform = platformCode() ? platformCode()() : 0;
        for (PaymentRecord const& record : paymentsSource()())
            if (record.platform == platform && record.moneyType != 0)
                ids.push_back(record.bundleId);
    }
    Model::sharedInstance()->scheduleEvent(EvtProductInfo, EventData{{"success", false}});
    MorvikStorePlatform::initComplete();
    products_.clear();
    std::vector<std::string> request;
    for (std::string const& id : ids) {
        if (products_.count(id)) continue;
        request.push_back(id);
        products_.emplace(id, ProductInfo{id, "", "", 0.0f});
    }
    MorvikStorePlatform::requestProducts(request);
}

void MorvikStore::setProductInfo(std::string const& productId, std::string const& localizedPrice,
                                 std::string const& extraText, float price) {
    products_.insert_or_assign(productId, ProductInfo{productId, localizedPrice, extraText, price});
}

void MorvikStore::onRequestProductFinish(bool success) {
    Model::sharedInstance()->scheduleEvent(EvtProductInfo, EventData{{"success", success}});
    MorvikStorePlatform::onRequestProductFinish(success);
}

std::string MorvikStore::getLocalizedPrice(std::string const& productId) const {
    auto it = products_.find(productId);
    return it == products_.end() ? "" : it->second.localizedPrice;
}

ProductInfo const* MorvikStore::getProductInfo(std::string const& productId) const {
    auto it = products_.find(productId);
    return it == products_.end() ? nullptr : &it->second;
}

bool MorvikStore::purchaseProduct(std::string const& productId, int) {
    return MorvikStorePlatform::purchaseProduct(productId);
}

void MorvikStore::beginTransactions() {
    MorvikStorePlatform::beginTransactions();
}

void MorvikStore::addTransaction(PaymentTransaction const& transaction) {
    std::string const id = transaction.getTransactionId();
    // A report without an id cannot be kept apart from others.
    if (id.empty()) return;
    auto it = transactions_.find(id);
    if (it != transactions_.end() && it->second.getState() == PaymentStateCompleted) return;
    PaymentTransaction& stored = transactions_.insert_or_assign(id, transaction).first->second;
    // A new report starts over: validated at once, and waits from the start.
    retries_.erase(id);
    if (stored.getState() == PaymentStatePurchased) {
        stored.setState(PaymentStateValidating);
        validateTransaction(stored);
    }
    announce(id);
}

void MorvikStore::validateTransaction(PaymentTransaction const& transaction) {
    auto product = products_.find(transaction.getProductId());
    if (product == products_.end()) return;
    Morvik::Network::Default::getScriptClient()->validatePurchase(
        transaction.getTransactionId(), product->second.productId, transaction.getData(),
        transaction.getSignature());
}

void MorvikStore::onValidateResult(core::Amf const& reply) {
    using Morvik::MakeAmf::Detail::readKey;
    std::string const status = readKey<std::string>(reply, "status");
    std::string const id = readKey<std::string>(reply, "transactionId");
    auto it = transactions_.find(id);
    bool const validating =
        it != transactions_.end() && it->second.getState() == PaymentStateValidating;
    if (status == "NetworkFail") {
        if (validating) {
            scheduleRetry_(id);
            return;
        }
        for (auto const& [key, transaction] : transactions_)
            if (transaction.getState() == PaymentStateValidating) scheduleRetry_(key);
        return;
    }
    if (!validating) return;
    retries_.erase(id);
    if (status == "ok") {
        it->second.setState(PaymentStateCompleted);
        MorvikStorePlatform::onValidateTransaction(it->second);
    } else {
        it->second.setState(PaymentStateNotValid);
    }
    announce(id);
}

void MorvikStore::scheduleRetry_(std::string const& transactionId) {
    Retry& retry = retries_[transactionId];
    // One retry waits at a time: answers of earlier requests that come in
    // meanwhile neither add one nor make the wait longer.
    if (retry.waiting) return;
    retry.delay = retry.delay <= 0 ? kFirstRetryDelay : std::min(retry.delay * 2, kMaxRetryDelay);
    retry.due = now() + retry.delay;
    retry.waiting = true;
    Updater::sharedInstance()->addEventListener(EvtTimeTick, &ticker_);
}

void MorvikStore::onTick_() {
    double const time = now();
    std::vector<std::string> due;
    bool stillWaiting = false;
    for (auto const& [id, retry] : retries_) {
        if (!retry.waiting) continue;
        if (retry.due <= time)
            due.push_back(id);
        else
            stillWaiting = true;
    }
    if (!stillWaiting) Updater::sharedInstance()->removeEventListener(EvtTimeTick, &ticker_);
    for (std::string const& id : due) {
        retries_[id].waiting = false;
        auto it = transactions_.find(id);
        if (it == transactions_.end() || it->second.getState() != PaymentStateValidating) {
            retries_.erase(id);
            continue;
        }
        // A copy: the validation may come back at once and change the map.
        PaymentTransaction const transaction = it->second;
        validateTransaction(transaction);
    }
}

bool MorvikStore::isTransactionComplete(std::string const& transactionId) const {
    auto it = transactions_.find(transactionId);
    return it != transactions_.end() && it->second.getState() == PaymentStateCompleted;
}

std::string MorvikStore::getProductIdByTransactionId(std::string const& transactionId) const {
    auto it = transactions_.find(transactionId);
    return it == transactions_.end() ? "" : it->second.getProductId();
}

double MorvikStore::getRetryDelay(std::string const& transactionId) const {
    auto it = retries_.find(transactionId);
    return it != retries_.end() && it->second.waiting ? it->second.delay : 0.0;
}
