/*
 * Runs MorvikStore against a Java billing helper in a real JVM, in both directions. Calls made by
 * the store are counted by the helper and read back through calls and lastArg. Reports from the
 * helper arrive on another thread and take effect when the Dispatcher is updated on the main
 * thread, so a test must give it turns before looking at the store. The first tests trigger each
 * report by hand, while the last one turns the helper into a small store that answers by itself.
 * Store, Model and helper state outlive a test, so the fixture clears them.
 */
#include "JavaVmEnvironment.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "network/store/MorvikStore.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

namespace {

// JNI's FindClass takes the class name with slashes in place of dots.
char const kHelper[] = "com/tavrinel/emberholtandroid/billing/CombineBillingHelper";

// Calls a static method of the billing stand-in; R is void, jint, jboolean or
// jstring-as-text.
template <typename R, typename... Args>
R callHelper(char const* name, char const* signature, Args... args) {
    // Arguments travel through C varargs, where the compiler checks nothing against the signature.
    // Each must therefore have the exact JNI type the signature names, which is why callers write
    // jint{2} or jboolean{JNI_TRUE}.
    JNIEnv* e = testjvm::env();
    jclass cls = e->FindClass(kHelper);
    EXPECT_NE(cls, nullptr) << kHelper;
    jmethodID id = cls ? e->GetStaticMethodID(cls, name, signature) : nullptr;
    EXPECT_NE(id, nullptr) << name;
    // A variable cannot be void, so an int takes its place in that case and is never returned. If
    // a lookup fails, the caller gets the zero or empty value next to the recorded failure.
    std::conditional_t<std::is_void_v<R>, int, R> result{};
    if (id) {
        if constexpr (std::is_same_v<R, jint>)
            result = e->CallStaticIntMethod(cls, id, args...);
        else if constexpr (std::is_same_v<R, jboolean>)
            result = e->CallStaticBooleanMethod(cls, id, args...);
        else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
            auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, id, args...));
            // A null string leaves the result without a value, which stays distinct from an empty
            // text. With an exception pending, GetStringUTFChars must not be called.
            if (text && !e->ExceptionCheck()) {
                char const* chars = e->GetStringUTFChars(text, nullptr);
                result = std::string(chars);
                e->ReleaseStringUTFChars(text, chars);
                e->DeleteLocalRef(text);
            }
        } else
            e->CallStaticVoidMethod(cls, id, args...);
    }
    // Lookups and calls both leave their exception pending. It has to be cleared here, since most
    // JNI calls are not allowed until it is.
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << "Java exception in " << name;
    }
    if (cls) e->DeleteLocalRef(cls);
    if constexpr (!std::is_void_v<R>) return result;
}

int calls(char const* method) {
    jstring name = testjvm::env()->NewStringUTF(method);
    int const count = callHelper<jint>("calls", "(Ljava/lang/String;)I", name);
    // This code is not entered from a Java method whose return would free local references, so
    // they are released by hand.
    testjvm::env()->DeleteLocalRef(name);
    return count;
}

std::optional<std::string> lastArg(char const* method) {
    jstring name = testjvm::env()->NewStringUTF(method);
    auto arg = callHelper<std::optional<std::string>>(
        "lastArg", "(Ljava/lang/String;)Ljava/lang/String;", name);
    testjvm::env()->DeleteLocalRef(name);
    return arg;
}

class BillingBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the thread running the test the main one, before anything can be queued for it.
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        callHelper<void>("reset", "()V");
        // The old store goes first, so that the next sharedInstance call builds one that uses the
        // payments set below.
        MorvikStore::purgeInstance();
        MorvikStore::setPaymentsSource(
            [] {
                return std::vector<MorvikStore::PaymentRecord>{{3, 1, "gold"}, {3, 1, "gems"}};
            },
            [] { return 3; });
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        MorvikStore::purgeInstance();
        MorvikStore::setPaymentsSource(nullptr, nullptr);
        Model::sharedInstance()->clear();
    }
    // A report made on a Java thread of its own, then the main thread's turn.
    template <typename... Args> void report(char const* name, char const* signature, Args... args) {
        EXPECT_TRUE(callHelper<jboolean>(name, signature, args...)) << name;
        // Needed after each report, because the store is unchanged until the queued work runs on
        // this thread.
        Morvik::Thread::Dispatcher::getInstance().update();
    }
};

