// The billing bridge: MorvikStorePlatform is the store's platform part, whose
// calls go to static methods of the application's Java billing helper
// (Java::...); the three native entry points bring the platform's answers
// back. The Java calls are made on the main thread; an entry point called on
// another Java thread hands its converted values to the main thread through
// Morvik::Thread::Dispatcher before the store is touched.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

class PaymentTransactionBase;

namespace Java {
void initStore();
// One "requestBillingItemInfo" per id, in order.
void requestProducts(std::vector<std::string> const& productIds);
bool purchaseProduct(std::string const& productId);
void restorePurchases();
// Hands the purchase data back as the confirmation.
void onValidateTransaction(PaymentTransactionBase const& transaction);
bool isBillingSupported();
} // namespace Java

class MorvikStorePlatform {
public:
    MorvikStorePlatform() = delete;

    static void construct() {}
    static void initStart();
    // Schedules event 287 {"success": false}.
    static void initComplete();
    static void requestProducts(std::vector<std::string> const& productIds);
    static bool purchaseProduct(std::string const& productId);
    static void beginTransactions();
    static void onValidateTransaction(PaymentTransactionBase const& transaction);
    static void onRequestProductFinish(bool) {}
};

extern "C" {

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_billing_CombineBillingHelper_setProductInfo(
    JNIEnv* env, jobject helper, jstring productId, jstring localizedPrice, jstring extraText,
    jfloat price);

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_billing_CombineBillingHelper_onPurchaseCompleted(
    JNIEnv* env, jobject helper, jboolean failed, jstring data, jstring signature);

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_billing_CombineBillingHelper_onInitComplete(JNIEnv* env,
                                                                               jobject helper,
                                                                               jint state);
}
