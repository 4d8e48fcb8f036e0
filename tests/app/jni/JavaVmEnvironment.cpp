#include "JavaVmEnvironment.h"

#include "app/jni/JavaCallHelper.h"
#include "app/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The JVM takes SEGVs on purpose (null checks, safepoints) and keeps its heap
// until exit; the same options are set for CTest, these cover direct runs.
extern "C" char const* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace testjvm {
namespace {

// Null until SetUp has created the VM, a state that env() answers with null.
JavaVM* theVm = nullptr;

char const kPlatforms[] = "com/tavrinel/emberholtandroid/MorvikPlatforms";

// Fails the current test on a Java exception and clears it.
void check(JNIEnv* e, char const* what) {
    // Has to follow each call that may throw, because few JNI functions may be called while an
    // exception is pending. The failure is not fatal, so the caller goes on with whatever the
    // failed call returned.
    if (!e->ExceptionCheck()) return;
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << "Java exception in " << what;
}

// Takes the name with slashes and returns a local reference that the caller deletes, or null after
// a recorded failure.
jclass findClass(JNIEnv* e, char const* name) {
    jclass cls = e->FindClass(name);
    check(e, name);
    return cls;
}

// The signature is a JNI descriptor: "(Ljava/lang/String;I)V" takes a String and an int and
// returns void. The ID is not a reference and needs no release.
jmethodID staticMethod(JNIEnv* e, jclass cls, char const* name, char const* signature) {
    jmethodID id = e->GetStaticMethodID(cls, name, signature);
    check(e, name);
    return id;
}

jstring newString(JNIEnv* e, std::u16string const& text) {
    // jchar and char16_t are distinct types, so the units are copied one by one. Nothing is
    // checked or converted, which lets a test send a lone surrogate to Java.
    std::vector<jchar> units(text.begin(), text.end());
    // The data() of an empty vector may be null, so an empty text passes this unit's address with
    // length 0.
    static jchar const none = 0;
    return e->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
}

// NewStringUTF expects modified UTF-8, which agrees with ordinary UTF-8 for ASCII text without
// NUL. Other text goes through newString.
jstring ascii(JNIEnv* e, char const* text) {
    return e->NewStringUTF(text);
}

class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + MORVIK_JAVA_JAR;
        std::vector<JavaVMOption> options(2);
        // The option keeps only the pointer, so classPath must live until the VM has been created.
        options[0].optionString = classPath.data();
        // Makes the VM check the JNI calls themselves, such as bad arguments or calls made with an
        // exception pending. The cast is there because the field is a plain char*.
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI::JniHelper::kJniVersion;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        // An option the VM does not know makes the creation fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* e = nullptr;
        // Creating the VM also attaches this thread, so env() works on it from here on. On failure
        // the rest of SetUp is skipped.
        ASSERT_EQ(JNI_CreateJavaVM(&theVm, reinterpret_cast<void**>(&e), &args), JNI_OK);

        // As the library's load hook does on the device.
        JNI::JniHelper::Instance().setJavaVM(theVm);
        // The two helpers have separate setters, so both need the pointer, and they get it before
        // any native can be called from Java.
        JavaCallHelper::setJavaVM(theVm);

        // Loaded by the activity, as the application does, the library's natives
        // bind by their exported names.
        jclass activity = findClass(e, "com/tavrinel/emberholtandroid/MorvikActivity");
        ASSERT_NE(activity, nullptr);
        jmethodID load = staticMethod(e, activity, "loadNativeLibrary", "(Ljava/lang/String;)V");
        jstring path = ascii(e, MORVIK_LIBRARY);
        e->CallStaticVoidMethod(activity, load, path);
        check(e, "loadNativeLibrary");
        e->DeleteLocalRef(path);
        e->DeleteLocalRef(activity);
    }
    // The VM stays up until the process ends: it cannot be created again.
};

::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// Calls a static void method of MorvikPlatforms with a method name and one more
// prepared argument.
template <typename... Args>
void callPlatforms(char const* name, char const* signature, Args... args) {
    // The arguments travel through C varargs, where nothing converts them to what the signature
    // says. Callers therefore pass exact JNI types, such as jint{value}.
    JNIEnv* e = env();
    jclass cls = findClass(e, kPlatforms);
    jmethodID id = staticMethod(e, cls, name, signature);
    // A failed lookup has already been reported by its own check, so the call is just left out.
    if (cls && id) e->CallStaticVoidMethod(cls, id, args...);
    check(e, name);
    e->DeleteLocalRef(cls);
}

} // namespace

JavaVM* vm() {
    return theVm;
}

JNIEnv* env() {
    // GetEnv only asks and does not attach, so a thread unknown to the VM gets null.
    JNIEnv* e = nullptr;
    if (theVm == nullptr ||
        theVm->GetEnv(reinterpret_cast<void**>(&e), JNI::JniHelper::kJniVersion) != JNI_OK)
        return nullptr;
    return e;
}

void reset() {
    callPlatforms("reset", "()V");
}

void answerText(char const* method, std::u16string const& text) {
    JNIEnv* e = env();
    jstring name = ascii(e, method);
    jstring value = newString(e, text);
    callPlatforms("answer", "(Ljava/lang/String;Ljava/lang/Object;)V", name, value);
    e->DeleteLocalRef(value);
    e->DeleteLocalRef(name);
}

