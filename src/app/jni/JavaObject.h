// Small owners of JNI references and identifiers, for the bridge calls into
// the application's Java side. Each lives on the thread whose environment it
// holds, for the length of one bridge call. Every lookup and every call
// leaves no Java exception pending: a missing class, method or field gives an
// empty wrapper, and a call through an empty one gives the default result
// (false, 0, an empty string).
#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

namespace JNI {

class JavaMethod;
class JavaStaticMethod;
class JavaField;
class JavaStaticField;

namespace Detail {
// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);
} // namespace Detail

// One local reference, deleted with the wrapper.
class JavaObject {
public:
    JavaObject() = default;
    // Takes over `ref`, a local reference of `env`'s thread.
    JavaObject(JNIEnv* env, jobject ref);
    virtual ~JavaObject();

    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;
    JavaObject(JavaObject const&) = delete;
    JavaObject& operator=(JavaObject const&) = delete;

    JNIEnv* env() const { return env_; }
    jobject get() const { return ref_; }
    explicit operator bool() const { return env_ != nullptr && ref_ != nullptr; }

protected:
    JNIEnv* env_ = nullptr;
    jobject ref_ = nullptr;
};

// A Java string and its text in UTF-8. The text crosses as UTF-16 both ways,
// so code points beyond U+FFFF travel as surrogate pairs.
class JavaString : public JavaObject {
public:
    JavaString() = default;
    // Takes over a string received from Java and reads its text at once; a
    // null string, or one that is not valid UTF-16, gives "".
    JavaString(JNIEnv* env, jstring string);
    // A new Java string holding `text`; text that is not valid UTF-8 gives "".
    JavaString(JNIEnv* env, std::string const& text);

    // A new local Java string from UTF-8 (invalid UTF-8 gives ""); null only
    // without an environment or when the VM is out of memory.
    static jstring NewStringUTF(JNIEnv* env, std::string const& text);

    jstring get() const { return static_cast<jstring>(ref_); }
    std::string const& text() const { return text_; }
    std::size_t length() const { return text_.size(); }

private:
    std::string text_;
};

class JavaClass : public JavaObject {
public:
    JavaClass() = default;
    JavaClass(JNIEnv* env, jclass cls);

    // "com.example.Name" and "com/example/Name" both work.
    static JavaClass GetClass(JNIEnv* env, std::string const& name);

    JavaMethod GetMethod(char const* name, char const* signature) const;
    JavaMethod GetConstructor() const;
    JavaStaticMethod GetStaticMethod(char const* name, char const* signature) const;
    JavaField GetField(char const* name, char const* signature) const;
    JavaStaticField GetStaticField(char const* name, char const* signature) const;

    jclass get() const { return static_cast<jclass>(ref_); }
};

class JavaMethod {
public:
    JavaMethod() = default;
    JavaMethod(JNIEnv* env, jmethodID id) : env_(env), id_(id) {}

    JNIEnv* env() const { return env_; }
    jmethodID id() const { return id_; }
    explicit operator bool() const { return env_ != nullptr && id_ != nullptr; }

protected:
    JNIEnv* env_ = nullptr;
    jmethodID id_ = nullptr;
};

namespace Detail {

// How one argument of a call reaches Java: JNI values as they are, text as a
// Java string that lives until the call returns.
template <typename T> struct CallArg {
    CallArg(JNIEnv*, T value) : value(value) {}
    T get() const { return value; }
    T value;
};

template <> struct CallArg<std::string> {
    CallArg(JNIEnv* env, std::string const& text) : string(env, text) {}
    jstring get() const { return string.get(); }
    JavaString string;
};

template <> struct CallArg<char const*> {
    CallArg(JNIEnv* env, char const* text) : string(env, std::string(text ? text : "")) {}
    jstring get() const { return string.get(); }
    JavaString string;
};

template <typename> inline constexpr bool unsupportedResult = false;

} // namespace Detail

// A static method with its own reference to its class.
class JavaStaticMethod : public JavaMethod {
public:
    JavaStaticMethod() = default;
    JavaStaticMethod(JNIEnv* env, jmethodID id, JavaClass cls);

    jclass getClass() const { return class_.get(); }

    // R is void, int, bool or std::string (a null Java string gives "").
    // std::string and C-string arguments become Java strings for the call.
    template <typename R, typename... Args> R Call(Args&&... args) const {
        if (!*this || !class_) return R();
        return invoke<R>(Detail::CallArg<std::decay_t<Args>>(env_, args).get()...);
    }

private:
    template <typename R, typename... Values> R invoke(Values... values) const;

    JavaClass class_;
};

class JavaField {
public:
    JavaField() = default;
    JavaField(JNIEnv* env, jfieldID id) : env_(env), id_(id) {}

    JNIEnv* env() const { return env_; }
    jfieldID id() const { return id_; }
    explicit operator bool() const { return env_ != nullptr && id_ != nullptr; }

protected:
    JNIEnv* env_ = nullptr;
    jfieldID id_ = nullptr;
};

// A static field with its own reference to its class.
class JavaStaticField : public JavaField {
public:
    JavaStaticField() = default;
    JavaStaticField(JNIEnv* env, jfieldID id, JavaClass cls);

    jclass getClass() const { return class_.get(); }

private:
    JavaClass class_;
};

template <typename R, typename... Values> R JavaStaticMethod::invoke(Values... values) const {
    jclass cls = class_.get();
    if constexpr (std::is_void_v<R>) {
        env_->CallStaticVoidMethod(cls, id_, values...);
        Detail::clearException(env_);
    } else if constexpr (std::is_same_v<R, bool>) {
        jboolean result = env_->CallStaticBooleanMethod(cls, id_, values...);
        return !Detail::clearException(env_) && result != JNI_FALSE;
    } else if constexpr (std::is_same_v<R, int>) {
        jint result = env_->CallStaticIntMethod(cls, id_, values...);
        return Detail::clearException(env_) ? 0 : static_cast<int>(result);
    } else if constexpr (std::is_same_v<R, std::string>) {
        jobject result = env_->CallStaticObjectMethod(cls, id_, values...);
        if (Detail::clearException(env_)) result = nullptr;
        return JavaString(env_, static_cast<jstring>(result)).text();
    } else {
        static_assert(Detail::unsupportedResult<R>, "Call supports void, int, bool, std::string");
    }
}

} // namespace JNI
