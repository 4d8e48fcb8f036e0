#include "app/jni/JavaObject.h"

#include "platform/base/Utf.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace JNI {

bool Detail::clearException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// JavaObject

JavaObject::JavaObject(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}

JavaObject::~JavaObject() {
    if (env_ != nullptr && ref_ != nullptr) env_->DeleteLocalRef(ref_);
}

JavaObject::JavaObject(JavaObject&& other) noexcept
    : env_(std::exchange(other.env_, nullptr)), ref_(std::exchange(other.ref_, nullptr)) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    if (this != &other) {
        if (env_ != nullptr && ref_ != nullptr) env_->DeleteLocalRef(ref_);
        env_ = std::exchange(other.env_, nullptr);
        ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
}

// JavaString

JavaString::JavaString(JNIEnv* env, jstring string) : JavaObject(env, string) {
    if (env == nullptr || string == nullptr) return;
    jsize length = env->GetStringLength(string);
    jchar const* chars = env->GetStringChars(string, nullptr);
    if (chars == nullptr) {
        Detail::clearException(env);
        return;
    }
    std::u16string units(chars, chars + length);
    env->ReleaseStringChars(string, chars);
    engine::utf16ToUtf8(units, text_);
}

JavaString::JavaString(JNIEnv* env, std::string const& text)
    : JavaObject(env, NewStringUTF(env, text)) {
    std::u16string check;
    if (ref_ != nullptr && engine::utf8ToUtf16(text, check)) text_ = text;
}

jstring JavaString::NewStringUTF(JNIEnv* env, std::string const& text) {
    if (env == nullptr) return nullptr;
    std::u16string units;
    if (!engine::utf8ToUtf16(text, units) ||
        units.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max()))
        units.clear();
    std::vector<jchar> chars(units.begin(), units.end());
    static jchar const none = 0;
    jstring string =
        env->NewString(chars.empty() ? &none : chars.data(), static_cast<jsize>(chars.size()));
    if (Detail::clearException(env)) return nullptr;
    return string;
}

// JavaClass

JavaClass::JavaClass(JNIEnv* env, jclass cls) : JavaObject(env, cls) {}

JavaClass JavaClass::GetClass(JNIEnv* env, std::string const& name) {
    if (env == nullptr) return {};
    std::string path = name;
    std::replace(path.begin(), path.end(), '.', '/');
    jclass cls = env->FindClass(path.c_str());
    if (Detail::clearException(env)) return {};
    return JavaClass(env, cls);
}

JavaMethod JavaClass::GetMethod(char const* name, char const* signature) const {
    if (!*this) return {};
    jmethodID id = env_->GetMethodID(get(), name, signature);
    if (Detail::clearException(env_) || id == nullptr) return {};
    return JavaMethod(env_, id);
}

JavaMethod JavaClass::GetConstructor() const {
    return GetMethod("<init>", "()V");
}

JavaStaticMethod JavaClass::GetStaticMethod(char const* name, char const* signature) const {
    if (!*this) return {};
    jmethodID id = env_->GetStaticMethodID(get(), name, signature);
    if (Detail::clearException(env_) || id == nullptr) return {};
    JavaClass own(env_, static_cast<jclass>(env_->NewLocalRef(ref_)));
    if (Detail::clearException(env_) || !own) return {};
    return JavaStaticMethod(env_, id, std::move(own));
}

JavaField JavaClass::GetField(char const* name, char const* signature) const {
    if (!*this) return {};
    jfieldID id = env_->GetFieldID(get(), name, signature);
    if (Detail::clearException(env_) || id == nullptr) return {};
    return JavaField(env_, id);
}

JavaStaticField JavaClass::GetStaticField(char const* name, char const* signature) const {
    if (!*this) return {};
    jfieldID id = env_->GetStaticFieldID(get(), name, signature);
    if (Detail::clearException(env_) || id == nullptr) return {};
    JavaClass own(env_, static_cast<jclass>(env_->NewLocalRef(ref_)));
    if (Detail::clearException(env_) || !own) return {};
    return JavaStaticField(env_, id, std::move(own));
}

// JavaStaticMethod, JavaStaticField

JavaStaticMethod::JavaStaticMethod(JNIEnv* env, jmethodID id, JavaClass cls)
    : JavaMethod(env, id), class_(std::move(cls)) {}

JavaStaticField::JavaStaticField(JNIEnv* env, jfieldID id, JavaClass cls)
    : JavaField(env, id), class_(std::move(cls)) {}

} // namespace JNI