void answerNull(char const* method) {
    JNIEnv* e = env();
    jstring name = ascii(e, method);
    // The prepared answer is a Java null, which differs from an empty string.
    callPlatforms("answer", "(Ljava/lang/String;Ljava/lang/Object;)V", name, jobject{nullptr});
    e->DeleteLocalRef(name);
}

void answerInt(char const* method, int value) {
    JNIEnv* e = env();
    jstring name = ascii(e, method);
    callPlatforms("answer", "(Ljava/lang/String;I)V", name, jint{value});
    e->DeleteLocalRef(name);
}

void answerBool(char const* method, bool value) {
    JNIEnv* e = env();
    jstring name = ascii(e, method);
    callPlatforms("answer", "(Ljava/lang/String;Z)V", name,
                  static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
    e->DeleteLocalRef(name);
}

int calls(char const* method) {
    JNIEnv* e = env();
    jclass cls = findClass(e, kPlatforms);
    jmethodID id = staticMethod(e, cls, "calls", "(Ljava/lang/String;)I");
    jstring name = ascii(e, method);
    jint n = e->CallStaticIntMethod(cls, id, name);
    check(e, "calls");
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
    return n;
}

std::optional<std::u16string> lastArg(char const* method, int index) {
    JNIEnv* e = env();
    jclass cls = findClass(e, kPlatforms);
    jmethodID id = staticMethod(e, cls, "lastArg", "(Ljava/lang/String;I)Ljava/lang/String;");
    jstring name = ascii(e, method);
    auto value = static_cast<jstring>(e->CallStaticObjectMethod(cls, id, name, jint{index}));
    check(e, "lastArg");
    std::optional<std::u16string> result;
    // Also null when the Java call threw; check has cleared the exception by then, and the result
    // stays nullopt.
    if (value != nullptr) {
        jsize length = e->GetStringLength(value);
        std::vector<jchar> units(static_cast<std::size_t>(length));
        // Copies raw UTF-16 units into our own buffer, so NULs and lone surrogates survive and
        // there is nothing to release.
        e->GetStringRegion(value, 0, length, units.data());
        result.emplace(units.begin(), units.end());
        e->DeleteLocalRef(value);
    }
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
    return result;
}

bool lastThreadAlive(char const* method) {
    JNIEnv* e = env();
    jclass cls = findClass(e, kPlatforms);
    jmethodID id = staticMethod(e, cls, "lastThreadAlive", "(Ljava/lang/String;)Z");
    jstring name = ascii(e, method);
    // Concerns the Java thread that made the last recorded call of the method, which lets a test
    // see whether a native thread was detached after it ended.
    jboolean alive = e->CallStaticBooleanMethod(cls, id, name);
    check(e, "lastThreadAlive");
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
    return alive != JNI_FALSE;
}

std::vector<std::string> callSequence() {
    JNIEnv* e = env();
    jclass cls = findClass(e, kPlatforms);
    jmethodID id = staticMethod(e, cls, "callSequence", "()Ljava/lang/String;");
    auto value = static_cast<jstring>(e->CallStaticObjectMethod(cls, id));
    check(e, "callSequence");
    std::vector<std::string> entries;
    if (value != nullptr) {
        // These bytes are modified UTF-8, in which a character beyond the basic plane appears as
        // two three-byte surrogates. They are copied and released before the string reference is
        // deleted.
        char const* chars = e->GetStringUTFChars(value, nullptr);
        std::string all = chars ? chars : "";
        if (chars) e->ReleaseStringUTFChars(value, chars);
        e->DeleteLocalRef(value);
        std::size_t start = 0;
        // Splits at newlines: "a\nb" gives "a" from 0, then start is 2 and the rest, "b", ends the
        // loop. An empty log gives no entries, while a trailing newline would give an empty last
        // one.
        while (!all.empty() && start <= all.size()) {
            std::size_t const end = all.find('\n', start);
            entries.push_back(all.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    e->DeleteLocalRef(cls);
    return entries;
}

bool reportLoadRequestFromJavaThread(std::optional<std::u16string> const& text) {
    JNIEnv* e = env();
    jclass cls = findClass(e, "com/tavrinel/emberholtandroid/MorvikActivity");
    jmethodID id = staticMethod(e, cls, "reportLoadRequestFromJavaThread", "(Ljava/lang/String;)Z");
    // nullopt becomes a Java null, so the native method can be tested with a missing string.
    jstring value = text ? newString(e, *text) : nullptr;
    jboolean clean = e->CallStaticBooleanMethod(cls, id, value);
    check(e, "reportLoadRequestFromJavaThread");
    if (value != nullptr) e->DeleteLocalRef(value);
    e->DeleteLocalRef(cls);
    return clean != JNI_FALSE;
}

void reportKeyboardClosed() {
    JNIEnv* e = env();
    jclass cls = findClass(e, "com/tavrinel/emberholtandroid/MorvikGLSurfaceView");
    jmethodID id = staticMethod(e, cls, "reportKeyboardClosed", "()V");
    e->CallStaticVoidMethod(cls, id);
    check(e, "reportKeyboardClosed");
    e->DeleteLocalRef(cls);
}

} // namespace testjvm
