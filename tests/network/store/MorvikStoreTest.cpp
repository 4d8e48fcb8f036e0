/*
 * Follows a store purchase from the platform's purchase data to the server's verdict, including
 * the waits between attempts. The data is parsed into a PaymentTransaction, addTransaction files
 * it under its transaction id and sends it to the peer, and the answer completes it, rejects it or
 * puts off another attempt. The fixture gives the singleton store a fixed product list and a clock
 * that only the test moves, so waits of a minute take no real time. Each store test reports the
 * store as available with onInitComplete(1) before it adds purchases, and counts the requests that
 * reach the payment address.
 */
#include "network/AccountTestSupport.h"

#include "network/store/MorvikStore.h"

#include <gtest/gtest.h>

namespace {

using namespace account_test;
using namespace std::chrono_literals;
using network_test::object;
using network_test::Recorder;
using network_test::runUntil;

constexpr Evt kProductInfo = static_cast<Evt>(287);

// The order id becomes the transaction id, so tests look a purchase up by the value passed as
// order.
std::string purchase(char const* product, char const* order) {
    return std::string("{\"productId\":\"") + product + "\",\"orderId\":\"" + order + "\"}";
}

TEST(PaymentTransactionTest, IdsComeFromThePurchaseDataAndBadDataIsAFailure) {
    // Without an orderId the id is made from the product and the purchase time rounded to a whole
    // number: gold and 12.6 give gold13. An orderId of the wrong type is not replaced this way;
    // the id stays empty and the purchase fails.
    struct Case {
        char const* data;
        PaymentState state;
        char const* transactionId;
        // A failed purchase keeps the parts that could be read, such as order O beside a numeric
        // productId. A number like 1e400, beyond the range of a double, makes the whole text
        // unreadable, so both ids are empty.
        char const* productId;
    } const cases[] = {
        {R"({"productId":"gold","orderId":"GPA.1"})", PaymentStatePurchased, "GPA.1", "gold"},
        {R"({"productId":"gold","purchaseTime":1700000000123})", PaymentStatePurchased,
         "gold1700000000123", "gold"},
        {R"({"productId":"gold","purchaseTime":12.6})", PaymentStatePurchased, "gold13", "gold"},
        {R"({"productId":"gold"})", PaymentStateFailed, "", "gold"},
        {R"({"productId":5,"orderId":"O"})", PaymentStateFailed, "O", ""},
        {R"({"productId":"gold","orderId":7,"purchaseTime":1})", PaymentStateFailed, "", "gold"},
        {R"({"productId":"gold","purchaseTime":1e400})", PaymentStateFailed, "", ""},
        {R"({"productId":"gold","purchaseTime":-1e300})", PaymentStateFailed, "", "gold"},
        {R"(["productId","orderId"])", PaymentStateFailed, "", ""},
        {"{\"productId\":\"gold\",", PaymentStateFailed, "", ""},
        {"", PaymentStateFailed, "", ""},
    };
    for (auto const& c : cases) {
        // Every row is constructed as purchased, so a failed state can only come from the data.
        PaymentTransaction const transaction(PaymentStatePurchased, c.data, "sig");
        EXPECT_EQ(transaction.getState(), c.state) << c.data;
        EXPECT_EQ(transaction.getTransactionId(), c.transactionId) << c.data;
        EXPECT_EQ(transaction.getProductId(), c.productId) << c.data;
        EXPECT_EQ(transaction.getData(), c.data);
        EXPECT_EQ(transaction.getSignature(), "sig");
    }
}

TEST(PaymentTransactionTest, StatusTextsKeepTheirSpelling) {
    // Indexed by the numeric value of PaymentState, so the order here must match the enum.
    char const* const texts[] = {"Unknow",
                                 "AppStore: processing...",
                                 "AppStore: failed",
                                 "AppStore: canceled",
                                 "AppStore: purchased",
                                 "Validating...",
                                 "Comleted",
                                 "Not valid"};
    for (int state = 0; state < 8; ++state) {
        PaymentTransactionBase const transaction(static_cast<PaymentState>(state), "id", "");
        EXPECT_EQ(transaction.getStringStatus(), texts[state]);
    }
    // A value outside the eight states gives an empty text.
    EXPECT_EQ(PaymentTransactionBase(static_cast<PaymentState>(9), "", "").getStringStatus(), "");
}

class MorvikStoreTest : public AccountServiceFixture {
protected:
    void SetUp() override {
        AccountServiceFixture::SetUp();
        // Removes a store left from earlier, so the next access creates one under the settings
        // made here.
        MorvikStore::purgeInstance();
        // Retries wait on this clock: only the test moves it.
        MorvikStore::setClock([this] { return now; });
        // The second function gives platform 1, by which the records are filtered. The repeated
        // gold counts once, other is for platform 2 and free has 0 in its second field, so only
        // gold and gems remain.
        MorvikStore::setPaymentsSource(
            [] {
                return std::vector<MorvikStore::PaymentRecord>{{1, 1, "gold"},
                                                               {1, 1, "gold"},
                                                               {2, 1, "other"},
                                                               {1, 0, "free"},
                                                               {1, 2, "gems"}};
            },
            [] { return 1; });
        // Listening starts before the action, so its event cannot be missed. The peer's answer is
        // a refusal, which is enough: the setup waits for the call to finish, not to succeed.
        Recorder enter(*Model::sharedInstance(), {static_cast<Evt>(277)});
        answerWith(object({{"status", false}}));
        client().enterAuthAction({}, 77, "s1");
        ASSERT_TRUE(runUntil([&] { return !enter.received.empty(); }));
    }
    void TearDown() override {
        // The clock function captures this fixture, so it must be removed before the fixture is
        // destroyed.
        MorvikStore::purgeInstance();
        MorvikStore::setClock(nullptr);
        MorvikStore::setPaymentsSource(nullptr, nullptr);
        AccountServiceFixture::TearDown();
    }
    static MorvikStore& store() { return MorvikStore::sharedInstance(); }
    // Counts all validation requests since the test began. The path is checked because the sign-in
    // from SetUp went to the same peer.
    int validations() const {
        int count = 0;
        for (auto const& request : peer->requests())
            if (request.target.rfind("/paymentandroid.php", 0) == 0) ++count;
        return count;
    }