TEST_F(BillingBridgeTest, TheStoreReachesTheJavaHelperAndItsAnswersComeBackFromAnotherThread) {
    MorvikStore& store = MorvikStore::sharedInstance();
    store.initStore();
    EXPECT_EQ(calls("initStore"), 1);

    // Code 2 makes the store unavailable, and then no product details are requested. Code 1 makes
    // it available and causes one request for each of the two payments.
    report("reportInitComplete", "(I)Z", jint{2});
    EXPECT_EQ(store.getAvailable(), StoreStateUnavailable);
    EXPECT_EQ(calls("requestBillingItemInfo"), 0);

    report("reportInitComplete", "(I)Z", jint{1});
    EXPECT_EQ(store.getAvailable(), StoreStateAvailable);
    EXPECT_EQ(calls("requestBillingItemInfo"), 2);
    // In the order of the payments table.
    EXPECT_EQ(lastArg("requestBillingItemInfo"), std::string("gems"));

    JNIEnv* e = testjvm::env();
    jstring id = e->NewStringUTF("gold");
    // The price includes a character outside ASCII. JNI's modified UTF-8 encodes it like ordinary
    // UTF-8, so it should come back byte for byte.
    jstring price = e->NewStringUTF("1,99 €");
    jstring extra = e->NewStringUTF("");
    report("reportProductInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;F)Z", id,
           price, extra, jfloat{1.99f});
    EXPECT_EQ(store.getLocalizedPrice("gold"), "1,99 €");

    // The store's answer about starting a purchase is the helper's.
    EXPECT_FALSE(store.purchaseProduct("gold", 1));
    EXPECT_EQ(lastArg("buyItem"), std::string("gold"));
    callHelper<void>("answer", "(Ljava/lang/String;Z)V", e->NewStringUTF("buyItem"),
                     jboolean{JNI_TRUE});
    EXPECT_TRUE(store.purchaseProduct("gold", 1));
    // Starting a purchase records nothing. A transaction appears only when the platform reports
    // one.
    EXPECT_TRUE(store.getTransactions().empty());

    store.beginTransactions();
    EXPECT_EQ(calls("restorePurchases"), 1);

    // A valid purchase is confirmed to the platform with its data as it came.
    std::string const data = R"({"productId":"gold","orderId":"GPA.8"})";
    // The transaction has to be there before the result arrives, since the result refers to it by
    // id alone. That id is the orderId inside the data.
    store.addTransaction(PaymentTransaction(PaymentStatePurchased, data, "sig"));
    store.onValidateResult(core::Amf(
        core::Amf::Map{{"status", core::Amf("ok")}, {"transactionId", core::Amf("GPA.8")}}));
    EXPECT_TRUE(store.isTransactionComplete("GPA.8"));
    EXPECT_EQ(calls("onValidatePurchase"), 1);
    EXPECT_EQ(lastArg("onValidatePurchase"), data);
}

TEST_F(BillingBridgeTest, PurchaseReportsBecomeTransactionsOnTheMainThread) {
    JNIEnv* e = testjvm::env();
    jstring data = e->NewStringUTF(R"({"productId":"gold","orderId":"GPA.7"})");
    jstring signature = e->NewStringUTF("sig");
    // The leading flag marks the purchase as failed: with it true the transaction ends up in
    // PaymentStateFailed, still with its product data and signature.
    report("reportPurchase", "(ZLjava/lang/String;Ljava/lang/String;)Z", jboolean{JNI_TRUE}, data,
           signature);
    // A reference to the store's own map, so the size check at the end also sees what the later
    // reports do.
    auto const& transactions = MorvikStore::sharedInstance().getTransactions();
    ASSERT_EQ(transactions.count("GPA.7"), 1u);
    EXPECT_EQ(transactions.at("GPA.7").getState(), PaymentStateFailed);
    EXPECT_EQ(transactions.at("GPA.7").getSignature(), "sig");
    // The event is still queued because Model is not updated in this test.
    EXPECT_EQ(Model::sharedInstance()->queuedEvents(), 1u);

    // Hostile data from the platform never throws out of the entry point.
    for (char const* bad : {"{", "[1,2]", "{\"orderId\":{\"x\":1}}", "\xF0\x9F"}) {
        jstring text = e->NewStringUTF(bad);
        report("reportPurchase", "(ZLjava/lang/String;Ljava/lang/String;)Z", jboolean{JNI_FALSE},
               text, nullptr);
    }
    // Both strings may also be null, which must be handled before their characters are read.
    report("reportPurchase", "(ZLjava/lang/String;Ljava/lang/String;)Z", jboolean{JNI_FALSE},
           nullptr, nullptr);
    EXPECT_EQ(transactions.size(), 1u);
}

