/*
 * Passes a local bank's product list and receipt key to a static method of the Java billing helper
 * through JNI. The products are split into three parallel arrays, so one index means the same
 * product in ids, prices and values. The method and array handles are checked together before the
 * arrays are filled, and a single call then hands everything over.
 */
#include "host/TestStore.h"

#include "tools/localworld/Bank.h"

#include <cstdio>
#include <vector>

namespace host {

namespace {

constexpr char kBillingClass[] = "com/tavrinel/emberholtandroid/billing/CombineBillingHelper";

// Local references of this call, dropped on the way out.
struct Locals {
    JNIEnv* env;
    std::vector<jobject> held;
    // Gives its argument back unchanged, null included, so a lookup can be wrapped in place and
    // its result tested later.
    template <class T> T keep(T object) {
        if (object != nullptr) held.push_back(object);
        return object;
    }
    ~Locals() {
        for (jobject object : held) env->DeleteLocalRef(object);
    }
};

} // namespace

bool openTestStore(JNIEnv* env, localworld::Bank const& bank) {
    Locals locals{env, {}};
    auto const products = bank.products();
    jsize const count = static_cast<jsize>(products.size());
    jclass const stringClass = locals.keep(env->FindClass("java/lang/String"));
    jclass const helper = locals.keep(env->FindClass(kBillingClass));
    // The signature has to match the argument order of the call below: ids, prices, values, key
    // bytes.
    jmethodID const use =
        helper ? env->GetStaticMethodID(helper, "useTestStore",
                                        "([Ljava/lang/String;[Ljava/lang/String;[F[B)V")
               : nullptr;
    jobjectArray const ids =
        stringClass ? locals.keep(env->NewObjectArray(count, stringClass, nullptr)) : nullptr;
    jobjectArray const prices =
        stringClass ? locals.keep(env->NewObjectArray(count, stringClass, nullptr)) : nullptr;
    jfloatArray const values = locals.keep(env->NewFloatArray(count));
    std::string const& key = bank.receiptKey();
    jbyteArray const keyBytes = locals.keep(env->NewByteArray(static_cast<jsize>(key.size())));
    if (use == nullptr || ids == nullptr || prices == nullptr || values == nullptr ||
        keyBytes == nullptr) {
        if (env->ExceptionCheck()) env->ExceptionDescribe();
        env->ExceptionClear();
        std::fprintf(stderr, "morvik-host: the test store cannot be opened\n");
        return false;
    }
    for (jsize i = 0; i < count; ++i) {
        jstring const id = env->NewStringUTF(products[std::size_t(i)].id.c_str());
        jstring const price = env->NewStringUTF(products[std::size_t(i)].price.c_str());
        env->SetObjectArrayElement(ids, i, id);
        env->SetObjectArrayElement(prices, i, price);
        // The arrays now refer to both strings. Dropping the local references each round keeps
        // their number constant, where 50 products would otherwise pile up 100.
        env->DeleteLocalRef(id);
        env->DeleteLocalRef(price);
        jfloat const value = products[std::size_t(i)].value;
        env->SetFloatArrayRegion(values, i, 1, &value);
    }
    // Copied by length, so a zero byte inside the key does not cut it short.
    env->SetByteArrayRegion(keyBytes, 0, static_cast<jsize>(key.size()),
                            reinterpret_cast<jbyte const*>(key.data()));
    env->CallStaticVoidMethod(helper, use, ids, prices, values, keyBytes);
    // A void call shows its failure only as a pending exception.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        std::fprintf(stderr, "morvik-host: the test store cannot be opened\n");
        return false;
    }
    return true;
}

} // namespace host