    // Time in seconds as the store sees it; tests only add to it.
    double now = 1000.0;
};

TEST_F(MorvikStoreTest, AnAvailableStoreRequestsThisPlatformsProductsOnce) {
    Recorder events(*Model::sharedInstance(), {kProductInfo});
    store().onInitComplete(2);
    EXPECT_EQ(store().getAvailable(), StoreStateUnavailable);
    EXPECT_TRUE(store().getProducts().empty());

    store().onInitComplete(1);
    network_test::frame();
    // No frame ran between the two onInitComplete calls, so this is the count for both together.
    EXPECT_EQ(events.of(kProductInfo).size(), 2u);
    std::vector<std::string> ids;
    for (auto const& [id, info] : store().getProducts()) ids.push_back(id);
    // In order of id, not in the order of the records.
    EXPECT_EQ(ids, (std::vector<std::string>{"gems", "gold"}));
    // A product that was requested but not yet described has an empty price.
    EXPECT_EQ(store().getLocalizedPrice("gold"), "");

    store().setProductInfo("gold", "1,99 €", "x", 1.99f);
    // Details for a product nobody asked for are stored all the same.
    store().setProductInfo("unasked", "5 €", "", 5.0f);
    EXPECT_EQ(store().getLocalizedPrice("gold"), "1,99 €");
    ASSERT_NE(store().getProductInfo("unasked"), nullptr);
    // Starting again forgets the details received so far.
    store().initStore();
    EXPECT_EQ(store().getProductInfo("gold"), nullptr);
}

TEST_F(MorvikStoreTest, APurchaseIsValidatedCompletedAndThenLeftAlone) {
    Recorder events(*Model::sharedInstance(), {EvtStoreTransaction});
    store().onInitComplete(1);
    answerWith(object({{"status", "ok"}, {"transactionId", "O1"}}));
    store().addTransaction(
        PaymentTransaction(PaymentStatePurchased, purchase("gold", "O1"), "sig"));
    // The state changes inside addTransaction, before any answer can have been handled.
    EXPECT_EQ(store().getTransactions().at("O1").getState(), PaymentStateValidating);
    ASSERT_TRUE(runUntil([&] { return store().isTransactionComplete("O1"); }));
    EXPECT_EQ(store().getProductIdByTransactionId("O1"), "gold");
    network_test::frame();
    // One event came when the purchase was added and one when it was completed.
    EXPECT_EQ(events.of(EvtStoreTransaction).size(), 2u);
    EXPECT_EQ(
        boost::any_cast<std::string>(events.of(EvtStoreTransaction).back().at("transactionId")),
        "O1");

    // The same purchase reported again: a completed id causes neither an event nor a request, so
    // both counts below stay as they were.
    store().addTransaction(
        PaymentTransaction(PaymentStatePurchased, purchase("gold", "O1"), "sig"));
    network_test::runFor(100ms);
    EXPECT_EQ(events.of(EvtStoreTransaction).size(), 2u);
    EXPECT_EQ(validations(), 1);
}

TEST_F(MorvikStoreTest, UndecodableAnswersAreRetriedAfterAGrowingWaitWithoutEnd) {
    store().onInitComplete(1);
    // Switched here while the peer's callback reads it, possibly on another thread, hence atomic.
    std::atomic<bool> garbage{true};
    std::string const reject =
        network_test::encode(object({{"status", "bad"}, {"transactionId", "O2"}}));
    peer->setCommandAnswer([&garbage, reject](peers::HttpGamePeer::Request const&) {
        return peers::HttpGamePeer::Answer::body(garbage ? std::string("\x0a") : reject);
    });
    store().addTransaction(PaymentTransaction(PaymentStatePurchased, purchase("gold", "O2"), "s"));
    // Each garbled answer waits twice as long as the one before, up to a
    // minute, and the retries never stop.
    int sent = 1;
    // Doubling would give 64 after 32, which is held at 60 from then on.
    for (double wait : {1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 60.0, 60.0, 60.0}) {
        ASSERT_TRUE(runUntil([&] { return store().getRetryDelay("O2") == wait; })) << wait;
        EXPECT_EQ(validations(), sent);
        // Stops 0.01 s short of the due time, at 1000.99 in the first round, where nothing may be
        // sent yet. The missing 0.01 added below then releases the next request.
        now += wait - 0.01;
        network_test::runFor(20ms);
        EXPECT_EQ(validations(), sent) << wait;
        now += 0.01;
        ASSERT_TRUE(runUntil([&] { return validations() == sent + 1; })) << wait;
        ++sent;
    }
    EXPECT_EQ(store().getTransactions().at("O2").getState(), PaymentStateValidating);

    // The last garbled answer must have been handled before the peer switches to a readable
    // refusal.
    ASSERT_TRUE(runUntil([&] { return store().getRetryDelay("O2") == 60.0; }));
    garbage = false;
    now += 60.0;
    ASSERT_TRUE(runUntil(
        [&] { return store().getTransactions().at("O2").getState() == PaymentStateNotValid; }));
    // A readable refusal is final, so no wait is left.
    EXPECT_EQ(store().getRetryDelay("O2"), 0.0);
    now += 120.0;
    network_test::runFor(20ms);
    // Two further minutes, twice the longest wait, brought no new request; the one beyond sent is
    // the retry that fetched the refusal.
    EXPECT_EQ(validations(), sent + 1);

    // A reply for a purchase that is no longer under validation is ignored.
    store().onValidateResult(object({{"status", "ok"}, {"transactionId", "O2"}}));
    EXPECT_EQ(store().getTransactions().at("O2").getState(), PaymentStateNotValid);
}

TEST_F(MorvikStoreTest, ANewReportOrAnAnswerForNoneStartsTheWaitsOver) {
    store().onInitComplete(1);
    peer->setCommandAnswer([](peers::HttpGamePeer::Request const&) {
        return peers::HttpGamePeer::Answer::body("\x0a");
    });
    store().addTransaction(PaymentTransaction(PaymentStatePurchased, purchase("gold", "A"), "s"));
    ASSERT_TRUE(runUntil([&] { return store().getRetryDelay("A") == 1.0; }));
    now += 1.0;
    ASSERT_TRUE(runUntil([&] { return store().getRetryDelay("A") == 2.0; }));
    // Reported again by the platform: sent at once, and the wait is 1 s again.
    store().addTransaction(PaymentTransaction(PaymentStatePurchased, purchase("gold", "A"), "s"));
    EXPECT_EQ(store().getRetryDelay("A"), 0.0);
    ASSERT_TRUE(runUntil([&] { return store().getRetryDelay("A") == 1.0; }));
    // The first report, one retry after a second, and the repeated report.
    EXPECT_EQ(validations(), 3);

    // "NetworkFail" naming no purchase under validation: every one waits,
    // and one that already waits keeps its wait.
    store().addTransaction(PaymentTransaction(PaymentStatePurchased, purchase("nope", "U"), "s"));
    store().onValidateResult(object({{"status", "NetworkFail"}, {"transactionId", "?"}}));
    EXPECT_EQ(store().getRetryDelay("A"), 1.0);
    EXPECT_EQ(store().getRetryDelay("U"), 1.0);
    network_test::runFor(20ms);
    // Both purchases are waiting and the clock has not moved, so nothing new may have been sent.
    EXPECT_EQ(validations(), 3);
    now += 1.0;
    ASSERT_TRUE(runUntil([&] { return store().getRetryDelay("A") == 2.0; }));
    EXPECT_EQ(validations(), 4);
    // An unknown product is never sent, so nothing more waits for it.
    EXPECT_EQ(store().getRetryDelay("U"), 0.0);
}

TEST_F(MorvikStoreTest, FailedAndUnknownPurchasesAreKeptButNeverValidated) {
    Recorder events(*Model::sharedInstance(), {EvtStoreTransaction});
    store().onInitComplete(1);
    store().addTransaction(PaymentTransaction(PaymentStateFailed, purchase("gold", "F1"), ""));
    store().addTransaction(PaymentTransaction(PaymentStatePurchased, purchase("nope", "U1"), ""));
    // Data without an id cannot be told apart from other purchases.
    store().addTransaction(PaymentTransaction(PaymentStatePurchased, "not json", ""));
    network_test::runFor(100ms);
    // Only the two purchases with an id are stored, and each caused one event.
    EXPECT_EQ(store().getTransactions().size(), 2u);
    EXPECT_EQ(store().getTransactions().at("F1").getState(), PaymentStateFailed);
    // A purchase of an unknown product shows as being validated although no request is made for
    // it, so this text does not prove that the server was asked.
    EXPECT_EQ(store().getTransactions().at("U1").getStringStatus(), "Validating...");
    EXPECT_EQ(events.of(EvtStoreTransaction).size(), 2u);
    EXPECT_EQ(validations(), 0);
}

} // namespace
