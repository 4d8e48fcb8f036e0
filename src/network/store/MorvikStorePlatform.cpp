#include "network/store/MorvikStorePlatform.h"

#include "app/bus/Model.h"
#include "app/jni/JavaCallbacks.h"
#include "app/jni/JavaObject.h"
#include "app/jni/JniHelper.h"
#include "app/thread/Dispatcher.h"
#include "network/store/MorvikStore.h"

#include <utility>

namespace {

char const kBillingClass[] = "com.tavrinel.emberholtandroid.billing.CombineBillingHelper";

template <typename R, typename... Args>
R callStatic(char const* method, char const* signature, Args&&... args) {
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();
    if (env == nullptr) return R();
    JNI::JavaClass cls = JNI::JavaClass::GetClass(env, kBillingClass);
    JNI::JavaStaticMethod staticMethod = cls.GetStaticMethod(method, signature);
    return staticMethod.Call<R>(std::forward<Args>(args)...);
}

// The store lives on the main thread; a callback from another thread waits
// for the next frame.
void onMainThread(std::function<void()> task) {
    Morvik::Thread::Dispatcher::getInstance().postTask(std::move(task));
}

} // namespace

void Java::initStore() {
    callStatic<void>("initStore", "()V");
}

void Java::requestProducts(std::vector<std::string> const& productIds) {
    for (std::string const& id : productIds)
        callStatic<void>("requestBillingItemInfo", "(Ljava/lang/String;)V", id);
}

bool Java::purchaseProduct(std::string const& productId) {
    return callStatic<bool>("buyItem", "(Ljava/lang/String;)Z", productId);
}

void Java::restorePurchases() {
    callStatic<void>("restorePurchases", "()V");
}

void Java::onValidateTransaction(PaymentTransactionBase const& transaction) {
    callStatic<void>("onValidatePurchase", "(Ljava/lang/String;)V", transaction.getData());
}

bool Java::isBillingSupported() {
    return callStatic<bool>("isBillingSupported", "()Z");
}

void MorvikStorePlatform::initStart() {
    Java::initStore();
}

void MorvikStorePlatform::initComplete() {
    Model::sharedInstance()->scheduleEvent(EvtProductInfo, EventData{{"success", false}});
}

void MorvikStorePlatform::requestProducts(std::vector<std::string> const& productIds) {
    Java::requestProducts(productIds);
}

bool MorvikStorePlatform::purchaseProduct(std::string const& productId) {
    return Java::purchaseProduct(productId);
}

void MorvikStorePlatform::beginTransactions() {
    Java::restorePurchases();
}

void MorvikStorePlatform::onValidateTransaction(PaymentTransactionBase const& transaction) {
    Java::onValidateTransaction(transaction);
}

extern "C" {

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_billing_CombineBillingHelper_setProductInfo(
    JNIEnv* env, jobject, jstring productId, jstring localizedPrice, jstring extraText,
    jfloat price) {
    JNI::guardJavaCallback("setProductInfo", [&] {
        std::string id = JNI::JavaString(env, productId).text();
        std::string text = JNI::JavaString(env, localizedPrice).text();
        std::string extra = JNI::JavaString(env, extraText).text();
        float const value = price;
        onMainThread([id, text, extra, value] {
            MorvikStore::sharedInstance().setProductInfo(id, text, extra, value);
        });
    });
}

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_billing_CombineBillingHelper_onPurchaseCompleted(
    JNIEnv* env, jobject, jboolean failed, jstring data, jstring signature) {
    JNI::guardJavaCallback("onPurchaseCompleted", [&] {
        std::string purchase = JNI::JavaString(env, data).text();
        std::string sign = JNI::JavaString(env, signature).text();
        PaymentState const state = failed != JNI_FALSE ? PaymentStateFailed : PaymentStatePurchased;
        onMainThread([state, purchase, sign] {
            MorvikStore::sharedInstance().addTransaction(PaymentTransaction(state, purchase, sign));
        });
    });
}

JNIEXPORT void JNICALL
Java_com_tavrinel_emberholtandroid_billing_CombineBillingHelper_onInitComplete(JNIEnv*, jobject,
                                                                               jint state) {
    JNI::guardJavaCallback("onInitComplete", [&] {
        std::int32_t const value = state;
        onMainThread([value] { MorvikStore::sharedInstance().onInitComplete(value); });
    });
}
}