// The Java thread's answers are handed over on the main thread's turns;
// true once `done` holds (the store thread answers at once, so a second is
// plenty).
bool turnsUntil(std::function<bool()> const& done) {
    // At most 200 turns of 5 ms, about a second. The condition is tested once more at the end, so
    // an answer that arrives in the last turn still counts.
    for (int turn = 0; turn < 200 && !done(); ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Morvik::Thread::Dispatcher::getInstance().update();
    }
    return done();
}

// Works out the expected signature separately with OpenSSL. SHA-256 gives 32 bytes, so the text
// has 64 hex digits.
std::string hmacHex(std::string const& key, std::string const& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()),
         reinterpret_cast<unsigned char const*>(text.data()), text.size(), digest, &size);
    static char const digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) out += {digits[digest[i] >> 4], digits[digest[i] & 15]};
    return out;
}

TEST_F(BillingBridgeTest, AsATestStoreItIsAvailablePricesItsProductsAndSignsItsPurchases) {
    JNIEnv* e = testjvm::env();
    std::string const key = "a key of this test";
    jclass text = e->FindClass("java/lang/String");
    // The last argument fills each element of the new array, so an array of one needs no further
    // call to set it. Ids, prices and values are parallel: index 0 of each describes "gold".
    jobjectArray ids = e->NewObjectArray(1, text, e->NewStringUTF("gold"));
    jobjectArray prices = e->NewObjectArray(1, text, e->NewStringUTF("$0.99"));
    jfloatArray values = e->NewFloatArray(1);
    jfloat const value = 0.99f;
    e->SetFloatArrayRegion(values, 0, 1, &value);
    jbyteArray keyBytes = e->NewByteArray(jsize(key.size()));
    e->SetByteArrayRegion(keyBytes, 0, jsize(key.size()),
                          reinterpret_cast<jbyte const*>(key.data()));
    // Has to come before initStore, whose call the helper is then to answer by itself.
    callHelper<void>("useTestStore", "([Ljava/lang/String;[Ljava/lang/String;[F[B)V", ids, prices,
                     values, keyBytes);

    MorvikStore& store = MorvikStore::sharedInstance();
    store.initStore();
    // Availability, the request for details and the price follow one another across threads, so
    // this can take several turns.
    ASSERT_TRUE(turnsUntil([&] { return store.getLocalizedPrice("gold") == "$0.99"; }))
        << "available, and the product of its catalogue priced";
    EXPECT_EQ(store.getAvailable(), StoreStateAvailable);
    // The store asks for both of its payments, including the one the helper does not sell.
    EXPECT_EQ(calls("requestBillingItemInfo"), 2);
    EXPECT_EQ(store.getLocalizedPrice("gems"), "") << "not in the catalogue: never priced";

    EXPECT_FALSE(store.purchaseProduct("gems", 1)) << "a product it does not sell";
    ASSERT_TRUE(store.purchaseProduct("gold", 1));
    ASSERT_TRUE(turnsUntil([&] { return !store.getTransactions().empty(); }));
    ASSERT_EQ(store.getTransactions().size(), 1u);
    // Refers to an entry inside the store's map and is used only before the second purchase is
    // started.
    PaymentTransaction const& bought = store.getTransactions().begin()->second;
    EXPECT_EQ(bought.getProductId(), "gold");
    EXPECT_EQ(bought.getState(), PaymentStateValidating) << "a purchase to be checked";
    EXPECT_FALSE(bought.getTransactionId().empty()) << "it names its order";
    // The signature covers the data exactly as delivered, so parsing that text and writing it out
    // again could break the match.
    EXPECT_EQ(bought.getSignature(), hmacHex(key, bought.getData()));

    // Transactions are stored by order id, so a repeated id would leave the count at 1.
    ASSERT_TRUE(store.purchaseProduct("gold", 1));
    ASSERT_TRUE(turnsUntil([&] { return store.getTransactions().size() == 2; }))
        << "each purchase is an order of its own";
    // The test store mode is kept on the Java side, where purging the C++ store in TearDown does
    // not reach it.
    callHelper<void>("reset", "()V");
}

} // namespace
